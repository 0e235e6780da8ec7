#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/files.h"
#include "app/log.h"
#include "app/settings.h"
#include "level/asset_paths.h"
#include "level/object_collection.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "windows/main_window.h"

namespace {

struct TCommandLine {
    std::string SettingsFile;
    std::string Level;
};

// Help and version are answered before any window exists, so they work without a display.
std::optional<int> Parse(int argc, char** argv, TCommandLine& line)
{
    CLI::App app{"Edit Pallowen levels.", "roomwright"};
    app.set_version_flag("--version", std::string("roomwright ") + ROOMWRIGHT_VERSION);
    app.add_option("--settings-file", line.SettingsFile, "Settings file to read and write instead of the usual Roomwright.ini");
    app.add_option("LEVEL", line.Level, "Level folder or its map file, opened at once");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        std::cerr << "roomwright: " << error.what() << "\nUsage: roomwright [--settings-file FILE] [LEVEL] (see --help)\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    TCommandLine line;
    if (const auto exitCode = Parse(argc, argv, line))
        return *exitCode;

    QApplication application(argc, argv);
    rw::TPWObjectCollection objects;
    rw::TSettings settings(line.SettingsFile.empty() ? rw::DefaultSettingsFilePath(rw::ExecutableFolder()) : line.SettingsFile,
                           [](const std::string& text) {
                               QMessageBox box(QMessageBox::Information, QStringLiteral("Roomwright"), rw::ToQString(text));
                               box.setTextFormat(Qt::PlainText);
                               box.exec();
                           });
    settings.Load();
    int result = 0;
    {
        rw::TPWLog log(rw::LogInfo, [](std::function<void()> task) {
            QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
        });
        rw::TfrmMain window(settings, log, objects);
        window.show();
        // Keys go to the editor from the start, also where no window manager hands out the focus.
        window.activateWindow();
        window.move(settings.MainLeft, settings.MainTop);
        if (!line.Level.empty())
            QTimer::singleShot(0, &window, [&] { rw::GuardEvent([&] { window.LoadLevel(rw::LevelMapFile(std::filesystem::absolute(line.Level).string())); }); });
        result = application.exec();
        settings.MainLeft = window.x();
        settings.MainTop = window.y();
    }
    settings.Save();
    return result;
}
