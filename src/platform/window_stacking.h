#pragma once
// The always-on-top band. Both functions change the stacking only: never position or size,
// never the keyboard focus, and never re-create the native window (no flicker).

class QWidget;

namespace trelvo {

// Puts a top-level window into the always-on-top band, shows it and raises it, without
// activating it. Harmless on a window already in the band (it is raised again).
void SetTopmost(QWidget* window);

// Takes a top-level window out of the band; it stays shown and is not activated.
void ClearTopmost(QWidget* window);

}  // namespace trelvo
