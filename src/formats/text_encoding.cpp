/*
 * Works out, in one read of the whole file, which encoding a file's text is in, and turns bytes in
 * a named encoding into UTF-8 for display. FileEncoding tries a UTF-16 mark, then the user's
 * choice, then a UTF-8 mark, then a scan of every line; DecodeForDisplay and IsKnownEncoding take
 * the names it returns.
 */
#include "formats/text_encoding.h"

#include "formats/text_lines.h"
#include "formats/utf16_text.h"
#include "platform/text_decoding.h"

namespace trelvo {
namespace {

constexpr std::string_view kUtf8 = "UTF-8";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kProgressBytes = std::size_t{64} * 1024;
// Below this many bytes outside ASCII the detector guesses wildly (a few Cyrillic words come
// out as Mac Cyrillic, Hebrew ones as Greek): the user's own code page is the better bet.
constexpr std::size_t kBytesTheDetectorNeeds = 32;

std::size_t HighBytes(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text)
        count += static_cast<unsigned char>(c) >= 0x80 ? 1 : 0;
    return count;
}

// UTF-16 names count as UTF-8 here because TextLineReader hands over a UTF-16 file's lines already
// decoded to UTF-8.
bool HoldsUtf8(std::string_view encoding) {
    return encoding == kUtf8 || encoding == NameOf(TextEncoding::Utf16Le) ||
           encoding == NameOf(TextEncoding::Utf16Be);
}

}  // namespace

std::string FileEncoding(const std::string& path, std::string_view choice,
                         const std::function<void()>& progress) {
    TextLineReader reader(path);
    std::string line;
    if (!reader.ReadLine(line))
        return std::string(choice.empty() ? kUtf8 : choice);
    // This is checked before the choice because a UTF-16 file's lines are UTF-8 by now, so a code
    // page would misread them.
    if (reader.Encoding() != TextEncoding::Bytes)
        return std::string(NameOf(reader.Encoding()));
    if (!choice.empty())
        return std::string(choice);
    if (line.starts_with(kUtf8Mark))
        return std::string(kUtf8);
    bool utf8 = true;
    std::size_t highBytes = 0;
    CodePageDetector detector;
    std::size_t sinceProgress = 0;
    do {
        // Lines split only at CR and LF, which are ASCII, so checking line by line cuts no UTF-8
        // sequence.
        utf8 = utf8 && IsValidUtf8(line);
        highBytes += HighBytes(line);
        detector.Feed(line);
        // The +1 counts each ending as one byte, so a CR LF file calls progress a little after
        // every 64 KiB.
        sinceProgress += line.size() + 1;
        if (progress && sinceProgress >= kProgressBytes) {
            sinceProgress = 0;
            progress();
        }
    } while (reader.ReadLine(line));
    if (utf8)
        return std::string(kUtf8);
    // A UTF-8 guess is passed over, because the scan has already found the text invalid as UTF-8.
    if (std::string guess = detector.Guess();
        highBytes >= kBytesTheDetectorNeeds && !guess.empty() && guess != kUtf8)
        return guess;
    if (std::string page = UserLegacyCodePage(); !page.empty())
        return page;
    return std::string(kFallbackEncoding);
}

std::string DecodeForDisplay(std::string_view bytes, std::string_view encoding) {
    if (HoldsUtf8(encoding))
        return ReplaceInvalidUtf8(bytes);
    if (auto text = ConvertToUtf8(bytes, std::string(encoding)))
        return std::move(*text);
    return ConvertToUtf8(bytes, std::string(kFallbackEncoding)).value_or(ReplaceInvalidUtf8(bytes));
}

bool IsKnownEncoding(std::string_view encoding) {
    return HoldsUtf8(encoding) || ConvertToUtf8({}, std::string(encoding)).has_value();
}

}  // namespace trelvo
