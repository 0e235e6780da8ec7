/*
 * Loads on demand what drawing a room needs: tilesets and gradient into the room's level, object
 * pictures into a collection. Gradient failures are remembered per number until a different level
 * is used.
 */
#include "render/room_assets.h"

#include "app/error.h"
#include "level/level.h"
#include "level/object_collection.h"

namespace rw {

void TRoomAssetReader::UseLevel(const TPWLevel& level)
{
    // Compared by address; after Forget the null pointer makes any level count as new, clearing
    // every remembered gradient failure.
    if (&level != level_) {
        level_ = &level;
        gradientFailed_.reset();
    }
}

void TRoomAssetReader::Read(TPWRoom& room, TPWObjectCollection& objects)
{
    ReadTilesets(room);
    Gradient(room.Level, room.Param(Background));
    // A zero object number marks an empty cell and loads nothing.
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer)
        for (int cell = 0; cell < RoomCells; ++cell)
            if (const std::uint8_t number = room.Data[ObjectOffset(layer, cell)])
                objects.Get(room.Data[BankOffset(layer, cell)], number).LoadImage(room.Level.GameFolder());
}

void TRoomAssetReader::ReadTilesets(TPWRoom& room)
{
    UseLevel(room.Level);
    // A failed load leaves the holder an empty picture, so it is not tried again.
    for (TPWTileset* tileset : {room.TilesetRefA, room.TilesetRefB}) {
        if (tileset && !tileset->Image) {
            try {
                room.Level.LoadTileset(tileset->Number);
            } catch (const TError&) {
            }
        }
    }
}

const TPngImage* TRoomAssetReader::Gradient(TPWLevel& level, std::uint8_t number)
{
    UseLevel(level);
    TPngImage& gradient = level.Gradients[number];
    // A gradient whose load failed stays empty and is returned as such rather than loaded again.
    if (gradient.Empty() && !gradientFailed_[number]) {
        try {
            level.LoadBackground(number);
        } catch (const TError&) {
            gradientFailed_[number] = true;
        }
    }
    return &gradient;
}

}  // namespace rw
