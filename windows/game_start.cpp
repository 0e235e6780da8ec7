#include "windows/game_start.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <fstream>
#include <set>

#include "app/files.h"

namespace rw {

namespace {

// Long enough for Wine to make its prefix at its first start and then refuse a program; a game
// that ends with an error later has run.
constexpr std::chrono::milliseconds EarlyEnd = std::chrono::seconds(20);

bool IsWindowsProgram(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

// The launchers that still run. A running QProcess ends its program when it is destroyed, so
// these are destroyed only after their program ended, and the list is never freed: a game
// that outlives the editor is left running.
std::set<QProcess*>& RunningLaunchers()
{
    static auto* running = new std::set<QProcess*>;
    return *running;
}

// Starts the launcher attached, so that its exit status can be seen, and watches it.
std::string StartThroughLauncher(const std::string& game, const std::string& launcher, const QStringList& arguments,
                                 const QString& workingFolder, QObject& context,
                                 std::function<void(const std::string&)> reportLater)
{
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(launcher));
    if (program.isEmpty())
        return "The game \"" + game + "\" is a Windows program and its launcher \"" + launcher + "\" was not found.";
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setWorkingDirectory(workingFolder);
    process->start(program, arguments);
    if (!process->waitForStarted()) {
        delete process;
        return "The game \"" + game + "\" could not be started.";
    }
    RunningLaunchers().insert(process);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(process, &QProcess::finished, &context,
                     [=, report = std::move(reportLater)](int code, QProcess::ExitStatus status) {
                         if (clock.elapsed() >= EarlyEnd.count() || (status == QProcess::NormalExit && code == 0))
                             return;
                         const std::string how = status == QProcess::CrashExit
                                                     ? "crashed"
                                                     : "ended with exit code " + std::to_string(code);
                         report("The game \"" + game + "\" did not start: its launcher \"" + launcher + "\" " + how +
                                " at once.");
                     });
    QObject::connect(process, &QProcess::finished, process, [process] {
        RunningLaunchers().erase(process);
        process->deleteLater();
    });
    return {};
}

}  // namespace

std::string StartTestPlay(const std::string& gameFolder, const std::string& launcher, QObject& context,
                          std::function<void(const std::string& failure)> reportLater)
{
    const std::string game = ResolveInFolder(gameFolder, "Pallowen.exe");
    const QFileInfo info(QFile::decodeName(game.c_str()));
    if (!info.isFile())
        return "The game \"" + game + "\" was not found.";
    const QString workingFolder = QFile::decodeName(gameFolder.c_str());
    const QStringList arguments{QStringLiteral("-Mode=Test")};
    if (IsWindowsProgram(game))
        return StartThroughLauncher(game, launcher, QStringList{info.filePath()} + arguments, workingFolder, context,
                                    std::move(reportLater));
    if (!info.isExecutable())
        return "The game \"" + game + "\" is not a program this system can run.";
    if (!QProcess::startDetached(info.filePath(), arguments, workingFolder))
        return "The game \"" + game + "\" could not be started.";
    return {};
}

}  // namespace rw
