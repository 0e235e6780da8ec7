#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "app/color_ref.h"
#include "render/raster.h"
#include "render/room_assets.h"
#include "render/room_layout.h"

namespace rw {

class TPWLevel;
class TPWRoom;
class TPWObjectCollection;
class TPngImage;

// Indices of LayerVisible: the gradient, the eight room layers and the passability overlay.
inline constexpr int BackgroundLayer = -1;
inline constexpr int PassabilityLayer = 8;
inline constexpr int PictureLayerCount = 9;

// The picture of one room as the room view shows it: its gradient, its eight layers and the
// passability overlay, each kept in a buffer of its own so that switching a layer on or off
// only recombines them, with the strips of the four neighbours around it when asked for.
// Buffers are drawn again only when the room, the level or the layout changes. The editor's
// view shows Paint's picture with its overlay shapes on top; the command-line tool writes it.
class TRoomPicture {
public:
    // Object pictures come from `objects`, read from the game folder of the room's level.
    explicit TRoomPicture(TPWObjectCollection& objects);

    bool ShowNeighbors() const { return layout_.ShowNeighbors(); }
    // Lays out again when the value changes.
    void SetShowNeighbors(bool show);
    const TRoomLayout& Layout() const { return layout_; }
    int Width() const { return layout_.Width(); }
    int Height() const { return layout_.Height(); }

    TPWLevel* Level() const { return level_; }
    TPWRoom* Room() const { return room_; }
    // Shows that room of its level.
    void SetRoom(TPWRoom& room);
    // Back to no room, for when the level is going away.
    void ForgetRoom();
    // Reads whatever drawing `room` alone still lacks: its tilesets, its gradient and the
    // pictures of its objects. A copy of this picture made afterwards draws such rooms on
    // another thread, reading the level and the objects without changing them, as long as
    // nothing else changes them meanwhile.
    void LoadAssets(TPWRoom& room);
    // The level, its rooms or their tilesets changed: every buffer is drawn again.
    void Invalidate() { rebuildPending_ = true; }

    // False for indices other than BackgroundLayer and 0..8. Setting returns whether the value
    // changed; an unknown index changes nothing.
    bool LayerVisible(int index) const;
    bool SetLayerVisible(int index, bool visible);
    bool BackgroundVisible() const { return backgroundVisible_; }
    // With false, a rebuild draws the visible layers only, for pictures whose layers never
    // change, such as the rooms of a whole-level picture; the buffers of hidden layers are
    // then left as they were, and a layer switched on later is not drawn until the next
    // rebuild. True at the start: switching a layer only composes again.
    void SetDrawsHiddenLayers(bool draws) { drawsHiddenLayers_ = draws; }
    bool SetBackgroundVisible(bool visible) { return SetLayerVisible(BackgroundLayer, visible); }
    // With false, drawing reads no tileset or gradient of its own: someone else read them, and
    // what could not be read stays blank. Such a picture changes no level, so it may draw on
    // another thread; object pictures it still reads into its collection when they are not there.
    void SetReadsAssets(bool reads) { readsAssets_ = reads; }

    bool RebuildPending() const { return rebuildPending_; }
    bool ComposePending() const { return composePending_; }
    // Draws every buffer for the room and its neighbours, then composes.
    void RebuildLayers();
    // Lays the visible layers over the background: 0, 1, 2, 4, 5, 3, 6, 7, then passability.
    void Compose();

    // The finished picture, after whatever rebuilding or composing is due: the composite with,
    // in the neighbour layout, white corners and a crossed box over each missing neighbour, or
    // one box over everything while there is no room. Drawing-surface pixels.
    TRaster Paint();

    // BackgroundLayer or 0..8; colour references with the opacity in the top byte.
    const TRaster& Buffer(int index) const;
    // Drawing-surface pixels.
    const TRaster& Composite() const { return composite_; }

private:
    void Layout();
    void UseLevelOf(TPWRoom& room);
    const TPngImage* GradientOf(TPWRoom& room);
    void ReadTilesetsOf(TPWRoom& room);

    TPWObjectCollection& objects_;
    TRoomAssetReader assets_;
    TPWLevel* level_ = nullptr;
    TPWRoom* room_ = nullptr;
    TRoomLayout layout_{false};
    TRaster background_{0, 0};
    std::vector<TRaster> layers_;  // 0..7 and passability
    TRaster composite_{0, 0};
    std::array<bool, PictureLayerCount> layerVisible_{true, true, true, true, true, true, true, true, false};
    bool backgroundVisible_ = true;
    bool drawsHiddenLayers_ = true;
    bool readsAssets_ = true;
    // Object layers the last rebuild drew no object on: composing skips them.
    std::bitset<PictureLayerCount> blankLayers_;
    TColorRef fillColor_ = RgbColor(127, 127, 127);
    bool rebuildPending_ = false;
    bool composePending_ = false;
};

}  // namespace rw
