/*
 * Runs the steps between building the main window and running it, and records where the window
 * stands for the settings.
 */
#include "windows/start_up.h"

#include "app/files.h"
#include "app/log.h"
#include "app/settings.h"
#include "level/asset_paths.h"
#include "windows/main_window.h"

namespace rw {

namespace {

void AskForGameFolder(TfrmMain& window, TSettings& settings, TPWLog& log)
{
    log.Add(LogWarning, "Pallowen directory not set, asking the user");
    const std::string executable = window.Dialogs.ChooseGameExecutable(window);
    // An empty path means the chooser was cancelled; GameFolder stays empty and the start goes on.
    if (executable.empty()) {
        log.Add(LogWarning, "Pallowen directory not set by user");
    } else {
        // Stores the executable's folder with a trailing slash, as the settings dialog does, and
        // reports the change once it is assigned.
        settings.GameFolder = WithTrailingSlash(FolderOf(executable));
        settings.Changed();
        log.Add(LogInfo, "Pallowen directory set to \"" + settings.GameFolder + "\"");
    }
}

}  // namespace

bool StartUp(TfrmMain& window, TSettings& settings, TPWLog& log, const std::string& level)
{
    if (settings.GameFolder.empty())
        AskForGameFolder(window, settings, log);
    // Logged even when the folder is still empty.
    log.Add(LogInfo, "Pallowen directory is \"" + settings.GameFolder + "\"");
    log.Add(LogInfo, "Initialization complete, starting main window");
    // The window is placed before it is shown, so it appears where it was left.
    window.move(settings.MainLeft, settings.MainTop);
    window.show();
    window.raise();
    window.activateWindow();
    bool run = true;
    // Only the chooser's answer can stop the run; a level given by name is loaded whatever the
    // outcome.
    if (level.empty())
        run = window.OpenInstalledLevel(QStringLiteral("Open level:"));
    else
        window.LoadLevel(LevelMapFile(level));
    // The keys go back to the editor also where no window manager hands the focus back after
    // a dialog.
    window.activateWindow();
    return run;
}

void StoreWindowPlace(const TfrmMain& window, TSettings& settings)
{
    settings.MainLeft = window.x();
    settings.MainTop = window.y();
}

}  // namespace rw
