/*
 * Gives a path's last folder name: "a/b/c" gives "b", "b/c" gives "b/", "/c" gives "/", and "c"
 * gives an empty string.
 */
#include "windows/folder_name.h"

namespace rw {

std::string FolderName(const std::string& path)
{
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos)
        return {};
    if (last == 0)
        return path.substr(0, 1);
    const std::size_t before = path.rfind('/', last - 1);
    if (before == std::string::npos)
        return path.substr(0, last + 1);
    return path.substr(before + 1, last - before - 1);
}

}  // namespace rw
