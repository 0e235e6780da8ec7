#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace rw {

// An edit box for one value of World.ini, the world's name or author: a line break, which would
// start a key of its own, can be neither typed nor pasted.
QLineEdit* WorldTextEdit(QWidget& parent, const char* name, const QString& text);

}  // namespace rw
