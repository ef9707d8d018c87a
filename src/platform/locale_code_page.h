#pragma once
// The 8-bit code page that programs of a language wrote before UTF-8, for the files of users
// whose system speaks it.

#include <string>
#include <string_view>

namespace trelvo {

// The code page that goes with a POSIX locale name ("pl_PL.UTF-8", "ru_RU", "zh_TW.utf8"):
// "CP1250" for Central European languages, "CP1251" Cyrillic, "CP1253" Greek, "CP1254"
// Turkish, "CP1255" Hebrew, "CP1256" Arabic and Persian, "CP1257" Baltic, "CP1258"
// Vietnamese, "CP874" Thai, "CP932" Japanese, "GB18030" simplified Chinese, "CP949" Korean,
// "CP950" traditional Chinese; "" for any other (Windows-1252 then serves).
std::string LegacyCodePageOfLocale(std::string_view locale);

}  // namespace trelvo
