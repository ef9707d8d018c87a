/*
 * Reads the timed entries of a SubStation Alpha file one Dialogue line per call. SubStationEntries
 * pulls lines from a TextLineReader, tracks whether it is inside the [Events] section, and keeps
 * the EventLayout built from the latest Format line. For each Dialogue line it splits the fields
 * by that layout, parses Start and End with ParseTime, and makes Text plain with
 * PlainSubStationText. The first failure is stored in failure_, and every later Next returns false
 * without reading. A Format line must come before any Dialogue line.
 */
#include "formats/ssa_reader.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>
#include <vector>

#include "formats/subrip.h"
#include "formats/text_lines.h"

namespace trelvo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Trims only spaces and tabs. An all-blank text gives an empty view, so the length below is
// computed only when some other character exists.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// std::ranges::equal with a predicate also requires equal lengths, so "Start" never matches
// "Starts".
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The value after "Name:" when line is such a line (the name in any letter case).
std::optional<std::string_view> Field(std::string_view line, std::string_view name) {
    // The colon must follow the name directly, so "Format :" is not a Format line, while "Format:"
    // with nothing after it gives an empty value. The value keeps its leading space, which
    // ReadLayout and ParseTime trim.
    if (line.size() <= name.size() || line[name.size()] != ':' ||
        !EqualsIgnoringCase(line.substr(0, name.size()), name))
        return std::nullopt;
    return line.substr(name.size() + 1);
}

// "H:MM:SS.cc": hours of any digits, then two each; the fraction of one to three digits is
// read as tenths, hundredths or thousandths.
std::optional<std::int64_t> ParseTime(std::string_view text) {
    text = Trim(text);
    std::size_t pos = 0;
    std::int64_t parts[3] = {};
    // Each of the three parts reads at most 9 digits. A tenth digit then stands where the
    // separator should, so the time fails. Hours take 1 to 9 digits, and minutes and seconds
    // exactly 2.
    for (int i = 0; i < 3; ++i) {
        const std::size_t from = pos;
        while (pos < text.size() && IsDigit(text[pos]) && pos - from < 9)
            parts[i] = parts[i] * 10 + (text[pos++] - '0');
        const std::size_t digits = pos - from;
        if (digits == 0 || (i > 0 && digits != 2))
            return std::nullopt;
        const char separator = i < 2 ? ':' : '.';
        if (pos >= text.size() || text[pos] != separator)
            return std::nullopt;
        ++pos;
    }
    const std::string_view fraction = text.substr(pos);
    if (fraction.empty() || fraction.size() > 3 || !std::ranges::all_of(fraction, IsDigit) ||
        parts[1] > 59 || parts[2] > 59)
        return std::nullopt;
    // The fraction is padded on the right to three digits: ".5" gives 500 ms and ".05" gives 50
    // ms. So "0:01:02.50" totals (1*60+2)*1000+500 = 62500 ms.
    std::int64_t millis = 0;
    for (std::size_t i = 0; i < 3; ++i)
        millis = millis * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return ((parts[0] * 60 + parts[1]) * 60 + parts[2]) * 1000 + millis;
}

// Where the events' fields stand, by the Format line.
struct EventLayout {
    std::size_t fieldCount = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t text = 0;
};

// Each comma-separated name takes the next index, blank names included. The layout fails unless
// Start, End and Text all appear, and a repeated name keeps its last index. Example: "Layer,
// Start, End, Style, Text" gives fieldCount 5, start 1, end 2, text 4.
std::optional<EventLayout> ReadLayout(std::string_view format) {
    EventLayout layout;
    bool start = false;
    bool end = false;
    bool text = false;
    std::size_t from = 0;
    // The condition uses <= so that the text after the last comma is read as a field. comma is
    // clamped to the size there, and from then passes the size and ends the loop.
    while (from <= format.size()) {
        const std::size_t comma = std::min(format.find(',', from), format.size());
        const std::string_view name = Trim(format.substr(from, comma - from));
        const std::size_t index = layout.fieldCount++;
        if (EqualsIgnoringCase(name, "Start")) {
            layout.start = index;
            start = true;
        } else if (EqualsIgnoringCase(name, "End")) {
            layout.end = index;
            end = true;
        } else if (EqualsIgnoringCase(name, "Text")) {
            layout.text = index;
            text = true;
        }
        from = comma + 1;
    }
    if (!start || !end || !text)
        return std::nullopt;
    return layout;
}

