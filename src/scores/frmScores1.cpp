#include "scores/frmScores1.h"

#include "app/Algemeen.h"
#include "scores/ScoreFile.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

QFont arial(double points, bool bold = false, bool underline = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

} // namespace

frmScores1::frmScores1(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services)
{
    setObjectName(QStringLiteral("frmScores1"));
    setFixedSize(twips(6435), twips(4305));
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, QColor("#E0E0E0"));
    setPalette(windowPalette);
    setAutoFillBackground(true);

    const QFont heading = arial(15.75, false, true);
    const QColor headingColour("#000080");
    Label3 = makeLabel("Label3", QStringLiteral("Gebruikers :"), twipsRect(600, 120, 1935, 375),
                       heading, headingColour);
    Label5 = makeLabel("Label5", QStringLiteral("S"), twipsRect(4800, 120, 255, 375), heading,
                       headingColour);
    Label6 = makeLabel("Label6", QStringLiteral("N"), twipsRect(5520, 120, 495, 375), heading,
                       headingColour);

    // The list is for reading only: its disabled container keeps every click
    // and key away from it.
    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    picDisabled->setAccessibleName(QStringLiteral("Top 10"));
    picDisabled->setGeometry(twipsRect(240, 600, 5895, 2775));
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setAccessibleName(QStringLiteral("Gebruikers"));
    lstScores->setGeometry(twipsRect(0, 0, 5895, 2760));
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setPointSize(12);
    listFont.setBold(true);
    listFont.setFixedPitch(true);
    listFont.setStyleHint(QFont::TypeWriter);
    lstScores->setFont(listFont);
    // Disabled, but it must read like a normal list rather than greyed out.
    QPalette listPalette = lstScores->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        listPalette.setColor(group, QPalette::Base, QColor("#FFFFC0"));
        listPalette.setColor(group, QPalette::Window, QColor("#FFFFC0"));
        listPalette.setColor(group, QPalette::Text, QColor("#0000C0"));
        listPalette.setColor(group, QPalette::WindowText, QColor("#0000C0"));
    }
    lstScores->setPalette(listPalette);
    lstScores->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores->setFocusPolicy(Qt::NoFocus);
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstScores->setUniformItemSizes(true);

    const QFont legend = arial(12, true);
    const QColor black("#000000");
    Label2 = makeLabel("Label2", QStringLiteral("S = Score"), twipsRect(360, 3480, 2055, 375),
                       legend, black);
    Label4 = makeLabel("Label4", QStringLiteral("N = Niveau"), twipsRect(360, 3840, 2775, 375),
                       legend, black);

    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    cmdSluiten->setAccessibleName(QStringLiteral("Sluiten"));
    cmdSluiten->setGeometry(twipsRect(3240, 3600, 1455, 585));
    cmdSluiten->setFont(arial(18));
    QPalette buttonPalette = cmdSluiten->palette();
    buttonPalette.setColor(QPalette::Button, QColor("#C0FFFF"));
    cmdSluiten->setPalette(buttonPalette);
    cmdSluiten->setDefault(true);
    cmdSluiten->setFocus();
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    Form_Load();
}

QLabel* frmScores1::makeLabel(const char* name, const QString& text, QRect place,
                              const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(text);
    label->setGeometry(place);
    label->setFont(font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, colour);
    label->setPalette(labelPalette);
    return label;
}

void frmScores1::Form_Load()
{
    setWindowTitle(QStringLiteral("  ") + Algemeen::AppTitle + QStringLiteral("  -  DE TOP 10."));
    LeesScores();
}

void frmScores1::fillList(const ScoreTable& table)
{
    lstScores->clear();
    lstScores->addItems(table.listing());
    // The list cannot scroll, so all ten lines must fit: the rows are as tall
    // as the font's line, without the extra pixel the style would add.
    const int rowHeight = std::min(QFontMetrics(lstScores->font()).lineSpacing(),
                                   lstScores->contentsRect().height() / ScoreTable::Size);
    for (int i = 0; i < lstScores->count(); ++i)
        lstScores->item(i)->setSizeHint(QSize(0, rowHeight));
}

void frmScores1::LeesScores()
{
    lstScores->clear();
    ScoreFile::read(ScoreFile::path(m_services.folders), m_table);
    fillList(m_table);
}

void frmScores1::cmdSluiten_Click()
{
    close();
}

void frmScores1::closeEvent(QCloseEvent* event)
{
    // However the window is closed, the end screen follows: it is the only way on.
    if (toonEinde)
        toonEinde();
    QWidget::closeEvent(event);
}

void frmScores1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void frmScores1::keyPressEvent(QKeyEvent* event)
{
    // A QWidget window has no default button of its own; Enter anywhere in
    // the window presses "Sluiten", as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
