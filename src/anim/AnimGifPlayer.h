#pragma once

#include "base/Folders.h"

#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

#include <vector>

class AnimFrame;
class AnimScreen;
class Dialogs;
class QLabel;
class QTimer;

// The dice animation of the main window: the image array imgAnimGif (one
// element per frame, stacked at the frames' offsets) and the timer that shows
// the elements one after another.
//
// Element 0 belongs to the main window, which places it; the player creates
// and removes the others beside it, under the same parent. They stay on the
// screen, each drawing its frame only while it is in turn.
class AnimGifPlayer : public QObject {
    Q_OBJECT
public:
    AnimGifPlayer(QLabel* element0, Dialogs& dialogs, const Folders& folders,
                  QObject* parent = nullptr);

    // Splits the animation at path (relative to the current folder) into the
    // elements and starts it. Problems are reported to the user, not the caller.
    void LaadAnimGif(const QString& path);
    void tmrAnimGif_Timer();

    // An element's display time in milliseconds, from its Tag.
    static int delayOf(const QLabel* element);
    // What the timer is set to for a delay: GIF delays under 20 ms play at
    // 100 ms, as browsers and Qt's own movie player do, so 0 never spins.
    static int intervalFor(int delayMs);

    int lngBeeld() const { return m_lngBeeld; }
    // Whether element k draws its frame now; element 0 always does.
    bool isShown(std::size_t k) const;
    int lngLaatsteBeeld() const { return m_lngLaatsteBeeld; }

    std::vector<QLabel*> imgAnimGif; // element 0 first
    QTimer* tmrAnimGif = nullptr;

private:
    void removeExtraElements();
    AnimFrame* addElement(int left, int top);
    void showFailure();
    void startAtFirstFrame();

    Dialogs& m_dialogs;
    Folders m_folders;
    // Element 0's design size, before any picture resizes it: what a file may
    // ask of the picture loader follows from it.
    QSize m_place;
    int m_lngBeeld = 0;
    int m_lngLaatsteBeeld = 0;
    std::vector<AnimFrame*> m_frames; // elements 1 and on
    // Each element's delay, read once from its Tag.
    std::vector<int> m_delays;
    // What the elements show together, painted over them; none while the
    // animation has a single frame, or failed to load.
    AnimScreen* m_screen = nullptr;
    // The file as last split whole: the same file again only starts over.
    QByteArray m_loaded;
};
