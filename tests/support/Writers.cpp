/*
 * Runs several child processes side by side and makes them start writing at nearly the same
 * moment. Each stage finishes for all of them before the next begins, and the first failure ends
 * the run with a message.
 */
#include "Writers.h"

#include <QProcess>

#include <memory>
#include <vector>

namespace Writers {

QString runTogether(const QString& program, const QList<QStringList>& arguments)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QStringList& args : arguments) {
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->start(program, args);
        // Any output counts as ready; the text is not looked at. The time limit holds for each
        // process separately. Returning early destroys the QProcess objects, which kills those
        // still running.
        if (!process->waitForReadyRead(10000))
            return QStringLiteral("not ready: ") + process->errorString();
    }
    // Every writer is told to go before any is waited for.
    for (const auto& process : processes) {
        process->write("go\n");
        if (!process->waitForBytesWritten(10000))
            return QStringLiteral("not told to go: ") + process->errorString();
    }
    for (const auto& process : processes) {
        if (!process->waitForFinished(60000))
            return QStringLiteral("did not end: ") + process->errorString();
        if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0)
            return QStringLiteral("ended with %1: %2")
                .arg(process->exitCode())
                .arg(QString::fromLocal8Bit(process->readAllStandardError()));
    }
    return {};
}

} // namespace Writers
