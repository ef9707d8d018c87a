/*
 * Converts font settings to and from one 206-byte record and keeps that record in the settings
 * file. LoadFontSettings reads the record when the file holds one and otherwise writes the
 * defaults back. SaveFontSettings writes the current settings. TakeFontChoice turns a font
 * dialog's choice into settings.
 */
#include "settings/font_settings.h"

#include "formats/number_text.h"
#include "platform/program_folder.h"
#include "settings/record_file.h"

namespace trelvo {
namespace {

// After the 200-byte name come size, bold and italic, two bytes each, ending at byte 206.
constexpr std::size_t kSizeOffset = 200;
constexpr std::size_t kBoldOffset = 202;
constexpr std::size_t kItalicOffset = 204;

// The file's 16-bit truth values: 0 is false, -1 is true; any other value reads as true.
constexpr std::int16_t TruthValue(bool value) { return value ? -1 : 0; }

std::string SettingsPath(const std::string& settingsFolder) {
    return ProgramFilePath(settingsFolder, kFontSettingsFileName);
}

}  // namespace

FontSettings DefaultFontSettings() {
    return FontSettings{FixedWidth("Times New Roman", kFontNameWidth), 14, true, false};
}

std::string_view FontFace(const FontSettings& settings) {
    const std::string_view name = settings.FontName;
    return TrimBlanks(name.substr(0, name.find('\0')));
}

std::string FontRecord(const FontSettings& settings) {
    std::string record = FixedWidth(settings.FontName, kFontNameWidth);
    // The name is padded or cut to 200 bytes first, so the three values always land at their
    // offsets; zeros fill the last six bytes until they are written.
    record.resize(kFontRecordSize, '\0');
    PutInt16(record, kSizeOffset, settings.Size);
    PutInt16(record, kBoldOffset, TruthValue(settings.Bold));
    PutInt16(record, kItalicOffset, TruthValue(settings.Italic));
    return record;
}

FontSettings FontFromRecord(std::string_view record) {
    // Any nonzero value reads as true, so the -1 that FontRecord writes reads back as true.
    return FontSettings{std::string(record.substr(0, kFontNameWidth)),
                        GetInt16(record, kSizeOffset), GetInt16(record, kBoldOffset) != 0,
                        GetInt16(record, kItalicOffset) != 0};
}

void LoadFontSettings(const std::string& settingsFolder, FontSettings& settings) {
    RecordFile file(SettingsPath(settingsFolder));
    if (file.IsOpen() && HoldsOneRecord(file.Length(), kFontRecordSize)) {
        settings = FontFromRecord(file.ReadRecord1(kFontRecordSize));
        return;
    }
    // Reached when the file cannot be opened or its length holds no single record.
    settings = DefaultFontSettings();
    if (file.IsOpen())
        file.WriteRecord1(FontRecord(settings));  // unwritable: defaults still hold
}

bool SaveFontSettings(const std::string& settingsFolder, const FontSettings& settings) {
    RecordFile file(SettingsPath(settingsFolder));
    return file.IsOpen() && file.WriteRecord1(FontRecord(settings));
}

bool TakeFontChoice(FontSettings& settings, std::string_view faceName, double pointSize, bool bold,
                    bool italic) {
    // The size is checked before any field changes, so a failure leaves settings as they were.
    const std::optional<std::int16_t> size = RoundToInt16(pointSize);
    if (!size)
        return false;
    settings.Size = *size;
    settings.FontName = FixedWidth(faceName, kFontNameWidth);
    settings.Italic = italic;
    settings.Bold = bold;
    return true;
}

}  // namespace trelvo
