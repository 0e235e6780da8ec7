#pragma once

namespace rw {

class TPWLog;
class TSettings;
class TfrmMain;

// Asked to end (SIGTERM, SIGHUP, SIGINT), as at a logout, the program keeps unsaved work as a
// recovery copy, stops an export under way, writes its settings and ends with status 0, from
// whichever event loop serves the request, the main one or that of a dialog. Nothing unwinds into
// the code that waits for the dialog, so no caller takes the interruption for an answer. A request
// that comes while no event loop runs is served by the next one. Install once, after the main
// window exists.
void EndOnTermination(TfrmMain& window, TSettings& settings, TPWLog& log);

// True once a termination request is being served: from then on nothing may wait for the user.
bool Terminating();

}  // namespace rw
