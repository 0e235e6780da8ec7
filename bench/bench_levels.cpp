/*
 * Keeps one run's benchmark levels. The constructor makes a temporary folder. Each size's level is
 * generated and saved there on its first request, and a loaded copy is cached per size. Levels()
 * holds the single instance, so the folder is removed when statics are destroyed at exit.
 */
#include "bench/bench_levels.h"

#include <zlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/error.h"
#include "app/files.h"
#include "bench/zlib_stream.h"
#include "level/level.h"
#include "tools/large_level/large_world.h"

namespace rw::bench {

namespace {

std::string& GameFolderSetting()
{
    static std::string folder = DEMO_GAME_FOLDER;
    return folder;
}

std::string Gunzip(const std::string& compressed)
{
    z_stream stream{};
    // 16 + MAX_WBITS makes zlib read a gzip wrapper; the output arrives in 1 MiB chunks that are
    // appended to raw.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw TError("inflateInit2 failed");
    std::string raw;
    std::string buffer(1 << 20, '\0');
    const int result = RunZlibStream(stream, compressed, buffer, inflate, Z_NO_FLUSH,
                                     [&raw](const char* data, std::size_t size) { raw.append(data, size); });
    // The stream is ended before the result check, so it is released when inflation fails too.
    inflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw TError("the generated map does not inflate");
    return raw;
}

}  // namespace

const std::string& GameFolder() { return GameFolderSetting(); }

void SetGameFolder(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    GameFolderSetting() = std::move(folder);
}

TBenchLevels::TBenchLevels()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "roomwright-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the string's own buffer is passed.
    if (!::mkdtemp(pattern.data()))
        throw TError("Cannot create a temporary folder for the benchmark levels");
    root_ = pattern + "/";
}

TBenchLevels::~TBenchLevels()
{
    // The loaded levels are released before the files under root_ are removed; the error code
    // keeps a failed removal from throwing out of a destructor.
    loaded_.clear();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TBenchLevels::OutputFolder(const std::string& name) const
{
    const std::string folder = root_ + name + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

const TBenchLevel& TBenchLevels::Files(std::int32_t rooms)
{
    auto [entry, added] = files_.try_emplace(rooms);
    TBenchLevel& files = entry->second;
    // try_emplace keeps an entry once it is made, so each size is generated only once per run.
    if (added) {
        files.Folder = OutputFolder("level-" + std::to_string(rooms));
        files.MapFile = files.Folder + "Map.bin";
        TPWLevel level;
        large::BuildLargeWorld(level, rooms);
        level.SaveToFile(files.MapFile);
        files.MapBytes = ReadFileBytes(files.MapFile, std::size_t{1} << 31);
        files.RawMapBytes = Gunzip(files.MapBytes);
    }
    return files;
}

TPWLevel& TBenchLevels::Loaded(std::int32_t rooms)
{
    // operator[] inserts a null pointer on first use, which the check below fills.
    auto& level = loaded_[rooms];
    if (!level)
        level = LoadBenchLevel(rooms);
    return *level;
}

TBenchLevels& Levels()
{
    static TBenchLevels levels;
    return levels;
}

std::unique_ptr<TPWLevel> LoadBenchLevel(std::int32_t rooms)
{
    auto level = std::make_unique<TPWLevel>(nullptr, GameFolder());
    level->LoadFromFile(Levels().Files(rooms).MapFile);
    return level;
}

}  // namespace rw::bench
