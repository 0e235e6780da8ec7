/*
 * Keeps one object picture per bank and index: Get finds or makes the entry through a 16-bit key,
 * and LoadImage reads and colour-keys its PNG when first asked.
 */
#include "level/object_collection.h"

#include "app/error.h"
#include "app/files.h"
#include "level/asset_paths.h"
#include "level/magenta.h"

namespace rw {

void TPWObject::LoadImage(const std::string& gameFolder)
{
    if (Image || missingIn_ == gameFolder)
        return;
    // Recorded before the attempt. After a success the Image check returns first, so only a
    // failure is remembered.
    missingIn_ = gameFolder;
    const std::string path = ObjectPath(gameFolder, Bank, Index);
    if (!FileExists(path))
        return;
    auto image = std::make_unique<TPngImage>();
    try {
        image->LoadFromFile(path);
    } catch (const TError&) {
        return;
    }
    MakeMagentaTransparent(*image);
    Image = std::move(image);
}

TPWObject& TPWObjectCollection::Get(std::uint8_t bank, std::uint8_t index)
{
    // Bank 2 and index 5 give the key 0x0205.
    const auto key = static_cast<std::uint16_t>(bank << 8 | index);
    if (const auto found = index_.find(key); found != index_.end())
        return *found->second;
    TPWObject& object = *objects_.emplace_back(std::make_unique<TPWObject>(bank, index));
    index_.emplace(key, &object);
    return object;
}

void TPWObjectCollection::Clear()
{
    index_.clear();
    objects_.clear();
}

}  // namespace rw
