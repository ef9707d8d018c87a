#include "formats/subrip_reader.h"

#include <utility>

#include "formats/subrip.h"

namespace trelvo {
namespace {

std::string_view TrimSpacesAndTabs(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

SubRipReader::SubRipReader(const std::string& path) : lines_(path) {}

SubRipReader::SubRipReader(RegularFile file) : lines_(std::move(file)) {}

bool SubRipReader::ReadLine() {
    if (!lines_.ReadLine(line_))
        return false;
    if (++lineNumber_ == 1 && line_.starts_with(kByteOrderMark)) {
        byteOrderMark_ = true;
        line_.erase(0, kByteOrderMark.size());
    }
    return true;
}

bool SubRipReader::Fail(SubRipProblem problem, std::int64_t line) {
    problem_ = problem;
    problemLine_ = line;
    return false;
}

bool SubRipReader::Next(SubRipEntry& entry) {
    if (problem_ != SubRipProblem::None)
        return false;
    bool found = false;
    while (ReadLine()) {
        if (!IsBlankLine(line_)) {
            found = true;
            break;
        }
    }
    if (!found)
        return lines_.Failed() ? Fail(ReadingProblem(), lineNumber_ + 1) : false;
    if (!IsSubRipNumberLine(line_))
        return Fail(SubRipProblem::MissingNumber, lineNumber_);
    entry.number = TrimSpacesAndTabs(line_);

    if (!ReadLine())
        return Fail(lines_.Failed() ? ReadingProblem() : SubRipProblem::MalformedTimeLine,
                    lineNumber_ + 1);
    const auto times = ParseSubRipTimeLine(line_);
    if (!times)
        return Fail(SubRipProblem::MalformedTimeLine, lineNumber_);
    timeLineNumber_ = lineNumber_;
    entry.startMs = times->startMs;
    entry.endMs = times->endMs;
    entry.timeTail = times->tail;

    entry.text.clear();
    bool firstTextLine = true;
    while (ReadLine() && !IsBlankLine(line_)) {
        if (!firstTextLine)
            entry.text += "\r\n";
        entry.text += line_;
        firstTextLine = false;
    }
    if (lines_.Failed())
        return Fail(ReadingProblem(), lineNumber_ + 1);
    return true;
}

SubRipProblem SubRipReader::ReadingProblem() const {
    return lines_.LineTooLong() ? SubRipProblem::LineTooLong : SubRipProblem::ReadError;
}

}  // namespace trelvo
