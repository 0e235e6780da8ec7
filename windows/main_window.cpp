/*
 * Builds the main window's widgets and wires up its event handling. The constructor creates the
 * session and the navigation callbacks, then the pages, status bar, progress panel, list windows,
 * actions and menus. After that it sets the zoom, brush preview, edit layer and mode, and
 * subscribes to the log and the settings. The destructor undoes those subscriptions and closes the
 * session. The Tiles page is laid out by hand: resize events caught by the window's event filter
 * call LayoutTilesPage and LayoutProgressPanel. The same filter is installed on the whole
 * application, and it passes each key press and wheel turn inside this window to FormKeyDown and
 * FormMouseWheel.
 */
#include "windows/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>

#include "app/log.h"
#include "app/settings.h"
#include "level/object_collection.h"
#include "views/error_box.h"
#include "views/map_view.h"
#include "views/named.h"
#include "views/object_chooser.h"
#include "views/room_view.h"
#include "views/tile_selection.h"
#include "views/tileset_view.h"
#include "views/vg_circle.h"
#include "views/vg_rect.h"
#include "windows/cell_tool.h"
#include "windows/click_label.h"
#include "windows/image_view.h"
#include "windows/script_memo.h"
#include "windows/web_version_check.h"

namespace rw {

namespace {

constexpr int DesignWidth = 967;
constexpr int DesignHeight = 600;
// Gaps the anchored widgets keep to the right and bottom edges of the Tiles page.
constexpr int MapRightGap = 4;
// The small map stops this many pixels above the page's bottom edge, but it never gets shorter
// than 290.
constexpr int MapBottomGap = 216;
constexpr int ProgressRightGap = 18;
constexpr int StatusWidths[] = {80, 250, 80, 70, 50};
constexpr int ChooserWidth = 101;
constexpr int MinMapWidth = 200;
// The layer and start-position strips below the room view, at the view's actual size.
constexpr int StartLabelTop = 344;
constexpr int StartStripTop = 360;
// The strips span from the layer strip's top at 290 to the start strip's bottom at 360 + 24, which
// is 94 pixels.
constexpr int StripsHeight = StartStripTop + 24 - 290;

// The zoomed room view scrolls by the mouse only: the arrow keys are the room keys.
class TRoomScroller : public QScrollArea {
public:
    explicit TRoomScroller(QWidget* parent) : QScrollArea(parent)
    {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

protected:
    // Ignoring the key keeps QScrollArea from scrolling with the arrows and passes the press on to
    // the parent.
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }
};

}  // namespace

TfrmMain::TfrmMain(TSettings& settings, TPWLog& log, TPWObjectCollection& objects, QWidget* parent)
    : QMainWindow(parent), Dialogs(TMainWindowDialogs::Standard()), settings_(settings), log_(log), objects_(objects)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Roomwright"));
    QApplication::setApplicationDisplayName(windowTitle());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    resize(DesignWidth, DesignHeight);
    setMinimumSize(900, 600);
    setAcceptDrops(true);
    // The undo group is a child of the window, so Qt deletes it with the window.
    undoGroup_ = new QUndoGroup(this);
    versionCheck_ = std::make_unique<TWebVersionCheck>(settings_, *this, Dialogs);

    powerPictures_ = std::make_unique<TPWObjectCollection>();
    // The session receives the window's Dialogs and hooks, so it exists before any widget that
    // could trigger them.
    session_ = std::make_unique<TLevelSession>(settings_, log_, Dialogs, *this, SessionHooks());
    // A change of room redraws the room through ShowCurrentRoom, and an edit of the current room
    // goes to CurrentRoomEdited.
    navigation_.OnRoomChanged = [this] { ShowCurrentRoom(); };
    navigation_.OnRoomEdited = [this] { CurrentRoomEdited(); };
    CreateComponents();
    CreateCellTool();
    CreateListWindows();
    CreateActions();
    CreateMenus();
    SetToolTips();
    ConnectViews();
    SetZoom(settings_.RoomViewZoom);

    brushPreview_ = std::make_unique<TVGRect>(0, 0, 0, 0, RgbColor(255, 255, 0));
    brushPreview_->Visible = false;
    // rvMain comes from CreateComponents. The room view draws the preview shape, which
    // brushPreview_ owns, and the shape stays hidden until a brush moves.
    rvMain->AddShape(*brushPreview_);
    // Layer 3 matches the default of editLayer_.
    SetEditLayer(3);
    SetMode(TToolMode::Edit);
    DrawPowerupStrip();
    log_.OnLog.Add<&TfrmMain::OnLogUpdate>(this);

    UpdateStatusBar();
    settings_.OnRecentChanged = [this](TSettings&) { OnUpdateMRUMenu(); };
    settings_.OnChanged.Add<&TfrmMain::OnSettingsChanged>(this);
    OnUpdateMRUMenu();
    // Key preview: arrow keys move between rooms whichever child has the focus.
    qApp->installEventFilter(this);
}

