#pragma once

#include "base/Folders.h"

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;
class QPushButton;
class QTimer;
struct Services;

// The help window: the help text rises slowly over a blue-to-black gradient,
// one pixel per step, drawn off-screen and shown a whole frame at a time.
// "Sluiten" only appears once the whole text has gone by.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(const Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void tmrVeld_Timer();
    void cmdEinde_Click();

    int offset() const { return m_offset; }
    int lineCount() const { return int(m_lines.size()); }
    const QStringList& lines() const { return m_lines; }
    // The frame picEinde shows, and the gradient each frame starts from.
    const QImage& currentFrame() const { return m_frozen ? m_shown : picBuffer; }
    const QImage& background() const { return picBackBuffer; }
    // Line spacing in pixels: the font size in points taken as pixels, plus 6.
    int lineSpacing() const;
    // The text buffer's size in pixels of the design.
    QSize frameSize() const;

    QWidget* picEinde = nullptr;
    QPushButton* cmdEinde = nullptr;
    QTimer* tmrVeld = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Moves the reading point of the text by the line key pressed.
    void moveReadingPoint(int key);
    void measureLines();
    // Draws line i (from 1) with its top at y; its ink joins m_drawn.
    void drawLine(QPainter& painter, int i, int y, qreal ascent, const QColor& colour);
    // Puts the gradient back where the last frame drew its text.
    void wipeDrawn();

    Folders m_folders;
    QFont m_font; // the text buffer's font
    QImage picBuffer;     // the text buffer
    QImage picBackBuffer; // the gradient
    QImage m_shown;       // the last finished frame, while a new pass starts
    bool m_frozen = false;
    QRegion m_drawn;      // the text buffer's pixels the frame drew text on
    qreal m_ratio = 1.0;  // the buffers' pixels to one pixel of the design
    QStringList m_lines;
    std::vector<qreal> m_widths; // of each line, measured once per pass
    std::vector<QRectF> m_ink;   // each line's ink around its start on the base line
    int m_offset = 0;
    bool m_closedByButton = false; // closed through "Sluiten"
};
