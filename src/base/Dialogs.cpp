#include "base/Dialogs.h"

#include "base/WindowButtons.h"
#include "base/Zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {
// A message box sizes itself to its text; a window manager then cuts a longer
// title short. A spacer keeps the box as wide as its title needs.
void widenForTitle(QMessageBox& box, const QString& title)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    // Room for the window manager's buttons at both ends of the title bar.
    int width = QFontMetrics(titleFont).horizontalAdvance(title) + 160;
    // Qt wraps a message wider than 500 pixels, word by word once the text is
    // zoomed large: zoomed, the box is kept as wide as its longest line.
    if (Zoom::factor() != 1.0) {
        const int icon = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        const int room = icon + 3 * std::max(grid->horizontalSpacing(), Zoom::pixels(6));
        const QFontMetrics metrics(box.font());
        for (const QString& line : box.text().split(QLatin1Char('\n')))
            width = std::max(width, metrics.horizontalAdvance(line) + room);
    }
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

// Lines are joined with CR LF; a label wants plain line breaks.
QString displayed(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

int QtDialogs::MsgBox(const QString& text, int style, const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    WindowButtons::keepToItsOwn(&box);
    box.setWindowTitle(title);
    box.setText(displayed(text));
    box.setTextFormat(Qt::PlainText);
    // An address in a message can be selected and copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    const int icon = style & 0x70;
    box.setIcon(icon == Exclamation ? QMessageBox::Warning
                : icon == Information ? QMessageBox::Information
                                      : QMessageBox::NoIcon);
    // After the icon: setting it lays the box out anew.
    widenForTitle(box, title);
    if ((style & 0x0F) == YesNo) {
        QPushButton* yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? Yes : No;
    }
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return Ok;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, int maxLength)
{
    QInputDialog dialog(QApplication::activeWindow());
    WindowButtons::keepToItsOwn(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayed(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMaxLength(maxLength);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuleren"));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}
