/*
 * Runs the command-line program through the shell with its output sent to two files. It returns
 * the exit status and the text of both files.
 */
#include "tests/support/cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/fixtures.h"

namespace rw::test {

TCliRun RunCli(const std::string& gameFolder, const std::string& arguments, const std::string& work)
{
    // The files are named by appending to `work` directly, so `work` must end with a separator, as
    // TTempFolder paths do.
    const std::string command = std::string("'") + ROOMWRIGHT_CLI + "' --game-folder '" + gameFolder + "' " + arguments +
                                " >'" + work + "stdout' 2>'" + work + "stderr'";
    const int status = std::system(command.c_str());
    // A run that did not exit normally, for example one killed by a signal, is reported as status
    // -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(work + "stdout"), ReadFile(work + "stderr")};
}

}  // namespace rw::test
