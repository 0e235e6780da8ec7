#pragma once

#include <cstdint>

namespace rw::demo {

// Where each kind of tile sits in every demo tileset: the same place in all of them, so a room
// can change its tilesets and keep its meaning. The value is row × 16 + column, the tile byte
// of tileset A. Rows 0 and 1 are for the collision layer (solid, half-solid, see-through),
// rows 2 and 3 for the background layers, rows 4 to 7 are colour blocks, ledges, signs and the
// tileset's name spelled on plates.
enum TTile : std::uint8_t {
    TileEmpty = 0,
    TileEarth = 1,
    TileGrassTop = 2,
    TileGrassLeft = 3,
    TileGrassRight = 4,
    TileEarthCeiling = 5,
    TileSlopeUp = 6,
    TileSlopeDown = 7,
    TileStone = 8,
    TileBricks = 9,
    TileCrate = 10,
    TileMetal = 11,
    TileRock = 12,
    TileSand = 13,
    TileHedge = 14,
    TileBarrel = 15,

    TilePlatformLeft = 16,
    TilePlatform = 17,
    TilePlatformRight = 18,
    TileStoneLedge = 19,
    TileBridge = 20,
    TileLadder = 21,
    TileLattice = 22,
    TileGrate = 23,
    TileFence = 24,
    TileSpikes = 25,
    TileChain = 26,
    TileWindow = 27,
    TileHalfBricks = 28,
    TilePillar = 29,
    TileRope = 30,
    TileSteps = 31,

    TileBackEarth = 32,
    TileBackBricks = 33,
    TileBackStone = 34,
    TileBush = 35,
    TileTrunk = 36,
    TileCrown = 37,
    TileFlowers = 38,
    TileTallGrass = 39,
    TileCloud = 40,
    TileHillTop = 41,
    TileHill = 42,
    TileMushroom = 43,
    TileVine = 44,
    TileTorch = 45,
    TileBanner = 46,
    TileStalactite = 47,

    TileWaterTop = 48,
    TileWater = 49,
    TileWaterfall = 50,
    TileGlass = 51,
    TileMist = 52,
    TileLavaTop = 53,
    TileLava = 54,
    TileBubbles = 55,
    TileAlphaRamp = 56,  // 56..63: the liquid colour at falling opacity

    TileBlocks = 64,   // 64..79: plain solid blocks in sixteen colours
    TileLedges = 80,   // 80..95: the same colours, top half only
    TileSigns = 96,    // 96..111: arrows and symbols
    TileLetters = 112  // 112..127: the tileset's name, a letter a plate
};

// The tile byte for a layer: bit 7 picks tileset B.
constexpr std::uint8_t TileByte(TTile tile, bool fromTilesetB)
{
    return static_cast<std::uint8_t>(tile | (fromTilesetB ? 0x80 : 0));
}

}  // namespace rw::demo
