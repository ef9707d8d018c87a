#pragma once
// Which encoding a file's text is in, worked out once when the file is read, and its text in
// UTF-8 for the windows. The order: a byte-order mark (UTF-8, UTF-16), then UTF-8 when the
// whole text is valid UTF-8, then the platform's detector when the text holds enough bytes
// outside ASCII for it, then the code page of the user's language, else Windows-1252. A user's
// choice of encoding replaces all but a UTF-16 mark (the file's lines are UTF-8 by then).

#include <functional>
#include <string>
#include <string_view>

namespace trelvo {

inline constexpr std::string_view kFallbackEncoding = "WINDOWS-1252";

// The encoding of the file at path ("UTF-16LE", "UTF-16BE", "UTF-8", or a code page's name);
// choice is "" for automatic or the name to use. progress, when given, runs every 64 KiB read.
// A file that cannot be read is taken as holding nothing special: the choice, or UTF-8.
std::string FileEncoding(const std::string& path, std::string_view choice,
                         const std::function<void()>& progress = {});

// bytes, in encoding as FileEncoding names it, as UTF-8: the one place where file text is
// decoded for showing. Bytes that are no character there become U+FFFD; an encoding the
// platform does not know decodes as Windows-1252.
std::string DecodeForDisplay(std::string_view bytes, std::string_view encoding);

// Whether DecodeForDisplay knows the name (for a choice typed by the user).
bool IsKnownEncoding(std::string_view encoding);

}  // namespace trelvo
