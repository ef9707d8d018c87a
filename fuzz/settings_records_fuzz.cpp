// The two settings files with any bytes: loading never fails, yields in-range values, and what
// is loaded survives being saved and loaded again.
#include <cstdint>
#include <string>

#include "fuzz_files.h"
#include "lang/language_choice.h"
#include "lang/language_table.h"
#include "settings/font_settings.h"

using trelvo::fuzz::Check;

// The first byte sets how many of the following bytes go to the font settings file, and all the
// bytes after them go to the language choice file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const std::string_view font = input.Take(input.Byte());
    const std::string_view choice = input.Rest();
    // Both files are written into the same scratch folder, and that folder is the one each loader
    // is given.
    const std::string& folder = trelvo::fuzz::ScratchFolder();
    trelvo::fuzz::WriteScratch("Dat.zop", font);
    trelvo::fuzz::WriteScratch("Leng.zop", choice);

    trelvo::FontSettings settings;
    trelvo::LoadFontSettings(folder, settings);
    // Whatever bytes were loaded, the face name must come out at the field width kFontNameWidth.
    Check(settings.FontName.size() == trelvo::kFontNameWidth, "face name field width");
    Check(trelvo::SaveFontSettings(folder, settings), "saving works");
    trelvo::FontSettings again;
    // A second load from the files just saved must give back the same name, size, bold and italic.
    trelvo::LoadFontSettings(folder, again);
    Check(again.FontName == settings.FontName && again.Size == settings.Size &&
              again.Bold == settings.Bold && again.Italic == settings.Italic,
          "font settings survive a save");
    // Only the name and the size are compared after the trip through FontRecord and back with
    // FontFromRecord.
    const trelvo::FontSettings fromRecord = trelvo::FontFromRecord(trelvo::FontRecord(settings));
    Check(fromRecord.FontName == settings.FontName && fromRecord.Size == settings.Size,
          "record round trip");

    trelvo::LanguageTable table = trelvo::ResetLanguageTable();
    // The language choice is read into a table that starts from ResetLanguageTable, with the
    // scratch folder passed for both folder arguments.
    trelvo::LoadLanguageChoice(folder, {folder}, table);
    Check(!table.empty(), "a table always has an entry");
    return 0;
}
