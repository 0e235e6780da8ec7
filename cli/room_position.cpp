/*
 * Parses the --room text into a map position and finds the level's room there, for commands that
 * work on one room.
 */
#include "cli/room_position.h"

#include "app/error.h"
#include "cli/arguments.h"
#include "level/level.h"

namespace rw::cli {

TMapPosition ParseRoomPosition(const std::string& text)
{
    const auto numbers = ParseNumberList(text, 2, "--room");
    return {numbers[0], numbers[1]};
}

TPWRoom& RoomAtPosition(const TPWLevel& level, TMapPosition position)
{
    // RoomAt gives null for an empty position, and the throw keeps the returned reference from
    // binding to it.
    TPWRoom* room = level.RoomAt(position.X, position.Y);
    if (!room)
        throw TError("The level has no room at " + std::to_string(position.X) + "," + std::to_string(position.Y));
    return *room;
}

}  // namespace rw::cli
