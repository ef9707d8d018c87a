/*
 * Puts language texts on a real window's controls by object name and decodes each text through
 * DisplayText. The property decides whether a text becomes a tool tip, an accessible name or
 * description, or a caption. A caption goes to a label, a button or a combo box's first item, in
 * that order of checks.
 */
#include "widgets/widget_texts.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include "widgets/display_text.h"

namespace trelvo {

QString BuiltInCaption(int windowNumber, std::string_view control) {
    return DisplayText(BuiltInText(windowNumber, control));
}

void WidgetTexts::SetControlText(std::string_view control, TextProperty property,
                                 const std::string& text) {
    // Object names are plain ASCII, so Latin-1 decoding gives them unchanged.
    const QString name =
        QString::fromLatin1(control.data(), static_cast<qsizetype>(control.size()));
    auto* widget = window_->findChild<QWidget*>(name);
    // A name no control carries is ignored, so a language file may list controls this window
    // lacks.
    if (!widget)
        return;
    const QString shown = DisplayText(text);
    if (property == TextProperty::ToolTip) {
        widget->setToolTip(shown);
        widget->setAccessibleName(shown);  // a picture's tool tip says what it is
    } else if (property == TextProperty::AccessibleName) {
        widget->setAccessibleName(shown);
    } else if (property == TextProperty::AccessibleDescription) {
        widget->setAccessibleDescription(shown);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(shown);
        label->adjustSize();  // labels size themselves to their caption
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(shown);
    } else if (auto* box = qobject_cast<QComboBox*>(widget); box && box->count() > 0) {
        box->setItemText(0, shown);  // a choice's caption is its first item
    }
}

}  // namespace trelvo
