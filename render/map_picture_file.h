#pragma once

#include <bitset>
#include <functional>
#include <string>

#include "render/room_picture.h"

namespace rw {

class TLevelMapPicture;

// The layers a map picture shows, by the room picture's indices BackgroundLayer to
// PassabilityLayer; at first the gradient and the eight room layers, as a room view starts.
class TMapLayers {
public:
    bool Visible(int index) const;
    // Indices outside BackgroundLayer to PassabilityLayer change nothing.
    void SetVisible(int index, bool visible);
    // Shows these layers on `picture` and hides the others.
    void ApplyTo(TRoomPicture& picture) const;

private:
    std::bitset<PictureLayerCount + 1> visible_{0x1FF};  // bit 0 the gradient, then layers 0 to 8
};

// Hears, on the writing thread, how many bands of rows are written of all of them; false stops
// the writing.
using TMapWriteProgress = std::function<bool(int written, int total)>;

// Writes `map` as an RGBA PNG file, its rooms drawn with `layers` by `jobs` threads, one band of
// rows at a time. True when the file is complete; false when `progress` stopped it. A stopped or
// failed picture leaves nothing behind, and a file at `path` stays as it was until a complete
// picture replaces it. Failures throw TError.
bool WriteMapPicture(const TLevelMapPicture& map, const TMapLayers& layers, int jobs, const std::string& path,
                     const TMapWriteProgress& progress = {});

}  // namespace rw
