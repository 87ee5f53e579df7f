#include "base/Dialogs.h"

#include "base/ModalHint.h"
#include "base/WindowButtons.h"
#include "base/Zoom.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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

// The window a box belongs to: the active one. Right after another box has
// closed, no window may be active yet; then it is the one the last box
// belonged to.
QWidget* activeOwner()
{
    static QPointer<QWidget> last;
    if (QWidget* active = QApplication::activeWindow())
        last = active;
    return last && last->isVisible() ? last.data() : nullptr;
}

// A box or prompt keeps to its owner's buttons, and tells the window system
// it is modal there, so that the desktop puts it over its owner.
void belongTo(QDialog* dialog)
{
    WindowButtons::keepToItsOwn(dialog);
    ModalHint::markModal(dialog);
}

// Lines are joined with CR LF; a label wants plain line breaks.
QString displayed(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace

int QtDialogs::MsgBox(const QString& text, int style, const QString& title, const QString& spoken)
{
    const QPointer<QWidget> parent = activeOwner();
    QMessageBox box(parent);
    belongTo(&box);
    box.setWindowTitle(title);
    box.setText(displayed(text));
    // A screen reader reads the message label as the box opens.
    if (!spoken.isEmpty()) {
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(displayed(text) + QLatin1Char('\n') + spoken);
    }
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
        QPushButton* yes = box.addButton(QCoreApplication::translate("Dialogs", "Ja"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QCoreApplication::translate("Dialogs", "Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        Dialogs::giveKeyboardBack(parent);
        return box.clickedButton() == yes ? Yes : No;
    }
    QPushButton* ok = box.addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    Dialogs::giveKeyboardBack(parent);
    return Ok;
}

QString QtDialogs::InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner)
{
    const QPointer<QWidget> parent = owner ? owner : activeOwner();
    QInputDialog dialog(parent);
    belongTo(&dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(displayed(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* field = dialog.findChild<QLineEdit*>())
        field->setMaxLength(maxLength);
    dialog.setOkButtonText(QCoreApplication::translate("Dialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("Dialogs", "Annuleren"));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    Dialogs::giveKeyboardBack(parent);
    if (!accepted)
        return {};
    return dialog.textValue();
}

void Dialogs::giveKeyboardBack(QWidget* owner)
{
    if (owner && owner->isVisible())
        owner->activateWindow();
}
