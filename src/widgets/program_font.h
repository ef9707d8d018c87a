#pragma once
// The font of the program's windows. Each window sets it on itself, so that every platform and
// desktop theme draws the captions alike and they fit the controls' designed sizes.

class QWidget;

namespace trelvo {

// Puts the program's font on window; its controls take it from there.
void UseProgramFont(QWidget* window);

}  // namespace trelvo
