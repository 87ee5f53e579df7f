#pragma once

#include <QPointer>
#include <QWidget>

class ClickableImage;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Services;

// The makers' window: logo, contact links and the usage agreement. It hides
// the main window until the agreement is confirmed.
class frmGebruik : public QWidget {
    Q_OBJECT
public:
    frmGebruik(const Services& services, QWidget* mainWindow);

    void Form_Load();
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

    static QString mailLink();
    // The agreement as the program carries it; empty when it is missing.
    static QString agreementText();

    QLabel* imgKlempo = nullptr;
    QLabel* lblEmail = nullptr;
    ClickableImage* lblMail = nullptr;
    QLabel* lblWebsite = nullptr;
    ClickableImage* lblURL = nullptr;
    QLabel* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Opens a link; when nothing can, a message shows its address to copy.
    void followLink(const QString& link, const QString& address);

    const Services& m_services;
    QPointer<QWidget> m_mainWindow;
    bool m_agreed = false;
};
