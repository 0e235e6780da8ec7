#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <filesystem>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "app/crash_reporter.h"
#include "app/fatal_signals.h"
#include "app/files.h"
#include "app/log.h"
#include "app/log_file.h"
#include "app/settings.h"
#include "app/version.h"
#include "level/object_collection.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "windows/crash_question.h"
#include "windows/main_window.h"
#include "windows/start_up.h"
#include "windows/termination.h"

namespace {

struct TCommandLine {
    std::string SettingsFile;
    std::string Level;
};

// Help and version are answered before any window exists, so they work without a display.
std::optional<int> Parse(int argc, char** argv, TCommandLine& line)
{
    CLI::App app{"Edit Pallowen levels.", "roomwright"};
    app.set_version_flag("--version", "roomwright " + rw::OwnVersionName());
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

// The settings are written at every way out, also when the start is cancelled.
struct TSaveAtExit {
    rw::TSettings& settings;
    ~TSaveAtExit() { settings.Save(); }
};

// No report or question may reach for the window or the log once they are gone.
struct TDisarmAtExit {
    ~TDisarmAtExit()
    {
        rw::SetCrashQuestion({});
        rw::TCrashReporter::Disarm();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    TCommandLine line;
    if (const auto exitCode = Parse(argc, argv, line))
        return *exitCode;

    QApplication application(argc, argv);
    // Ties the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.roomwright.Roomwright"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.roomwright.Roomwright")));
    rw::TPWObjectCollection objects;
    rw::TSettings settings(line.SettingsFile.empty() ? rw::DefaultSettingsFilePath(rw::ExecutableFolder()) : line.SettingsFile,
                           [](const std::string& text) {
                               if (rw::Terminating()) {
                                   std::cerr << "roomwright: " << text << '\n';
                                   return;
                               }
                               QMessageBox box(QMessageBox::Information, QStringLiteral("Roomwright"), rw::ToQString(text));
                               box.setTextFormat(Qt::PlainText);
                               box.exec();
                           });
    settings.Load();
    TSaveAtExit saveAtExit{settings};
    const rw::TLogFile logFile(rw::StateFolder());
    rw::TPWLog log(rw::LogInfo, [](std::function<void()> task) {
        QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection);
    });
    log.WriteTo(&logFile);
    log.Add(rw::LogInfo, "Initializing");
    rw::InstallFatalSignalReport(logFile.Descriptor());
    rw::TCrashReporter::Arm(log);
    rw::TfrmMain window(settings, log, objects);
    if (const std::string state = rw::StateFolder(); !state.empty())
        window.KeepRecoveryCopies(state + "recovery/");
    const TDisarmAtExit disarmAtExit;
    const auto askAboutCrash = [&] { rw::AskAboutCrash(window, settings.BugReportAddress, logFile.Path()); };
    rw::SetCrashQuestion(askAboutCrash);
    rw::EndOnTermination(window, settings, log);
    const std::string level = line.Level.empty() ? std::string() : std::filesystem::absolute(line.Level).string();
    try {
        if (!rw::StartUp(window, settings, log, level))
            return 0;
        const int result = application.exec();
        rw::StoreWindowPlace(window, settings);
        return result;
    } catch (...) {
        // Nothing handled it and its report is in the log. The stack that threw is gone, so the
        // question may be asked here.
        askAboutCrash();
        return 1;
    }
}
