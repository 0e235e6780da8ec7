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

namespace {

// One picture for every input, as the editor keeps one for every level it opens: making the
// layers of the neighbour layout costs more than a whole analysis.
struct TSharedPicture {
    TSharedPicture()
    {
        picture.SetShowNeighbors(true);
        picture.SetLayerVisible(PassabilityLayer, true);
    }

    TPWObjectCollection objects;
    TRoomPicture picture{objects};
};

void Paint(TPWRoom& room)
{
    static TSharedPicture shared;
    (void)EnsurePassabilityMask(room);
    shared.picture.SetRoom(room);
    try {
        (void)shared.picture.Paint();
    } catch (const TError&) {
        // A tileset that cannot be read is reported to the user and painted as missing.
    }
    // Nothing of one input may reach the next: object pictures are read again.
    shared.picture.ForgetRoom();
    shared.objects.Clear();
}

}  // namespace

void Analyse(TPWLevel& level, bool paint)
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
    if (paint && !level.Rooms().empty())
        Paint(*level.Rooms().front());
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
    Analyse(level, paint);
}

}  // namespace rw::fuzz
