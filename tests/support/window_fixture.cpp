/*
 * Backs the UI fixture with a temporary program folder, an AppState and a WindowContext whose
 * failure callback counts messages and keeps the last cause. It also gives tests a way to read the
 * text a named control shows, and a way to run pending deferred deletions, since tests run no
 * event loop.
 */
#include "window_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

namespace trelvo::test {

// context_ is built from folder_ and state_, which are declared before it and so already exist.
// The callback writes the counters only when a window reports a failure.
ProgramFolderUiTest::ProgramFolderUiTest()
    : context_{state_, folder_.Folder(), [this](QWidget*, const std::string& cause) {
                   ++failureMessages_;
                   failureCause_ = cause;
               }} {}

void ProgramFolderUiTest::TearDown() { ProcessDeferredDeletes(); }

// Finds the control by object name. The property picks the tool tip or an accessible text, and
// otherwise the caption is read by widget type. An unknown type or a missing control gives a null
// QString, and an empty combo box gives an empty one.
QString ShownText(const QWidget& window, std::string_view control, TextProperty property) {
    const auto* widget =
        window.findChild<QWidget*>(QString::fromLatin1(control.data(), qsizetype(control.size())));
    if (!widget)
        return {};
    if (property == TextProperty::ToolTip)
        return widget->toolTip();
    if (property == TextProperty::AccessibleName)
        return widget->accessibleName();
    if (property == TextProperty::AccessibleDescription)
        return widget->accessibleDescription();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        return box->itemText(0);  // a choice's caption is its first item
    return {};
}

void ProcessDeferredDeletes() {
    // A null receiver sends the pending DeferredDelete events of every object, which carries out
    // deleteLater for closed windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace trelvo::test
