#pragma once
// The subtitle font, remembered in "Dat.zop" in the settings folder: record 1 of 206 bytes,
// the face name padded with blanks to 200 bytes, then size, bold and italic as little-endian
// 16-bit values (truth values 0x0000 / 0xFFFF).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formats/text_rules.h"

namespace trelvo {

inline constexpr std::size_t kFontNameWidth = 200;
inline constexpr std::size_t kFontRecordSize = 206;
inline constexpr std::string_view kFontSettingsFileName = "Dat.zop";

struct FontSettings {
    std::string FontName;   // kFontNameWidth bytes, blank-padded (empty before the first load)
    std::int16_t Size = 0;  // points; a file's value is taken as it is, even 0 or negative
    bool Bold = false;
    bool Italic = false;
};

// "Times New Roman", 14 points, bold, not italic.
FontSettings DefaultFontSettings();

// The face name as fonts are looked up: up to the first zero byte (a short file reads zeros),
// blanks trimmed.
std::string_view FontFace(const FontSettings& settings);

// The 206 bytes of the record.
std::string FontRecord(const FontSettings& settings);
// Reads a record of at least kFontRecordSize bytes; values are not checked.
FontSettings FontFromRecord(std::string_view record);

// Fills settings from the file when it holds one record (its length / 206 rounded halves to
// even is 1, i.e. 104 to 308 bytes; bytes past the end of a short file read as zero).
// Otherwise the defaults are taken and written over the file's first 206 bytes, creating the
// file when missing. A file that cannot be opened or written still leaves the defaults.
void LoadFontSettings(const std::string& settingsFolder, FontSettings& settings);

// Writes settings as record 1; false when the file cannot be opened or written.
bool SaveFontSettings(const std::string& settingsFolder, const FontSettings& settings);

// Takes the font dialog's choice in the order size, name, italic, bold: the size rounded to
// whole points halves to even (10.5 -> 10, 11.5 -> 12), the name padded or cut to 200 bytes.
// False, with settings unchanged, when the size leaves the 16-bit range.
bool TakeFontChoice(FontSettings& settings, std::string_view faceName, double pointSize, bool bold,
                    bool italic);

}  // namespace trelvo
