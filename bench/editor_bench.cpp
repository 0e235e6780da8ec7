// roomwright-editor-bench [--rooms=N,N,...] [--game-folder=DIR] [Google Benchmark flags]
// The editor's own costs on generated levels, on Qt's offscreen platform: one paint event and one
// GoToRoom (read them beside roomwright-bench's Floor/CopyViewBuffers), the map view painting a
// window's area, opening a level in the window beside the core's load, the memory of 1,000
// undo steps, and a paste following the pointer.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QWheelEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

#include "analysis/wall_swim_checker.h"
#include "app/log.h"
#include "app/settings.h"
#include "bench/bench_arguments.h"
#include "bench/bench_levels.h"
#include "bench/timed_application.h"
#include "editing/record_edit.h"
#include "editing/room_edits.h"
#include "editing/undoable_edit.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "views/map_view.h"
#include "views/room_thumbnails.h"
#include "views/room_view.h"
#include "windows/main_window.h"
#include "windows/wall_swim_list.h"

namespace {

using namespace rw;
using namespace rw::bench;

std::int32_t Rooms(const benchmark::State& state) { return static_cast<std::int32_t>(state.range(0)); }

// An offscreen widget paints only once the platform has exposed it.
void ShowExposed(QWidget& widget)
{
    widget.show();
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// Settings that name the generated levels' game folder, written into the run's temporary folder.
TSettings BenchSettings()
{
    TSettings settings(Levels().OutputFolder("settings") + "Roomwright.ini", [](const std::string&) {});
    settings.GameFolder = GameFolder();
    return settings;
}

// A window on the generated levels, with the log kept quiet unless told otherwise; the log's
// lines reach the Log page on the main thread, as in the program.
struct TEditorWindow {
    explicit TEditorWindow(int logThreshold = LogError)
        : log(logThreshold, [](std::function<void()> task) { QMetaObject::invokeMethod(qApp, std::move(task), Qt::QueuedConnection); }),
          settings(BenchSettings()),
          window(settings, log, objects)
    {
        window.resize(967, 600);
        ShowExposed(window);
    }

    TPWLog log;
    TSettings settings;
    TPWObjectCollection objects;
    TfrmMain window;
};

// What the window holds for one open level: the document, its undo stack and the room view.
struct TEditorParts {
    explicit TEditorParts(std::int32_t rooms) : document(LoadBenchLevel(rooms)), view(objects)
    {
        view.resize(650, 290);
        view.SetRoom(Room());
        ShowExposed(view);
    }
    TPWRoom& Room() const { return *document.Level().Rooms().front(); }

    TLevelDocument document;
    TPWObjectCollection objects;
    TPWRoomView view;
    QUndoStack stack;
};

// One mouse event of a stroke that changes a cell: the command made and pushed (merging into the
// stroke), the document's refresh and announcement, the room view's rebuild and repaint.
void PaintEvent(benchmark::State& state)
{
    TEditorParts parts(Rooms(state));
    TPWRoom& room = parts.Room();
    int step = 0;
    for (auto _ : state) {
        const TTileBrush brush{0, 1, 2, step % 2, step % 2 + 1};
        auto edit = TRecordEdit::Make(parts.document, "Paint", room, BrushWrites(3, brush, step % 25, 5), 1);
        parts.stack.push(new TUndoableEdit(parts.document, std::move(edit)));
        parts.view.repaint();
        ++step;
    }
}

// Going to the next room in list order in the whole window.
void GoToRoom(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    const TPWLevel& level = *window.CurrentLevel();
    std::size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % level.Rooms().size();
        window.GoToRoom(level.RoomPositions()[next].X, level.RoomPositions()[next].Y);
        window.repaint();
    }
}

// One move of the pointer with a paste of a whole room following it, and the room view painted
// again, at the zoom factor of the second argument, in a window of a large screen's size.
void PastePreviewMove(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    window.resize(1920, 1080);
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    const int zoom = static_cast<int>(state.range(1));
    for (int factor = 1; factor < zoom; ++factor)
        window.findChild<QAction*>(QStringLiteral("actViewZoomIn"))->trigger();
    auto* view = window.findChild<TPWRoomView*>(QStringLiteral("rvMain"));
    for (const char* action : {"actEditSelectAllCells", "actEditCopy", "actEditPaste"})
        window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Cells on screen at every factor.
        const QPoint point((25 + step % 10 * 24 + 12) * zoom, (25 + step % 5 * 24 + 12) * zoom);
        QMouseEvent move(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        view->repaint();
        ++step;
    }
    state.counters["zoom"] = view->Zoom();
}

TTimedApplication& Timed() { return static_cast<TTimedApplication&>(*qApp); }

// Lets the event loop handle what was posted and what falls due, for that long.
void RunLoop(int milliseconds)
{
    QElapsedTimer running;
    running.start();
    do
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    while (running.elapsed() < milliseconds);
}

template <typename TCall>
void Queue(QObject& context, TCall call)
{
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

void PostMouse(QWidget& view, QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
{
    QCoreApplication::postEvent(&view, new QMouseEvent(type, point, view.mapToGlobal(point), button, held, Qt::NoModifier));
}

// A 20,000-room level edited in the window for a while, everything arriving through the event
// loop as a user's input and the timers do: strokes of paint, steps to other rooms, undo and
// redo, a recovery copy, the rendered large map shown and scrolled, list windows opened. Each
// part's counter is the longest handling of one event in it, in milliseconds.
void SessionLongestEvent(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    editor.settings.AutosaveSeconds = 60;
    window.KeepRecoveryCopies(Levels().OutputFolder("session-recovery"));
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    auto& view = *window.findChild<TPWRoomView*>(QStringLiteral("rvMain"));
    // Strokes place objects of layer 5.
    auto& layers = *window.findChild<QWidget*>(QStringLiteral("imgLayers"));
    PostMouse(layers, QEvent::MouseButtonPress, {24 * 6 + 12, 12}, Qt::LeftButton, Qt::LeftButton);
    PostMouse(layers, QEvent::MouseButtonRelease, {24 * 6 + 12, 12}, Qt::LeftButton, Qt::NoButton);
    RunLoop(200);
    const auto action = [&](const char* name) { return window.findChild<QAction*>(QString::fromLatin1(name)); };
    const auto stroke = [&](int row) {
        PostMouse(view, QEvent::MouseButtonPress, {37, 37 + row * 24}, Qt::LeftButton, Qt::LeftButton);
        for (int column = 1; column < 8; ++column)
            PostMouse(view, QEvent::MouseMove, {37 + column * 24, 37 + row * 24}, Qt::NoButton, Qt::LeftButton);
        PostMouse(view, QEvent::MouseButtonRelease, {37 + 7 * 24, 37 + row * 24}, Qt::LeftButton, Qt::NoButton);
        RunLoop(10);
    };
    double longest = 0;
    const auto part = [&](const char* counter, const std::function<void()>& drive) {
        Timed().Reset();
        drive();
        state.counters[counter] = Timed().LongestMilliseconds();
        longest = std::max(longest, Timed().LongestMilliseconds());
    };
    for (auto _ : state) {
        part("paint_ms", [&] {
            for (int row = 0; row < 20; ++row)
                stroke(row % 10);
        });
        part("navigate_ms", [&] {
            for (int step = 0; step < 30; ++step) {
                QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyPress, step % 2 ? Qt::Key_Left : Qt::Key_Down, Qt::NoModifier));
                QCoreApplication::postEvent(&view, new QKeyEvent(QEvent::KeyRelease, step % 2 ? Qt::Key_Left : Qt::Key_Down, Qt::NoModifier));
                RunLoop(10);
            }
        });
        part("undo_redo_ms", [&] {
            for (const char* name : {"actEditUndo", "actEditRedo"})
                for (int step = 0; step < 10; ++step) {
                    Queue(*action(name), [&, name] { action(name)->trigger(); });
                    RunLoop(10);
                }
        });
        part("recovery_copy_ms", [&] {
            stroke(3);
            editor.settings.AutosaveSeconds = 1;
            RunLoop(2500);
            editor.settings.AutosaveSeconds = 60;
        });
        part("rendered_map_ms", [&] {
            auto& tabs = *window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
            auto& rendered = *window.findChild<QCheckBox*>(QStringLiteral("chbRenderedMap"));
            auto& map = *window.findChild<TPWMapView*>(QStringLiteral("mvMainLarge"));
            Queue(tabs, [&] { tabs.setCurrentIndex(1); });
            Queue(rendered, [&] { rendered.setChecked(true); });
            RunLoop(1500);
            for (int turn = 0; turn < 10; ++turn) {
                const QPointF middle(map.width() / 2.0, map.height() / 2.0);
                QCoreApplication::postEvent(&map, new QWheelEvent(middle, map.mapToGlobal(middle), {}, {0, turn % 2 ? 120 : -120},
                                                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
                RunLoop(100);
            }
            Queue(tabs, [&] { tabs.setCurrentIndex(0); });
            RunLoop(50);
        });
        part("list_windows_ms", [&] {
            for (const char* name : {"actViewShifts", "actViewPowerups"}) {
                Queue(*action(name), [&, name] { action(name)->trigger(); });
                RunLoop(300);
            }
        });
    }
    state.counters["longest_ms"] = longest;
    state.counters["undo_steps"] = window.UndoStack()->count();
}

// Switching to the LargeMap page with the rendered style at scale 8 on a freshly opened level,
// until every room on screen shows its picture: the wall time, and the longest event meanwhile.
void RenderedMapFill(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    window.resize(1280, 900);
    auto& tabs = *window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    auto& rendered = *window.findChild<QCheckBox*>(QStringLiteral("chbRenderedMap"));
    auto& map = *window.findChild<TPWMapView*>(QStringLiteral("mvMainLarge"));
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tabs.setCurrentIndex(0);
        if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
            state.SkipWithError("the level did not open");
        rendered.setChecked(true);
        map.SetRenderedScale(8);
        RunLoop(50);
        const std::uint64_t madeBefore = map.Thumbnails().MadeCount();
        Timed().Reset();
        state.ResumeTiming();
        Queue(tabs, [&] { tabs.setCurrentIndex(1); });
        do
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        while (tabs.currentIndex() != 1 || map.PicturesPending() || map.Thumbnails().MadeCount() == madeBefore);
        state.PauseTiming();
        longest = std::max(longest, Timed().LongestMilliseconds());
        state.counters["pictures"] = static_cast<double>(map.Thumbnails().MadeCount() - madeBefore);
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest;
}

// Opening the level in the window, against loading it in the core as `roomwright-cli info` does.
void CoreLoad(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadBenchLevel(Rooms(state)));
}

void WindowLoadLevel(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    for (auto _ : state) {
        if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
            state.SkipWithError("the level did not open");
        window.repaint();
    }
}

// The whole window painted, as when the window system exposes it again.
void WindowRepaint(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    window.repaint();
    for (auto _ : state)
        window.repaint();
}

// The check of `roomwright-cli wallswims` without the load, against the editor's: the check on
// its thread behind the progress window, the findings into the list, the list shown and every
// "Processing room" line on the Log page. The longest time the event loop did not turn while the
// check ran is `longest_stall_ms`: a timer that fires as often as it can measures its gaps.
void CoreWallSwimCheck(benchmark::State& state)
{
    TPWLevel& level = Levels().Loaded(Rooms(state));
    for (auto _ : state) {
        TWallSwimChecker checker(nullptr);
        checker.Check(level);
        state.counters["findings"] = checker.Count();
    }
}

void WallSwimCheck(benchmark::State& state)
{
    TEditorWindow editor(LogInfo);
    TfrmMain& window = editor.window;
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    auto* check = window.findChild<QAction*>(QStringLiteral("actCheckWallSwim"));
    auto* list = window.findChild<TfrmWallSwimList*>(QStringLiteral("frmWallSwimList"));
    auto* logPage = window.findChild<QPlainTextEdit*>(QStringLiteral("mLog"));
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer ticks;
    ticks.setInterval(0);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestStall = std::max(longestStall, sinceTick.restart());
    });
    for (auto _ : state) {
        sinceTick.start();
        ticks.start();
        const int logLines = logPage->blockCount();
        check->trigger();
        list->repaint();
        editor.log.Flush();
        while (logPage->blockCount() < logLines + Rooms(state))
            QCoreApplication::processEvents();
        window.repaint();
        // From the last turn of the loop: the last log lines and everything painted.
        longestStall = std::max(longestStall, sinceTick.elapsed());
        ticks.stop();
        state.counters["findings"] = list->List().model()->rowCount();
    }
    state.counters["longest_stall_ms"] = static_cast<double>(longestStall);
}

