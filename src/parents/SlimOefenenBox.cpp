#include "parents/SlimOefenenBox.h"

#include "base/Look.h"
#include "game/TableChoice.h"
#include "practice/PracticeSession.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

SlimOefenenBox::SlimOefenenBox(Settings& settings, QWidget* parent)
    : QGroupBox(tr("Slim oefenen"), parent), m_settings(settings)
{
    setObjectName(QStringLiteral("fraSlimOefenen"));
    auto* layout = new QVBoxLayout(this);
    chkSlimOefenen = new QCheckBox(tr("Slim oefenen"), this);
    Look::name(chkSlimOefenen, QStringLiteral("chkSlimOefenen"));
    chkSlimOefenen->setToolTip(tr("De dobbelsteen valt op de som die dit kind nu het meest nodig "
                                  "heeft. Geldt vanaf de volgende reeks."));
    layout->addWidget(chkSlimOefenen);
    lblSlimVolgende = new QLabel(this);
    // Read as it shows, and reached by Tab like the page's texts.
    Look::name(lblSlimVolgende, QStringLiteral("lblSlimVolgende"));
    lblSlimVolgende->setFocusPolicy(Qt::TabFocus);
    lblSlimVolgende->setWordWrap(true);
    lblSlimVolgende->setTextFormat(Qt::PlainText);
    // Room for the longest of its texts in the narrow side column, whatever
    // the height the window gets.
    lblSlimVolgende->setMinimumHeight(lblSlimVolgende->fontMetrics().lineSpacing() * 4);
    // A wrapped label asks for more width the longer its text; the column's
    // width comes from the table boxes above it, and the text wraps within.
    lblSlimVolgende->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblSlimVolgende->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(lblSlimVolgende);
    setEnabled(false);
    connect(chkSlimOefenen, &QCheckBox::clicked, this, &SlimOefenenBox::chkSlimOefenen_Click);
}

void SlimOefenenBox::showChild(const QString& name, const QList<SeriesRecord>& records, const QList<int>& tables)
{
    m_naam = name;
    setEnabled(!name.isEmpty());
    chkSlimOefenen->setChecked(!name.isEmpty() && TableChoice::slimOefenen(m_settings, name));
    if (name.isEmpty()) {
        lblSlimVolgende->clear();
        return;
    }
    PracticeSession session(tables, PracticeSession::seedFor(name));
    session.addHistory(records, name);
    lblSlimVolgende->setText(session.plannedText(double(QDateTime::currentMSecsSinceEpoch()) / 1000.0));
}

void SlimOefenenBox::chkSlimOefenen_Click()
{
    if (m_naam.isEmpty())
        return;
    if (!TableChoice::writeSlimOefenen(m_settings, m_naam, chkSlimOefenen->isChecked()))
        lblSlimVolgende->setText(tr("De keuze kon niet bewaard worden."));
}
