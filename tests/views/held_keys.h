#pragma once

#include <QWidget>

namespace rw::test {

// One repeat of a held key, delivered as the platform delivers the repeats of a key held down:
// a shortcut may take it, else the widget gets a press marked as a repeat.
void RepeatKey(QWidget& widget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// What a key held down sends after its first press until it is let go, as Qt on X delivers it:
// repeats, the first of which comes as a plain release and press at one instant, then the release.
void RepeatAndRelease(QWidget& widget, Qt::Key key);

}  // namespace rw::test
