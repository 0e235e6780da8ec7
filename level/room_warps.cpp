#include <algorithm>
#include <limits>

#include "level/level.h"

namespace rw {

namespace {

constexpr char EdgeLetters[EdgeCount + 1] = "lrud";
constexpr char UpperEdgeLetters[EdgeCount + 1] = "LRUD";
constexpr std::size_t WarpKeyLength = 9;  // "warpx(l)="

struct TWarpKey {
    TEdge Edge;
    bool IsX;
};

// The warp key a lower-cased line begins with, or none.
std::optional<TWarpKey> WarpKeyOf(std::string_view line)
{
    if (line.size() < WarpKeyLength || !StartsWith(line, "warp") || (line[4] != 'x' && line[4] != 'y') ||
        line[5] != '(' || line[7] != ')' || line[8] != '=')
        return std::nullopt;
    const std::string_view letters(EdgeLetters, EdgeCount);
    const std::size_t edge = letters.find(line[6]);
    if (edge == std::string_view::npos)
        return std::nullopt;
    return TWarpKey{static_cast<TEdge>(edge), line[4] == 'x'};
}

// A warp value that is not a whole integer still warps its edge. Its offset is then read from
// the digits at its start, past a sign that does not count, and is 0 when there are none; a
// number too long for 32 bits stops at the largest offset, which leads off the map.
std::int32_t ReadWarpValue(std::string_view text)
{
    if (const auto value = ParseInt32(text))
        return *value;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min(value * 10 + (c - '0'), Max);
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

void TPWRoom::ReadWarps()
{
    HasWarp.fill(false);
    WarpX.fill(0);
    WarpY.fill(0);
    if (!ContainsObject(0, WarpObject))
        return;
    for (const std::string& scriptLine : ScriptLines) {
        const std::string line = LowerCase(scriptLine);
        const auto key = WarpKeyOf(line);
        if (!key)
            continue;
        HasWarp[key->Edge] = true;
        (key->IsX ? WarpX : WarpY)[key->Edge] = ReadWarpValue(Trim(std::string_view(line).substr(WarpKeyLength)));
    }
}

bool TPWRoom::HasWarpKeyLine() const
{
    return std::ranges::any_of(ScriptLines, [](const std::string& line) { return WarpKeyOf(LowerCase(line)).has_value(); });
}

std::optional<TMapPosition> TPWRoom::EdgeTarget(TEdge edge) const
{
    return OffsetPosition(X(), Y(), std::int64_t{WarpX[edge]} + EdgeStepX[edge],
                          std::int64_t{WarpY[edge]} + EdgeStepY[edge]);
}

void TPWRoom::ComputeNeighbors()
{
    for (int edge = 0; edge < EdgeCount; ++edge) {
        const auto position = EdgeTarget(static_cast<TEdge>(edge));
        Neighbor[edge] = position ? Level.RoomAt(position->X, position->Y) : nullptr;
    }
    if (inLevel_)
        Level.RecordFarEdges(*this);
}

namespace {

std::string WarpLine(TEdge edge, bool isX, std::int32_t value)
{
    return std::string(isX ? "WarpX(" : "WarpY(") + UpperEdgeLetters[edge] + ")=" + std::to_string(value);
}

// Writes the offsets of warped edges into their lines and deletes the lines of the others;
// returns, per edge, which axes had a line.
std::array<std::pair<bool, bool>, EdgeCount> RewriteWarpLines(TStringList& lines, const std::array<bool, EdgeCount>& hasWarp,
                                                              const std::array<std::int32_t, EdgeCount>& warpX,
                                                              const std::array<std::int32_t, EdgeCount>& warpY)
{
    std::array<std::pair<bool, bool>, EdgeCount> found{};
    // Each line carries at most one key, so one pass does what a pass per edge would.
    const auto keyOf = [](const std::string& line) { return WarpKeyOf(LowerCase(line)); };
    for (std::string& line : lines) {
        const auto key = keyOf(line);
        if (key && hasWarp[key->Edge]) {
            line = WarpLine(key->Edge, key->IsX, (key->IsX ? warpX : warpY)[key->Edge]);
            (key->IsX ? found[key->Edge].first : found[key->Edge].second) = true;
        }
    }
    std::erase_if(lines, [&](const std::string& line) {
        const auto key = keyOf(line);
        return key && !hasWarp[key->Edge];
    });
    return found;
}

}  // namespace

void TPWRoom::RewriteWarps()
{
    RewriteWarpLines(ScriptLines, HasWarp, WarpX, WarpY);
    ComputeNeighbors();
}

TStringList TPWRoom::WarpLinesSetTo(const std::array<std::int32_t, EdgeCount>& warpX,
                                    const std::array<std::int32_t, EdgeCount>& warpY) const
{
    TStringList lines = ScriptLines;
    const auto found = RewriteWarpLines(lines, HasWarp, warpX, warpY);
    for (const TEdge edge : {EdgeLeft, EdgeRight, EdgeUp, EdgeDown}) {
        if (!HasWarp[edge])
            continue;
        if (!found[edge].first && warpX[edge] != 0)
            lines.push_back(WarpLine(edge, true, warpX[edge]));
        if (!found[edge].second && warpY[edge] != 0)
            lines.push_back(WarpLine(edge, false, warpY[edge]));
    }
    return lines;
}

}  // namespace rw
