/*
 * Keeps pictures as pixmaps on the X server and copies parts of them onto one native window, over
 * Qt's own xcb connection. forWindow comes first and yields an object only when the window takes
 * Format_RGB32 bytes unconverted; add then uploads the pictures in order, and show copies from
 * them by index. The pixmaps and the graphics context they share live and go together: a failed
 * add or a clear drops them, and numbering starts again at 0.
 */
#include "anim/ServerPictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

namespace {

// xcb hands over replies allocated with malloc. A null reply, from a failed request, may go
// through free as well.
template <typename Reply>
struct Freed {
    Reply* reply;
    ~Freed() { std::free(reply); }
};

// Whether a window of this visual takes RGB32's bytes as they are.
bool takesRgb32(const xcb_setup_t* setup, std::uint8_t depth, xcb_visualid_t visual)
{
    // Pixels are sent as they lie in memory, so both ends must be little-endian: 0xFFRRGGBB is
    // then B, G, R, FF.
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST || QSysInfo::ByteOrder != QSysInfo::LittleEndian)
        return false;
    bool format = false;
    // With 32 bits per pixel and a pad of 32, rows carry no filler, so QImage's line length (100
    // pixels, 400 bytes) is also the server's.
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        format = format || (it.data->depth == depth && it.data->bits_per_pixel == 32 && it.data->scanline_pad == 32);
    if (!format)
        return false;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens)) {
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xFF0000
                        && v.data->green_mask == 0xFF00 && v.data->blue_mask == 0xFF;
            }
        }
    }
    return false;
}

} // namespace

std::unique_ptr<ServerPictures> ServerPictures::forWindow(QWidget* widget)
{
    auto* x11 = qApp && QGuiApplication::platformName() == QLatin1String("xcb")
        ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    // Only this widget gets a window of its own; by default Qt would give
    // one to every sibling as well, and stack them over it.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    // Must precede winId(), which creates the window.
    widget->setAttribute(Qt::WA_NativeWindow);
    const auto window = xcb_window_t(widget->winId());
    const Freed<xcb_get_geometry_reply_t> geometry{
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr)};
    const Freed<xcb_get_window_attributes_reply_t> attributes{
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr)};
    if (!geometry.reply || !attributes.reply
        || !takesRgb32(xcb_get_setup(connection), geometry.reply->depth, attributes.reply->visual))
        return nullptr;
    // The depth is kept because xcb_copy_area needs pixmap and window to have the same one.
    return std::unique_ptr<ServerPictures>(new ServerPictures(connection, window, geometry.reply->depth));
}

ServerPictures::ServerPictures(xcb_connection_t* connection, std::uint32_t window, std::uint8_t depth)
    : m_connection(connection), m_window(window), m_depth(depth)
{
}

ServerPictures::~ServerPictures()
{
    // The connection is Qt's: gone with the application, and the server
    // frees what it kept for the program along with it.
    if (qApp)
        clear();
}

void ServerPictures::clear()
{
    for (const xcb_pixmap_t picture : m_pictures)
        xcb_free_pixmap(m_connection, picture);
    m_pictures.clear();
    if (m_gc)
        xcb_free_gc(m_connection, m_gc);
    // Zero makes the next add create a new context.
    m_gc = 0;
    xcb_flush(m_connection);
}

bool ServerPictures::add(const QImage& picture)
{
    if (!m_gc) {
        m_gc = xcb_generate_id(m_connection);
        // No events for parts of a picture that could not be copied: there are none.
        const uint32_t noExposures[] = {0};
        xcb_create_gc(m_connection, m_gc, m_window, XCB_GC_GRAPHICS_EXPOSURES, noExposures);
    }
    // A picture goes up in pieces no larger than one request may be.
    const std::size_t requestBytes = std::min<std::size_t>(std::size_t(xcb_get_maximum_request_length(m_connection)) * 4,
                                                           256 * 1024) - sizeof(xcb_put_image_request_t);
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const std::size_t lineBytes = std::size_t(pixels.bytesPerLine());
    // A null image has lines of 0 bytes, which would divide by zero below; a line longer than a
    // request cannot be split, since pieces are whole rows.
    if (pixels.isNull() || lineBytes > requestBytes) {
        clear();
        return false;
    }
    const xcb_pixmap_t id = xcb_generate_id(m_connection);
    // The checked call waits for the server's answer, so a refused pixmap is noticed before its id
    // joins the list that clear frees.
    if (xcb_generic_error_t* error = xcb_request_check(m_connection,
            xcb_create_pixmap_checked(m_connection, m_depth, id, m_window, uint16_t(pixels.width()),
                                      uint16_t(pixels.height())))) {
        std::free(error);
        clear();
        return false;
    }
    m_pictures.push_back(id);
    // At least 1 after the check above. With 262120 bytes of room and 1200-byte lines it is 218,
    // so 500 rows go up as 218, 218 and 64.
    const int rows = int(requestBytes / lineBytes);
    for (int top = 0; top < pixels.height(); top += rows) {
        const int height = std::min(rows, pixels.height() - top);
        xcb_put_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, id, m_gc, uint16_t(pixels.width()), uint16_t(height),
                      0, int16_t(top), 0, m_depth, uint32_t(lineBytes * std::size_t(height)), pixels.constScanLine(top));
    }
    xcb_flush(m_connection);
    return true;
}

void ServerPictures::show(std::size_t k, const QRect& part)
{
    // Past this check a picture exists, and therefore m_gc too.
    if (k >= m_pictures.size() || part.isEmpty())
        return;
    xcb_copy_area(m_connection, m_pictures[k], m_window, m_gc, int16_t(part.x()), int16_t(part.y()),
                  int16_t(part.x()), int16_t(part.y()), uint16_t(part.width()), uint16_t(part.height()));
    // Without the flush the copy could wait in xcb's output buffer and appear late.
    xcb_flush(m_connection);
}
