#pragma once
// Which controls of which window take their texts from the language file, in section order,
// with their built-in (Spanish) texts; and ApplyLanguage, which puts a section on a window.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lang/language_table.h"

namespace trelvo {

enum class TextProperty { Caption, ToolTip, AccessibleName, AccessibleDescription };

struct ControlText {
    std::string_view control;  // the control's name, e.g. "Label1", "ImgFont"
    TextProperty property;
    std::string_view builtIn;  // the text the window has when no language is loaded
};

// The main window's timing controls: a section of their own after the others,
// so language files written before them stay whole.
inline constexpr std::uint8_t kMainWindowTimingSection = 14;

// The main window's choice of a film player to follow and what it says of it: a section of its
// own, so language files written before it keep their meaning.
inline constexpr std::uint8_t kFollowSection = 15;

// The failure message's texts: the word for a line and each reason a file cannot be read or
// written, by the name of its kind (see lang/failure_texts.h). A section of its own, so language
// files written before it keep their meaning.
inline constexpr std::uint8_t kFailureTextsSection = 16;

// The font dialog's title, labels and check boxes: a section of its own (the dialog had no
// language texts), so language files written before it keep their meaning.
inline constexpr std::uint8_t kFontDialogSection = 17;

// Sections added after the original ones, one per window with controls: what a screen reader
// says of them (and the keys help's shortcut line). Window N's is numbered N + this, so a file
// without them keeps its meaning.
inline constexpr int kAddedSectionOffset = 100;

// The section of the main window's encoding choice: after the windows' sections, so that
// language files written before it keep their meaning.
inline constexpr std::uint8_t kEncodingSection = 10;

// The control list of window 1, 3, 4, 5 or 6, of kEncodingSection, of
// kMainWindowTimingSection, of kFollowSection, of kFailureTextsSection (its "controls" are the
// texts' names), of kFontDialogSection, or of the added sections (101 ...); empty for every other
// number.
std::span<const ControlText> ControlTexts(int windowNumber);

// The built-in text of one control of one window; empty when the window has no such entry.
std::string_view BuiltInText(int windowNumber, std::string_view control);
std::string_view BuiltInText(int windowNumber, std::string_view control, TextProperty property);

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

// The added section that names the language's locale for the toolkit's own texts (file and font
// dialogs, OK and Cancel), as "es" or "pt_BR"; its one line follows the window sections.
inline constexpr int kLocaleSection = 200;

// The text of the loaded language's locale line, trimmed; empty when the file has none.
std::string LanguageLocale(const LanguageTable& table);

// What a window does with the loaded language: ApplyLanguage of its section, then of its added
// section.
void ApplyWindowTexts(const LanguageTable& table, std::uint8_t windowNumber,
                      LanguageTarget& target);

// Hands target every built-in text of the window's added section (the original sections'
// built-in texts are the controls' own, set as they are made).
void ApplyBuiltInAddedTexts(std::uint8_t windowNumber, LanguageTarget& target);

}  // namespace trelvo
