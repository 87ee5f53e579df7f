#include "base/LinkOpener.h"

#include <QProcess>

void DesktopLinkOpener::openLink(const QString& url, std::function<void()> failed)
{
    // xdg-open says by its exit status whether a program took the link; Qt's
    // own opener only says whether xdg-open could be started. The process is
    // not owned by any window: a browser it started may outlive the game.
    auto* process = new QProcess;
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        failed();
        process->deleteLater();
    });
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral("xdg-open"), {url});
}
