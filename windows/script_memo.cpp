/*
 * Carries a room's script lines between a TStringList and a plain-text memo. ScriptText joins the
 * lines for display, MemoText and MemoLines read them back, and DropUnstorableCharacters strips
 * characters past 0xFF before they would be stored.
 */
#include "windows/script_memo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>

#include "views/named.h"
#include "views/qt_convert.h"

namespace rw {

QPlainTextEdit* MakeScriptMemo(QWidget* parent, const char* name)
{
    auto* memo = Named(new QPlainTextEdit(parent), name);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo's own undo is off, so its edits go only through the window's stack.
    memo->setUndoRedoEnabled(false);
    return memo;
}

QString ScriptText(const TStringList& lines)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown.push_back(ToQString(line));
    // The join adds no trailing newline, and an empty list gives empty text.
    return shown.join(u'\n');
}

QString MemoText(const QPlainTextEdit& memo)
{
    // Qt's paragraph and line separators both become '\n', so every break reads back as one.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

TStringList MemoLines(const QPlainTextEdit& memo)
{
    const QString text = MemoText(memo);
    TStringList lines;
    // An empty memo gives no lines rather than one empty line; "a\n" gives "a" and "".
    if (text.isEmpty())
        return lines;
    for (const QString& line : text.split(u'\n'))
        lines.push_back(ToBytes(line));
    return lines;
}

QString DropUnstorableCharacters(QPlainTextEdit& memo)
{
    const QString text = MemoText(memo);
    QString dropped;
    // Signals are blocked, so the removals below raise no change notifications from the memo.
    const QSignalBlocker editing(&memo);
    QTextCursor cursor(memo.document());
    // The text is walked from its end, so each removal leaves the positions still to visit
    // unchanged; prepend keeps the dropped characters in their order, so "a€b€" returns "€€".
    for (qsizetype i = text.size(); i-- > 0;)
        if (text[i].unicode() > 0xFF) {
            dropped.prepend(text[i]);
            cursor.setPosition(static_cast<int>(i));
            cursor.setPosition(static_cast<int>(i) + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    return dropped;
}

}  // namespace rw
