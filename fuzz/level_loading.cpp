#include "fuzz/level_loading.h"

#include "analysis/passability.h"
#include "analysis/powerup_list.h"
#include "analysis/room_edges.h"
#include "analysis/wall_swim_checker.h"
#include "app/error.h"
#include "level/level.h"
#include "level/object_collection.h"
#include "render/room_picture.h"

namespace rw::fuzz {

void Analyse(TPWLevel& level, TPWObjectCollection& objects, bool paint)
{
    TPowerupList powerups;
    powerups.Scan(level);
    TWallSwimChecker(nullptr).Check(level);
    const TRoomEdges edges(level);
    for (const auto& room : level.Rooms()) {
        (void)edges.IndexOf(*room);
        (void)level.Shifts.ShiftsFrom(room->X(), room->Y());
        (void)level.Shifts.ShiftsTo(room->X(), room->Y());
    }
    if (!paint || level.Rooms().empty())
        return;
    TPWRoom& room = *level.Rooms().front();
    (void)EnsurePassabilityMask(room);
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(true);
    picture.SetLayerVisible(PassabilityLayer, true);
    try {
        picture.SetRoom(room);
        (void)picture.Paint();
    } catch (const TError&) {
        // A tileset that cannot be read is reported to the user and painted as missing.
    }
}

void LoadAndAnalyse(const std::string& mapPath, const std::string& gameFolder, bool paint)
{
    TPWLevel level(nullptr, gameFolder);
    // Far below the real limit, so that a bomb is refused in milliseconds; the limit's code
    // path is the same.
    level.RoomLimit = 64;
    try {
        level.LoadFromFile(mapPath);
    } catch (const TError&) {
        return;
    }
    TPWObjectCollection objects;
    Analyse(level, objects, paint);
}

}  // namespace rw::fuzz