// The findings of a check into the list and the list painted, with the check itself outside.
void WallSwimListFill(benchmark::State& state)
{
    TEditorWindow editor;
    TfrmMain& window = editor.window;
    if (!window.LoadLevel(Levels().Files(Rooms(state)).MapFile))
        state.SkipWithError("the level did not open");
    TWallSwimChecker checker(nullptr);
    checker.Check(*window.CurrentLevel());
    auto* list = window.findChild<TfrmWallSwimList*>(QStringLiteral("frmWallSwimList"));
    ShowExposed(*list);
    for (auto _ : state) {
        list->ShowResults(checker, *window.CurrentLevel());
        list->repaint();
    }
}

// The large map (the window's LargeMap page) painting around the middle of the level.
void MapViewPaint(benchmark::State& state)
{
    TPWLevel& level = Levels().Loaded(Rooms(state));
    TPWMapView view;
    view.resize(950, 550);
    view.SetLevel(level);
    const TMapPosition middle = level.RoomPositions()[level.RoomPositions().size() / 2];
    view.SetCenter(middle.X, middle.Y);
    ShowExposed(view);
    for (auto _ : state)
        view.repaint();
}

// 1,000 strokes of five cells each, spread over the level's rooms: the heap they keep.
void UndoStackMemory(benchmark::State& state)
{
    for (auto _ : state) {
        TEditorParts parts(Rooms(state));
        const auto& rooms = parts.document.Level().Rooms();
        const std::size_t before = mallinfo2().uordblks;
        for (std::uint64_t stroke = 1; stroke <= 1000; ++stroke) {
            TPWRoom& room = *rooms[(stroke * 7919) % rooms.size()];
            for (int cell = 0; cell < 5; ++cell) {
                auto edit = TRecordEdit::Make(parts.document, "Paint", room,
                                              BrushWrites(1, {1, 7, 8, 15, 16}, cell, static_cast<int>(stroke % 10)), stroke);
                if (edit)
                    parts.stack.push(new TUndoableEdit(parts.document, std::move(edit)));
            }
        }
        state.counters["undo_steps"] = static_cast<double>(parts.stack.count());
        state.counters["kept_bytes"] = static_cast<double>(mallinfo2().uordblks - before);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TBenchArguments arguments;
    try {
        arguments = ReadBenchArguments(argc, argv);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "roomwright-editor-bench: %s\n", error.what());
        return 2;
    }
    const std::vector<std::int32_t>& sizes = arguments.Sizes;
    int restCount = static_cast<int>(arguments.Rest.size());
    TTimedApplication application(restCount, arguments.Rest.data());
    benchmark::Initialize(&restCount, arguments.Rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, arguments.Rest.data()))
        return 2;
    Register("Editor/PaintEvent", PaintEvent, sizes);
    Register("Editor/GoToRoom", GoToRoom, sizes);
    Register("Floor/CoreLoad", CoreLoad, sizes);
    Register("Editor/WindowLoadLevel", WindowLoadLevel, sizes);
    Register("Editor/WindowRepaint", WindowRepaint, sizes);
    Register("Floor/CoreWallSwimCheck", CoreWallSwimCheck, sizes);
    Register("Editor/WallSwimCheck", WallSwimCheck, sizes);
    Register("Editor/WallSwimListFill", WallSwimListFill, sizes);
    Register("Editor/MapViewPaint", MapViewPaint, sizes);
    Register("Editor/UndoStackMemory", UndoStackMemory, sizes);
    auto* session = benchmark::RegisterBenchmark("Editor/SessionLongestEvent", SessionLongestEvent);
    for (const std::int32_t rooms : sizes)
        session->Arg(rooms);
    session->Iterations(1)->Unit(benchmark::kMillisecond);
    auto* renderedFill = benchmark::RegisterBenchmark("Editor/RenderedMapFill", RenderedMapFill);
    for (const std::int32_t rooms : sizes)
        renderedFill->Arg(rooms);
    renderedFill->Iterations(3)->Unit(benchmark::kMillisecond);
    auto* pastePreview = benchmark::RegisterBenchmark("Editor/PastePreviewMove", PastePreviewMove);
    for (const std::int32_t rooms : sizes)
        for (const int zoom : {1, 4})
            pastePreview->Args({rooms, zoom});
    pastePreview->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
