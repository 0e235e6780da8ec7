/*
 * Exercises the world-picture export from the main window. A fixture hook fills in and confirms
 * the export dialog, and a timer polls for the modal progress window so a test can act while it
 * runs or cancel it. The written PNG is compared with what WriteMapPicture produces for the same
 * level, scale and layers. Other tests check that cancelling, failing or ending the program
 * mid-export leaves any earlier file in place and no partial file. A last test drives
 * TfrmExportWorld alone for its size limit and .png naming.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <functional>
#include <set>

#include "level/level.h"
#include "render/map_picture.h"
#include "render/map_picture_file.h"
#include "tests/windows/main_window_fixture.h"
#include "tests/support/generated_level.h"
#include "views/map_view.h"
#include "views/room_thumbnails.h"
#include "windows/export_world_dialog.h"
#include "windows/termination.h"

namespace rw::test {
namespace {

namespace fs = std::filesystem;

// Sorted names of the folder's entries, so a leftover file shows in comparisons.
std::set<std::string> FileNames(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class ExportWorldTest : public MainWindowTest {
protected:
    // Exports the open level through the dialog at `scale`, with the layer boxes `toggled`
    // clicked and `file` typed; Enter is OK.
    void Export(const std::string& file, int scale = 8, std::initializer_list<const char*> toggled = {})
    {
        // The lambda captures the arguments by reference, so it is only valid while the trigger
        // below runs; it records the proposed name before retyping it.
        driveDialog = [&](QDialog& dialog) {
            proposed = Child<QLineEdit>(dialog, "eFile").text();
            auto& scales = Child<QComboBox>(dialog, "cbScale");
            scales.setCurrentIndex(scales.findData(scale));
            for (const char* box : toggled)
                Click(Child<QCheckBox>(dialog, box));
            Retype(Child<QLineEdit>(dialog, "eFile"), QString::fromStdString(file));
            // Return in the file box accepts the dialog.
            QTest::keyClick(&Child<QLineEdit>(dialog, "eFile"), Qt::Key_Return);
        };
        Action("actFileExportWorldPicture").trigger();
    }

    // A generated level large enough that its picture takes a while.
    void OpenLargeLevel()
    {
        const std::string levelFolder = folder / "Large/";
        fs::create_directories(levelFolder);
        test::SaveGeneratedLevel(400, levelFolder + "Map.bin");
        Open(levelFolder + "Map.bin");
    }

    // Exports to `file`; once the progress window shows, runs `meanwhile` and cancels. False when
    // the window never showed.
    bool ExportAndCancel(const std::string& file, const std::function<void()>& meanwhile)
    {
        bool cancelled = false;
        // Polled every millisecond while the export runs; the flag limits `meanwhile` and the
        // cancel click to a single run.
        QTimer cancel;
        QObject::connect(&cancel, &QTimer::timeout, [&] {
            QWidget* progress = QApplication::activeModalWidget();
            if (cancelled || !progress || progress->objectName() != QStringLiteral("dlgExportProgress"))
                return;
            meanwhile();
            QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
            cancelled = true;
        });
        cancel.start(1);
        Export(file);
        // Still false if no poll saw the progress window before Export returned.
        return cancelled;
    }

    QString proposed;
    const std::string pictures = folder / "pictures/";
};

TEST_F(ExportWorldTest, TheFileHoldsWhatTheMapPictureWriterWritesForTheSameSettings)
{
    Open(meadow);
    fs::create_directories(pictures);
    // Scale 12, with the boxes for layer 2 and passability clicked.
    Export(pictures + "meadow", 12, {"chbLayer2", "chbLayerP"});
    ASSERT_TRUE(errors.Messages.empty()) << errors.Messages.front();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("/Meadow.png"))) << proposed.toStdString();

    // The clicks hide layer 2 and show passability, so the expected picture changes just those two
    // from the default layers.
    TMapLayers layers;
    layers.SetVisible(2, false);
    layers.SetVisible(PassabilityLayer, true);
    const TLevelMapPicture map(*window->CurrentLevel(), 12);
    ASSERT_TRUE(WriteMapPicture(map, layers, 1, folder / "expected.png"));
    // Byte-for-byte comparison of the two PNG files.
    EXPECT_EQ(ReadFile(pictures + "meadow.png"), ReadFile(folder / "expected.png"));
    const QString message = window->statusBar()->currentMessage();
    EXPECT_TRUE(message.contains(QString::fromStdString(pictures + "meadow.png"))) << message.toStdString();
    // The status message names the written file and its size in pixels.
    EXPECT_TRUE(message.contains(QStringLiteral("%1 x %2 pixels").arg(map.Width()).arg(map.Height()))) << message.toStdString();
}

// The export's threads read the level and the tilesets that the maps' pictures would read into it.
TEST_F(ExportWorldTest, CancelKeepsAnEarlierFileAndTheMapsReadNothingMeanwhile)
{
    OpenLargeLevel();
    Find<QTabWidget>("pcMain").setCurrentWidget(&Find("tsLargeMap"));
    Find<QCheckBox>("chbRenderedMap").click();
    auto& map = Find<TPWMapView>("mvMainLarge");
    map.SetCenter(975, 1000);
    map.repaint();
    // Pictures for the first centre are made now, so MadeCount gives a settled baseline before the
    // export.
    map.MakePendingPictures();
    const std::uint64_t madeBefore = map.Thumbnails().MadeCount();
    fs::create_directories(pictures);
    // An earlier file that a cancelled export must leave untouched.
    WriteFile(pictures + "world.png", "earlier");

    std::uint64_t madeMeanwhile = 0;
    ASSERT_TRUE(ExportAndCancel(pictures + "world.png", [&] {
        // The new centre needs pictures the map has not made, yet during the export the count must
        // not grow.
        map.SetCenter(1000, 1000);
        map.repaint();
        QTest::qWait(100);
        madeMeanwhile = map.Thumbnails().MadeCount() - madeBefore;
    }));
    EXPECT_EQ(madeMeanwhile, 0u);
    EXPECT_EQ(ReadFile(pictures + "world.png"), "earlier");
    // Only the earlier file: no partial picture is left beside it.
    EXPECT_EQ(FileNames(pictures), std::set<std::string>{"world.png"});
    EXPECT_TRUE(errors.Messages.empty());
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
    map.repaint();
    // Waits up to 10 seconds for the held-back pictures.
    EXPECT_TRUE(QTest::qWaitFor([&] { return map.Thumbnails().MadeCount() > madeBefore; }, 10000))
        << "the map makes its pictures once the export is over";
}

// As at a logout: the program ends from the progress window's event loop, unwinding nothing.
TEST_F(ExportWorldTest, AskedToEndDuringTheExportTheProgramLeavesNoPartialFile)
{
    OpenLargeLevel();
    fs::create_directories(pictures);
    // The fast style forks without re-running the binary, so the child starts with the fixture's
    // window and level already open.
    GTEST_FLAG_SET(death_test_style, "fast");
    // Threads of the pool do not live on in the child, which would wait for them forever.
    QThreadPool::globalInstance()->waitForDone();
    const auto exportAndEnd = [this] {
        // Installed inside the child, so only that process ends on the signal.
        EndOnTermination(*window, settings, log);
        QTimer poll;
        // Once the picture is being written beside its place.
        QObject::connect(&poll, &QTimer::timeout, [&poll, this] {
            // The first entry in the empty folder is the picture being written; raising SIGTERM
            // then ends the program mid-write.
            if (!FileNames(pictures).empty()) {
                poll.stop();
                ::raise(SIGTERM);
            }
        });
        poll.start(1);
        Export(pictures + "world.png");
    };
    // Expects exit code 0 with any output; the parent then checks that the child left no file.
    EXPECT_EXIT(exportAndEnd(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(FileNames(pictures), std::set<std::string>{});
}

TEST_F(ExportWorldTest, AFailedExportShowsOneErrorAndLeavesNoFileBehind)
{
    Open(meadow);
    fs::create_directories(pictures);
    // The target's folder does not exist: one error must name it, and the folder must not be
    // created.
    Export(folder / "missing/world.png");
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_NE(errors.Messages[0].find("missing/world.png"), std::string::npos) << errors.Messages[0];
    EXPECT_FALSE(fs::exists(folder / "missing"));

    errors.Messages.clear();
    WriteFile(pictures + "world.png", "earlier");
    {
        // While this limit lives the picture cannot be written; leaving the scope lifts it before
        // the checks.
        const TFileSizeLimit full(200);
        Export(pictures + "world.png", 2);
    }
    ASSERT_EQ(errors.Messages.size(), 1u);
    EXPECT_EQ(ReadFile(pictures + "world.png"), "earlier");
    EXPECT_EQ(FileNames(pictures), std::set<std::string>{"world.png"});
    EXPECT_TRUE(window->statusBar()->currentMessage().isEmpty());
}

TEST(ExportWorldDialog, RefusesTooLargePicturesAndNamesPngFiles)
{
    TPWLevel level;
    level.AddRoom(0, 0, {});
    level.AddRoom(400, 400, {});  // 401 x 401 rooms: too large at scale 8, not at 10
    std::string offered;
    // The browse callback records the proposed name and returns one without an extension, which
    // the dialog completes with .png.
    TfrmExportWorld dialog(level, "world", [&](QWidget&, const std::string& proposed) {
        offered = proposed;
        return std::string("/pictures/far");
    }, nullptr);
    auto& ok = *dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto& scales = Child<QComboBox>(dialog, "cbScale");
    EXPECT_EQ(dialog.Scale(), 8);
    const QLocale locale;
    // At scale 8 the 401 x 401 rooms give 30075 = 401 x 75 by 12030 = 401 x 30 pixels, shown with
    // the locale's digit grouping.
    EXPECT_EQ(Child<QLabel>(dialog, "lSize").text(),
              QStringLiteral("%1 x %2 pixels").arg(locale.toString(30075), locale.toString(12030)));
    EXPECT_FALSE(Child<QLabel>(dialog, "lTooLarge").isHidden());
    EXPECT_FALSE(ok.isEnabled());
    // Scale 10 brings the picture under the limit, so the warning hides and OK enables.
    scales.setCurrentIndex(scales.findData(10));
    EXPECT_TRUE(Child<QLabel>(dialog, "lTooLarge").isHidden());
    EXPECT_TRUE(ok.isEnabled());

    EXPECT_EQ(dialog.FileName(), "world.png");
    Child<QPushButton>(dialog, "btnBrowse").click();
    EXPECT_EQ(offered, "world.png");
    EXPECT_EQ(dialog.FileName(), "/pictures/far.png");
    // An empty file name disables OK again.
    Child<QLineEdit>(dialog, "eFile").clear();
    EXPECT_FALSE(ok.isEnabled());
}

}  // namespace
}  // namespace rw::test
