/*
 * Renders every object bank into one PNG per object plus an overview card per bank.
 * WriteObjectBanks gathers the four bank lists, then for each bank creates its folder, paints each
 * drawing into a fresh 24-pixel canvas through ObjectPicture, saves it keyed, and saves the
 * Overview card last, which repaints the bank's first six drawings into a 3 × 2 grid.
 */
#include <algorithm>
#include <filesystem>

#include "tools/demo/canvas.h"
#include "tools/demo/colors.h"
#include "tools/demo/object_bank.h"

namespace rw::demo {

namespace {

constexpr int ObjectSize = 24;
constexpr int OverviewSize = 90;
constexpr int OverviewColumns = 3;
constexpr int OverviewObjects = 6;

TCanvas ObjectPicture(const TObjectDrawing& drawing)
{
    TCanvas picture(ObjectSize, ObjectSize);
    drawing.Paint(picture);
    return picture;
}

// The bank's number and name over its first six objects, on an opaque card.
TCanvas Overview(const TBankDrawing& bank)
{
    TCanvas card(OverviewSize, OverviewSize);
    card.FillRect(0, 0, OverviewSize, OverviewSize, Paper);
    card.Frame(0, 0, OverviewSize, OverviewSize, Ink);
    card.CenteredText(OverviewSize / 2, 4, "BANK " + std::to_string(bank.Number), Ink, 2);
    card.CenteredText(OverviewSize / 2, 17, bank.Name, Shade(Ink, 1.8));
    // Banks with fewer than six objects leave the rest of the card empty; list order, not Index,
    // picks which objects appear.
    const int shown = std::min(static_cast<int>(bank.Objects.size()), OverviewObjects);
    for (int i = 0; i < shown; ++i) {
        // Three cells per row, 27 apart across and 30 apart down: i = 4 lands at x = 33, y = 57,
        // and the last cell's outline ends at 85, inside the 90-pixel card.
        const int x = 6 + i % OverviewColumns * (ObjectSize + 3);
        const int y = 27 + i / OverviewColumns * (ObjectSize + 6);
        // The cell's outline shows where in its cell an object sits.
        card.Frame(x - 1, y - 1, ObjectSize + 2, ObjectSize + 2, Shade(Paper, 0.85));
        card.Draw(ObjectPicture(bank.Objects[i]), x, y);
    }
    return card;
}

}  // namespace

void WriteObjectBanks(const std::string& folder)
{
    // The bank numbers across the four lists are all different, so no folder is written twice;
    // file names come from each drawing's Index, not its position.
    std::vector<TBankDrawing> banks{SpecialBank()};
    for (auto more : {SolidBanks(), NatureBanks(), ItemBanks()})
        banks.insert(banks.end(), more.begin(), more.end());
    for (const TBankDrawing& bank : banks) {
        const std::string bankFolder = folder + "Bank" + std::to_string(bank.Number) + "/";
        std::filesystem::create_directories(bankFolder);
        for (const TObjectDrawing& drawing : bank.Objects)
            ObjectPicture(drawing).SaveKeyed(bankFolder + "Object" + std::to_string(drawing.Index) + ".png");
        Overview(bank).SaveKeyed(bankFolder + "Bank.png");
    }
}

}  // namespace rw::demo
