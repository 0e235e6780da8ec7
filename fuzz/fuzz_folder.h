#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rw::fuzz {

// A private level folder under the temporary folder, made once per fuzzing process and
// removed at its end. Harnesses write the input into one of its files and read it back
// through the real loaders, so the file handling is fuzzed as well.
class TFuzzFolder {
public:
    TFuzzFolder();
    ~TFuzzFolder();
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    // The folder, ending in '/'.
    const std::string& Path() const { return path_; }
    std::string Write(const std::string& name, const std::uint8_t* data, std::size_t size) const;
    std::string Write(const std::string& name, const std::string& bytes) const;
    // A 1 × 1 picture as every tileset and gradient of the level, so that any room loads
    // without the cost of real graphics.
    void AddTinyGraphics() const;

private:
    std::string path_;
};

// The demo game the fuzz build writes beside the harnesses: shared graphics for the loaders.
const char* DemoGameFolder();

// A map of two neighbouring rooms whose tilesets and gradient are `graphic` and that hold
// object 1 of bank 0, and the World.ini and DefaultSavegame.ini that go with it, for the
// harnesses that vary one of the other files.
std::string TwoRoomMap(std::uint8_t graphic = 1);
extern const char* const TwoRoomWorld;
extern const char* const PlainSavegame;

}  // namespace rw::fuzz
