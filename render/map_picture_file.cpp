#include "render/map_picture_file.h"

#include "level/object_collection.h"
#include "level/png_image.h"
#include "render/map_picture.h"

namespace rw {

namespace {

// Thrown through the drawing when the progress asks to stop: the drawing's threads end with it.
struct TWritingStopped {};

bool KnownLayer(int index) { return index >= BackgroundLayer && index <= PassabilityLayer; }

}  // namespace

bool TMapLayers::Visible(int index) const { return KnownLayer(index) && visible_[static_cast<std::size_t>(index + 1)]; }

void TMapLayers::SetVisible(int index, bool visible)
{
    if (KnownLayer(index))
        visible_[static_cast<std::size_t>(index + 1)] = visible;
}

void TMapLayers::ApplyTo(TRoomPicture& picture) const
{
    for (int index = BackgroundLayer; index <= PassabilityLayer; ++index)
        picture.SetLayerVisible(index, Visible(index));
}

bool WriteMapPicture(const TLevelMapPicture& map, const TMapLayers& layers, int jobs, const std::string& path,
                     const TMapWriteProgress& progress)
{
    TPWObjectCollection objects;
    TRoomPicture picture(objects);
    picture.SetShowNeighbors(false);
    layers.ApplyTo(picture);
    // The rows go to a file beside `path` that only Finish puts in its place.
    TPngRowWriter writer(path, map.Width(), map.Height());
    const auto total = static_cast<int>(map.Bounds().Rows());
    int written = 0;
    try {
        map.Render(picture, jobs, [&](const std::uint8_t* rgba, int rows) {
            writer.WriteRows(rgba, rows);
            if (progress && !progress(++written, total))
                throw TWritingStopped{};
        });
    } catch (const TWritingStopped&) {
        return false;
    }
    writer.Finish();
    return true;
}

}  // namespace rw
