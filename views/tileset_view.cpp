/*
 * Shows one tileset picture over a checkerboard, with overlay shapes painted on top. The
 * checkerboard is painted into background_ whenever a colour changes. The composed image,
 * checkerboard plus picture, is rebuilt lazily in Paint, only when the tileset's generation
 * differs from the one it was made from. The view follows its level through OnDestroy and forgets
 * level and tileset when the level dies; it follows shapes through their change and destroy
 * events.
 */
#include "views/tileset_view.h"

#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>

#include "level/level.h"
#include "level/tileset.h"
#include "views/error_box.h"
#include "views/qt_convert.h"
#include "views/vg_object.h"

namespace rw {

namespace {

// Messages below warning level are off unless this category is enabled, so Paint's debug line
// costs nothing by default.
Q_LOGGING_CATEGORY(TilesetViewLog, "roomwright.tilesetview", QtWarningMsg)

constexpr int CheckerSquare = 6;

}  // namespace

TPWTilesetView::TPWTilesetView(QWidget* parent)
    : TReportingView(parent),
      background_(ViewWidth, ViewHeight, QImage::Format_RGB32),
      composed_(ViewWidth, ViewHeight, QImage::Format_RGB32)
{
    setFixedSize(ViewWidth, ViewHeight);
    // Move events arrive even with no button down, so an owner reading them sees the pointer while
    // it only hovers.
    setMouseTracking(true);
    // Fills background_ at once, so the first composition already has a checkerboard to copy.
    BuildCheckerboard();
}

TPWTilesetView::~TPWTilesetView()
{
    // Goes through Show so that the level of a shown tileset stops calling LevelDestroyed on this
    // view.
    Show(nullptr, nullptr);
    // Shapes can outlive the view, so each one still listed is unhooked here.
    for (TVGObject* shape : shapes_) {
        shape->OnChange.Remove<&TPWTilesetView::ShapeChanged>(this);
        shape->OnDestroy.Remove<&TPWTilesetView::ShapeDestroyed>(this);
    }
}

// The holder is passed as it is stored; a null one paints as the plain background colour.
void TPWTilesetView::SetTileset(TPWLevel& level, std::uint8_t number) { Show(&level, level.Tilesets[number].get()); }

void TPWTilesetView::ClearTileset() { Show(nullptr, nullptr); }

void TPWTilesetView::Show(TPWLevel* level, TPWTileset* holder)
{
    // The same holder again changes nothing, so the level subscription stays as it is and no
    // repaint is asked for.
    if (holder == tileset_)
        return;
    // Only a change of level moves the OnDestroy subscription, so switching tilesets within one
    // level keeps a single registration.
    if (level != level_) {
        if (level_)
            level_->OnDestroy.Remove<&TPWTilesetView::LevelDestroyed>(this);
        if (level)
            level->OnDestroy.Add<&TPWTilesetView::LevelDestroyed>(this);
        level_ = level;
    }
    tileset_ = holder;
    update();
}

// The level's list of handlers goes with it, so the view leaves it alone while it fires.
void TPWTilesetView::LevelDestroyed(TPWLevel&)
{
    level_ = nullptr;
    tileset_ = nullptr;
    update();
}

void TPWTilesetView::AddShape(TVGObject& shape)
{
    // A repeated add returns here, so each shape is subscribed once and drawn once.
    if (std::find(shapes_.begin(), shapes_.end(), &shape) != shapes_.end())
        return;
    shapes_.push_back(&shape);
    shape.OnChange.Add<&TPWTilesetView::ShapeChanged>(this);
    shape.OnDestroy.Add<&TPWTilesetView::ShapeDestroyed>(this);
    update();
}

void TPWTilesetView::RemoveShape(TVGObject& shape)
{
    const auto found = std::find(shapes_.begin(), shapes_.end(), &shape);
    if (found == shapes_.end())
        return;
    *found = shapes_.back();
    shapes_.pop_back();
    // A shape that outlives this view must not call back into it.
    shape.OnChange.Remove<&TPWTilesetView::ShapeChanged>(this);
    shape.OnDestroy.Remove<&TPWTilesetView::ShapeDestroyed>(this);
    update();
}

void TPWTilesetView::ShapeChanged(TVGObject&) { update(); }

void TPWTilesetView::ShapeDestroyed(TVGObject& shape)
{
    // The dying shape is tearing down its own event lists, so it is only dropped from the list,
    // not unsubscribed.
    std::erase(shapes_, &shape);
    update();
}

void TPWTilesetView::SetBgColor1(TColorRef color)
{
    if (color == bgColor1_)
        return;
    bgColor1_ = color;
    BuildCheckerboard();
}

void TPWTilesetView::SetBgColor2(TColorRef color)
{
    if (color == bgColor2_)
        return;
    bgColor2_ = color;
    BuildCheckerboard();
}

void TPWTilesetView::BuildCheckerboard()
{
    QPainter painter(&background_);
    // Squares of CheckerSquare pixels; 384 and 192 both divide by 6, so the squares fit the view
    // exactly (64 by 32).
    for (int y = 0; y < ViewHeight; y += CheckerSquare)
        for (int x = 0; x < ViewWidth; x += CheckerSquare) {
            // Parity of square column plus square row picks the colour: the square at x = 6, y = 0
            // gives 1 + 0, which is odd, so bgColor2_.
            const bool first = (x / CheckerSquare + y / CheckerSquare) % 2 == 0;
            // The checkerboard has always shown its colours with red and blue exchanged; its
            // colours were chosen for that look, so it stays.
            const TColorRef color = first ? bgColor1_ : bgColor2_;
            painter.fillRect(x, y, CheckerSquare, CheckerSquare, QColor(BlueOf(color), GreenOf(color), RedOf(color)));
        }
    // Resetting the generation makes the next Paint recompose, so the new colours show under the
    // picture.
    composedGeneration_ = 0;
    update();
}

void TPWTilesetView::Recompose(const TPWTileset& holder)
{
    // Works on a copy so background_ stays clean for later compositions.
    composed_ = background_.copy();
    QPainter painter(&composed_);
    // QPainter's default SourceOver lets the checkerboard show through the picture's transparent
    // pixels.
    painter.drawImage(0, 0, ToQImage(*holder.Image));
    composedGeneration_ = holder.Generation();
}

void TPWTilesetView::paintEvent(QPaintEvent*)
{
    GuardEvent([this] { Paint(); });
}

void TPWTilesetView::Paint()
{
    qCDebug(TilesetViewLog).noquote() << "TPWTilesetView.Paint(): fTileset = 0x"
                                             + QString::number(reinterpret_cast<quintptr>(tileset_), 16).toUpper().rightJustified(8, u'0');
    QPainter painter(this);
    const TPngImage* image = tileset_ ? tileset_->Image.get() : nullptr;
    // Without a tileset or picture the widget is filled with its palette background and no shapes
    // are drawn.
    if (!image) {
        painter.fillRect(rect(), palette().color(backgroundRole()));
        return;
    }
    // Recomposes only when the picture changed since the last composition, so most paints copy a
    // single image.
    if (tileset_->Generation() != composedGeneration_)
        Recompose(*tileset_);
    painter.drawImage(0, 0, composed_);
    // Shapes draw in list order, so later ones lie on top.
    for (const TVGObject* shape : shapes_)
        shape->Draw(painter);
}

}  // namespace rw
