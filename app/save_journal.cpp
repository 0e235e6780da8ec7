#include "app/save_journal.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/error.h"

namespace rw {

namespace {

constexpr const char* JournalName = ".roomwright-save";

// One file of a save: its target, the new file's temporary name and the name the old file
// goes to while the save is under way. Names are relative to the folder.
struct TJournalEntry {
    bool TargetExisted = false;
    std::string Target;
    std::string Temp;
    std::string Backup;
};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error)
{
    throw TError("Cannot " + what + " file " + Quoted(path) + ". " + std::strerror(error));
}

// A failure names `target`, the file the user knows, whichever of its names moves.
void Rename(const std::string& from, const std::string& to, const std::string& target)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("replace", target, errno);
}

// Removing a name that is already gone is no failure.
void Remove(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path, errno);
}

// Names cannot hold a zero byte, so zero bytes end each field.
std::string Encode(const std::vector<TJournalEntry>& entries)
{
    std::string bytes;
    for (const TJournalEntry& entry : entries)
        for (const std::string& field : {std::string(entry.TargetExisted ? "old" : "new"), entry.Target, entry.Temp, entry.Backup}) {
            bytes += field;
            bytes += '\0';
        }
    return bytes;
}

std::vector<TJournalEntry> Decode(const std::string& bytes, const std::string& path)
{
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            break;
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    std::vector<TJournalEntry> entries;
    for (std::size_t at = 0; at + 4 <= fields.size(); at += 4)
        entries.push_back({fields[at] == "old", fields[at + 1], fields[at + 2], fields[at + 3]});
    // A folder from an archive may hold a journal of anyone's making: only names a save of
    // this folder could have written are touched.
    bool valid = fields.size() % 4 == 0 && !entries.empty();
    for (const TJournalEntry& entry : entries) {
        const std::string& target = entry.Target;
        valid = valid && !target.empty() && target.find('/') == std::string::npos && entry.Temp.find('/') == std::string::npos &&
                entry.Temp.size() == target.size() + 8 && entry.Temp.starts_with("." + target + ".") &&
                entry.Backup == "." + target + ".old";
    }
    if (!valid)
        throw TError("Cannot read file " + Quoted(path) + ". It is not the journal of an interrupted save");
    return entries;
}

// Every old file back under its own name, every new one gone, then the journal.
void RollBack(const std::string& folder, const std::vector<TJournalEntry>& entries)
{
    for (const TJournalEntry& entry : entries) {
        const std::string target = folder + entry.Target;
        const std::string backup = folder + entry.Backup;
        if (::access(backup.c_str(), F_OK) == 0)
            Rename(backup, target, target);
        else if (!entry.TargetExisted)
            Remove(target);
        Remove(folder + entry.Temp);
    }
    SyncFolder(folder);
    Remove(folder + JournalName);
    SyncFolder(folder);
}

}  // namespace

void CommitTogether(std::span<TPendingFile* const> files)
{
    if (files.empty())
        return;
    const std::string folder = FolderOf(files.front()->TargetPath());
    RecoverInterruptedSave(folder);
    std::vector<TJournalEntry> entries;
    for (TPendingFile* file : files) {
        file->Close();
        const std::string name = file->TargetPath().substr(folder.size());
        TJournalEntry entry{::access(file->TargetPath().c_str(), F_OK) == 0, name,
                            file->TempPath().substr(folder.size()), "." + name + ".old"};
        // A backup left by an earlier save must not pass for this save's.
        Remove(folder + entry.Backup);
        entries.push_back(std::move(entry));
    }
    {
        TPendingFile journal(folder + JournalName);
        journal.Write(Encode(entries));
        journal.Commit();
    }
    try {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const TJournalEntry& entry = entries[index];
            const std::string target = folder + entry.Target;
            if (entry.TargetExisted)
                Rename(target, folder + entry.Backup, target);
            Rename(folder + entry.Temp, target, target);
            files[index]->Release();
        }
        SyncFolder(folder);
        // The save is complete the moment the journal is gone.
        Remove(folder + JournalName);
    } catch (const TError&) {
        try {
            RollBack(folder, entries);
        } catch (const TError&) {
            // The journal stays, and the next load puts the old files back.
        }
        throw;
    }
    // Should the removal of the journal not be on disk, a power cut could bring it back: the
    // old files stay beside it until a sync succeeds, and the next save removes them.
    SyncFolder(folder);
    for (const TJournalEntry& entry : entries)
        ::unlink((folder + entry.Backup).c_str());
}

void RecoverInterruptedSave(const std::string& folder)
{
    const std::string path = folder + JournalName;
    if (::access(path.c_str(), F_OK) != 0)
        return;
    RollBack(folder, Decode(ReadFileBytes(path, 1 << 16), path));
}

}  // namespace rw
