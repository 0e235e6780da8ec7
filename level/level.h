#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/files.h"
#include "app/flat_index.h"
#include "app/multi_event.h"
#include "app/text.h"
#include "level/far_edges.h"
#include "level/level_image.h"
#include "level/map_position.h"
#include "level/png_image.h"
#include "level/position_table.h"
#include "level/room.h"
#include "level/shift_list.h"
#include "level/tileset.h"

namespace rw {

class TPWLog;

// A map may expand to at most this many rooms; real levels hold a few thousand. A room takes
// some 3.2 kB in memory, so a map at the limit stays within about 800 MB.
inline constexpr std::size_t MaxRooms = 250'000;
inline constexpr int PowerCount = 12;
inline constexpr int TilesetCount = 256;
inline constexpr int GradientCount = 256;

// Whether loading reads the tilesets and gradients the rooms use. A level read without them
// draws none of them, but holds everything else and saves byte for byte as it was read.
enum class TGraphicsLoading { Load, Skip };

// How far a load has got. From each stage on, until the load returns, the load changes none of
// what the stage names, so another thread may read it meanwhile.
enum class TLoadStage {
    // The room list and each room's cells, objects and parameters. A load without graphics
    // leaves the tilesets alone from here on, so another thread may read them (LoadTilesets).
    RoomsRead,
    // Besides, everything each room has: its script lines, warps and neighbours. Only the
    // level's shift list is left to make.
    NeighborsResolved,
};

// A room taken out of a level, with the place it had in the room list.
struct TDetachedRoom {
    std::size_t Index = 0;
    std::unique_ptr<TPWRoom> Room;
};

// One level in memory: its rooms in file order, the sections of World.ini, the start position
// and starting powers, and the tilesets and gradients its rooms use. It is filled once by
// LoadFromFile and owns everything it holds. Shared graphics come from `gameFolder` (ending in '/').
class TPWLevel {
public:
    using TProgress = std::function<void(TPWLevel& level, int step, int total, const std::string& text)>;

    explicit TPWLevel(TPWLog* log = nullptr, std::string gameFolder = {});
    // Fires OnDestroy while the level and its rooms are still whole.
    ~TPWLevel();
    TPWLevel(const TPWLevel&) = delete;
    TPWLevel& operator=(const TPWLevel&) = delete;

    // Fills the level from the map file at `path` and the other files of its folder.
    void LoadFromFile(const std::string& path, TGraphicsLoading graphics = TGraphicsLoading::Load);
    // Reads the tilesets and gradients the rooms use, as loading does; for a level loaded
    // without them. Logs and throws TError when one cannot be read.
    void LoadGraphics();
    // Only the tilesets of LoadGraphics: all that passability needs.
    void LoadTilesets();
    // Writes the three files beside `path`. Either all of them replace the old ones or, on
    // failure, none does.
    void SaveToFile(const std::string& path);
    // Fills the level as LoadFromFile(path) would, but with the map, World.ini and
    // DefaultSavegame.ini of the copy in `copyFolder`; the level is then modified, so that a save
    // writes the copy's content to `path`.
    void LoadRecoveryCopy(const std::string& path, const std::string& copyFolder);
    // The three files' content as a save would write it now. Filling an image used before reuses
    // its memory, which on a large level costs more to get fresh than to fill.
    void FillImage(TLevelImage& image) const;
    // What FillImage reserves for the map's records, a little more than they take.
    std::size_t MapRecordsCapacity() const;
    TLevelImage Image() const
    {
        TLevelImage image;
        FillImage(image);
        return image;
    }

    // The earliest room in list order at that position, or none.
    TPWRoom* RoomAt(std::int32_t x, std::int32_t y) const;
    // Appends a room without checking for one at the same place or announcing a change.
    TPWRoom& AddRoom(std::int32_t x, std::int32_t y, const TRoomData& data);
    // Takes the rooms out of the list and hands them over in list order, each with the index it
    // had. RoomAt, the positions and the neighbours of the rooms left follow; the neighbours of
    // the detached rooms are stale until they are inserted again. Rooms not in the level are
    // ignored. Announces nothing.
    std::vector<TDetachedRoom> RemoveRooms(const std::vector<TPWRoom*>& rooms);
    // Puts rooms back at their indices, which must ascend as RemoveRooms gives them; everything
    // RemoveRooms keeps right is right again. Announces nothing.
    void InsertRooms(std::vector<TDetachedRoom> rooms);
    // Moves the rooms by the offset, keeping their list places, as RemoveRooms followed by
    // InsertRooms at the new positions. The caller makes sure every new position fits and that
    // no room that stays is there. Announces nothing.
    void MoveRooms(const std::vector<TPWRoom*>& rooms, std::int64_t dx, std::int64_t dy);
    // Resolves the neighbours again of every room with an edge that leads to one of the
    // positions: due after rooms there were added or removed.
    void ResolveNeighborsAround(const std::vector<TMapPosition>& positions);
    // The rooms of the list with an edge that leads to one of the positions, by their positions
    // and warp offsets as they stand, each once. Its cost follows the rooms beside the positions
    // and those warped to them; a pass over the room positions only where rooms beside them share
    // a position.
    std::vector<TPWRoom*> RoomsLeadingTo(const std::vector<TMapPosition>& positions) const;
    const std::vector<std::unique_ptr<TPWRoom>>& Rooms() const { return rooms_; }
    // The positions of Rooms(), index for index, kept apart from the rooms so that scans over
    // every position of a large level stay in the cache.
    const std::vector<TMapPosition>& RoomPositions() const { return positions_; }

