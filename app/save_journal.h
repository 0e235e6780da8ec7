#pragma once

#include <span>
#include <string>

#include "app/files.h"

namespace rw {

// Replaces the targets of the pending files, all in one folder, as one: a failure, a crash or
// a power cut at any moment leaves the folder with either all old files or all new ones.
// Until the last new file is in place, a journal in the folder names the old files, kept
// under other names; a load that finds the journal puts them back (RecoverInterruptedSave).
// On failure the old files are back and the TError names the file and the cause; a failure
// after the new files are in place is reported as well, though the new files stay.
void CommitTogether(std::span<TPendingFile* const> files);

// Puts back the old files of a save that stopped midway, when `folder` holds its journal;
// a folder without one is left alone. Throws TError naming the file and the cause when the
// folder cannot be set right (a read-only medium, for instance).
void RecoverInterruptedSave(const std::string& folder);

}  // namespace rw
