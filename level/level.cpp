/*
 * Loads a level from its map file and two ini files, and saves it back. A load records the path,
 * and unless PictureOnly is set it first puts back an interrupted save. It then reads tiles, event
 * parameters, graphics when asked, and the default savegame in six reported progress steps,
 * announcing each stage once what the stage names is done. After that it updates every room and
 * rebuilds the shift list. A save writes all three files as pending files and commits them
 * together, and on any failure it restores the previous file name and folder.
 */
#include "level/level.h"

#include "app/error.h"
#include "app/log.h"
#include "app/save_journal.h"
#include "level/map_position.h"

namespace rw {

namespace {

// The total passed to OnProgress. Load reports steps 0 to 5, so step 5 is the last of six.
constexpr int LoadStepCount = 6;


// Unindents the log and writes the closing line on every way out of a load or save.
class TLoggedOperation {
public:
    TLoggedOperation(TPWLog* log, std::string closingLine) : log_(log), closingLine_(std::move(closingLine))
    {
        if (log_)
            log_->Indent();
    }
    // With a null log, both the constructor and the destructor do nothing.
    ~TLoggedOperation()
    {
        if (log_) {
            log_->Unindent();
            log_->Add(LogInfo, closingLine_);
        }
    }
    // A copy would run the destructor twice, so one Indent would get two Unindents and two closing
    // lines.
    TLoggedOperation(const TLoggedOperation&) = delete;
    TLoggedOperation& operator=(const TLoggedOperation&) = delete;

private:
    TPWLog* log_;
    std::string closingLine_;
};

}  // namespace

// All 256 holders exist from here on, so LoadTilesets and LoadTileset can dereference Tilesets[n]
// for any byte value without checking.
TPWLevel::TPWLevel(TPWLog* log, std::string gameFolder) : Log(log), gameFolder_(std::move(gameFolder))
{
    LogLine(LogInfo, "TPWLevel.Create(): creating tileset holders");
    for (int number = 0; number < TilesetCount; ++number)
        Tilesets[number] = std::make_unique<TPWTileset>(static_cast<std::uint8_t>(number), log);
}

TPWLevel::~TPWLevel() { OnDestroy.Fire(*this); }

// This resets filesFolder_ to the level's own folder and drops any recovery-copy folder.
// LoadRecoveryCopy therefore sets its folder after this call.
void TPWLevel::SetFileName(const std::string& path)
{
    fileName_ = path;
    folder_ = FolderOf(path);
    filesFolder_ = folder_;
}

std::string TPWLevel::LevelFilePath(const std::string& name) const { return ResolveInFolder(filesFolder_, name); }

// Only TError is logged before being rethrown unchanged; other exceptions pass through without a
// log line.
TStringList TPWLevel::ReadLevelTextFile(const std::string& path) const
{
    try {
        return ReadTextLines(path);
    } catch (const TError& error) {
        LogLine(LogError, std::string("!!! Exception received: \"") + error.what() + "\" !!!");
        throw;
    }
}

TPendingFile TPWLevel::WriteLevelTextFile(const std::string& path, std::string_view text) const
{
    try {
        return WriteText(path, text);
    } catch (const TError& error) {
        LogLine(LogError, std::string("!!! Exception received: \"") + error.what() + "\" !!!");
        throw;
    }
}

void TPWLevel::Progress(int step, const std::string& text)
{
    if (OnProgress)
        OnProgress(*this, step, LoadStepCount, text);
}

void TPWLevel::Reached(TLoadStage stage)
{
    if (OnLoadStage)
        OnLoadStage(*this, stage);
}

void TPWLevel::LogLine(int level, const std::string& text) const
{
    if (Log)
        Log->Add(level, text);
}

void TPWLevel::LoadFromFile(const std::string& path, TGraphicsLoading graphics)
{
    SetFileName(path);
    Load(graphics);
}

void TPWLevel::LoadRecoveryCopy(const std::string& path, const std::string& copyFolder)
{
    SetFileName(path);
    // While this load runs, LevelFilePath resolves names in the copy's folder. The folder is reset
    // to folder_ on both the failure path and the success path.
    filesFolder_ = WithTrailingSlash(copyFolder);
    LogLine(LogInfo, "TPWLevel.LoadRecoveryCopy(\"" + filesFolder_ + "\"):");
    try {
        Load(TGraphicsLoading::Load);
    } catch (...) {
        filesFolder_ = folder_;
        throw;
    }
    filesFolder_ = folder_;
    // Marking the level modified makes the next save write the copy's content to the level's own
    // path.
    Modified = true;
}

void TPWLevel::Load(TGraphicsLoading graphics)
{
    // Callers must have called SetFileName first; fileName_ is the only source of the path.
    const std::string& path = fileName_;
    LogLine(LogInfo, "TPWLevel.LoadFromFile(\"" + path + "\"):");
    TLoggedOperation operation(Log, "TPWLevel.LoadFromFile() complete.");
    // A picture-only load skips recovery so that it writes nothing. A recovery error is logged and
    // stops the load before any file is read.
    try {
        if (!PictureOnly)
            RecoverInterruptedSave(filesFolder_);
    } catch (const TError& error) {
        LogLine(LogError, error.what());
        throw;
    }
    Progress(0, "Loading tiles");
    LoadTiles();
    // Reported right after the map is read and before the event parameters, so a reader on another
    // thread may use the room list from this point.
    Reached(TLoadStage::RoomsRead);
    Progress(1, "Loading event params");
    LoadEventParams();
    Progress(2, "Loading tilesets");
    // With TGraphicsLoading::Skip, steps 2 and 3 are still reported but read nothing, so the total
    // stays six.
    if (graphics == TGraphicsLoading::Load)
        LoadTilesets();
    Progress(3, "Loading backgrounds");
    if (graphics == TGraphicsLoading::Load)
        LoadBackgrounds();
    Progress(4, "Loading default savegame");
    LoadDefaultSavegame();
    Progress(5, "Organizing data");
    LogLine(LogInfo, "TPWLevel.LoadFromFile(): updating rooms from data...");
    for (const auto& room : rooms_)
        room->UpdateFromData();
    // Reported before Shifts.Rebuild, which is the only part still being built.
    Reached(TLoadStage::NeighborsResolved);
    Shifts.Rebuild(*this);
}

void TPWLevel::SaveToFile(const std::string& path)
{
    // A failed save leaves the level where it was: a later Save must not aim at the failed path.
    const std::string fileName = fileName_;
    // filesFolder_ must be saved as well, because SetFileName overwrites it.
    const std::string filesFolder = filesFolder_;
    // Set before writing, so the Save methods resolve their files beside the new path.
    SetFileName(path);
    LogLine(LogInfo, "TPWLevel.SaveToFile(\"" + path + "\"):");
    try {
        // Declared inside the try block, so the closing log line is written before the old name
        // and folder are restored.
        TLoggedOperation operation(Log, "TPWLevel.SaveToFile() complete.");
        // No old file is replaced until CommitTogether; until then each file exists only as
        // pending output.
        TPendingFile map = SaveTiles();
        TPendingFile world = SaveEventParams();
        TPendingFile savegame = SaveDefaultSavegame();
        try {
            TPendingFile* const files[] = {&map, &world, &savegame};
            CommitTogether(files);
        } catch (const std::exception& error) {
            LogLine(LogError, error.what());
            throw;
        }
    } catch (...) {
        SetFileName(fileName);
        filesFolder_ = filesFolder;
        throw;
    }
    // Cleared only once all three files are committed.
    Modified = false;
}

TPWRoom* TPWLevel::RoomAt(std::int32_t x, std::int32_t y) const
{
    return roomIndex_.Find(x, y);
}

TPWRoom& TPWLevel::AddRoom(std::int32_t x, std::int32_t y, const TRoomData& data)
{
    rooms_.push_back(std::make_unique<TPWRoom>(*this, x, y, data));
    TPWRoom& room = *rooms_.back();
    room.inLevel_ = true;
    // positions_ grows in step with rooms_, so index i in one matches index i in the other.
    positions_.push_back({x, y});
    // Add fails when a room already holds the position. The index then keeps the earlier room and
    // the sharer count rises. For example, a second room at (3,4) leaves RoomAt(3,4) on the first
    // and sets the count there to 1.
    if (!roomIndex_.Add(x, y, &room))
        CountSharer({x, y}, 1);
    return room;
}

void TPWLevel::MarkChanged()
{
    Modified = true;
    OnChanged.Fire(*this);
}

}  // namespace rw
