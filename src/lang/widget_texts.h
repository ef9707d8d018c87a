#pragma once
// ApplyLanguage's setter for a real window: finds the control by its object name and sets its
// caption (labels resize to fit) or tool tip, decoded for display.

#include "lang/window_texts.h"

class QWidget;

namespace trelvo {

class WidgetTexts : public LanguageTarget {
public:
    explicit WidgetTexts(QWidget* window) : window_(window) {}
    void SetControlText(std::string_view control, TextProperty property,
                        const std::string& text) override;

private:
    QWidget* window_;
};

}  // namespace trelvo
