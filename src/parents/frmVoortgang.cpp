#include "parents/frmVoortgang.h"

#include "base/Dialogs.h"
#include "base/Look.h"
#include "base/ScreenFit.h"
#include "base/Services.h"
#include "game/TableChoice.h"
#include "history/HistoryFile.h"
#include "history/Progress.h"
#include "parents/ProgressLook.h"
#include "parents/ProgressPage.h"
#include "parents/ProgressReport.h"
#include "parents/SlimOefenenBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

frmVoortgang::frmVoortgang(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services)
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(QStringLiteral("Voortgang"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* layout = new QHBoxLayout(this);
    auto* side = new QVBoxLayout;
    auto* namen = new QLabel(QStringLiteral("Kies een kind:"), this);
    namen->setFont(Look::font(11, true));
    side->addWidget(namen);
    lstNamen = new QListWidget(this);
    Look::name(lstNamen, QStringLiteral("lstNamen"), QStringLiteral("namen"));
    lstNamen->setFont(Look::font(11));
    side->addWidget(lstNamen, 1);

    auto* fraTafels = new QGroupBox(QStringLiteral("Tafels voor de dobbelsteen"), this);
    fraTafels->setObjectName(QStringLiteral("fraTafels"));
    auto* grid = new QGridLayout(fraTafels);
    const QList<int> gekozen = TableChoice::read();
    for (int i = 0; i < 10; ++i) {
        chkTafel[i] = new QCheckBox(QStringLiteral("tafel van %1").arg(i + 1), fraTafels);
        Look::name(chkTafel[i], QStringLiteral("chkTafel%1").arg(i + 1), QStringLiteral("tafel van %1").arg(i + 1));
        chkTafel[i]->setChecked(gekozen.contains(i + 1));
        grid->addWidget(chkTafel[i], i % 5, i / 5);
        connect(chkTafel[i], &QCheckBox::clicked, this, [this, i] { chkTafel_Click(i); });
    }
    lblTafelsUitleg = new QLabel(QStringLiteral("Geldt vanaf de volgende reeks."), fraTafels);
    lblTafelsUitleg->setObjectName(QStringLiteral("lblTafelsUitleg"));
    lblTafelsUitleg->setWordWrap(true);
    grid->addWidget(lblTafelsUitleg, 5, 0, 1, 2);
    side->addWidget(fraTafels);
    fraSlimOefenen = new SlimOefenenBox(this);
    side->addWidget(fraSlimOefenen);

    cmdPdf = new QPushButton(QStringLiteral("Bewaren als PDF ..."), this);
    Look::name(cmdPdf, QStringLiteral("cmdPdf"), QStringLiteral("bewaren als PDF"));
    side->addWidget(cmdPdf);
    cmdSluiten = new QPushButton(QStringLiteral("Sluiten"), this);
    Look::name(cmdSluiten, QStringLiteral("cmdSluiten"), QStringLiteral("sluiten"));
    side->addWidget(cmdSluiten);
    layout->addLayout(side);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrPagina"));
    pagina = new ProgressPage;
    scroll->setWidget(pagina);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll, 1);
    m_scroll = scroll;

    vraagPdfPad = [this](const QString& suggestion) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Bewaren als PDF"), suggestion,
                                            QStringLiteral("PDF-bestanden (*.pdf)"));
    };
    connect(lstNamen, &QListWidget::itemSelectionChanged, this, &frmVoortgang::lstNamen_Click);
    connect(cmdPdf, &QPushButton::clicked, this, &frmVoortgang::cmdPdf_Click);
    connect(cmdSluiten, &QPushButton::clicked, this, &QWidget::close);

    LeesGeschiedenis();
    fitScreen();
}

