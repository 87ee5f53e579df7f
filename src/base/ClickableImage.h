#pragma once

#include <QLabel>

// A picture or caption that reacts to a click of the left mouse button, and to
// Space or Enter once Tab has brought the keyboard focus to it. Assistive
// technology sees a push button (a toolbar picture) or a link (a caption).
class ClickableImage : public QLabel {
    Q_OBJECT
public:
    enum class Kind { Button, Link };

    explicit ClickableImage(QWidget* parent = nullptr, Kind kind = Kind::Button);
    ClickableImage(const QString& text, QWidget* parent, Kind kind = Kind::Button);

    Kind kind() const { return m_kind; }
    // What a click does; for the keyboard and for assistive technology.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Kind m_kind;
};
