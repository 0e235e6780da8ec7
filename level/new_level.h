#pragma once

#include <optional>
#include <string>

#include "level/map_position.h"
#include "level/room.h"

namespace rw {

class TPWLog;

// What a new level starts with.
struct TNewLevel {
    // The world's name; none names it after its folder.
    std::optional<std::string> Name;
    std::string Author;
    TMapPosition Room{1000, 1000};
    TRoomParams Params = DefaultRoomParams;
};

// The cell of its one room where a new level starts.
inline constexpr std::int32_t NewLevelStartColumn = 2;
inline constexpr std::int32_t NewLevelStartRow = 7;

// Writes a new level into the folder `name` inside `parentFolder` through the level's own save:
// one room with empty layers, World.ini with the name and author, the start in that room with
// no powers. The folder is made when missing; the parent must exist. Returns the map file.
// Throws TError, having written nothing, when the name is empty, "." or ".." or holds a path
// separator, when the name or author holds a line break, when the parent cannot be written or
// when the folder exists and is not empty.
// Throws the TError that CreateNewLevel would throw before writing, without writing anything.
void CheckNewLevel(const std::string& parentFolder, const std::string& name, const TNewLevel& level);
std::string CreateNewLevel(const std::string& parentFolder, const std::string& name, const TNewLevel& level,
                           TPWLog* log = nullptr);

}  // namespace rw
