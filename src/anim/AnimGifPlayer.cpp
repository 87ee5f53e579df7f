#include "anim/AnimGifPlayer.h"

#include "anim/AnimFrame.h"
#include "anim/AnimScreen.h"
#include "anim/GifSplitter.h"
#include "base/Accessibility.h"
#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/RegularFile.h"
#include "base/Zoom.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

#include <limits>

namespace {

const char* const kTag = "Tag";

constexpr int kShortestDelay = 20;
constexpr int kShortDelayInterval = 100;

} // namespace

AnimGifPlayer::AnimGifPlayer(QLabel* element0, Dialogs& dialogs, const Folders& folders,
                             QObject* parent)
    : QObject(parent), m_dialogs(dialogs), m_folders(folders), m_place(QSizeF(element0->size() / Zoom::factor()).toSize())
{
    imgAnimGif.push_back(element0);

    tmrAnimGif = new QTimer(this);
    tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
    tmrAnimGif->setInterval(0);
    connect(tmrAnimGif, &QTimer::timeout, this, &AnimGifPlayer::tmrAnimGif_Timer);
}

int AnimGifPlayer::delayOf(const QLabel* element)
{
    return element->property(kTag).toString().toInt();
}

int AnimGifPlayer::intervalFor(int delayMs)
{
    return delayMs < kShortestDelay ? kShortDelayInterval : delayMs;
}

void AnimGifPlayer::showFailure()
{
    m_dialogs.MsgBox(tr("Bestand niet gevonden."), Dialogs::Exclamation, tr("OEPS ! EEN FOUT !"));
}

bool AnimGifPlayer::isShown(std::size_t k) const
{
    return k == 0 || (k <= m_frames.size() && m_frames[k - 1]->isOn());
}

void AnimGifPlayer::removeExtraElements()
{
    delete m_screen;
    m_screen = nullptr;
    m_delays.clear();
    for (AnimFrame* frame : m_frames)
        delete frame;
    m_frames.clear();
    imgAnimGif.resize(1);
    m_loaded.clear();
}

AnimFrame* AnimGifPlayer::addElement(int left, int top)
{
    // A copy of element 0, moved by the frame's offset (15 twips to a pixel of the design).
    const QLabel* model = imgAnimGif.front();
    auto* element = new AnimFrame(model->parentWidget());
    element->setObjectName(model->objectName());
    // The animation is one picture, element 0, to assistive technology.
    Accessibility::leaveOut(element);
    element->setProperty("Index", int(imgAnimGif.size()));
    element->setScaledContents(model->hasScaledContents());
    element->setAlignment(model->alignment());
    element->setGeometry(model->geometry().translated(left, top));
    element->raise();
    imgAnimGif.push_back(element);
    m_frames.push_back(element);
    return element;
}

void AnimGifPlayer::LaadAnimGif(const QString& path)
{
    const QString fullPath = QDir(m_folders.currentFolder()).filePath(path);
    if (path.isEmpty() || !QFileInfo(fullPath).isFile()) {
        showFailure();
        return;
    }

    tmrAnimGif->stop();

    // The frames are decoded from memory in one go, with no events let in, so
    // no other handler can start a second split half-way through this one.
    // A file far beyond what the element can show is refused like one that
    // cannot be read; nothing of it is decoded, so it cannot hold up the window.
    const GifSplitter::Limits limits = GifSplitter::limitsFor(m_place);
    std::optional<QByteArray> read = RegularFile::read(fullPath, limits.bytes + 1);
    const bool readable = read && read->size() <= limits.bytes;
    const QByteArray bytes = readable ? *std::move(read) : QByteArray();
    // A new series loads the same animation again: its elements are ready.
    if (!m_loaded.isEmpty() && bytes == m_loaded) {
        startAtFirstFrame();
        return;
    }
    removeExtraElements();
    if (!readable) {
        showFailure();
        return;
    }
    const GifSplitter::Result split = GifSplitter::split(bytes, limits);

    // The first frame covers the whole picture: it tells how much larger than
    // its design size the animation was drawn. Offsets shrink by as much.
    const qreal scale = split.frames.empty()
        ? 1.0 : Look::sourceScale(imgAnimGif.front(), split.frames.front().image.size());
    for (std::size_t k = 0; k < split.frames.size(); ++k) {
        const GifSplitter::Frame& frame = split.frames[k];
        QLabel* element = k == 0 ? imgAnimGif.front()
                                 : addElement(Zoom::pixels(frame.left / scale), Zoom::pixels(frame.top / scale));
        element->setProperty(kTag, QString::number(frame.delayMs));
        const QPixmap pixmap = QPixmap::fromImage(frame.image);
        Look::showPixmap(element, pixmap, scale);
        // A frame with no see-through pixels covers everything below it: saying
        // so spares Qt repainting the stacked frames underneath on every tick.
        // The later frames say so only while they are in turn.
        element->setAttribute(Qt::WA_OpaquePaintEvent, k == 0 && !pixmap.isNull() && !pixmap.hasAlphaChannel());
        // Visible once and for all, drawing nothing yet.
        if (k > 0)
            element->show();
    }
    if (split.failed) {
        showFailure();
        return;
    }
    m_loaded = bytes;
    if (!m_frames.empty()) {
        m_screen = new AnimScreen(imgAnimGif, imgAnimGif.front()->parentWidget());
        for (AnimFrame* frame : m_frames)
            frame->setCovered(true);
    }
    startAtFirstFrame();
}

void AnimGifPlayer::startAtFirstFrame()
{
    for (AnimFrame* frame : m_frames)
        frame->setOn(false);
    m_lngBeeld = 0;
    m_lngLaatsteBeeld = int(imgAnimGif.size()) - 1;
    m_delays.clear();
    for (const QLabel* element : imgAnimGif)
        m_delays.push_back(delayOf(element));
    if (m_screen)
        m_screen->showStep(0);
    const int firstDelay = delayOf(imgAnimGif.front());
    if (firstDelay <= std::numeric_limits<qint16>::max())
        tmrAnimGif->setInterval(intervalFor(firstDelay));
    // The interval kept from before may still be the initial 0.
    tmrAnimGif->setInterval(intervalFor(tmrAnimGif->interval()));
    tmrAnimGif->start();
}

void AnimGifPlayer::tmrAnimGif_Timer()
{
    // After a failed split lngLaatsteBeeld may still count elements that are
    // gone; the timer is off then, but a stray tick must not reach past them.
    if (m_lngBeeld < m_lngLaatsteBeeld && m_lngBeeld < int(m_frames.size())) {
        ++m_lngBeeld;
        m_frames[std::size_t(m_lngBeeld) - 1]->setOn(true);
    } else {
        m_lngBeeld = 0;
        for (AnimFrame* frame : m_frames)
            frame->setOn(false);
    }
    if (m_screen)
        m_screen->showStep(m_lngBeeld);
    const std::size_t k = std::size_t(m_lngBeeld);
    const int interval = intervalFor(k < m_delays.size() ? m_delays[k] : delayOf(imgAnimGif[k]));
    // Set again only when it changes: setting restarts the timer.
    if (interval != tmrAnimGif->interval())
        tmrAnimGif->setInterval(interval);
}
