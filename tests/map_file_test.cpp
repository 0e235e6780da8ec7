/*
 * Tests how a level reads and writes Map.bin, a gzip stream of room records opened by a text
 * header naming the room's x and y. LoadMap writes the bytes into the fixture's folder with an
 * empty World.ini and loads them with the fixture's log, and LoadError turns a thrown TError into
 * its text. GzipWithHeaderCheck builds a member whose header carries a check value, and
 * ReadWithGzread reads a file as zlib's gzip reader does, to confirm that written maps stay
 * readable by it.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>

#include "app/error.h"
#include "app/log.h"
#include "level/level.h"
#include "tests/support/fixtures.h"

namespace rw {
namespace {

using test::Gzip;
using test::MapRecord;
using test::PatternRoom;
using test::ReadFile;
using test::TTempFolder;
using test::WriteFile;

// One gzip member whose header carries its own check value, as gzip writes with --header-crc
// hardly ever; `damage` spoils that value.
std::string GzipWithHeaderCheck(const std::string& bytes, bool damage)
{
    z_stream stream{};
    // Window bits 15 plus 16 make deflate write a gzip wrapper rather than a zlib one.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    gz_header header{};
    // Asks deflate to store the header's CRC16.
    header.hcrc = 1;
    deflateSetHeader(&stream, &header);
    // A single deflate call with Z_FINISH needs the whole output to fit, so the buffer is sized
    // from deflateBound with 64 bytes to spare.
    std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    constexpr int HeaderCheckAt = 10;  // right after the fixed header: no extra field, name or comment
    if (damage)
        out[HeaderCheckAt] ^= 0x55;
    return out;
}

// What zlib's own gzip file reader reads from the file, the way the game reads a map.
std::string ReadWithGzread(const std::string& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << path;
    std::string bytes;
    char buffer[1 << 16];
    // Stops at the end of the stream or on an error, when gzread returns 0 or -1; a failed open
    // reads nothing instead of calling gzread on null.
    for (int got; file && (got = gzread(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    if (file)
        gzclose(file);
    return bytes;
}

class MapFileTest : public ::testing::Test {
protected:
    // Loads a level whose Map.bin holds exactly these bytes.
    std::unique_ptr<TPWLevel> LoadMap(const std::string& mapBytes)
    {
        WriteFile(folder / "Map.bin", mapBytes);
        // An empty World.ini so the load gets past it; only the map is under test.
        WriteFile(folder / "World.ini", "");
        auto level = std::make_unique<TPWLevel>(&log, test::TestGameFolder());
        level->LoadFromFile(folder / "Map.bin");
        return level;
    }

    std::string LoadError(const std::string& mapBytes)
    {
        try {
            LoadMap(mapBytes);
        } catch (const TError& error) {
            return error.what();
        }
        // Returned when loading succeeds, so an expected cause never matches by accident.
        return "no error";
    }

    TTempFolder folder;
    TPWLog log{1000};
};

TEST_F(MapFileTest, HeadersReadAsTheGameWritesAndReadsThem)
{
    const struct {
        std::string header;
        std::int32_t x, y;
    } cases[] = {
        {"x1000y1000", 1000, 1000},
        {"x-5y-12", -5, -12},
        {"x5y-0", 5, 0},
        {"x10 y20", 10, 20},
        {"x1-2y3", -2, 3},  // a minus restarts the number
        {"x2147483647y-2147483648", INT32_MAX, INT32_MIN},
        {"x4294967297y1", 1, 1},  // long numbers wrap as 32-bit arithmetic does
    };
    // For x1-2y3 the minus starts a new number, giving x -2; 4294967297 is 2^32 + 1, so it wraps
    // to 1.
    for (const auto& c : cases) {
        const auto level = LoadMap(Gzip(MapRecord(c.header, PatternRoom(1))));
        ASSERT_EQ(level->Rooms().size(), 1u) << c.header;
        EXPECT_EQ(level->Rooms()[0]->X(), c.x) << c.header;
        EXPECT_EQ(level->Rooms()[0]->Y(), c.y) << c.header;
        EXPECT_EQ(level->Rooms()[0]->Data, PatternRoom(1));
    }
}

TEST_F(MapFileTest, HeaderWithoutYKeepsThePreviousX)
{
    // The second header has no y: its number becomes y, 9, and x stays 7 from the first record.
    const auto level = LoadMap(Gzip(MapRecord("x7y1", PatternRoom(1)) + MapRecord("x9", PatternRoom(2))));
    ASSERT_EQ(level->Rooms().size(), 2u);
    EXPECT_EQ(level->Rooms()[1]->X(), 7);
    EXPECT_EQ(level->Rooms()[1]->Y(), 9);
}


TEST_F(MapFileTest, EmptyAndCleanlyEndingStreamsLoadWhatIsComplete)
{
    const std::string two = MapRecord("x1y1", PatternRoom(1)) + MapRecord("x2y1", PatternRoom(2));
    const struct {
        const char* what;
        std::string bytes;
        std::size_t rooms;
    } cases[] = {
        {"empty file", "", 0},
        {"gzip of nothing", Gzip(""), 0},
        {"short last body", Gzip(two.substr(0, two.size() - 1)), 1},
        {"short size field", Gzip(two.substr(0, two.size() - 3008)), 1},
        {"end inside a header", Gzip(two + "x3y"), 2},
        {"not compressed", two, 2},
        {"two gzip members", Gzip(two.substr(0, 100)) + Gzip(two.substr(100)), 2},
        {"empty members around", Gzip("") + Gzip(two) + Gzip(""), 2},
        {"an empty member first", Gzip("") + Gzip(two), 2},
        {"a header with its check value", GzipWithHeaderCheck(two, false), 2},
        {"a single byte", "\x1f", 0},
    };
    // Each case loads the complete records and ends without error: a cut last record, a cut
    // header, a lone byte, raw uncompressed records, and any number of gzip members, empty ones
    // included.
    for (const auto& c : cases)
        EXPECT_EQ(LoadMap(c.bytes)->Rooms().size(), c.rooms) << c.what;
}

TEST_F(MapFileTest, BrokenMapsFailWithOneLoggedMessageNamingTheFileOnceAndTheCause)
{
    const std::string first = MapRecord("x1y1", PatternRoom(1));
    const std::string map = Gzip(first + MapRecord("x2y1", PatternRoom(2)));
    std::string badCheck = map;
    // The gzip trailer is a 4-byte CRC and then a 4-byte length, so size - 6 is the CRC's third
    // byte.
    badCheck[badCheck.size() - 6] ^= 0x55;  // inside the CRC
    std::string badData = map;
    // A flipped byte in the body of the member; its case leaves the cause to zlib.
    badData[20] ^= 0x55;
    std::string badLength = map;
    // The length is stored little-endian in the last 4 bytes, so size - 2 is its third byte and
    // flipping bit 0 adds 65536.
    badLength[badLength.size() - 2] ^= 0x01;  // the trailer's size, a larger one
    const struct {
        const char* what;
        std::string bytes;
        std::string cause;  // empty: zlib's own words, whatever they are
    } cases[] = {
        {"cut off", map.substr(0, map.size() / 2), "unexpected end of file"},
        {"cut off in the trailer", map.substr(0, map.size() - 4), "unexpected end of file"},
        {"bad check value", badCheck, "incorrect data check"},
        {"bad data", badData, ""},
        {"bad length", badLength, "incorrect length check"},
        {"bad header check value", GzipWithHeaderCheck(first, true), "header crc mismatch"},
        {"an empty member, then a damaged one", Gzip("") + badData, ""},
        {"second member damaged", Gzip(first) + badData, ""},
        {"second member cut off", Gzip(first) + map.substr(0, map.size() / 2), "unexpected end of file"},
        {"garbage after a member", Gzip(first) + "garbage", ""},
        {"stray x", Gzip(MapRecord("x12y5x", PatternRoom(1))), "Invalid header, x coord at an unexpected place (\"5\")"},
        {"header without its end", Gzip("x1y" + std::string(1 << 20, '1')), "a room header is longer than 256 bytes"},
    };
    const std::string path = folder / "Map.bin";
    const std::string prefix = "Cannot read level tile file \"" + path + "\": ";
    for (const auto& c : cases) {
        // Clears lines from earlier cases so the count below sees this case's lines alone.
        log.ClearPending();
        const std::string error = LoadError(c.bytes);
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << c.what << ": " << error;
        // The first and last match of the path coincide, so it appears exactly once.
        EXPECT_EQ(error.find(path), error.rfind(path)) << c.what << ": " << error;
        if (c.cause.empty())
            EXPECT_GT(error.size(), prefix.size()) << c.what << ": the cause is named";
        else
            EXPECT_EQ(error.substr(std::min(error.size(), prefix.size())), c.cause) << c.what;
        // Exactly one pending line, at level 100 and two tabs deep, carries the whole message.
        EXPECT_EQ(std::count(log.Pending().begin(), log.Pending().end(), "100\t\t" + error), 1) << c.what;
    }
}

TEST_F(MapFileTest, MapPastTheRoomLimitIsRefused)
{
    std::string records;
    for (int i = 0; i < 4; ++i)
        records += MapRecord("x" + std::to_string(i) + "y0", PatternRoom(i));
    WriteFile(folder / "Map.bin", Gzip(records));
    WriteFile(folder / "World.ini", "");
    TPWLevel level(nullptr, test::TestGameFolder());
    // With a limit of 3 the fourth record raises the error, yet the three rooms already read stay
    // in the level.
    level.RoomLimit = 3;
    try {
        level.LoadFromFile(folder / "Map.bin");
        FAIL() << "no error";
    } catch (const TError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot read level tile file \"" + folder / "Map.bin" + "\": the map holds more than 3 rooms");
    }
    EXPECT_EQ(level.Rooms().size(), 3u) << "reading stops at the limit";
    TPWLevel enough(nullptr, test::TestGameFolder());
    // A limit equal to the room count loads all 4 without error.
    enough.RoomLimit = 4;
    enough.LoadFromFile(folder / "Map.bin");
    EXPECT_EQ(enough.Rooms().size(), 4u);
}

TEST_F(MapFileTest, MissingMapIsLoggedAndRaised)
{
    WriteFile(folder / "World.ini", "");
    // Built with the log alone, unlike the other loads here that also pass the game folder.
    TPWLevel level(&log);
    const std::string message = "Cannot open level tile file \"" + folder / "Map.bin" + "\"! No such file or directory";
    try {
        level.LoadFromFile(folder / "Map.bin");
        FAIL() << "no error";
    } catch (const TError& error) {
        EXPECT_EQ(std::string(error.what()), message);
    }
    EXPECT_NE(std::find(log.Pending().begin(), log.Pending().end(), "100\t\t" + message), log.Pending().end());
    // Even on failure the load logs its closing line and undoes its indentation.
    EXPECT_EQ(log.Pending().back(), "1000\tTPWLevel.LoadFromFile() complete.");
    EXPECT_EQ(log.IndentLevel(), 0);
}

TEST_F(MapFileTest, SavedMapReadsBackRoomForRoomAndRecordForRecord)
{
    std::string records;
    // A repeated position and the 32-bit extremes: rooms keep file order and duplicates are not
    // merged.
    const std::pair<int, int> positions[] = {{1000, 1000}, {-3, 12}, {1000, 1000}, {INT32_MIN, INT32_MAX}};
    for (int i = 0; i < 4; ++i)
        records += MapRecord("x" + std::to_string(positions[i].first) + "y" + std::to_string(positions[i].second),
                             PatternRoom(i));
    const auto level = LoadMap(Gzip(records));
    test::TTempFolder out;
    level->SaveToFile(out / "Map.bin");
    const std::string saved = ReadFile(out / "Map.bin");
    // The saved file starts with the gzip signature, so saving compresses.
    EXPECT_EQ(saved.substr(0, 2), "\x1f\x8b");

    WriteFile(folder / "Map.bin", saved);
    TPWLevel reread(nullptr, test::TestGameFolder());
    reread.LoadFromFile(folder / "Map.bin");
    ASSERT_EQ(reread.Rooms().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(reread.Rooms()[i]->X(), positions[i].first);
        EXPECT_EQ(reread.Rooms()[i]->Y(), positions[i].second);
        EXPECT_EQ(reread.Rooms()[i]->Data, PatternRoom(static_cast<int>(i)));
    }
    reread.SaveToFile(out / "Map.bin");
    // Saving the reread level gives the same bytes, so saving is deterministic across a round
    // trip.
    EXPECT_EQ(ReadFile(out / "Map.bin"), saved);
}

// Large enough to be read in several pieces, with records across their borders.
TEST_F(MapFileTest, LargeMapsGoBothWaysAndZlibReadsWhatIsWritten)
{
    constexpr int Rooms = 1500;  // 4.5 MB of records
    std::string records;
    for (int i = 0; i < Rooms; ++i)
        records += MapRecord("x" + std::to_string(i % 40 - 20) + "y" + std::to_string(i / 40), PatternRoom(i));
    const auto level = LoadMap(Gzip(records));
    ASSERT_EQ(level->Rooms().size(), static_cast<std::size_t>(Rooms));
    for (int i = 0; i < Rooms; ++i) {
        const TPWRoom& room = *level->Rooms()[static_cast<std::size_t>(i)];
        ASSERT_EQ(room.X(), i % 40 - 20) << i;
        ASSERT_EQ(room.Y(), i / 40) << i;
        ASSERT_EQ(room.Data, PatternRoom(i)) << i;
    }
    test::TTempFolder out;
    level->SaveToFile(out / "Map.bin");
    // zlib's own reader must return exactly the records from the level's saved file.
    EXPECT_EQ(ReadWithGzread(out / "Map.bin"), records);
    EXPECT_EQ(ReadWithGzread(folder / "Map.bin"), records) << "the reference itself";
}

}  // namespace
}  // namespace rw