    void MarkChanged();
    // Name and Author from WorldLines again, as loading derives them.
    void DeriveNameAndAuthor();

    // Read one tileset or gradient on demand; log and throw TError when the file cannot be read.
    void LoadTileset(std::uint8_t number);
    void LoadBackground(std::uint8_t number);

    const std::string& FileName() const { return fileName_; }
    const std::string& Folder() const { return folder_; }
    const std::string& GameFolder() const { return gameFolder_; }

    TPWShiftList Shifts;
    std::int32_t StartXMap = 0;
    std::int32_t StartYMap = 0;
    std::int32_t StartXPos = 0;
    std::int32_t StartYPos = 0;
    std::array<std::unique_ptr<TPWTileset>, TilesetCount> Tilesets;
    std::array<TPngImage, GradientCount> Gradients;
    std::array<bool, PowerCount> Powers{};
    TStringList WorldLines;
    TStringList CutsceneMusicLines;
    TStringList OtherLines;
    std::string Name;
    std::string Author;
    TPWLog* const Log;
    // A map expanding past this many rooms is refused as damaged or hostile.
    std::size_t RoomLimit = MaxRooms;
    // A level read only to be drawn, as desktops do unasked while the editor may be saving it:
    // its load writes nothing, leaving the put-back of an interrupted save to the next load that
    // edits, and does without a World.ini (a desktop may hand over the map file alone), its rooms
    // then having no script lines.
    bool PictureOnly = false;
    TProgress OnProgress;
    // Called by the loading thread as a load reaches each stage.
    std::function<void(TPWLevel& level, TLoadStage stage)> OnLoadStage;
    bool Modified = false;
    TMultiEvent<TPWLevel> OnChanged;
    // Lets views that show the level forget it before it goes.
    TMultiEvent<TPWLevel> OnDestroy;

private:
    friend class TPWRoom;

    void SetFileName(const std::string& path);
    void Progress(int step, const std::string& text);
    void Reached(TLoadStage stage);
    void LogLine(int level, const std::string& text) const;
    // The level's own file of that name, found without regard to case.
    std::string LevelFilePath(const std::string& name) const;
    // Reading and writing World.ini and DefaultSavegame.ini; a failure is logged, then raised.
    TStringList ReadLevelTextFile(const std::string& path) const;
    TPendingFile WriteLevelTextFile(const std::string& path, std::string_view text) const;

    void Load(TGraphicsLoading graphics);
    // World.ini's text into `text`, whose memory is used again: a large level's file holds a
    // hundred thousand lines, which a recovery copy takes on the editor's thread.
    void FillEventParamText(std::string& text) const;
    TStringList DefaultSavegameLines() const;
    void LoadTiles();
    TPendingFile SaveTiles();
    void LoadEventParams();
    TPendingFile SaveEventParams();
    void LoadDefaultSavegame();
    void LoadBackgrounds();
    TPendingFile SaveDefaultSavegame();
    // RoomAt of those positions gives the earliest room in list order again: a pass over the
    // position list, due only where rooms share a position.
    void ReindexPositions(const std::vector<TMapPosition>& positions);
    bool Shared(const TMapPosition& position) const;
    // One room more (1) or fewer (-1) at a position, for sharedPositions_.
    void CountSharer(const TMapPosition& position, int change);
    // Due whenever a room of the list has resolved its neighbours: its warp offsets or its
    // position may have changed.
    void RecordFarEdges(TPWRoom& room);

    std::string fileName_;
    std::string folder_;
    // Where the level's own three files are read from and written to: its folder, but for the
    // load of a recovery copy.
    std::string filesFolder_;
    const std::string gameFolder_;
    std::vector<std::unique_ptr<TPWRoom>> rooms_;
    std::vector<TMapPosition> positions_;
    // The first room at each position.
    TPositionTable<TPWRoom*> roomIndex_;
    // The positions that hold more than one room, with how many rooms beyond the first.
    TFlatIndex<std::uint32_t> sharedPositions_;
    TFarEdgeIndex farEdges_;
};

}  // namespace rw
