/*
 * Copies a level's rooms by a whole-room offset and rewrites the copies' shift and warp links as
 * TRoomDuplicatorSettings says. AddCopies takes its sources first. CheckOffsetFits then refuses,
 * before any room is added, an offset that would put a room or a rewritten link value outside 32
 * bits. Each copy gets the source's data and script lines, and FixShifts and FixWarps rewrite its
 * links; neighbours of all copies are resolved at the end. IsSource decides whether a link is
 * contained.
 */
#include "analysis/room_duplicator.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "analysis/room_selection.h"
#include "app/error.h"
#include "level/level.h"

namespace rw {

namespace {

constexpr char ShiftLetters[] = {'A', 'B', 'C'};

bool Fits(std::int64_t value)
{
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

std::string RoomName(const TPWRoom& room)
{
    return "[" + std::to_string(room.X()) + ", " + std::to_string(room.Y()) + "]";
}

}  // namespace

std::vector<TPWRoom*> TRoomDuplicator::Sources() const
{
    if (SelectionOnly)
        return Selection.Rooms();
    std::vector<TPWRoom*> rooms;
    rooms.reserve(Level.Rooms().size());
    for (const auto& room : Level.Rooms())
        rooms.push_back(room.get());
    return rooms;
}

std::pair<std::int32_t, std::int32_t> TRoomDuplicator::DefaultOffset() const
{
    const auto& positions = Level.RoomPositions();
    if (positions.empty())
        return {0, 0};
    const auto [low, high] = std::minmax_element(positions.begin(), positions.end(),
                                                 [](const auto& a, const auto& b) { return a.Y < b.Y; });
    // Rows run from the lowest to the highest Y inclusive, counted in 64 bits: Y from -2 to 5
    // gives 8, so the offset (0, 8) puts every copy below the level. A span covering the whole
    // 32-bit range is clamped to the largest int32.
    const std::int64_t rows = std::int64_t{high->Y} - low->Y + 1;
    return {0, static_cast<std::int32_t>(std::min<std::int64_t>(rows, std::numeric_limits<std::int32_t>::max()))};
}

bool TRoomDuplicator::IsFree(std::int32_t dx, std::int32_t dy) const
{
    // A target with no position on the map is skipped here rather than counted as taken;
    // CheckOffsetFits refuses such an offset when copying.
    for (const TMapPosition& source : SelectionOnly ? Selection.Positions() : Level.RoomPositions()) {
        const auto target = OffsetPosition(source.X, source.Y, dx, dy);
        if (target && Level.RoomAt(target->X, target->Y))
            return false;
    }
    return true;
}

bool TRoomDuplicator::IsSource(std::int32_t x, std::int32_t y) const
{
    // Without a selection every position counts as a source, even one where no room stands.
    return !SelectionOnly || Selection.ContainsPosition(x, y);
}

namespace {

// The values a copy's ShiftXMap and ShiftYMap lines of one letter get, or none when the
// settings leave them as copied.
std::optional<std::pair<std::int64_t, std::int64_t>> ShiftRewrite(const TRoomDuplicator& duplicator, const TPWRoom& source,
                                                                  char letter, std::int32_t dx, std::int32_t dy,
                                                                  const TRoomDuplicatorSettings& settings)
{
    const TShiftKeys keys = source.ReadShiftKeys(letter);
    if (!keys.Defined)
        return std::nullopt;
    const auto target = keys.TargetRoom(source.X(), source.Y());
    const bool contained = target && duplicator.IsSource(target->X, target->Y);
    const bool modify = keys.Absolute ? (contained ? settings.ModAbsContainedShifts : settings.ModAbsOutShifts)
                                      : (contained ? settings.ModRelContainedShifts : settings.ModRelOutShifts);
    if (!modify)
        return std::nullopt;
    // An absolute value follows the copy: 5 with dx 10 becomes 15. A missing key counts as the
    // source's own coordinate.
    if (keys.Absolute)
        return std::pair{std::int64_t{keys.ShiftXMap.value_or(source.X())} + dx,
                         std::int64_t{keys.ShiftYMap.value_or(source.Y())} + dy};
    // A relative value is reduced by the offset, so the copy, which is dx further on, still
    // reaches the same room: 3 with dx 10 becomes -7, and source X + 10 - 7 is source X + 3. A
    // missing key counts as 0.
    return std::pair{std::int64_t{keys.ShiftXMap.value_or(0)} - dx, std::int64_t{keys.ShiftYMap.value_or(0)} - dy};
}

}  // namespace

void TRoomDuplicator::CheckOffsetFits(const std::vector<TPWRoom*>& sources, std::int32_t dx, std::int32_t dy,
                                      const TRoomDuplicatorSettings& settings) const
{
    const bool warpsChange = settings.ModContainedWarps || settings.ModOutWarps;
    for (TPWRoom* source : sources) {
        if (!OffsetPosition(source->X(), source->Y(), dx, dy))
            throw TError("The offset moves room " + RoomName(*source) + " past the edge of the map");
        bool linksFit = true;
        for (const char letter : ShiftLetters)
            if (const auto values = ShiftRewrite(*this, *source, letter, dx, dy, settings))
                linksFit = linksFit && Fits(values->first) && Fits(values->second);
        // Warps are checked on all four edges, whether or not FixWarps later rewrites them, and
        // only for sources that hold the warp object.
        if (warpsChange && source->ContainsObject(0, WarpObject)) {
            source->ReadWarps();
            for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown})
                linksFit = linksFit && Fits(std::int64_t{source->WarpX[edge]} - dx) &&
                           Fits(std::int64_t{source->WarpY[edge]} - dy);
        }
        if (!linksFit)
            throw TError("The offset moves a shift or warp of room " + RoomName(*source) + " past the edge of the map");
    }
}

