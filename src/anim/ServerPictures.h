#pragma once

#include <QRect>

#include <cstdint>
#include <memory>
#include <vector>

class QImage;
class QWidget;
struct xcb_connection_t;

// Opaque pictures kept by the X server, copied onto one native window on
// demand. Copying one is a single request the server answers with nothing:
// no reply to wait for, no event back. Painting through Qt's backing store
// instead waits for the server every time the same place is painted again,
// which wakes the program twice more at every step of an animation.
class ServerPictures {
public:
    // For the widget's window, which it makes native on X11; none unless the
    // display is X11 and its pixels are 32 bits as QImage::Format_RGB32 has them.
    static std::unique_ptr<ServerPictures> forWindow(QWidget* widget);
    ~ServerPictures();
    ServerPictures(const ServerPictures&) = delete;
    ServerPictures& operator=(const ServerPictures&) = delete;

    // Adds a picture, in device pixels, the window's size: the next number.
    // False when the server could not keep it; none are kept then.
    bool add(const QImage& picture);
    void clear();
    bool isEmpty() const { return m_pictures.empty(); }
    // Copies part of picture k (in device pixels) onto the window.
    void show(std::size_t k, const QRect& part);

private:
    ServerPictures(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth);

    xcb_connection_t* m_connection;
    std::uint32_t m_window;
    std::uint8_t m_depth;
    std::uint32_t m_gc = 0;
    std::vector<std::uint32_t> m_pictures;
};
