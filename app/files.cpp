/*
 * Provides path helpers, whole-file reads with size and line limits, and TPendingFile for
 * replacing a file in one step. The TPendingFile constructor creates a hidden temporary beside the
 * target, giving it the target's permission bits or the umask default. Write loops over partial
 * writes, Close flushes to disk and closes, and Commit renames over the target and then syncs the
 * folder. The destructor deletes the temporary unless it was committed or released. WriteText and
 * WriteTextLines return a closed but uncommitted file, so the caller must still call Commit.
 * Failures throw TError naming the path and the cause.
 */
#include "app/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/error.h"

namespace rw {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// Tries the exact name first, then scans the folder for a SameText match. When the name is found
// in neither way, or the folder cannot be read, the name comes back as given. Example: with
// "Level.DAT" and "LEVEL.dat" on disk, "level.dat" gives "LEVEL.dat", because 'E' sorts before
// 'e'.
std::string FindEntry(const std::string& folder, const std::string& name)
{
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code error;
    if (fs::exists(dir / name, error))
        return name;
    std::string found;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const std::string candidate = it->path().filename().string();
        // Directory order is arbitrary; the smallest spelling keeps the choice stable.
        if (SameText(candidate, name) && (found.empty() || candidate < found))
            found = candidate;
    }
    return found.empty() ? name : found;
}

// The umask can only be read by setting it, so it is set to 0 and restored at once; a mask of 022
// gives 0644.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

// Names are appended directly, so `folder` should be empty or end in '/'. Resolves one component
// at a time, so each name is searched in the folder already resolved. Empty components keep their
// slash: "maps//x" gives FindEntry("maps") + "//" + FindEntry("x"). The <= lets the last component
// after the final slash be handled.
std::string ResolveInFolder(const std::string& folder, std::string_view relative)
{
    std::string resolved = folder;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        if (slash == std::string_view::npos)
            slash = relative.size();
        const std::string name(relative.substr(start, slash - start));
        if (!name.empty())
            resolved += FindEntry(resolved, name);
        if (slash < relative.size())
            resolved += '/';
        start = slash + 1;
    }
    return resolved;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// "a//" becomes "a/", while "/" and "" stay as they are.
std::string WithTrailingSlash(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string ExecutableFolder()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0)
        return {};
    // readlink returns the number of bytes placed and adds no terminator, so the string is cut to
    // that length.
    path.resize(static_cast<std::size_t>(length));
    return FolderOf(path);
}

bool FileExists(const std::string& path)
{
    struct stat info {};
    // Only regular files count; a directory or a failed stat gives false.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void SyncFolder(const std::string& folder)
{
    const std::string path = folder.empty() ? std::string(".") : folder;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throw TError("Cannot sync folder " + Quoted(path) + ". " + std::strerror(errno));
    // Some file systems cannot sync a folder and say so with EINVAL; they have nothing to flush.
    int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw TError("Cannot sync folder " + Quoted(path) + ". " + std::strerror(error));
}

std::string ReadFileBytes(const std::string& path, std::size_t maxSize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw TError("Cannot open file " + Quoted(path) + ". " + std::strerror(errno));
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw TError("Cannot read file " + Quoted(path) + ". " + std::strerror(error));
        }
        if (got == 0)
            break;
        // The check comes before the append, so a file of exactly maxSize bytes is accepted and a
        // larger one is refused without growing `bytes` further.
        if (bytes.size() + static_cast<std::size_t>(got) > maxSize) {
            ::close(fd);
            throw TError("Cannot read file " + Quoted(path) + ". The file is larger than " +
                         std::to_string(maxSize) + " bytes");
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

TStringList ReadTextLines(const std::string& path, std::size_t maxLines)
{
    const std::string bytes = ReadFileBytes(path, MaxTextFileSize);
    // Lines are counted before the list is built, so a file of too many lines is refused without
    // allocating an entry for each line.
    if (CountLines(bytes) > maxLines)
        throw TError("Cannot read file " + Quoted(path) + ". The file has more than " + std::to_string(maxLines) +
                     " lines");
    return SplitLines(bytes);
}

TPendingFile::TPendingFile(std::string targetPath) : target_(std::move(targetPath))
{
    const std::string folder = FolderOf(target_);
    // "dir/name" becomes "dir/.name.XXXXXX": hidden, and in the same folder so the rename in
    // Commit stays within one file system. mkstemp rewrites the X's in temp_ in place.
    temp_ = folder + "." + target_.substr(folder.size()) + ".XXXXXX";
    fd_ = ::mkstemp(temp_.data());
    if (fd_ < 0)
        throw TError("Cannot create file " + Quoted(target_) + ". " + std::strerror(errno));
    struct stat old {};
    ::fchmod(fd_, ::stat(target_.c_str(), &old) == 0 ? (old.st_mode & 07777) : NewFileMode());
}

TPendingFile::TPendingFile(TPendingFile&& other) noexcept
    : target_(std::move(other.target_)), temp_(std::move(other.temp_)), fd_(other.fd_), closed_(other.closed_),
      committed_(other.committed_)
{
    // The moved-from object is left with no descriptor and marked committed, so its destructor
    // neither closes nor deletes anything.
    other.fd_ = -1;
    other.committed_ = true;
}

TPendingFile::~TPendingFile()
{
    if (fd_ >= 0 && !closed_)
        ::close(fd_);
    if (!committed_)
        ::unlink(temp_.c_str());
}

void TPendingFile::Fail(const std::string& what, int error) const
{
    throw TError("Cannot " + what + " file " + Quoted(target_) + ". " + std::strerror(error));
}

void TPendingFile::Write(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is reported as ENOSPC so the loop cannot spin forever.
        if (written <= 0)
            Fail("write", written < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void TPendingFile::Close()
{
    if (closed_)
        return;
    // closed_ is set before close is called, so a failed close is neither retried here nor
    // repeated by the destructor. When both calls fail, the close error is the one thrown.
    const bool synced = ::fsync(fd_) == 0;
    const int syncError = errno;
    closed_ = true;
    if (::close(fd_) != 0)
        Fail("write", errno);
    if (!synced)
        Fail("write", syncError);
}

void TPendingFile::Commit()
{
    if (!closed_)
        Close();
    // If the rename fails, committed_ stays false and the destructor deletes the temporary. It is
    // set before SyncFolder, because after the rename the temporary name no longer exists.
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        Fail("replace", errno);
    committed_ = true;
    SyncFolder(FolderOf(target_));
}

TPendingFile WriteTextLines(const std::string& path, const TStringList& lines)
{
    return WriteText(path, JoinLinesCrLf(lines));
}

// The file comes back closed but uncommitted; dropping it without Commit removes the temporary and
// leaves the target untouched.
TPendingFile WriteText(const std::string& path, std::string_view text)
{
    TPendingFile file(path);
    file.Write(text);
    file.Close();
    return file;
}

}  // namespace rw
