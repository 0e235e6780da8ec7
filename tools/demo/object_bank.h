#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw::demo {

class TCanvas;

// Draws one object into a clear 24 × 24 cell; what stays clear is keyed out by magenta.
using TObjectPainter = void (*)(TCanvas& cell);

struct TObjectDrawing {
    std::uint8_t Index;
    TObjectPainter Paint;
};

// The pictures of one object bank; the first few also make the bank's overview picture.
struct TBankDrawing {
    std::uint8_t Number;
    std::string Name;
    std::vector<TObjectDrawing> Objects;
};

// Bank 0: powerups, shift portals and the warp object.
TBankDrawing SpecialBank();
// Banks 1, 6, 12, 15 and 16, whose objects block or alter passage: each picture is opaque
// exactly where its object blocks.
std::vector<TBankDrawing> SolidBanks();
// Scenery: flowers, plants, critters, sky and sea.
std::vector<TBankDrawing> NatureBanks();
// Signs, lights, treasure and fences.
std::vector<TBankDrawing> ItemBanks();

// Writes folder + "BankN/ObjectM.png" and "BankN/Bank.png" for every bank above.
void WriteObjectBanks(const std::string& folder);

}  // namespace rw::demo
