#include "cli/room_position.h"

#include "app/error.h"
#include "app/text.h"
#include "cli/commands.h"
#include "level/level.h"

namespace rw::cli {

TMapPosition ParseRoomPosition(const std::string& text)
{
    const std::size_t comma = text.find(',');
    const auto x = comma == std::string::npos ? std::nullopt : ParseInt32(Trim(std::string_view(text).substr(0, comma)));
    const auto y = comma == std::string::npos ? std::nullopt : ParseInt32(Trim(std::string_view(text).substr(comma + 1)));
    if (!x || !y)
        throw TUsageError("--room takes X,Y, two whole numbers, not \"" + text + "\"");
    return {*x, *y};
}

TPWRoom& RoomAtPosition(const TPWLevel& level, TMapPosition position)
{
    TPWRoom* room = level.RoomAt(position.X, position.Y);
    if (!room)
        throw TError("The level has no room at " + std::to_string(position.X) + "," + std::to_string(position.Y));
    return *room;
}

}  // namespace rw::cli
