/*
 * Builds key events by hand and delivers them the way a held key reaches a widget from the
 * platform. TextOf gives a key's text. Send stamps one event with a time and marks it spontaneous;
 * for a press it first lets a shortcut override take the event, and only then notifies the widget.
 * RepeatAndRelease chains Send calls on a rising clock.
 */
#include "tests/views/held_keys.h"

#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace rw::test {

namespace {

QString TextOf(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters come from their offset from Key_A: Key_C gives 'c', or 'C' with Shift.
        const QChar letter(u'a' + (key - Qt::Key_A));
        return modifiers & Qt::ShiftModifier ? QString(letter.toUpper()) : QString(letter);
    }
    if (key == Qt::Key_Return)
        return QStringLiteral("\r");
    if (key == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    return {};
}

// A key event at that instant, a press tried as a shortcut first, as QTest sends them.
void Send(QWidget& widget, QEvent::Type type, Qt::Key key, bool repeat, quint64 time)
{
    // The text ignores modifiers because these events carry none.
    const QString text = TextOf(key, {});
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    event.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&event);
    if (type == QEvent::KeyPress && qt_sendShortcutOverrideEvent(&widget, time, key, {}, text, repeat))
        return;
    QApplication::instance()->notify(&widget, &event);
}

}  // namespace

void RepeatKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::simulateEvent(&widget, true, key, modifiers, TextOf(key, modifiers), true);
}

void RepeatAndRelease(QWidget& widget, Qt::Key key)
{
    // The clock survives between calls, so the first call sends at 1100, 1130, 1160 and 1190, and
    // the next call starts at 1290.
    static quint64 now = 1000;
    now += 100;
    Send(widget, QEvent::KeyRelease, key, false, now);
    Send(widget, QEvent::KeyPress, key, false, now);
    for (int repeat = 0; repeat < 2; ++repeat) {
        now += 30;
        Send(widget, QEvent::KeyRelease, key, true, now);
        Send(widget, QEvent::KeyPress, key, true, now);
    }
    now += 30;
    Send(widget, QEvent::KeyRelease, key, false, now);
}

}  // namespace rw::test
