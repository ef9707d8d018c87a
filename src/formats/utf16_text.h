#pragma once
// UTF-16 text, as files with a byte-order mark FF FE or FE FF hold it, to UTF-8 and back, so
// that the readers of every format see UTF-8 lines and the tools can write the file's own form
// again. Nothing here fails: a unit that is no character (a lone surrogate, bytes that are no
// UTF-8) becomes U+FFFD.

#include <string>
#include <string_view>

namespace trelvo {

// How a text file's lines are held in its bytes.
enum class TextEncoding {
    Bytes,    // one byte per byte: 8-bit code pages and UTF-8 pass through unchanged
    Utf16Le,  // after the mark FF FE
    Utf16Be,  // after the mark FE FF
};

// The encoding the first bytes of a file announce, and how many bytes the mark takes (0 for
// Bytes).
TextEncoding EncodingOfMark(std::string_view start);
std::string_view MarkOf(TextEncoding encoding);
// A name for messages and the --verbose line: "UTF-16LE", "UTF-16BE" or "" for Bytes.
std::string_view NameOf(TextEncoding encoding);

// Decodes UTF-16 arriving in pieces of any size: a unit or a surrogate pair cut at the end of
// one piece is completed by the next.
class Utf16Decoder {
public:
    explicit Utf16Decoder(TextEncoding encoding) : bigEndian_(encoding == TextEncoding::Utf16Be) {}
    // Appends the UTF-8 form of bytes to out.
    void Decode(std::string_view bytes, std::string& out);
    // At the end of the text: a high surrogate still waiting becomes U+FFFD; false when a
    // single byte is left over (the text has an odd length).
    bool Finish(std::string& out);

private:
    void Unit(char16_t unit, std::string& out);

    bool bigEndian_;
    bool hasByte_ = false;
    unsigned char byte_ = 0;
    char16_t highSurrogate_ = 0;
};

// Whether text is UTF-8 throughout.
bool IsValidUtf8(std::string_view text);
// text with every byte that starts no UTF-8 character replaced by U+FFFD.
std::string ReplaceInvalidUtf8(std::string_view text);

// Appends the UTF-16 form (without a mark) of utf8 to out.
void AppendUtf8AsUtf16(std::string_view utf8, TextEncoding encoding, std::string& out);

}  // namespace trelvo
