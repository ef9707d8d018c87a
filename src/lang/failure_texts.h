#pragma once
// What the failure message says under "Trelvo", in the loaded language: the file, the line and
// the reason, as "film.srt, line 6: the time line is not of the form ...". The texts are the
// built-in ones with the loaded language's kFailureTextsSection over them.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "formats/read_failure.h"
#include "lang/language_table.h"
#include "lang/window_texts.h"

namespace trelvo {

class FailureTexts : public LanguageTarget {
public:
    explicit FailureTexts(const LanguageTable& table);

    // The text named name (a failure kind's name, "Line"), with "%1" replaced by argument.
    std::string Text(std::string_view name, std::string_view argument = {}) const;

    // "name.sub, line 6: reason", "name.sub: reason" without a line, reason alone without a
    // file; path's folders are left out.
    std::string Cause(std::string_view path, std::int64_t line, const std::string& reason) const;

    void SetControlText(std::string_view control, TextProperty property,
                        const std::string& text) override;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

// The name of a read failure's text in kFailureTextsSection.
std::string_view ReadFailureTextName(ReadFailureKind kind);

}  // namespace trelvo