TfrmMain::~TfrmMain()
{
    // The filter comes off first, so no event reaches a window that is being destroyed.
    qApp->removeEventFilter(this);
    settings_.OnRecentChanged = nullptr;
    settings_.OnChanged.Remove<&TfrmMain::OnSettingsChanged>(this);
    log_.OnLog.Remove<&TfrmMain::OnLogUpdate>(this);
    // The session closes the open level while the views and list windows still exist.
    session_->Close();
    // These helpers go here, in this order, while the views they were built on still exist. The
    // child widgets are deleted later by the QWidget base.
    tileSelection_.reset();
    cells_.reset();
    brushPreview_.reset();
    startMarker_.reset();
}

void TfrmMain::CreateComponents()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    pcMain = Named(new QTabWidget(central), "pcMain");
    // The arrow keys are the room keys; pages change by their underlined letters instead.
    pcMain->tabBar()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(pcMain);
    setCentralWidget(central);

    tsTiles = CreateTilesPage();
    pcMain->addTab(tsTiles, QStringLiteral("T&iles"));

    tsLargeMap = Named(new QWidget, "tsLargeMap");
    auto* largeLayout = new QVBoxLayout(tsLargeMap);
    largeLayout->setContentsMargins(0, 0, 0, 0);
    mvMainLarge = Named(new TPWMapView(tsLargeMap), "mvMainLarge");
    chbRenderedMap = Named(new QCheckBox(QStringLiteral("Rendered rooms (Ctrl + wheel zooms)"), tsLargeMap),
                           "chbRenderedMap");
    // The check box switches the large map between rendered rooms and the plain map style.
    connect(chbRenderedMap, &QCheckBox::toggled, this,
            [this](bool rendered) { mvMainLarge->SetMapStyle(rendered ? msRendered : msOriginal); });
    largeLayout->addWidget(chbRenderedMap);
    largeLayout->addWidget(mvMainLarge);
    pcMain->addTab(tsLargeMap, QStringLiteral("Large&Map"));

    tsPallowenScript = Named(new QWidget, "tsPallowenScript");
    auto* scriptLayout = new QHBoxLayout(tsPallowenScript);
    scriptLayout->setContentsMargins(0, 0, 0, 0);
    mPallowenScript = MakeScriptMemo(tsPallowenScript, "mPallowenScript");
    scriptLayout->addWidget(mPallowenScript);
    auto* help = new QScrollArea(tsPallowenScript);
    help->setFixedWidth(624);
    auto* placeholder = new QLabel(QStringLiteral("Script keys of the room, one per line."));
    placeholder->setTextFormat(Qt::PlainText);
    help->setWidget(placeholder);
    scriptLayout->addWidget(help);
    pcMain->addTab(tsPallowenScript, QStringLiteral("Pallowen&Script"));

    tsLog = Named(new QWidget, "tsLog");
    auto* logLayout = new QVBoxLayout(tsLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    mLog = Named(new QPlainTextEdit(tsLog), "mLog");
    mLog->setReadOnly(true);
    mLog->setLineWrapMode(QPlainTextEdit::NoWrap);
    logLayout->addWidget(mLog);
    pcMain->addTab(tsLog, QStringLiteral("Log"));

    // mvMainSmall was created by CreateTilesPage above, so both maps exist when this loop runs.
    for (TPWMapView* map : {mvMainSmall, mvMainLarge}) {
        map->SetMapStyle(msOriginal);
        map->SetHighlightCenter(true);
        map->SetAllowMultiSelect(true);
        map->setContextMenuPolicy(Qt::CustomContextMenu);
    }
    CreateStatusBar();
    CreateProgressPanel(*central);
    // Resizes of the central widget reach eventFilter, which widens the progress panel to match.
    central->installEventFilter(this);
}

