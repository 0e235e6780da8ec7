#pragma once

#include <string>

namespace rw::test {

// What a run of roomwright-cli gave back.
struct TCliRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Runs roomwright-cli with the game folder and the arguments (quoted by the caller as a shell
// would need), catching its output in files of `work`.
TCliRun RunCli(const std::string& gameFolder, const std::string& arguments, const std::string& work);

}  // namespace rw::test
