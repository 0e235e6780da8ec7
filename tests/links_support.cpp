/*
 * Test helpers: a unique temporary folder that deletes itself, a builder that writes objects into
 * a blank room record, and a save-then-reload round trip.
 */
#include "tests/links_support.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace rw::test {

TLinksTempFolder::TLinksTempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "roomwright-links-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so pattern then holds the created path.
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern + "/";
}

TLinksTempFolder::~TLinksTempFolder()
{
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

TRoomData RoomWith(std::initializer_list<TPlacedObject> objects)
{
    TRoomData data{};
    for (const TPlacedObject& placed : objects) {
        // Cells count row by row: column 3, row 2 is cell 2 * RoomColumns + 3.
        const int cell = placed.Row * RoomColumns + placed.Column;
        data[ObjectOffset(placed.Layer, cell)] = placed.Object;
        data[BankOffset(placed.Layer, cell)] = placed.Bank;
    }
    return data;
}

std::unique_ptr<TPWLevel> SaveAndLoad(TPWLevel& level, const std::string& folder)
{
    level.SaveToFile(folder + "Map.bin");
    auto loaded = std::make_unique<TPWLevel>();
    loaded->LoadFromFile(folder + "Map.bin");
    return loaded;
}

}  // namespace rw::test
