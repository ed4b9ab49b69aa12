// Opens files through the desktop's launcher, xdg-open, and reads its exit code.
#include "Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace Shell {

namespace {

// xdg-open's exit codes for a file that does not exist, for a missing tool (no browser) and
// for an action that failed; any other code is the opened program's own.
constexpr int kLauncherFileMissing = 2;
constexpr int kLauncherToolMissing = 3;
constexpr int kLauncherActionFailed = 4;

OpenResult ResultOf(int exitCode, QProcess::ExitStatus status) {
    if (status == QProcess::CrashExit || exitCode == kLauncherToolMissing ||
        exitCode == kLauncherActionFailed)
        return OpenResult::NoProgram;
    return exitCode == kLauncherFileMissing ? OpenResult::FileNotFound : OpenResult::Opened;
}

} // namespace

void Open(const std::string& path, std::function<void(OpenResult)> whenDone) {
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) {
        whenDone(OpenResult::FileNotFound);
        return;
    }
    // Without a parent: when the program ends first the launcher, which may have become the
    // browser itself, keeps running instead of being killed with it.
    auto* launcher = new QProcess;
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto finish = [launcher, whenDone](OpenResult result) {
        launcher->disconnect();
        launcher->deleteLater();
        whenDone(result);
    };
    QObject::connect(launcher, &QProcess::errorOccurred,
                     [launcher, finish](QProcess::ProcessError) {
                         if (launcher->state() == QProcess::NotRunning)
                             finish(OpenResult::NoProgram);
                     });
    QObject::connect(launcher, &QProcess::finished,
                     [finish](int exitCode, QProcess::ExitStatus status) {
                         finish(ResultOf(exitCode, status));
                     });
    launcher->start(QStringLiteral("xdg-open"), {QUrl::fromLocalFile(file).toString()});
}

} // namespace Shell
