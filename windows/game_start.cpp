#include "windows/game_start.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>

#include "app/files.h"

namespace rw {

namespace {

bool IsWindowsProgram(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char magic[2] = {};
    return file.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
}

}  // namespace

std::string StartTestPlay(const std::string& gameFolder, const std::string& launcher)
{
    const std::string game = ResolveInFolder(gameFolder, "Pallowen.exe");
    const QFileInfo info(QFile::decodeName(game.c_str()));
    if (!info.isFile())
        return "The game \"" + game + "\" was not found.";
    QString program = info.filePath();
    QStringList arguments{QStringLiteral("-Mode=Test")};
    if (IsWindowsProgram(game)) {
        program = QStandardPaths::findExecutable(QString::fromStdString(launcher));
        if (program.isEmpty())
            return "The game \"" + game + "\" is a Windows program and its launcher \"" + launcher + "\" was not found.";
        arguments.prepend(info.filePath());
    } else if (!info.isExecutable()) {
        return "The game \"" + game + "\" is not a program this system can run.";
    }
    if (!QProcess::startDetached(program, arguments, QFile::decodeName(gameFolder.c_str())))
        return "The game \"" + game + "\" could not be started.";
    return {};
}

}  // namespace rw