QWidget* TfrmMain::CreateTilesPage()
{
    QWidget* page = Named(new QWidget, "tsTiles");
    // The room view lives inside the scroll area, which LayoutRoomView sizes to the room view's
    // actual size or to the room left for it.
    sbRoomView = Named(new TRoomScroller(page), "sbRoomView");
    rvMain = Named(new TPWRoomView(objects_), "rvMain");
    sbRoomView->setWidget(rvMain);
    rvMain->SetShowNeighbors(true);
    rvMain->SetBackgroundVisible(true);
    rvMain->setFocusPolicy(Qt::ClickFocus);
    ocMain = Named(new TPWObjectChooser(page), "ocMain");
    // These are starting positions only. LayoutRoomView moves the chooser to the right edge of the
    // room view.
    ocMain->setGeometry(650, 0, 100, 290);
    ocMain->SetGameFolder(settings_.GameFolder);
    ocMain->SetBank(2);
    ocMain->SetObj(2);
    mvMainSmall = Named(new TPWMapView(page), "mvMainSmall");
    mvMainSmall->setGeometry(751, 0, 200, 290);
    imgLayers = Named(new TImageView(page), "imgLayers");
    imgLayers->setGeometry(132, 290, 240, 24);

    QFont labelFont(QStringLiteral("Arial"));
    labelFont.setPixelSize(20);
    lTilesetA = Named(new TClickLabel(QStringLiteral("Tileset A"), page), "lTilesetA");
    lTilesetB = Named(new TClickLabel(QStringLiteral("Tileset B"), page), "lTilesetB");
    for (TClickLabel* label : {lTilesetA, lTilesetB}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(labelFont);
        label->resize(126, 22);
    }
    lTilesetA->move(0, 0);
    lTilesetB->move(644, 0);

    tvMainA = Named(new TPWTilesetView(page), "tvMainA");
    tvMainB = Named(new TPWTilesetView(page), "tvMainB");
    for (TPWTilesetView* view : {tvMainA, tvMainB}) {
        view->SetBgColor1(RgbColor(83, 70, 26));
        view->SetBgColor2(RgbColor(89, 74, 23));
    }
    // The selection works on both tileset views, so it is made once both exist.
    tileSelection_ = std::make_unique<TTileSelection>(*tvMainA, *tvMainB);

    // The start-position strip belongs to the test-play modes; the editing mode hides it.
    imgPowerups = Named(new TImageView(page), "imgPowerups");
    imgPowerups->setGeometry(4, StartStripTop, 288, 24);
    imgPowerups->hide();
    lPowerupSelect = Named(new QLabel(QStringLiteral("Select powerups that should be accessible:"), page), "lPowerupSelect");
    lPowerupSelect->move(4, StartLabelTop);
    lPowerupSelect->hide();

    mPallowenScriptSmall = MakeScriptMemo(page, "mPallowenScriptSmall");
    // Resizes of this page reach eventFilter, which runs LayoutTilesPage.
    page->installEventFilter(this);
    return page;
}

void TfrmMain::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbMain"));
    bar->setSizeGripEnabled(false);
    // StatusWidths has one entry for each of the five panels.
    for (std::size_t i = 0; i < sbMain.size(); ++i) {
        sbMain[i] = new QLabel(bar);
        sbMain[i]->setTextFormat(Qt::PlainText);
        // A panel grows past its width when its text needs more, as "Rooms: 20000" does.
        sbMain[i]->setMinimumWidth(StatusWidths[i]);
        // The last panel takes what is left, as the mouse position can be long.
        const bool last = i + 1 == sbMain.size();
        bar->addWidget(sbMain[i], last ? 1 : 0);
    }
}

void TfrmMain::CreateProgressPanel(QWidget& parent)
{
    auto* panel = Named(new QFrame(&parent), "pProgress");
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    lProgress = Named(new QLabel(panel), "lProgress");
    lProgress->setTextFormat(Qt::PlainText);
    lProgress->setWordWrap(true);
    lProgress->setGeometry(4, 4, 929, 29);
    pbMain = Named(new QProgressBar(panel), "pbMain");
    pbMain->setGeometry(4, 35, 929, 16);
    pbMain->setRange(0, 100);
    pbMain->setTextVisible(false);
    // The panel's width is fixed later by LayoutProgressPanel, from the central widget's width.
    // The panel starts hidden.
    panel->setGeometry(12, 120, 937, 55);
    panel->hide();
    pProgress = panel;
}

// Places the widgets that follow the page's size: the tileset views at its bottom, the labels
// above them, the script memo beside them, the small map down to its gap from the bottom.
void TfrmMain::LayoutTilesPage()
{
    const int width = tsTiles->width();
    const int height = tsTiles->height();
    // The tileset views hang from the bottom edge. On a page shorter than a view, their top is
    // clamped to 0.
    const int tilesTop = std::max(height - TPWTilesetView::ViewHeight, 0);
    // The room view's bottom is the top of the tileset labels. LayoutRoomView also moves ocMain,
    // and the small map's left edge below depends on that.
    LayoutRoomView(width, tilesTop - lTilesetA->height());
    tvMainA->move(0, tilesTop);
    tvMainB->move(tvMainA->x() + tvMainA->width() + 1, tilesTop);
    lTilesetA->move(lTilesetA->x(), tilesTop - lTilesetA->height());
    lTilesetB->move(lTilesetB->x(), tilesTop - lTilesetB->height());
    const int memoLeft = tvMainB->x() + tvMainB->width() + 1;
    // The script memo takes the width that remains right of tileset B, and never goes below 0.
    mPallowenScriptSmall->setGeometry(memoLeft, tilesTop, std::max(width - memoLeft, 0), tvMainB->height());
    const int mapLeft = ocMain->x() + ChooserWidth;
    // For example, with the chooser at 650 on a page 967 wide and 600 high, the map's left edge is
    // 751. Its width is 967 − 751 − 4 = 212 and its height is 600 − 216 = 384.
    mvMainSmall->setGeometry(mapLeft, 0, std::max(width - mapLeft - MapRightGap, 1), std::max(height - MapBottomGap, 290));
}

