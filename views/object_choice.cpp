/*
 * Steps bank and object numbers round 0 to 255 and finds and reads their pictures in the game
 * folder.
 */
#include "views/object_choice.h"

#include "app/error.h"
#include "app/files.h"

namespace rw {

std::int32_t WrapStep(std::int32_t value, int step)
{
    // 64-bit, so value + step cannot overflow; 255 + 1 gives 0, and 0 - 1 gives -1, which becomes
    // 255.
    const std::int64_t wrapped = (std::int64_t{value} + step) % 256;
    return static_cast<std::int32_t>(wrapped < 0 ? wrapped + 256 : wrapped);
}

std::string BankPicturePath(const std::string& gameFolder, std::int32_t bank)
{
    return ResolveInFolder(gameFolder, "Data/Objects/Bank" + std::to_string(bank) + "/Bank.png");
}

std::string ObjectPicturePath(const std::string& gameFolder, std::int32_t bank, std::int32_t obj)
{
    return ResolveInFolder(gameFolder,
                           "Data/Objects/Bank" + std::to_string(bank) + "/Object" + std::to_string(obj) + ".png");
}

std::optional<TPngImage> ReadPicture(const std::string& path)
{
    if (!FileExists(path))
        return std::nullopt;
    try {
        TPngImage picture;
        picture.LoadFromFile(path);
        return picture;
    } catch (const TError&) {
        return std::nullopt;
    }
}

}  // namespace rw
