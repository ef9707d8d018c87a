#include "formats/subtitle_format.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "formats/ssa_reader.h"
#include "formats/subrip.h"
#include "formats/subrip_reader.h"
#include "formats/subrip_tags.h"
#include "formats/utf16_text.h"
#include "formats/webvtt_reader.h"

namespace trelvo {
namespace {

// Enough for the first lines of any real file; a file blank this far is not told by its
// blanks.
constexpr std::size_t kOpeningBytes = std::size_t{64} * 1024;

bool AnyFile(const FileOpening&) { return true; }

// A number line followed by a time line, or a time line alone: the shape, so that a time line
// that cannot be read is still SubRip's failure at its own line.
bool LooksLikeSubRip(const FileOpening& opening) {
    return LooksLikeSubRipTimeLine(opening.first) ||
           (IsSubRipNumberLine(opening.first) && LooksLikeSubRipTimeLine(opening.second));
}

constexpr std::array kFormats = {
    SubtitleFormatRow{SubtitleFormat::WebVtt, "WebVTT", LooksLikeWebVtt, OpenWebVttEntries,
                      nullptr},
    SubtitleFormatRow{SubtitleFormat::SubStationAlpha, "SubStation Alpha", LooksLikeSubStationAlpha,
                      OpenSubStationAlphaEntries, nullptr},
    SubtitleFormatRow{SubtitleFormat::SubRip, "SubRip", LooksLikeSubRip, OpenSubRipEntries,
                      StripSubRipTags},
    SubtitleFormatRow{SubtitleFormat::MicroDvd, "MicroDVD", AnyFile, nullptr, nullptr},
};

std::string LowerExtension(std::string_view path) {
    const std::size_t dot = path.find_last_of("./\\");
    if (dot == std::string_view::npos || path[dot] != '.')
        return {};
    std::string extension(path.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The next line of text from pos, ending at CR LF, CR or LF; pos moves past its ending.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
    const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size()) {
        const bool crLf = text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n';
        pos += crLf ? 2 : 1;
    }
    return line;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == line.npos; }

// Reads the file's first kOpeningBytes (fewer when it is shorter) and goes back to its start;
// false on a read error.
bool ReadOpeningBytes(RegularFile& file, std::string& bytes) {
    bytes.assign(kOpeningBytes, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const std::ptrdiff_t read = file.Read(bytes.data() + got, bytes.size() - got);
        if (read < 0)
            return false;
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return file.Seek(0);
}

// The opening as its readers will see it: a UTF-16 file decoded, the byte-order mark dropped.
std::string_view OpeningText(std::string_view bytes, TextEncoding encoding, std::string& decoded) {
    std::string_view text = bytes;
    if (encoding != TextEncoding::Bytes) {
        Utf16Decoder decoder(encoding);
        decoder.Decode(text.substr(MarkOf(encoding).size()), decoded);
        text = decoded;
    }
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return text;
}

// The format whose row knows the opening's first two lines that are not blank; none for a
// whole file of blank lines.
std::optional<SubtitleFormat> RecogniseFormat(std::string_view text, const std::string& path,
                                              bool wholeFile) {
    FileOpening opening;
    const std::string extension = LowerExtension(path);
    opening.extension = extension;
    std::size_t pos = 0;
    bool found = false;
    while (pos < text.size() && !found) {
        opening.first = NextLine(text, pos);
        found = !IsBlank(opening.first);
    }
    if (!found && wholeFile)
        return std::nullopt;
    if (pos < text.size())
        opening.second = NextLine(text, pos);
    for (const SubtitleFormatRow& row : kFormats)
        if (row.looksLike(opening))
            return row.format;
    return std::nullopt;
}

}  // namespace

std::span<const SubtitleFormatRow> SubtitleFormats() { return kFormats; }

const SubtitleFormatRow& FormatRow(SubtitleFormat format) {
    const auto* row = std::ranges::find(kFormats, format, &SubtitleFormatRow::format);
    return row == kFormats.end() ? kFormats.back() : *row;
}

OpenedSubtitleFile OpenSubtitleFile(const std::string& path) {
    OpenedSubtitleFile opened;
    opened.file = RegularFile(path, RegularFile::Access::Read);
    if (!opened.file.IsOpen()) {
        opened.failure = ReadFailure{OpenFailureKind(opened.file.Error())};
        return opened;
    }
    std::string bytes;
    if (!ReadOpeningBytes(opened.file, bytes)) {
        opened.failure = ReadFailure{ReadFailureKind::ReadError, 1};
        return opened;
    }
    opened.encoding = EncodingOfMark(bytes);
    std::string decoded;
    const std::string_view text = OpeningText(bytes, opened.encoding, decoded);
    if (const auto format = RecogniseFormat(text, path, bytes.size() < kOpeningBytes))
        opened.format = *format;
    return opened;
}

}  // namespace trelvo
