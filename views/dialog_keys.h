#pragma once

class QDialog;

namespace rw {

// Keeps a dialog's keys to itself. A key pressed in the dialog that is still down when it
// closes (the Enter that accepted it, a button's letter, a modifier) neither repeats nor is
// released into another window, and a key that was already down when the dialog opened does
// not repeat into it. Call it once the windows behind exist: application-wide key filters
// installed after it see keys before it does.
void KeepKeysInDialog(QDialog& dialog);

}  // namespace rw
