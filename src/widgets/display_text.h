#pragma once
// Files hold single-byte text; windows show it decoded: valid UTF-8 as UTF-8, anything else
// as Windows-1252.

#include <QString>
#include <string_view>

namespace trelvo {

QString DisplayText(std::string_view bytes);

}  // namespace trelvo