// The fields of a Dialogue line: as many as the layout names, the last taking the rest of
// the line with its commas.
std::optional<std::vector<std::string_view>> SplitFields(std::string_view value,
                                                         std::size_t count) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    // Only count - 1 commas split. Too few commas makes the line malformed, while extra commas
    // stay in the last field: count 3 and "a,b,c,d" give "a", "b" and "c,d".
    while (fields.size() + 1 < count) {
        const std::size_t comma = value.find(',', from);
        if (comma == std::string_view::npos)
            return std::nullopt;
        fields.push_back(value.substr(from, comma - from));
        from = comma + 1;
    }
    fields.push_back(value.substr(from));
    return fields;
}

class SubStationEntries final : public TimedEntryReader {
public:
    explicit SubStationEntries(RegularFile file) : lines_(std::move(file)) {}

    bool Next(TimedEntry& entry) override {
        // Reading stops once a failure is stored. A section line turns inEvents_ on only for
        // "[Events]" in any letter case, so Format and Dialogue lines in other sections are
        // skipped. Event lines other than Format and Dialogue are ignored.
        while (!failure_ && ReadLine()) {
            const std::string_view line = Trim(line_);
            if (line.starts_with('[') && line.ends_with(']')) {
                inEvents_ = EqualsIgnoringCase(line, "[Events]");
                continue;
            }
            if (!inEvents_)
                continue;
            if (const auto format = Field(line, "Format")) {
                // A later Format line replaces the layout for the Dialogue lines after it. layout_
                // is not cleared when the section changes.
                layout_ = ReadLayout(*format);
                if (!layout_)
                    return Fail(ReadFailureKind::FormatWithoutField);
            } else if (const auto dialogue = Field(line, "Dialogue")) {
                return ReadDialogue(*dialogue, entry);
            }
        }
        // The loop also ends when the line reader fails. That failure is charged to the line after
        // the last one read, unless a failure is already stored.
        if (lines_.Failed() && !failure_)
            failure_ = ReadFailure{lines_.FailureKind(), lineNumber_ + 1};
        return false;
    }
    std::optional<ReadFailure> Failure() const override { return failure_; }
    bool HasByteOrderMark() const override { return byteOrderMark_; }

private:
    bool ReadLine() {
        if (!lines_.ReadLine(line_))
            return false;
        // Only a mark on the first line is counted and removed.
        if (++lineNumber_ == 1 && line_.starts_with(kByteOrderMark)) {
            byteOrderMark_ = true;
            line_.erase(0, kByteOrderMark.size());
        }
        return true;
    }
    bool Fail(ReadFailureKind kind) {
        failure_ = ReadFailure{kind, lineNumber_};
        return false;
    }
    // Both times are parsed before their order is compared, so an unreadable time reports
    // MalformedDialogue, not EndBeforeStart. Equal times are accepted, and the entry's line is the
    // Dialogue line's own number.
    bool ReadDialogue(std::string_view value, TimedEntry& entry) {
        if (!layout_)
            return Fail(ReadFailureKind::DialogueBeforeFormat);
        const auto fields = SplitFields(value, layout_->fieldCount);
        if (!fields)
            return Fail(ReadFailureKind::MalformedDialogue);
        // start, end and text are all indexes below fieldCount, and SplitFields returns exactly
        // fieldCount fields, so each index names a field.
        const auto start = ParseTime((*fields)[layout_->start]);
        const auto end = ParseTime((*fields)[layout_->end]);
        if (!start || !end)
            return Fail(ReadFailureKind::MalformedDialogue);
        if (*end < *start)
            return Fail(ReadFailureKind::EndBeforeStart);
        entry.startMs = *start;
        entry.endMs = *end;
        entry.text = PlainSubStationText((*fields)[layout_->text]);
        entry.line = lineNumber_;
        return true;
    }

    TextLineReader lines_;
    std::string line_;
    std::int64_t lineNumber_ = 0;
    bool byteOrderMark_ = false;
    bool inEvents_ = false;
    std::optional<EventLayout> layout_;
    std::optional<ReadFailure> failure_;
};

}  // namespace

bool LooksLikeSubStationAlpha(const FileOpening& opening) {
    return EqualsIgnoringCase(Trim(opening.first), "[Script Info]") || opening.extension == "ssa" ||
           opening.extension == "ass";
}

std::string PlainSubStationText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "{" skips through the next "}", braces included, and an unclosed "{" stays as text.
        // Example: "{\i1}Hi\Nthere" gives "Hi", CR LF, "there".
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        } else if (text[i] == '\\' && i + 1 < text.size()) {
            const char code = text[i + 1];
            if (code == 'N' || code == 'n' || code == 'h') {
                plain += code == 'h' ? " " : "\r\n";
                ++i;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

std::unique_ptr<TimedEntryReader> OpenSubStationAlphaEntries(RegularFile file) {
    return std::make_unique<SubStationEntries>(std::move(file));
}

}  // namespace trelvo