// At its actual size the room view has its place at the top left; zoomed, it grows into what the
// object chooser, the map and the tileset views leave, and scrolls within that.
void TfrmMain::LayoutRoomView(int pageWidth, int bottom)
{
    // The view's size divided by its zoom gives its size at actual size. For example, 1200 × 720
    // at zoom 2 gives 600 × 360.
    const QSize actual = rvMain->size() / rvMain->Zoom();
    // For example, on a page 967 wide the cap is 967 − 101 − 200 = 666. The 1200-wide view then
    // gets a 666-wide scroll area, and it never gets less than its actual width of 600.
    const int width = std::max(actual.width(), std::min(rvMain->width(), pageWidth - ChooserWidth - MinMapWidth));
    const int height = std::max(actual.height(), std::min(rvMain->height(), bottom - StripsHeight));
    sbRoomView->setGeometry(0, 0, width, height);
    ocMain->move(width, 0);
    // The extra height of a zoomed view pushes the start-position strip and its label down by the
    // same amount.
    const int below = height - actual.height();
    imgLayers->move(imgLayers->x(), height);
    lPowerupSelect->move(lPowerupSelect->x(), StartLabelTop + below);
    imgPowerups->move(imgPowerups->x(), StartStripTop + below);
}

void TfrmMain::LayoutProgressPanel()
{
    // The panel keeps an 18-pixel gap to the right edge of the central widget and is never
    // narrower than 1.
    pProgress->resize(std::max(pProgress->parentWidget()->width() - pProgress->x() - ProgressRightGap, 1), pProgress->height());
}

void TfrmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Keys the author presses first act on the room, not on the script memo.
    if (!focusWidget())
        rvMain->setFocus();
    UpdateCommandStates();
}

// A window that opens over the room view takes the release of a stroke begun there.
bool TfrmMain::event(QEvent* event)
{
    // A modal window or a loss of activation ends any stroke, because its mouse release would
    // never arrive.
    if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowDeactivate)
        tool_.Interrupt();
    return QMainWindow::event(event);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    bool close = true;
    GuardEvent([&] { close = session_->MayClose(); });
    if (close)
        event->accept();
    else
        event->ignore();
}

bool TfrmMain::IsUndoKey(const QKeyEvent& key) const
{
    // A key counts as undo or redo when its combination appears among either action's shortcuts.
    const QKeySequence pressed(key.keyCombination());
    return actEditUndo->shortcuts().contains(pressed) || actEditRedo->shortcuts().contains(pressed);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // The layout runs and filtering continues, because a resize still goes on to the base filter.
    if (event->type() == QEvent::Resize && watched == tsTiles)
        LayoutTilesPage();
    else if (event->type() == QEvent::Resize && watched == centralWidget())
        LayoutProgressPanel();
    auto* widget = qobject_cast<QWidget*>(watched);
    // Events of other top-level windows, such as the list windows, pass untouched through this
    // application-wide filter.
    if (!widget || widget->window() != this)
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease)
        keySeen_ = nullptr;
    // The memos would take Ctrl+Z for an undo of their own; the level's undo holds their edits.
    if (event->type() == QEvent::ShortcutOverride && IsUndoKey(static_cast<QKeyEvent&>(*event)))
        return true;
    if (event->type() == QEvent::KeyPress) {
        auto& key = static_cast<QKeyEvent&>(*event);
        // The same press reaches the filter once for each widget it travels up through.
        if (event != keySeen_ || key.timestamp() != keySeenTime_ || key.key() != keySeenCode_) {
            keySeen_ = event;
            keySeenTime_ = key.timestamp();
            keySeenCode_ = key.key();
            // FormKeyDown acts on the press, and the press still goes on to the widget it was sent
            // to.
            GuardEvent([&] { FormKeyDown(key.key(), key.modifiers()); });
        }
    }
    // While forwardingWheel_ is set, wheel events pass through without another call to
    // FormMouseWheel.
    if (event->type() == QEvent::Wheel && !forwardingWheel_) {
        bool handled = false;
        GuardEvent([&] { handled = FormMouseWheel(static_cast<QWheelEvent&>(*event)); });
        // Only a wheel turn that FormMouseWheel used is kept from the widget under the mouse.
        if (handled)
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::ShowLogPage() { pcMain->setCurrentWidget(tsLog); }

}  // namespace rw
