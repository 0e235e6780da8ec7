#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStatusBar>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <thread>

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

// The maps make their rooms' pictures on this thread, setting and dropping the same passability
// masks as the export's threads. While the export runs they make none: what they lack is made
// first, and then each shows that still picture of itself, its own paints held back.
class TMapPicturesPaused : public QObject {
public:
    explicit TMapPicturesPaused(std::initializer_list<TPWMapView*> maps)
    {
        for (TPWMapView* map : maps) {
            // A shown map that has not painted its latest view asks for those pictures as it is
            // grabbed; a hidden one is not seen until the export is over.
            QPixmap still;
            do {
                map->MakePendingPictures();
                if (map->isVisible())
                    still = map->grab();
            } while (map->PicturesPending());
            stills_.emplace(map, std::move(still));
            map->installEventFilter(this);
        }
    }
    ~TMapPicturesPaused() override
    {
        for (const auto& [map, still] : stills_) {
            map->removeEventFilter(this);
            map->update();
        }
    }
    TMapPicturesPaused(const TMapPicturesPaused&) = delete;
    TMapPicturesPaused& operator=(const TMapPicturesPaused&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* map = static_cast<QWidget*>(watched);
        QPainter painter(map);
        painter.fillRect(map->rect(), map->palette().window());
        painter.drawPixmap(0, 0, stills_.at(map));
        return true;
    }

private:
    std::map<QWidget*, QPixmap> stills_;
};

// The picture is named after the level's folder, in the user's pictures folder when there is one.
std::string ProposedPicturePath(const TPWLevel& level)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    std::string name = FolderName(level.FileName());
    if (!name.empty() && name.back() == '/')
        name.pop_back();
    return QFile::encodeName(folder).toStdString() + "/" + (name.empty() ? std::string("World") : name) + ".png";
}

int ExportJobs() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// Names the work under way for as long as it runs.
class TRunningWork {
public:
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
        const TLevelMapPicture map(*level, dialog.Scale());
        const TMapLayers layers = dialog.Layers();
        const TMapPicturesPaused paused({mvMainSmall, mvMainLarge});
        TBackgroundWork work(static_cast<int>(map.Bounds().Rows()), [&](std::stop_token stop, std::atomic<int>& position) {
            return WriteMapPicture(map, layers, ExportJobs(), path, [&](int written, int) {
                position.store(written, std::memory_order_relaxed);
                return !stop.stop_requested();
            });
        });
        const TRunningWork running(backgroundWork_, work);
        FollowShowingProgress(*this, {QStringLiteral("dlgExportProgress"), QStringLiteral("Export world picture"),
                                      QStringLiteral("Drawing %1 rooms...").arg(map.RoomCount())},
                              {work.Total(), [&work] { return work.Position(); }, [&work] { return work.Ended(); },
                               [&work] { work.Cancel(); }});
        if (!work.Wait())
            return;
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

void TfrmMain::StopBackgroundWork()
{
    if (!backgroundWork_)
        return;
    backgroundWork_->Cancel();
    backgroundWork_->Wait();
}

}  // namespace rw
