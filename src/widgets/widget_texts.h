#pragma once
// ApplyLanguage's setter for a real window: finds the control by its object name and sets its
// caption (labels resize to fit), tool tip (also the control's accessible name), accessible name
// or accessible description, decoded for display.

#include <QString>

#include "lang/window_texts.h"

class QWidget;

namespace trelvo {

// A control's built-in text, decoded for display: what a window shows before any language.
QString BuiltInCaption(int windowNumber, std::string_view control);

class WidgetTexts : public LanguageTarget {
public:
    explicit WidgetTexts(QWidget* window) : window_(window) {}
    void SetControlText(std::string_view control, TextProperty property,
                        const std::string& text) override;

private:
    QWidget* window_;
};

}  // namespace trelvo
