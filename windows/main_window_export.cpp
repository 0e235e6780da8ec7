/*
 * Writes the whole level as one picture file. A dialog picks the path, the scale and the layers,
 * and then a background work draws the rooms while a progress window follows it. Two small guards
 * tie state to a scope: one pauses picture making in both maps, and the other stores the running
 * work in backgroundWork_ so that StopBackgroundWork can cancel it and wait for it. When Wait
 * reports success, the status bar shows the path, the pixel size and the file size; a TError from
 * any step is shown in an error box.
 */
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStatusBar>
#include <algorithm>
#include <initializer_list>
#include <thread>
#include <vector>

#include "app/background_work.h"
#include "app/error.h"
#include "level/level.h"
#include "render/map_picture.h"
#include "render/map_picture_file.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "windows/export_world_dialog.h"
#include "windows/folder_name.h"
#include "windows/main_window.h"
#include "windows/progress_window.h"

namespace rw {

namespace {

constexpr int ExportedMessageMilliseconds = 10000;

// Other threads draw the level meanwhile: the maps read nothing of it for new pictures.
class TMapPicturesPaused {
public:
    // Pauses each given map on construction and resumes it on destruction, so the maps start
    // reading the level again even when the export returns early or throws.
    explicit TMapPicturesPaused(std::initializer_list<TPWMapView*> maps) : maps_(maps)
    {
        for (TPWMapView* map : maps_)
            map->SetPicturesPaused(true);
    }
    ~TMapPicturesPaused()
    {
        for (TPWMapView* map : maps_)
            map->SetPicturesPaused(false);
    }
    // Not copyable, because a copy would resume the same maps a second time when it is destroyed.
    TMapPicturesPaused(const TMapPicturesPaused&) = delete;
    TMapPicturesPaused& operator=(const TMapPicturesPaused&) = delete;

private:
    std::vector<TPWMapView*> maps_;
};

// The picture is named after the level's folder, in the user's pictures folder when there is one.
std::string ProposedPicturePath(const TPWLevel& level)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // If the pictures location is empty or is not an existing folder, the home folder is used
    // instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    std::string name = FolderName(level.FileName());
    // A trailing slash is dropped, so a folder name such as "Caves/" gives "Caves.png"; an empty
    // name gives "World.png".
    if (!name.empty() && name.back() == '/')
        name.pop_back();
    return QFile::encodeName(folder).toStdString() + "/" + (name.empty() ? std::string("World") : name) + ".png";
}

// std::thread::hardware_concurrency may return 0 when the count is unknown, so the max keeps at
// least one job.
int ExportJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Names the work under way for as long as it runs.
class TRunningWork {
public:
    // Stores the work in the slot for as long as this object lives and clears the slot on
    // destruction. Because it is declared after the work, it is destroyed first, so the slot never
    // points at work that is gone.
    TRunningWork(TBackgroundWork*& slot, TBackgroundWork& work) : slot_(slot) { slot_ = &work; }
    ~TRunningWork() { slot_ = nullptr; }
    TRunningWork(const TRunningWork&) = delete;
    TRunningWork& operator=(const TRunningWork&) = delete;

private:
    TBackgroundWork*& slot_;
};

}  // namespace

// The rooms are drawn on other threads while a modal progress window keeps the level as it is and
// the window answering.
void TfrmMain::actFileExportWorldPictureExecute()
{
    TPWLevel* level = CurrentLevel();
    if (!level)
        return;
    TfrmExportWorld dialog(*level, ProposedPicturePath(*level), Dialogs.ChoosePictureFile, this);
    if (Dialogs.ShowModal(dialog) != QDialog::Accepted)
        return;
    const std::string path = dialog.FileName();
    try {
        // The declarations below are ordered so that each outlives what refers to it. The work's
        // callbacks use map, layers and path by reference, and running is destroyed before work.
        const TLevelMapPicture map(*level, dialog.Scale());
        const TMapLayers layers = dialog.Layers();
        const TMapPicturesPaused paused({mvMainSmall, mvMainLarge});
        // The total is the picture's row count, and the writer's progress callback stores the rows
        // written so far. The callback answers false once a stop has been requested.
        TBackgroundWork work(static_cast<int>(map.Bounds().Rows()), [&](std::stop_token stop, std::atomic<int>& position) {
            return WriteMapPicture(map, layers, ExportJobs(), path, [&](int written, int) {
                position.store(written, std::memory_order_relaxed);
                return !stop.stop_requested();
            });
        });
        const TRunningWork running(backgroundWork_, work);
        // The progress window reads work.Position against work.Total and polls work.Ended; its
        // cancel choice calls work.Cancel.
        FollowShowingProgress(*this, {QStringLiteral("dlgExportProgress"), QStringLiteral("Export world picture"),
                                      QStringLiteral("Drawing %1 rooms...").arg(map.RoomCount())},
                              {work.Total(), [&work] { return work.Position(); }, [&work] { return work.Ended(); },
                               [&work] { work.Cancel(); }});
        // When Wait returns false, the command ends without the status message.
        if (!work.Wait())
            return;
        // The path is held as file-system bytes; decodeName turns it back into a QString for
        // display and for the size lookup.
        const QString shown = QFile::decodeName(path.c_str());
        statusBar()->showMessage(QStringLiteral("World picture written to %1: %2 x %3 pixels, %4")
                                     .arg(shown)
                                     .arg(map.Width())
                                     .arg(map.Height())
                                     .arg(QLocale().formattedDataSize(QFileInfo(shown).size())),
                                 ExportedMessageMilliseconds);
    } catch (const TError& error) {
        ShowError(error.what());
    }
}

// Does nothing when no export is running; otherwise it asks the work to stop and blocks until the
// work has finished.
void TfrmMain::StopBackgroundWork()
{
    if (!backgroundWork_)
        return;
    backgroundWork_->Cancel();
    backgroundWork_->Wait();
}

}  // namespace rw
