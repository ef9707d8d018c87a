#include "formats/webvtt_reader.h"

#include <array>
#include <optional>
#include <utility>

#include "formats/subrip.h"
#include "formats/text_lines.h"

namespace trelvo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

void SkipSpaces(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && IsSpaceOrTab(line[pos]))
        ++pos;
}

// Digits at pos (at most 9, so that the value cannot overflow); count tells how many.
std::int64_t ReadDigits(std::string_view line, std::size_t& pos, std::size_t& count) {
    std::int64_t value = 0;
    count = 0;
    while (pos < line.size() && IsDigit(line[pos]) && count < 9) {
        value = value * 10 + (line[pos++] - '0');
        ++count;
    }
    return value;
}

// "[H...:]MM:SS.mmm" at pos.
std::optional<std::int64_t> ReadTimestamp(std::string_view line, std::size_t& pos) {
    std::array<std::int64_t, 3> parts{};
    std::size_t partCount = 0;
    std::size_t digits = 0;
    for (;;) {
        if (partCount == parts.size())
            return std::nullopt;
        parts[partCount++] = ReadDigits(line, pos, digits);
        // A group with no digits, or one not followed by ':', ends the list; digits still holds
        // that group's count for the check below.
        if (digits == 0 || pos >= line.size() || line[pos] != ':')
            break;
        ++pos;
    }
    if (partCount < 2 || digits != 2 || pos >= line.size() || line[pos] != '.')
        return std::nullopt;
    ++pos;
    const std::int64_t millis = ReadDigits(line, pos, digits);
    // With two groups there is no hour, so parts[0] is the minutes.
    const std::int64_t hours = partCount == 3 ? parts[0] : 0;
    const std::int64_t minutes = parts[partCount - 2];
    const std::int64_t seconds = parts[partCount - 1];
    // The 59 limit holds for minutes even without an hours group, so "75:00.000" is rejected.
    if (digits != 3 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + millis;
}

struct CueTiming {
    std::int64_t startMs;
    std::int64_t endMs;
};

// Spaces and tabs may lead the line and surround "-->". After the end time only the end of the
// line or a space or tab may follow, so cue settings pass but "00:02.000x" fails.
std::optional<CueTiming> ParseCueTiming(std::string_view line) {
    std::size_t pos = 0;
    SkipSpaces(line, pos);
    const auto start = ReadTimestamp(line, pos);
    SkipSpaces(line, pos);
    if (!start || line.substr(pos, 3) != "-->")
        return std::nullopt;
    pos += 3;
    SkipSpaces(line, pos);
    const auto end = ReadTimestamp(line, pos);
    if (!end || (pos < line.size() && !IsSpaceOrTab(line[pos])))
        return std::nullopt;
    return CueTiming{*start, *end};
}

// A line that opens a block of kind word: the word alone or followed by a space or tab.
bool OpensBlock(std::string_view line, std::string_view word) {
    return line.starts_with(word) &&
           (line.size() == word.size() || IsSpaceOrTab(line[word.size()]));
}

struct Entity {
    std::string_view name;
    std::string_view text;
};

// Every name ends in ';' and none holds an earlier ';', so at most one name matches at a position.
// No replacement is longer than its name, so reserving the input's size covers the whole output.
constexpr std::array kEntities = {
    Entity{"&amp;", "&"},
    Entity{"&lt;", "<"},
    Entity{"&gt;", ">"},
    Entity{"&nbsp;", "\xC2\xA0"},
    Entity{"&lrm;", "\xE2\x80\x8E"},
    Entity{"&rlm;", "\xE2\x80\x8F"},
};

class WebVttEntries final : public TimedEntryReader {
public:
    explicit WebVttEntries(RegularFile file) : lines_(std::move(file)) {}

    bool Next(TimedEntry& entry) override {
        if (failure_)
            return false;
        // lineNumber_ is 0 only before any line was read, so the header is read on the first call.
        // A failed header sets failure_, which stops every later call above.
        if (lineNumber_ == 0 && !ReadHeader())
            return false;
        while (SkipBlankLines()) {
            if (OpensBlock(line_, "NOTE") || OpensBlock(line_, "STYLE") ||
                OpensBlock(line_, "REGION")) {
                SkipBlock();
                continue;
            }
            return ReadCue(entry);
        }
        return false;
    }
    std::optional<ReadFailure> Failure() const override { return failure_; }
    bool HasByteOrderMark() const override { return byteOrderMark_; }

private:
    // At the end of the input without a reader failure it just returns false. A reader failure is
    // placed at lineNumber_ + 1, the line that could not be read.
    bool ReadLine() {
        if (!lines_.ReadLine(line_)) {
            if (lines_.Failed())
                Fail(lines_.FailureKind(), lineNumber_ + 1);
            return false;
        }
        if (++lineNumber_ == 1 && line_.starts_with(kByteOrderMark)) {
            byteOrderMark_ = true;
            line_.erase(0, kByteOrderMark.size());
        }
        return true;
    }
    // Returns false so that callers can write return Fail(...).
    bool Fail(ReadFailureKind kind, std::int64_t line) {
        failure_ = ReadFailure{kind, line};
        return false;
    }
    // The header line and the header's metadata lines up to the first blank line.
    bool ReadHeader() {
        if (!ReadLine() || !OpensBlock(line_, "WEBVTT"))
            return failure_ ? false : Fail(ReadFailureKind::MissingHeader, 1);
        SkipBlock();
        return !failure_;
    }
    // Up to the first non-blank line; false at the end or a failure.
    bool SkipBlankLines() {
        while (ReadLine()) {
            if (!IsBlankLine(line_))
                return true;
        }
        return false;
    }
    // Consumes lines up to and including the first blank line, or to the end, so the caller never
    // sees any part of the block again.
    void SkipBlock() {
        while (ReadLine() && !IsBlankLine(line_)) {
        }
    }
    bool ReadCue(TimedEntry& entry) {
        // A line without "-->" is taken as the identifier, and the next line must be the timing
        // line. If the file ends there, the failure points at the missing line.
        if (line_.find("-->") == std::string::npos && !ReadLine())  // an identifier first
            return failure_ ? false : Fail(ReadFailureKind::MalformedCueTiming, lineNumber_ + 1);
        const auto timing = ParseCueTiming(line_);
        if (!timing)
            return Fail(ReadFailureKind::MalformedCueTiming, lineNumber_);
        // Equal times pass, so a cue may last zero milliseconds.
        if (timing->endMs < timing->startMs)
            return Fail(ReadFailureKind::EndBeforeStart, lineNumber_);
        entry.startMs = timing->startMs;
        entry.endMs = timing->endMs;
        // The timing line's number, also when an identifier line precedes it.
        entry.line = lineNumber_;
        entry.text.clear();
        bool firstLine = true;
        // Text runs to the next blank line or the end of the file; a cue with no text lines gets
        // empty text.
        while (ReadLine() && !IsBlankLine(line_)) {
            if (!firstLine)
                entry.text += "\r\n";
            entry.text += PlainWebVttText(line_);
            firstLine = false;
        }
        // A read failure in the middle of the text makes this entry fail too.
        return !failure_;
    }

    TextLineReader lines_;
    std::string line_;
    std::int64_t lineNumber_ = 0;
    bool byteOrderMark_ = false;
    std::optional<ReadFailure> failure_;
};

}  // namespace

bool LooksLikeWebVtt(const FileOpening& opening) {
    // The extension must equal "vtt" exactly as opening.extension holds it.
    return OpensBlock(opening.first, "WEBVTT") || opening.extension == "vtt";
}

// A '<' jumps to the next '>' and drops everything up to it; entities are matched at each '&'.
// Example: "<i>a &lt; b</i>" becomes "a < b". A '<' without a later '>' is copied, and scanning
// goes on from the next character.
std::string PlainWebVttText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                i = close;
                continue;
            }
        } else if (text[i] == '&') {
            const Entity* found = nullptr;
            for (const Entity& entity : kEntities) {
                if (text.substr(i, entity.name.size()) == entity.name)
                    found = &entity;
            }
            if (found) {
                plain += found->text;
                // Minus one because the loop's ++i steps past the name's last byte.
                i += found->name.size() - 1;
                continue;
            }
        }
        plain += text[i];
    }
    return plain;
}

std::unique_ptr<TimedEntryReader> OpenWebVttEntries(RegularFile file) {
    return std::make_unique<WebVttEntries>(std::move(file));
}

}  // namespace trelvo
