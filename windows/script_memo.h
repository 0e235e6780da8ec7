#pragma once

#include <QString>

#include "app/text.h"

class QPlainTextEdit;
class QWidget;

namespace rw {

// A room's script lines in a memo, one byte a character, so that every byte of the file
// survives an edit. Undo is the window's: one stack holds every change of the level.
QPlainTextEdit* MakeScriptMemo(QWidget* parent, const char* name);

QString ScriptText(const TStringList& lines);
// The memo's text as it is, a no-break space included (Qt's plain text turns it into a space).
QString MemoText(const QPlainTextEdit& memo);
// Line breaks part the lines, a last empty line included, so that what the memo shows reads
// back as the same lines.
TStringList MemoLines(const QPlainTextEdit& memo);
// Takes out of the memo what a level file cannot hold (past ISO-8859-1) and returns it.
QString DropUnstorableCharacters(QPlainTextEdit& memo);

}  // namespace rw
