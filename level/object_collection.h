#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "level/png_image.h"

namespace rw {

// The picture of one object of the game's shared object banks, read when first drawn.
class TPWObject {
public:
    TPWObject(std::uint8_t bank, std::uint8_t index) : Bank(bank), Index(index) {}

    // Reads the picture unless it is already there. A missing or unreadable file leaves Image
    // none without a word, and is looked for again only in another game folder.
    void LoadImage(const std::string& gameFolder);

    const std::uint8_t Bank;
    const std::uint8_t Index;
    std::unique_ptr<TPngImage> Image;

private:
    // Where the picture was last looked for in vain; finding a file takes scans of folders.
    std::optional<std::string> missingIn_;
};

// Object pictures kept for the whole run, across levels; entries stay where they are until Clear.
class TPWObjectCollection {
public:
    // The entry for that object, made without a picture when there is none yet.
    TPWObject& Get(std::uint8_t bank, std::uint8_t index);
    void Clear();
    // Entries in the order they were made.
    const std::vector<std::unique_ptr<TPWObject>>& Objects() const { return objects_; }

private:
    std::vector<std::unique_ptr<TPWObject>> objects_;
    std::unordered_map<std::uint16_t, TPWObject*> index_;
};

}  // namespace rw
