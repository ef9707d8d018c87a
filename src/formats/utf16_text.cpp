/*
 * Converts between UTF-16 bytes and UTF-8, and checks or repairs UTF-8. Utf16Decoder is fed a
 * file's bytes in pieces: it keeps a unit's first byte and a pending high surrogate across Decode
 * calls, and Finish settles both at the end. NextCodePoint holds the one set of UTF-8 rules that
 * IsValidUtf8, ReplaceInvalidUtf8 and AppendUtf8AsUtf16 share, so any byte or unit that makes no
 * character becomes U+FFFD in every direction.
 */
#include "formats/utf16_text.h"

#include <cstdint>

namespace trelvo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Callers pass only scalar values up to U+10FFFF. For example, U+00E9 gives 0xC0|3 = 0xC3, then
// 0x80|0x29 = 0xA9.
void AppendUtf8(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The byte order of a unit: 0x00E9 is written E9 00 little-endian and 00 E9 big-endian.
void AppendUnit(char32_t unit, bool bigEndian, std::string& out) {
    const auto high = static_cast<char>(unit >> 8);
    const auto low = static_cast<char>(unit & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

// The code point that starts at utf8[i], advancing i past it; a byte that starts no valid
// sequence (overlong, surrogate, beyond U+10FFFF, cut) is U+FFFD and advances by one.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up only
    // values past U+10FFFF, so both fall to the replacement branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // A sequence cut off by the end of the text.
    if (i + length > utf8.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // E0 80 80 decodes to 0, below the minimum of 0x800 for three bytes. ED A0 80 decodes to
    // 0xD800, a surrogate.
    if (code < minimum || code > 0x10FFFF || IsHighSurrogate(code) || IsLowSurrogate(code)) {
        // Advancing by one byte lets decoding resynchronise: E0 80 80 gives three U+FFFD, one for
        // the lead and one for each stray continuation byte.
        ++i;
        return kReplacement;
    }
    i += length;
    return code;
}

}  // namespace

// Only UTF-16 marks are recognised; a UTF-8 mark stays in the text as Bytes, for FileEncoding to
// find.
TextEncoding EncodingOfMark(std::string_view start) {
    if (start.starts_with("\xFF\xFE"))
        return TextEncoding::Utf16Le;
    if (start.starts_with("\xFE\xFF"))
        return TextEncoding::Utf16Be;
    return TextEncoding::Bytes;
}

std::string_view MarkOf(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf16Le:
            return "\xFF\xFE";
        case TextEncoding::Utf16Be:
            return "\xFE\xFF";
        case TextEncoding::Bytes:
            break;
    }
    return {};
}

std::string_view NameOf(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf16Le:
            return "UTF-16LE";
        case TextEncoding::Utf16Be:
            return "UTF-16BE";
        case TextEncoding::Bytes:
            break;
    }
    return {};
}

// A pending high surrogate joins a following low one: D83D then DE00 give 0x10000 + (0x3D << 10) +
// 0x200 = 0x1F600. A high surrogate that no low one follows, or a lone low one, becomes U+FFFD,
// and the unit that follows is still decoded on its own.
void Utf16Decoder::Unit(char16_t unit, std::string& out) {
    if (highSurrogate_ != 0) {
        const char16_t high = highSurrogate_;
        highSurrogate_ = 0;
        if (IsLowSurrogate(unit)) {
            AppendUtf8(0x10000 + ((static_cast<char32_t>(high) - 0xD800) << 10) + (unit - 0xDC00),
                       out);
            return;
        }
        AppendUtf8(kReplacement, out);
    }
    if (IsHighSurrogate(unit))
        highSurrogate_ = unit;
    else
        AppendUtf8(IsLowSurrogate(unit) ? kReplacement : unit, out);
}

// Byte pairs can straddle Decode calls: hasByte_ keeps the first byte until the next one arrives.
void Utf16Decoder::Decode(std::string_view bytes, std::string& out) {
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (!hasByte_) {
            byte_ = byte;
            hasByte_ = true;
            continue;
        }
        hasByte_ = false;
        Unit(static_cast<char16_t>(bigEndian_ ? (byte_ << 8) | byte : (byte << 8) | byte_), out);
    }
}

// A high surrogate still pending at the end becomes U+FFFD. The result is false when an odd byte
// is left over.
bool Utf16Decoder::Finish(std::string& out) {
    if (highSurrogate_ != 0) {
        highSurrogate_ = 0;
        AppendUtf8(kReplacement, out);
    }
    return !hasByte_;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        // NextCodePoint returns U+FFFD both for a bad byte and for a real U+FFFD in the text;
        // comparing the bytes keeps the latter valid.
        if (NextCodePoint(text, i) == kReplacement && !text.substr(at).starts_with("\xEF\xBF\xBD"))
            return false;
    }
    return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
    std::string out;
    // The output can be longer than the reserve, since each bad byte becomes three bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        AppendUtf8(NextCodePoint(text, i), out);
    return out;
}

void AppendUtf8AsUtf16(std::string_view utf8, TextEncoding encoding, std::string& out) {
    const bool bigEndian = encoding == TextEncoding::Utf16Be;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t code = NextCodePoint(utf8, i);
        if (code < 0x10000) {
            AppendUnit(code, bigEndian, out);
        } else {
            // This is the inverse of the decoder's join: 0x1F600 − 0x10000 = 0xF600 splits into
            // D800+0x3D and DC00+0x200.
            AppendUnit(0xD800 + ((code - 0x10000) >> 10), bigEndian, out);
            AppendUnit(0xDC00 + ((code - 0x10000) & 0x3FF), bigEndian, out);
        }
    }
}

}  // namespace trelvo
