/*
 * Draws and handles the layer strip: ten cells, one for each layer index, from -1 for the
 * background through 0 to 7 to 8 for passability. Each label is coloured by whether the room view
 * shows that layer and whether it is the layer being edited. Clicks on the strip pick the edit
 * layer, toggle one layer's visibility or show that layer alone. Each click ends by syncing the
 * Layer menu's checks and redrawing the strip.
 */
#include <QAction>
#include <QFontMetrics>
#include <QPainter>

#include "level/room.h"
#include "render/room_picture.h"
#include "views/room_view.h"
#include "windows/image_view.h"
#include "windows/main_window.h"

namespace rw {

namespace {

constexpr int StripCell = 24;
constexpr int StripCells = 10;
constexpr int FirstIndex = -1;  // the background, then layers 0 to 7, then passability
constexpr int LastIndex = 8;

QString StripLabel(int index)
{
    if (index == FirstIndex)
        return QStringLiteral("B");
    if (index == LastIndex)
        return QStringLiteral("P");
    return QString::number(index);
}

}  // namespace

void TfrmMain::SetEditLayer(int layer)
{
    editLayer_ = layer;
    DrawLayerStrip();
}

void TfrmMain::DrawLayerStrip()
{
    const QColor face = palette().color(QPalette::Button);
    QImage strip(StripCell * StripCells, StripCell, QImage::Format_RGB32);
    strip.fill(face);
    QPainter painter(&strip);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(27);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // This top offset centres the font's height in the 24-pixel cell, and the baseline is then top
    // plus the ascent.
    const int top = (StripCell - metrics.height()) / 2;
    for (int index = FirstIndex; index <= LastIndex; ++index) {
        const bool shown = rvMain->LayerVisible(index);
        const bool edited = index == editLayer_;
        // A shown layer is yellow, or red when it is the edit layer. A hidden layer is pale red
        // when it is the edit layer and otherwise the button colour, which leaves only its black
        // outline visible.
        const QColor color = shown ? (edited ? QColor(255, 0, 0) : QColor(255, 255, 0))
                                   : (edited ? QColor(255, 191, 191) : face);
        const QString label = StripLabel(index);
        // Cell centres run from 12 for index -1 to 228 for index 8, 24 pixels apart.
        const int centre = StripCell / 2 + StripCell * (index - FirstIndex);
        const int left = centre - metrics.horizontalAdvance(label) / 2;
        const int baseline = top + metrics.ascent();
        painter.setPen(Qt::black);
        // Drawing the label in black one pixel off in each of four directions gives it an outline
        // before the coloured label is drawn on top.
        for (const QPoint outline : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
            painter.drawText(left + outline.x(), baseline + outline.y(), label);
        painter.setPen(color);
        painter.drawText(left, baseline, label);
    }
    painter.end();
    imgLayers->Picture = strip;
    imgLayers->update();
}

void TfrmMain::imgLayersMouseDown(const TMouseInfo& mouse)
{
    // Cell 0 holds index -1, so x = 30 falls in cell 1 and gives layer 0.
    const int index = mouse.X / StripCell - 1;
    Qt::MouseButton button = mouse.Button;
    // Both buttons together count as the middle one.
    if ((button == Qt::LeftButton && (mouse.Buttons & Qt::RightButton))
        || (button == Qt::RightButton && (mouse.Buttons & Qt::LeftButton)))
        button = Qt::MiddleButton;
    // Only indices from 0 up to, but not including, TileLayerCount + ObjectLayerCount can become
    // the edit layer.
    if (button == Qt::LeftButton && index >= 0 && index < TileLayerCount + ObjectLayerCount) {
        SetEditLayer(index);
    } else if (button == Qt::RightButton) {
        rvMain->SetLayerVisible(index, !rvMain->LayerVisible(index));
    } else if (button == Qt::MiddleButton) {
        // With two or more layers shown, the middle button leaves only the clicked layer visible;
        // with fewer, it shows every layer except passability. For example, nine shown layers
        // become one, and a second middle click shows all of them except passability.
        int shownCount = 0;
        for (int k = FirstIndex; k <= LastIndex; ++k)
            shownCount += rvMain->LayerVisible(k) ? 1 : 0;
        for (int k = FirstIndex; k <= LastIndex; ++k)
            rvMain->SetLayerVisible(k, shownCount >= 2 ? k == index : k != PassabilityLayer);
    }
    SyncLayerActions();
    DrawLayerStrip();
}

void TfrmMain::actViewLayExecute(QAction& action)
{
    // Each layer action's data is its strip index, as set when the action was made.
    rvMain->SetLayerVisible(action.data().toInt(), action.isChecked());
    DrawLayerStrip();
}

void TfrmMain::SyncLayerActions()
{
    for (QAction* action : LayerActions)
        action->setChecked(rvMain->LayerVisible(action->data().toInt()));
}

}  // namespace rw
