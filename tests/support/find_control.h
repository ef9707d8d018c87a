#pragma once
// Windows keep their controls private; tests reach one by its object name, the control's name.

#include <QObject>
#include <QString>
#include <stdexcept>
#include <string>

namespace trelvo::test {

// The child of window named name, of type Control. Throws when there is none, which fails the
// running test with the name in its message.
template <class Control>
Control* Find(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("no control named ") + name);
    return control;
}

}  // namespace trelvo::test
