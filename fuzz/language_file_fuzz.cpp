// Any language file loads into a table of entries of fixed width in characters (or leaves the
// table alone), and putting any table's texts on a window names only that window's controls.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "formats/text_lines.h"
#include "fuzz_files.h"
#include "lang/language_file.h"
#include "lang/language_table.h"
#include "lang/window_texts.h"
#include "reference_lines.h"

namespace {

using trelvo::fuzz::Check;

// Characters of UTF-8 text: the bytes that do not continue one.
std::size_t Characters(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

class RecordingTarget : public trelvo::LanguageTarget {
public:
    explicit RecordingTarget(int windowNumber) {
        for (const trelvo::ControlText& row : trelvo::ControlTexts(windowNumber))
            known_.insert(std::string(row.control));
    }
    void SetControlText(std::string_view control, trelvo::TextProperty,
                        const std::string& text) override {
        Check(known_.count(std::string(control)) == 1, "only the window's own controls");
        Check(Characters(text) <= 100, "texts at most 100 characters");
    }

private:
    std::set<std::string> known_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const std::uint8_t windowNumber = input.Byte();
    const std::string_view content = input.Rest();
    const std::string path = trelvo::fuzz::WriteScratch("Fuzz.Lng", content);

    trelvo::LanguageTable table = trelvo::ResetLanguageTable();
    trelvo::LoadLanguage(path, table);
    const auto reference = trelvo::fuzz::ReferenceLines(content, false);
    if (!reference)
        return 0;  // an odd UTF-16 file: the text_lines target holds its reading
    const std::size_t lines = reference->size();
    if (lines == 0) {
        Check(table.size() == 1 && table[0].Code.empty(), "an empty file leaves the table");
    } else {
        Check(table.size() == std::min<std::size_t>(lines, 32767), "one entry per line");
        for (const trelvo::LanguageEntry& entry : table)
            Check(Characters(entry.Code) == 3 && Characters(entry.Text) == 100,
                  "fixed-width entries, in characters");
    }
    RecordingTarget target(windowNumber);
    trelvo::ApplyLanguage(table, windowNumber, target);
    return 0;
}
