#pragma once

// Small builders for the windows' fixed look: places in twips, fonts in points,
// colours as #RRGGBB, and every control named for tests and screen readers.

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QLabel>
#include <QWidget>

class QCursor;
class QFont;
class QGroupBox;
class QPixmap;
class QPushButton;

namespace Look {

// A font at the zoom factor.
QFont font(double points, bool bold = false, bool underline = false,
           const QString& family = QStringLiteral("Arial"));
// The same font at its design size, for surfaces that scale their own drawing.
QFont designFont(double points, bool bold = false, bool underline = false,
                 const QString& family = QStringLiteral("Arial"));

// A line or border width given in pixels of the design, at the zoom factor.
int line(int designPixels);

// Puts the zoom factor to work before the first window: Qt's own dialogs,
// tooltips and the parts the style draws grow with it.
void useZoom(double factor);

// Keeps a maximised window's play area (12000 x 8400 twips) in the middle of
// the window; the rest keeps the window's background. At a factor of 1 the
// controls stay at their design places and the window at its design size;
// zoomed, its normal size is the play area's, which the zoom lets fit on the
// screen with a title bar: restored from maximised, nothing hangs off screen
// (without a window manager on X11, the whole screen, as before).
void centrePlayArea(QWidget* window);
// Where the play area's top left corner lies in the window.
QPoint playOrigin(const QWidget* window);

// Places a control; all four values in twips. The control keeps its design
// place, from which a picture shown at natural size learns its design size.
void place(QWidget* widget, int left, int top, int width, int height);
// Moves a control to left,top in twips, keeping its size.
void move(QWidget* widget, int left, int top);

// Object name for tests and, where the control shows no text that says what
// it is (a picture, an entry box), the name assistive technology reads out.
// Labels, buttons and frames are read under their visible text, which Qt
// keeps in step by itself.
void name(QWidget* widget, const QString& objectName, const QString& accessibleName = {});
// Gives a control a new spoken name when what it shows changes (a die face,
// a right or wrong mark); the empty text hands it back to its visible text.
// Assistive technology hears of the change.
void rename(QWidget* widget, const QString& accessibleName);

// Lets a window map at once and fills it in straight after, before its first
// paint. The first caption, accessible name or shown control of a process
// sets up the desktop's accessibility link, which can wait on the session
// bus; a window built while one of these collects holds all three back.
class FillInAfterShow {
public:
    FillInAfterShow();
    // Fills in what was held back.
    ~FillInAfterShow();
    FillInAfterShow(const FillInAfterShow&) = delete;
    FillInAfterShow& operator=(const FillInAfterShow&) = delete;
    // Stops collecting, and hides the window's controls until the fill-in.
    void endCollecting(QWidget* window);

private:
    friend void rename(QWidget*, const QString&);
    friend QLabel* label(QWidget*, const QString&, const QString&, const QString&, const QFont&);
    QList<QPair<QPointer<QLabel>, QString>> m_texts;
    QList<QPair<QPointer<QWidget>, QString>> m_names;
    QList<QPointer<QWidget>> m_hidden;
};

void setBackground(QWidget* widget, const QString& colour);
void setTextColour(QWidget* widget, const QString& colour);
// Both colours of a control that lies inside a styled frame, where the
// frame's style sheet would otherwise override the palette.
void setColours(QWidget* widget, const QString& backColour, const QString& textColour);

// A transparent label. Auto-size labels take the size of their caption.
QLabel* label(QWidget* parent, const QString& objectName, const QString& text,
              const QString& colour, const QFont& font);
// An auto-size label at left,top (twips), sized to its caption.
QLabel* autoLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QString& colour, const QFont& font, int left, int top);
// Gives an auto-size label the size of its (new) caption.
void autoSize(QLabel* label);

// An image control, stretched to its place or at the picture's natural size.
QLabel* image(QWidget* parent, const QString& objectName, const QString& description,
              bool stretched);
// Shows a picture file; a missing or unreadable file leaves the control empty.
// Stretched pictures are decoded straight to the control's size.
bool showPicture(QLabel* image, const QString& path);
// The same, but a control that shows this file's picture already, and the
// file has not changed since, keeps it without decoding it again.
bool showPictureOnce(QLabel* image, const QString& path);
// Stretched: smoothly scaled to the control. Natural size: the picture's
// pixels are divided by its source scale and multiplied by the zoom factor.
// A source scale of 0 means: work it out from the control's design place.
void showPixmap(QLabel* image, const QPixmap& pixmap, qreal sourceScale = 0);
// One of the program's own pictures (a resource path), read for the control
// that shows it. QPixmap's own loading would keep every file it read, at full
// size, in Qt's pixmap cache for the whole run beside the shown copy.
QPixmap resourcePicture(const QString& path);
// How many of a picture's pixels go to one pixel of the design: the picture's
// height over the height of the control's design place, at least 1. The
// pictures are made larger than their design size so they stay sharp when zoomed.
qreal sourceScale(const QWidget* image, const QSize& picture);
// The property where a shown picture keeps the pixel size of its source.
inline constexpr char kSourceSize[] = "sourceSize";

// The game's pointing hand, 32 x 32 with its hot spot at 13,5 at a factor of 1;
// the system's hand if it is missing.
QCursor handCursor();

// A button drawn in its back colour.
QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption,
                    const QString& backColour, const QFont& font);
void setButtonColour(QPushButton* button, const QString& backColour,
                     const QString& disabledText = QStringLiteral("#808080"));

// A group frame with a coloured caption.
QGroupBox* frame(QWidget* parent, const QString& objectName, const QString& caption,
                 const QString& backColour, const QString& captionColour, const QFont& font);

} // namespace Look