QSize frmVoortgang::wantedSize() const
{
    const QSize page = pagina->sizeHint().expandedTo(pagina->minimumSize());
    const int scrollExtras = 2 * m_scroll->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QMargins margins = layout()->contentsMargins();
    const QSize side = layout()->itemAt(0)->sizeHint();
    return QSize(margins.left() + side.width() + layout()->spacing() + page.width() + scrollExtras
                           + margins.right(),
                       margins.top() + std::max(side.height(), page.height() + scrollExtras) + margins.bottom());
}

QMargins frmVoortgang::frameAllowance() const
{
    // The desktop draws the frame only once the window is shown; until then
    // this is what a title bar and thin borders take.
    const int border = std::max(2, style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    return QMargins(border, style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border);
}

void frmVoortgang::fitScreen()
{
    // The whole page beside the side panel, as far as the screen's free area allows.
    const QScreen* on = screen();
    if (!on)
        return;
    setGeometry(ScreenFit::centred(wantedSize(), on->availableGeometry(), frameAllowance()));
}

void frmVoortgang::LeesGeschiedenis()
{
    const QString gekozen = lstNamen->currentItem() ? lstNamen->currentItem()->text() : QString();
    m_reeksen = HistoryFile::read(HistoryFile::path(m_services.folders)).records;
    const QSignalBlocker blocker(lstNamen);
    lstNamen->clear();
    lstNamen->addItems(Progress::names(m_reeksen));
    const QList<QListWidgetItem*> terug = lstNamen->findItems(gekozen, Qt::MatchExactly);
    if (!terug.isEmpty())
        lstNamen->setCurrentItem(terug.first());
    else if (lstNamen->count() > 0)
        lstNamen->setCurrentRow(0);
    cmdPdf->setEnabled(lstNamen->count() > 0);
    toonKind();
}

void frmVoortgang::lstNamen_Click()
{
    toonKind();
}

void frmVoortgang::chkTafel_Click(int Index)
{
    QList<int> tafels = gekozenTafels();
    if (tafels.isEmpty()) {
        // The die needs at least one face.
        chkTafel[Index]->setChecked(true);
        lblTafelsUitleg->setText(QStringLiteral("Kies minstens één tafel."));
        return;
    }
    if (TableChoice::write(tafels))
        lblTafelsUitleg->setText(QStringLiteral("Geldt vanaf de volgende reeks."));
    else
        lblTafelsUitleg->setText(QStringLiteral("De keuze kon niet bewaard worden."));
    toonKind();
}

void frmVoortgang::cmdPdf_Click()
{
    QListWidgetItem* item = lstNamen->currentItem();
    if (!item)
        return;
    const QString naam = item->text();
    const QString pad = vraagPdfPad(QDir::home().filePath(QStringLiteral("Voortgang %1.pdf").arg(naam)));
    if (pad.isEmpty())
        return;
    const Progress progress(m_reeksen, naam);
    const ProgressReport report(naam, progress, ProgressLook::columns(progress, gekozenTafels()));
    if (report.save(pad))
        m_services.dialogs->MsgBox(QStringLiteral("De voortgang van %1 is bewaard in\r\n%2").arg(naam, pad),
                                   Dialogs::Information, QStringLiteral("Voortgang"));
    else
        m_services.dialogs->MsgBox(QStringLiteral("Het bestand\r\n%1\r\nkon niet gemaakt worden.").arg(pad),
                                   Dialogs::Exclamation, QStringLiteral("Voortgang"));
}

QList<int> frmVoortgang::gekozenTafels() const
{
    QList<int> tafels;
    for (int i = 0; i < 10; ++i) {
        if (chkTafel[i]->isChecked())
            tafels << i + 1;
    }
    return tafels;
}

void frmVoortgang::toonKind()
{
    QListWidgetItem* item = lstNamen->currentItem();
    if (!item) {
        pagina->showNobody();
        fraSlimOefenen->showChild(QString(), {}, {});
        return;
    }
    const Progress progress(m_reeksen, item->text());
    pagina->showProgress(item->text(), progress, ProgressLook::columns(progress, gekozenTafels()));
    fraSlimOefenen->showChild(item->text(), m_reeksen, gekozenTafels());
}
