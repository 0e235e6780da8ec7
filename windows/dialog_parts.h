#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "level/map_position.h"

#include "views/named.h"

class QDialog;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;

namespace rw {

class TPWLevel;
class TPWMapView;
class TThinIcoButton;

// The lowered strip along the bottom of a dialog: a flat button with the OK glyph filling the
// left part and one with the Cancel glyph at the right, which rejects the dialog.
struct TDialogButtons {
    QFrame* Panel = nullptr;
    TThinIcoButton* Ok = nullptr;
    TThinIcoButton* Cancel = nullptr;
};
TDialogButtons MakeDialogButtons(QDialog& dialog, const QString& okCaption, const QString& cancelCaption, int cancelWidth);

// A lowered panel "pMap" filled by a map view "mvRooms" of the level, centred on (x, y) without
// the centre frame: the bulk tools' own map, on which the user picks rooms.
struct TDialogMap {
    QFrame* Panel = nullptr;
    TPWMapView* View = nullptr;
};
TDialogMap MakeDialogMap(QWidget& parent, TPWLevel& level, std::int32_t centerX, std::int32_t centerY);

// The bulk tools' layout: `top` above the dialog's own map (MakeDialogMap), the OK and Cancel
// strip (MakeDialogButtons) below.
struct TMapDialogParts {
    TPWMapView* Map = nullptr;
    TThinIcoButton* Ok = nullptr;
};
TMapDialogParts LayOutMapDialog(QDialog& dialog, QLayout* top, TPWLevel& level, std::int32_t centerX, std::int32_t centerY);

// The map position typed into the two boxes, or none while either is not a whole 32-bit number.
std::optional<TMapPosition> TypedPosition(const QLineEdit& x, const QLineEdit& y);

QLabel* BoldLabel(const QString& text, QWidget& parent);
// A red bold warning, hidden until shown; it keeps its place while hidden, so that nothing
// around it jumps as it comes and goes.
QLabel* WarningLabel(const QString& text, QWidget& parent, const char* name);
// A panel with a lowered edge.
QFrame* LoweredPanel(QWidget& parent, const char* name);

}  // namespace rw
