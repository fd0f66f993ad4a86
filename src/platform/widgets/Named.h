#pragma once

#include <QLatin1String>
#include <utility>

// Creates a widget, layout or action under the given object name: tests, the activation service and
// the help find controls by that name. The arguments go to the constructor as they are (typically a
// text and the parent).
template <class T, class... Args>
T* named(const char* name, Args&&... args) {
    auto* object = new T(std::forward<Args>(args)...);
    object->setObjectName(QLatin1String(name));
    return object;
}
