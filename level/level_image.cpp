/*
 * Writes a TLevelImage's three files in the same way a save does. The map records are
 * gzip-compressed into a pending map file, World.ini and DefaultSavegame.ini become pending text
 * files, and all three are committed together.
 */
#include "level/level_image.h"

#include "app/error.h"
#include "app/files.h"
#include "app/save_journal.h"
#include "level/gzip_member.h"

namespace rw {

void WriteLevelImage(const TLevelImage& image, const std::string& folder)
{
    const std::string mapPath = ResolveInFolder(folder, image.MapName);
    TPendingFile map(mapPath);
    try {
        const THugeBuffer compressed = GzipMember(image.MapRecords);
        map.Write({reinterpret_cast<const char*>(compressed.Data()), compressed.Size()});
    } catch (const std::bad_alloc&) {
        throw TError("Cannot write level tile file \"" + mapPath + "\": out of memory");
    }
    map.Close();
    TPendingFile world = WriteText(ResolveInFolder(folder, "World.ini"), image.World);
    TPendingFile savegame = WriteText(ResolveInFolder(folder, "DefaultSavegame.ini"), image.Savegame);
    TPendingFile* const files[] = {&map, &world, &savegame};
    CommitTogether(files);
}

}  // namespace rw
