#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "app/text.h"

namespace rw {

// Text files larger than this, or of more lines, are refused: real ones are a few megabytes
// and some ten thousand lines at most. Every line kept costs some 32 bytes besides its text, so
// the line limit bounds what a file of empty lines takes.
inline constexpr std::size_t MaxTextFileSize = 64u << 20;
inline constexpr std::size_t MaxTextLines = 4'000'000;

// Finds `relative` ('/'-separated) inside `folder`, matching each name without regard to ASCII
// case; an exact name wins over other spellings. Names not on disk are kept as given, so the
// result is also the path a new file of that name should be written to.
std::string ResolveInFolder(const std::string& folder, std::string_view relative);

// The folder part of a path with its trailing '/', or empty when the path has none.
std::string FolderOf(const std::string& path);
// The folder path ending in exactly one '/'; empty stays empty.
std::string WithTrailingSlash(std::string folder);
// The folder of the running program, ending in '/', or empty when it cannot be found.
std::string ExecutableFolder();

bool FileExists(const std::string& path);

// Makes the folder's latest renames and removals survive a power cut; throws TError naming
// the folder and the cause.
void SyncFolder(const std::string& folder);

// Reads the whole file; throws TError "Cannot open file ..." naming the cause.
std::string ReadFileBytes(const std::string& path, std::size_t maxSize);
TStringList ReadTextLines(const std::string& path, std::size_t maxLines = MaxTextLines);

// A file written beside its target under a temporary name. It replaces the target only on
// Commit(), after every write, the flush to disk and the close succeeded, and the folder is
// synced after; otherwise it is removed, so a failed save leaves the old file as it was.
class TPendingFile {
public:
    explicit TPendingFile(std::string targetPath);
    TPendingFile(TPendingFile&& other) noexcept;
    TPendingFile& operator=(TPendingFile&&) = delete;
    ~TPendingFile();

    int Descriptor() const { return fd_; }
    const std::string& TargetPath() const { return target_; }
    const std::string& TempPath() const { return temp_; }
    void Write(std::string_view bytes);
    // Flushes to disk and closes, once; the descriptor must not be used after.
    void Close();
    void Commit();
    // For whoever moved the closed temporary file away: it is no longer removed.
    void Release() { committed_ = true; }

private:
    [[noreturn]] void Fail(const std::string& what, int error) const;

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool closed_ = false;
    bool committed_ = false;
};

// Writes lines with CR LF endings to a pending file for `path`.
TPendingFile WriteTextLines(const std::string& path, const TStringList& lines);
// Writes the text as it stands to a pending file for `path`.
TPendingFile WriteText(const std::string& path, std::string_view text);

}  // namespace rw
