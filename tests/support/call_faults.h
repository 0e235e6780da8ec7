#pragma once

#include <string>
#include <vector>

namespace rw::test {

// The file system calls a save makes, as this test program sees them: it defines these
// functions itself, so calls from the core and from zlib alike pass through it.
enum class TFileCall { Open, MakeTemp, Write, Fsync, Close, Rename, Unlink };

const char* CallName(TFileCall call);

struct TCallRecord {
    TFileCall Call;
    std::string File;  // the path, or what the descriptor refers to
};

// While armed, records every call on a file under `folder` and makes the one numbered
// `failAt` (counting from 0) fail with `error`; with `persistent`, every later call of the
// same kind fails too. Nothing else changes: a call that is not made to fail is carried out.
void ArmCallFaults(const std::string& folder, int failAt, int error, bool persistent = false);
// Stops recording and failing; returns the calls seen since arming.
std::vector<TCallRecord> DisarmCallFaults();

}  // namespace rw::test
