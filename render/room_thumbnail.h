#pragma once

#include "render/raster.h"

namespace rw {

class TPWLevel;
class TPWRoom;
class TPWObjectCollection;

// The room a level's thumbnail shows: the one at the start position, else the first in list
// order; none when the level has no rooms.
TPWRoom* ThumbnailRoom(const TPWLevel& level);

struct TThumbnail {
    TRaster Picture;  // drawing-surface pixels
    bool Plain;       // drawn without graphics
};

// The room as the room view shows it alone (gradient, tiles, objects) when the pictures of the
// tilesets its tiles use can be read, else its plain cells; resampled to `size` pixels across and
// the room's proportion of that down (at least one).
TThumbnail RoomThumbnail(TPWRoom& room, int size, TPWObjectCollection& objects);

// The room drawn without any graphics: a plain sky, each tile layer's cells that hold a tile in a
// colour of that layer (layer 3, the one the game walks on, darkest), and a mark in every cell
// that holds an object.
TRaster PlainCellsPicture(const TPWRoom& room);

// Each target pixel the average of the part of the source it covers, so that a picture keeps its
// thin lines when reduced and its edges when enlarged.
TRaster ResamplePicture(const TRaster& source, int width, int height);

}  // namespace rw
