#include "info/frmGebruik.h"

#include "base/Accessibility.h"

#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/Dialogs.h"
#include "base/LinkOpener.h"
#include "base/Language.h"
#include "base/Look.h"
#include "base/Services.h"

#include <QCloseEvent>
#include <QFile>
#include <QStringDecoder>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
const QString kContactEmail = QStringLiteral(TAFIX_CONTACT_EMAIL);
const QString kWebsite = QStringLiteral(TAFIX_WEBSITE);
const QString kBlue = QStringLiteral("#0000FF");

ClickableImage* link(QWidget* parent, const QString& name, const QString& text)
{
    auto* l = new ClickableImage(text, parent, ClickableImage::Kind::Link);
    Look::name(l, name);
    l->setFont(Look::font(12, true, true));
    Look::setTextColour(l, kBlue);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

frmGebruik::frmGebruik(const Services& services, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(services), m_mainWindow(mainWindow)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Look::name(this, QStringLiteral("frmGebruik"));
    setWindowTitle(tr("   KLEMPO - Uw partner in educatieve software"));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setGeometry(twips(60), twips(360), twips(16020), twips(10110));
    Look::centrePlayArea(this);

    imgKlempo = Look::image(this, QStringLiteral("imgKlempo"), tr("KLEMPO"), true);
    Look::place(imgKlempo, 360, 240, 3240, 2220);
    Look::showPixmap(imgKlempo, Look::resourcePicture(QStringLiteral(":/res/klempo.gif")));

    lblEmail = Look::label(this, QStringLiteral("lblEmail"), tr("E-mail : "), kBlue,
                           Look::font(12, true));
    Look::place(lblEmail, 3840, 240, 1095, 375);
    lblMail = link(this, QStringLiteral("lblMail"), kContactEmail);
    Look::place(lblMail, 5760, 240, 3255, 375);
    connect(lblMail, &ClickableImage::clicked, this, &frmGebruik::lblMail_Click);

    lblWebsite = Look::label(this, QStringLiteral("lblWebsite"), tr("Website : "), kBlue,
                             Look::font(12, true));
    Look::place(lblWebsite, 3840, 1680, 1455, 375);
    lblURL = link(this, QStringLiteral("lblURL"), kWebsite);
    Look::place(lblURL, 5760, 1680, 3735, 375);
    connect(lblURL, &ClickableImage::clicked, this, &frmGebruik::lblURL_Click);

    lblGebruik = Look::label(this, QStringLiteral("lblGebruik"), tr("GEBRUIKSOVEREENKOMST"),
                             QStringLiteral("#FF0000"), Look::font(14.25, true, true));
    Look::place(lblGebruik, 360, 2760, 4455, 495);
    // The text box below carries the heading as its name: one name, said once.
    Accessibility::leaveOut(lblGebruik);

    Text2 = new QPlainTextEdit(this);
    Look::name(Text2, QStringLiteral("Text2"), tr("GEBRUIKSOVEREENKOMST"));
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #FFFFC0; color: black; }"));
    Text2->setPlainText(agreementText());
    Look::place(Text2, 360, 3360, 11535, 3735);

    // The caption is wider than the button, so it wraps onto two lines.
    cmdSluit = new QPushButton(tr("Ik heb de overeenkomst gelezen\nen ga &akkoord"), this);
    Look::name(cmdSluit, QStringLiteral("cmdSluit"), tr("Ik heb de overeenkomst gelezen en ga akkoord"));
    cmdSluit->setFont(Look::font(9.75, true));
    // Enter presses it, as Space does.
    cmdSluit->setAutoDefault(true);
    Look::place(cmdSluit, 4680, 7440, 3375, 615);
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    // The keyboard starts on the agreement, where Enter opens nothing: not on
    // a link, which a key held a moment too long in the game would open.
    Text2->setFocus();

    Form_Load();
}

QString frmGebruik::mailLink()
{
    return QStringLiteral("mailto:") + kContactEmail + QStringLiteral("?subject=")
        + tr("Een bedenking, een vraagje, ... voor KLEMPO.");
}

QString frmGebruik::agreementText()
{
    QFile file(Language::existing(QStringLiteral(":/res/Gebruik.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Windows-1252 with CR LF line ends; the text box wants plain line breaks.
    return QString(QStringDecoder("windows-1252").decode(file.readAll())).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void frmGebruik::Form_Load()
{
    // The hand pointer over the two links only.
    const QCursor cursor = Look::handCursor();
    lblMail->setCursor(cursor);
    lblURL->setCursor(cursor);
}

void frmGebruik::lblMail_Click()
{
    followLink(mailLink(), kContactEmail);
}

void frmGebruik::lblURL_Click()
{
    followLink(kWebsite, kWebsite);
}

void frmGebruik::followLink(const QString& link, const QString& address)
{
    // The dialogs outlive this window; the answer may come after it closed.
    Dialogs* dialogs = m_services.dialogs;
    m_services.links->openLink(link, [dialogs, address] {
        dialogs->MsgBox(tr("Er is op deze computer geen programma dat deze link kan openen.")
                            + tr("\r\n\r\nHet adres is :\r\n") + address,
                        Dialogs::Exclamation, tr("LINK OPENEN"));
    });
}

void frmGebruik::cmdSluit_Click()
{
    if (m_mainWindow) {
        m_mainWindow->show();
        m_mainWindow->activateWindow();
    }
    m_agreed = true;
    close();
}

void frmGebruik::closeEvent(QCloseEvent* event)
{
    // Closed from the desktop, it still brings the main window back.
    if (!m_agreed && m_mainWindow)
        m_mainWindow->show();
    event->accept();
}
