#pragma once

#include <QString>

namespace rw {

// The widget with its component name as its object name, by which tests find it.
template <typename Object>
Object* Named(Object* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

}  // namespace rw
