#pragma once
// Windows only: the wide names behind the program's single-byte ones (file_names.h says how
// they are written). For the Windows halves of the file and platform layers.

#include <string>
#include <string_view>

namespace trelvo {

// The system's wide name for a program name.
std::wstring WideName(std::string_view name);

// The program's name for a wide name from the system; WideName gives it back unchanged.
std::string ProgramName(std::wstring_view wide);

}  // namespace trelvo
