#pragma once
// A file tool's failure as the failure message shows it, in the loaded language.

#include <string>
#include <string_view>

#include "lang/failure_texts.h"
#include "tools/tool_failure.h"

namespace trelvo {

// The name of the failure's reason in kFailureTextsSection.
std::string_view ToolFailureTextName(const ToolFailureWhy& kind);

// "name.sub, line 6: reason", with the failure's format and detail in the reason.
std::string ToolFailureText(const FailureTexts& texts, const ToolFailure& failure);

}  // namespace trelvo