int TRoomDuplicator::Execute(std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& settings)
{
    // When AddCopies throws, the level is not marked changed.
    const int added = AddCopies(dx, dy, settings);
    Level.MarkChanged();
    return added;
}

int TRoomDuplicator::AddCopies(std::int32_t dx, std::int32_t dy, const TRoomDuplicatorSettings& settings)
{
    // Copies appended during the run are no sources.
    const std::vector<TPWRoom*> sources = Sources();
    // This runs before the first AddRoom, so a refused offset leaves the level without any copy.
    CheckOffsetFits(sources, dx, dy, settings);
    std::vector<TMapPosition> copies;
    copies.reserve(sources.size());
    for (TPWRoom* source : sources) {
        // CheckOffsetFits has already thrown for any source whose offset position is missing, so
        // this value is present.
        const TMapPosition position = *OffsetPosition(source->X(), source->Y(), dx, dy);
        copies.push_back(position);
        TPWRoom& copy = Level.AddRoom(position.X, position.Y, source->Data);
        copy.CopyScriptLinesFrom(*source);
        copy.UpdateFromData();
        FixShifts(*source, copy, dx, dy, settings);
        if (copy.ContainsObject(0, WarpObject))
            FixWarps(*source, copy, dx, dy, settings);
    }
    // A copy resolved its neighbours before the copies after it existed.
    Level.ResolveNeighborsAround(copies);
    return static_cast<int>(sources.size());
}

void TRoomDuplicator::FixShifts(const TPWRoom& source, TPWRoom& copy, std::int32_t dx, std::int32_t dy,
                                const TRoomDuplicatorSettings& settings) const
{
    // CheckOffsetFits has checked these values against the 32-bit range, so the casts below keep
    // them exactly.
    for (const char letter : ShiftLetters)
        if (const auto values = ShiftRewrite(*this, source, letter, dx, dy, settings))
            copy.RewriteShiftMap(letter, static_cast<std::int32_t>(values->first), static_cast<std::int32_t>(values->second));
}

void TRoomDuplicator::FixWarps(TPWRoom& source, TPWRoom& copy, std::int32_t dx, std::int32_t dy,
                               const TRoomDuplicatorSettings& settings) const
{
    // UpdateFromData runs on the source before its Neighbor, WarpX and WarpY are read.
    source.UpdateFromData();
    for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
        const TPWRoom* neighbor = source.Neighbor[edge];
        const bool contained = neighbor && IsSource(neighbor->X(), neighbor->Y());
        // Edges whose setting is off keep the values the copy took from the source's data.
        if (!(contained ? settings.ModContainedWarps : settings.ModOutWarps))
            continue;
        // A warp is reduced by the offset like a relative shift: -5 with dx 10 becomes -15.
        copy.WarpX[edge] = static_cast<std::int32_t>(std::int64_t{source.WarpX[edge]} - dx);
        copy.WarpY[edge] = static_cast<std::int32_t>(std::int64_t{source.WarpY[edge]} - dy);
        copy.HasWarp[edge] = source.HasWarp[edge];
    }
    copy.RewriteWarps();
}

}  // namespace rw
