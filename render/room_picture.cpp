#include "render/room_picture.h"

#include <algorithm>

#include "level/level.h"
#include "level/object_collection.h"
#include "render/layer_painters.h"

namespace rw {

namespace {

// Tile layer 3 lies over the background sprites and under the foreground ones; passability on top.
constexpr int ComposeOrder[] = {0, 1, 2, 4, 5, 3, 6, 7, PassabilityLayer};

constexpr std::uint32_t SurfaceColor(TColorRef colorRef)
{
    return (colorRef & 0xFF) << 16 | (colorRef & 0xFF00) | (colorRef >> 16 & 0xFF);
}

// Weights of 256ths, as the game's editor always mixed them: white over white at 254 gives 254.
// Red and blue are mixed together, then green: no channel's sum reaches 65536, so none spills
// into the next.
std::uint32_t Blend(std::uint32_t below, std::uint32_t above, std::uint32_t alpha)
{
    const std::uint32_t redBlue = (((below & 0xFF00FF) * (255 - alpha) + (above & 0xFF00FF) * alpha) >> 8) & 0xFF00FF;
    const std::uint32_t green = (((below & 0xFF00) * (255 - alpha) + (above & 0xFF00) * alpha) >> 8) & 0xFF00;
    return redBlue | green;
}

// The loader picks a clone before ThreadSanitizer's runtime is up, which its instrumented
// resolver does not survive: that build has the plain one.
#ifdef __SANITIZE_THREAD__
#define WITH_AVX2_CLONE
#else
#define WITH_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#endif

// Lays a layer's pixels over the picture's by their opacity. Without branches within a block
// of eight and built for AVX2 too, where the processor has it, so that eight pixels go at
// once; a block that is wholly transparent, as most of a layer is, is passed over.
WITH_AVX2_CLONE void LayOver(std::uint32_t* __restrict picture, const std::uint32_t* __restrict layer,
                             std::size_t count)
{
    constexpr std::size_t Block = 8;
    const auto blend = [&](std::size_t i) {
        const std::uint32_t alpha = layer[i] >> 24;
        const std::uint32_t mixed = Blend(picture[i], layer[i], alpha);
        picture[i] = alpha == 255 ? layer[i] : alpha == 0 ? picture[i] : mixed;
    };
    std::size_t i = 0;
    for (; i + Block <= count; i += Block) {
        std::uint32_t opacity = 0;
        for (std::size_t k = 0; k < Block; ++k)
            opacity |= layer[i + k];
        if (opacity >> 24 == 0)
            continue;
        for (std::size_t k = 0; k < Block; ++k)
            blend(i + k);
    }
    for (; i < count; ++i)
        blend(i);
}

// Inclusive corners; a crossed white box with a black frame.
void DrawBox(TRaster& picture, int left, int top, int right, int bottom)
{
    const TRect rect{left, top, right + 1, bottom + 1};
    picture.FillRect(rect, SurfaceWhite);
    picture.FrameRect(rect, SurfaceBlack);
    picture.Line(left, top, right, bottom, SurfaceBlack);
    picture.Line(left, bottom, right, top, SurfaceBlack);
}

struct TMissingNeighborBox {
    TEdge Edge;
    int Left, Top, Right, Bottom;  // inclusive, over the strip and its separator lines
};

constexpr TMissingNeighborBox MissingNeighborBoxes[] = {
    {EdgeUp, 24, 0, 625, 24},
    {EdgeLeft, 0, 24, 24, 265},
    {EdgeRight, 625, 24, 649, 265},
    {EdgeDown, 24, 265, 624, 289},
};

constexpr TRect Corners[] = {{0, 0, 24, 24}, {626, 0, 650, 24}, {0, 266, 24, 290}, {626, 266, 650, 290}};

}  // namespace

TRoomPicture::TRoomPicture(TPWObjectCollection& objects) : objects_(objects) { Layout(); }

void TRoomPicture::SetShowNeighbors(bool show)
{
    if (show == ShowNeighbors())
        return;
    layout_ = TRoomLayout(show);
    Layout();
}

void TRoomPicture::Layout()
{
    const int width = layout_.Width();
    const int height = layout_.Height();
    background_ = TRaster(width, height);
    layers_.assign(PictureLayerCount, TRaster(width, height));
    composite_ = TRaster(width, height);
    rebuildPending_ = true;
}

void TRoomPicture::UseLevelOf(TPWRoom& room) { level_ = &room.Level; }

void TRoomPicture::SetRoom(TPWRoom& room)
{
    room_ = &room;
    UseLevelOf(room);
    rebuildPending_ = true;
}

void TRoomPicture::LoadAssets(TPWRoom& room)
{
    UseLevelOf(room);
    assets_.Read(room, objects_);
}

void TRoomPicture::ForgetRoom()
{
    room_ = nullptr;
    level_ = nullptr;
    assets_.Forget();
    rebuildPending_ = true;
}

bool TRoomPicture::LayerVisible(int index) const
{
    if (index == BackgroundLayer)
        return backgroundVisible_;
    return index >= 0 && index < PictureLayerCount && layerVisible_[index];
}

bool TRoomPicture::SetLayerVisible(int index, bool visible)
{
    if (index < BackgroundLayer || index >= PictureLayerCount || LayerVisible(index) == visible)
        return false;
    (index == BackgroundLayer ? backgroundVisible_ : layerVisible_[index]) = visible;
    composePending_ = true;
    return true;
}

const TRaster& TRoomPicture::Buffer(int index) const
{
    if (index == BackgroundLayer)
        return background_;
    return layers_.at(static_cast<std::size_t>(index));
}

const TPngImage* TRoomPicture::GradientOf(TPWRoom& room)
{
    const std::uint8_t number = room.Param(Background);
    return readsAssets_ ? assets_.Gradient(room.Level, number) : &room.Level.Gradients[number];
}

void TRoomPicture::ReadTilesetsOf(TPWRoom& room)
{
    if (readsAssets_)
        assets_.ReadTilesets(room);
}

void TRoomPicture::RebuildLayers()
{
    if (!room_ || !level_) {
        std::ranges::fill(composite_.Pixels(), SurfaceColor(fillColor_));
        rebuildPending_ = false;
        return;
    }
    const auto& areas = layout_.Areas();
    const auto wanted = [this](int index) { return drawsHiddenLayers_ || LayerVisible(index); };
    if (wanted(BackgroundLayer))
        for (const TRoomArea& area : areas)
            if (TPWRoom* room = area.RoomOf(*room_))
                PaintBackground(background_, area, GradientOf(*room));
    for (int layer = 0; layer < TileLayerCount; ++layer) {
        if (!wanted(layer))
            continue;
        for (const TRoomArea& area : areas)
            if (TPWRoom* room = area.RoomOf(*room_)) {
                ReadTilesetsOf(*room);
                PaintTiles(layers_[layer], area, *room, layer);
            }
    }
    for (int layer = TileLayerCount; layer < TileLayerCount + ObjectLayerCount; ++layer) {
        if (!wanted(layer))
            continue;
        std::ranges::fill(layers_[layer].Pixels(), 0);
        bool drawn = false;
        for (const TRoomArea& area : areas)
            if (const TPWRoom* room = area.RoomOf(*room_))
                drawn |= PaintObjects(layers_[layer], area, *room, layer, objects_, level_->GameFolder());
        blankLayers_[layer] = !drawn;
    }
    if (wanted(PassabilityLayer))
        for (const TRoomArea& area : areas)
            PaintPassability(layers_[PassabilityLayer], area, area.RoomOf(*room_));
    Compose();
    rebuildPending_ = false;
}

void TRoomPicture::Compose()
{
    std::vector<std::uint32_t>& picture = composite_.Pixels();
    if (!room_ || !level_) {
        std::ranges::fill(picture, SurfaceColor(fillColor_));
        composePending_ = false;
        return;
    }
    // A stretch at a time through all layers, so that the stretch of the picture stays in the
    // processor's nearest cache rather than going out to memory and back for every layer.
    constexpr std::size_t Stretch = 4096;
    for (std::size_t start = 0; start < picture.size(); start += Stretch) {
        const std::size_t count = std::min(Stretch, picture.size() - start);
        std::uint32_t* out = picture.data() + start;
        if (backgroundVisible_)
            std::copy_n(background_.Pixels().data() + start, count, out);
        else
            std::fill_n(out, count, fillColor_);
        for (const int layer : ComposeOrder)
            if (layerVisible_[layer] && !blankLayers_[layer])
                LayOver(out, layers_[layer].Pixels().data() + start, count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = SurfaceColor(out[i]);
    }
    composePending_ = false;
}

TRaster TRoomPicture::Paint()
{
    if (rebuildPending_)
        RebuildLayers();
    if (composePending_)
        Compose();
    TRaster picture = composite_;
    if (!room_) {
        DrawBox(picture, 0, 0, picture.Width() - 1, picture.Height() - 1);
        return picture;
    }
    if (!ShowNeighbors())
        return picture;
    for (const TRect& corner : Corners)
        picture.FillRect(corner, SurfaceWhite);
    for (const TMissingNeighborBox& box : MissingNeighborBoxes)
        if (!room_->Neighbor[box.Edge])
            DrawBox(picture, box.Left, box.Top, box.Right, box.Bottom);
    return picture;
}

}  // namespace rw
