/*
 * Checks LegacyCodePageOfLocale. It maps a locale name to the legacy code page of its language,
 * ignoring any codeset such as ".UTF-8" and any "@" modifier, and gives an empty string for
 * languages without one. A bare language such as "tr" works. For Chinese the territory decides:
 * zh_CN gives GB18030 and zh_TW gives CP950.
 */
#include "platform/locale_code_page.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace trelvo {
namespace {

// name labels the row; codePage is the expected result, empty where the locale has no legacy code
// page.
struct LocaleRow {
    const char* name;
    const char* locale;
    const char* codePage;
};

class LocaleCodePageTest : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(LocaleCodePageTest, LanguageGivesItsLegacyCodePage) {
    EXPECT_EQ(LegacyCodePageOfLocale(GetParam().locale), GetParam().codePage);
}

// "plx_PL" must yield nothing: the language part must be a known language as a whole, not one that
// merely begins with a known one.
INSTANTIATE_TEST_SUITE_P(
    Rows, LocaleCodePageTest,
    ::testing::Values(LocaleRow{"polish", "pl_PL.UTF-8", "CP1250"},
                      LocaleRow{"russian_without_codeset", "ru_RU", "CP1251"},
                      LocaleRow{"greek_with_modifier", "el_GR@euro", "CP1253"},
                      LocaleRow{"hebrew", "he_IL.utf8", "CP1255"},
                      LocaleRow{"arabic", "ar_EG.UTF-8", "CP1256"},
                      LocaleRow{"latvian", "lv_LV.UTF-8", "CP1257"},
                      LocaleRow{"japanese", "ja_JP.UTF-8", "CP932"},
                      LocaleRow{"simplified_chinese", "zh_CN.UTF-8", "GB18030"},
                      LocaleRow{"traditional_chinese", "zh_TW.UTF-8", "CP950"},
                      LocaleRow{"language_alone", "tr", "CP1254"},
                      LocaleRow{"western_european_has_none", "es_ES.UTF-8", ""},
                      LocaleRow{"c_locale_has_none", "C.UTF-8", ""},
                      LocaleRow{"prefix_is_no_language", "plx_PL", ""}),
    test::RowName());

}  // namespace
}  // namespace trelvo
