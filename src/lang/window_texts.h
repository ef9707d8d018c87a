#pragma once
// Which controls of which window take their texts from the language file, in section order,
// with their built-in (Spanish) texts; and ApplyLanguage, which puts a section on a window.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/language_table.h"

namespace trelvo {

enum class TextProperty { Caption, ToolTip };

struct ControlText {
    std::string_view control;  // the control's name, e.g. "Label1", "ImgFont"
    TextProperty property;
    std::string_view builtIn;  // the text the window has when no language is loaded
};

// The section of the main window's encoding choice: after the windows' sections, so that
// language files written before it keep their meaning.
inline constexpr std::uint8_t kEncodingSection = 10;

// The control list of window 1, 3, 4, 5 or 6, or of kEncodingSection; empty for every other
// number.
std::span<const ControlText> ControlTexts(int windowNumber);

// The built-in text of one control of one window; empty when the window has no such entry.
std::string_view BuiltInText(int windowNumber, std::string_view control);

// What a window offers ApplyLanguage: set one control's caption or tool tip.
class LanguageTarget {
public:
    virtual ~LanguageTarget() = default;
    virtual void SetControlText(std::string_view control, TextProperty property,
                                const std::string& text) = 0;
};

// Finds the first entry whose trimmed Code reads exactly as windowNumber and hands the trimmed
// Texts of it and the entries after it, by position, to target. A table of fewer than two
// entries, a window without a section, or a section cut short by the table's end change
// nothing further; never fails.
void ApplyLanguage(const LanguageTable& table, std::uint8_t windowNumber, LanguageTarget& target);

}  // namespace trelvo
