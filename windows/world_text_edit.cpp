/*
 * Creates a named line edit with a validator that accepts only text without carriage returns or
 * line feeds; the edit owns the validator.
 */
#include "windows/world_text_edit.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "views/named.h"

namespace rw {

QLineEdit* WorldTextEdit(QWidget& parent, const char* name, const QString& text)
{
    auto* edit = Named(new QLineEdit(text, &parent), name);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\\r\\n]*")), edit));
    return edit;
}

}  // namespace rw
