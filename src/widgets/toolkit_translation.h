#pragma once
// The toolkit's own texts (the file and font dialogs, OK and Cancel) in the chosen language.

#include <string>

namespace trelvo {

// Loads Qt's translations for locale ("es", "pt_BR"), or for the system's locale when it is
// empty, in place of those loaded before. Without translations for it, Qt's English stands.
void UseToolkitTranslation(const std::string& locale);

}  // namespace trelvo
