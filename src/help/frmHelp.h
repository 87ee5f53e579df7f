#pragma once

#include "base/Folders.h"

#include <QFont>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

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
    const QImage& currentFrame() const { return m_shown; }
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
    void closeEvent(QCloseEvent* event) override;

private:
    void measureLines();
    void drawLine(const QString& text, qreal width, int y, const QColor& colour);

    Folders m_folders;
    QFont m_font; // the text buffer's font
    QImage picBuffer;     // the text buffer
    QImage picBackBuffer; // the gradient
    QImage m_shown;       // the last finished frame
    qreal m_ratio = 1.0;  // the buffers' pixels to one pixel of the design
    QStringList m_lines;
    std::vector<qreal> m_widths; // of each line, measured once per pass
    int m_offset = 0;
    bool m_sluiten = false; // closed through "Sluiten"
};
