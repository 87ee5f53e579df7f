/*
 * Shows one child's diplomas in a combo box and turns the chosen one into a PDF. Both ways in, by
 * a child's name or by a ready list, end in showDiplomas, which keeps the sorted list and the
 * combo box in the same order, so that a combo index is also an index into the list. Printing uses
 * that index, asks for a path through the callback given at construction, and hands the diploma to
 * DiplomaReport. The optional check box reads and writes its setting through DiplomaKeeper.
 */
#include "parents/DiplomaBox.h"

#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/Services.h"
#include "practice/DiplomaKeeper.h"
#include "parents/DiplomaReport.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

namespace {
const QString kDogPicture = QStringLiteral("Beeld/hond14.jpg");
} // namespace

// The services are kept by reference and must outlive the box. The combo box and the button have
// to exist before showChild runs, as it ends by filling the one and disabling the other. With
// Switch::Left the constructor stops there and chkDiplomaVenster stays null.
DiplomaBox::DiplomaBox(const Services& services, std::function<QString(const QString&)> askPdfPath,
                       QWidget* parent, Switch withSwitch)
    : QGroupBox(tr("Tafeldiploma's"), parent), m_services(services), m_askPdfPath(std::move(askPdfPath))
{
    setObjectName(QStringLiteral("fraDiplomas"));
    // One row under the page: the diplomas, the button that prints the
    // chosen one, and the switch.
    auto* row = new QHBoxLayout(this);
    cboDiplomas = new QComboBox(this);
    Look::name(cboDiplomas, QStringLiteral("cboDiplomas"), tr("tafeldiploma's"));
    cboDiplomas->setPlaceholderText(tr("Nog geen diploma."));
    cboDiplomas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    row->addWidget(cboDiplomas, 1);
    cmdDiplomaAfdrukken = new QPushButton(tr("Diploma afdrukken ..."), this);
    Look::name(cmdDiplomaAfdrukken, QStringLiteral("cmdDiplomaAfdrukken"), tr("Diploma afdrukken"));
    row->addWidget(cmdDiplomaAfdrukken);
    connect(cmdDiplomaAfdrukken, &QPushButton::clicked, this, &DiplomaBox::cmdDiplomaAfdrukken_Click);
    showChild(QString());
    if (withSwitch == Switch::Left)
        return;
    chkDiplomaVenster = new QCheckBox(tr("Het kind ziet zijn diploma"), this);
    Look::name(chkDiplomaVenster, QStringLiteral("chkDiplomaVenster"));
    chkDiplomaVenster->setToolTip(tr("Een vrolijk venster aan het einde van de reeks waarin het kind een tafel "
                                     "verdient."));
    chkDiplomaVenster->setChecked(DiplomaKeeper::windowOn(*m_services.settings));
    row->addWidget(chkDiplomaVenster);
    // clicked comes only from the user, not from setChecked, so putting the box back in the
    // handler doesn't call the handler again.
    connect(chkDiplomaVenster, &QCheckBox::clicked, this, &DiplomaBox::chkDiplomaVenster_Click);
}

void DiplomaBox::showChild(const QString& name)
{
    // An empty name gives an empty list without reading the diploma file.
    showDiplomas(name.isEmpty() ? QList<Diploma>() : DiplomaFile::read(DiplomaFile::path(m_services.folders), name));
}

void DiplomaBox::showDiplomas(QList<Diploma> diplomas)
{
    m_diplomas = std::move(diplomas);
    std::sort(m_diplomas.begin(), m_diplomas.end(),
              [](const Diploma& a, const Diploma& b) { return a.table < b.table; });
    cboDiplomas->clear();
    for (const Diploma& diploma : m_diplomas)
        cboDiplomas->addItem(tr("tafel van %1: %2")
                                 .arg(diploma.table)
                                 .arg(QLocale().toString(diploma.date, QLocale::ShortFormat)));
    // Index -1 chooses nothing, which lets the placeholder text show; otherwise the lowest table
    // is chosen.
    cboDiplomas->setCurrentIndex(m_diplomas.isEmpty() ? -1 : 0);
    cboDiplomas->setEnabled(!m_diplomas.isEmpty());
    cmdDiplomaAfdrukken->setEnabled(!m_diplomas.isEmpty());
}

void DiplomaBox::cmdDiplomaAfdrukken_Click()
{
    const int row = cboDiplomas->currentIndex();
    // With no diplomas the index is -1, and this method can also be called without the button.
    if (row < 0 || row >= m_diplomas.size())
        return;
    const Diploma& diploma = m_diplomas[row];
    // The suggestion is a name in the home folder, for example "Diploma tafel van 7 Emma.pdf".
    const QString path = m_askPdfPath(
        QDir::home().filePath(tr("Diploma tafel van %1 %2.pdf").arg(diploma.table).arg(diploma.name)));
    if (path.isEmpty())
        return;
    // A picture that can't be loaded gives a null QImage, and the report is then drawn without it.
    const DiplomaReport report(diploma.name, diploma.table, diploma.date,
                               QImage(m_services.folders.inApplication(kDogPicture)));
    if (report.save(path))
        m_services.dialogs->MsgBox(tr("Het diploma van %1 is bewaard in\r\n%2").arg(diploma.name, path),
                                   Dialogs::Information, tr("Voortgang"));
    else
        m_services.dialogs->MsgBox(tr("Het bestand\r\n%1\r\nkon niet gemaakt worden.").arg(path),
                                   Dialogs::Exclamation, tr("Voortgang"));
}

void DiplomaBox::chkDiplomaVenster_Click()
{
    if (!chkDiplomaVenster)
        return;
    // When the setting isn't taken, the box goes back to what DiplomaKeeper reads, so it doesn't
    // show a choice that was not kept.
    if (!DiplomaKeeper::setWindowOn(*m_services.settings, chkDiplomaVenster->isChecked()))
        chkDiplomaVenster->setChecked(DiplomaKeeper::windowOn(*m_services.settings));
}
