// Stands in for the game Pallowen: appends how it was started and the test save it found to
// stand-in-runs.log in the save folder beside itself, so that test-play can be tried and tested
// without the real game. Built natively and, with MinGW-w64, as a Windows program for Wine.

#include <cstdio>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

namespace fs = std::filesystem;

fs::path OwnFolder()
{
#ifdef _WIN32
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(std::wstring(path, length)).parent_path();
#else
    return fs::read_symlink("/proc/self/exe").parent_path();
#endif
}

// The entry of the folder named `name` in any letter case, as the game's own system finds it.
fs::path FindIgnoringCase(const fs::path& folder, const std::string& name)
{
    const auto lower = [](std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    };
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (lower(entry.path().filename().string()) == lower(name))
            return entry.path();
    return folder / name;
}

// The file's bytes as they are; false when it cannot be read.
bool ReadWhole(const fs::path& path, std::string& contents)
{
    std::FILE* file = std::fopen(path.string().c_str(), "rb");
    if (!file)
        return false;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        contents.append(buffer, got);
    std::fclose(file);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    std::string record = "working folder: " + fs::current_path().string() + "; arguments:";
    for (int k = 1; k < argc; ++k)
        record += std::string(" ") + argv[k];
    // The game reads its test save from the game folder, which is its working folder.
    std::string save;
    if (ReadWhole(FindIgnoringCase(FindIgnoringCase(".", "Saves"), "TestLevel.temp"), save))
        record += "\ntest save, " + std::to_string(save.size()) + " bytes:\n" + save;
    else
        record += "\nno test save";
    record += '\n';

    const fs::path saves = FindIgnoringCase(OwnFolder(), "Saves");
    std::error_code ignored;
    fs::create_directories(saves, ignored);
    std::FILE* log = std::fopen((saves / "stand-in-runs.log").string().c_str(), "ab");
    if (!log)
        return 1;
    const bool written = std::fwrite(record.data(), 1, record.size(), log) == record.size();
    return std::fclose(log) == 0 && written ? 0 : 1;
}
