#pragma once
// The always-on-top band. Both functions change the stacking only: never position or size,
// never the keyboard focus, and never re-create the native window (no flicker).
// window_stacking.cpp holds what every platform shares (Qt's stay-on-top hint, a show without
// activation); the platform's own step is PlaceInStackingBand, one file per platform.

class QWidget;

namespace trelvo {

// Puts a top-level window into the always-on-top band, shows it and raises it, without
// activating it. Harmless on a window already in the band (it is raised again).
void SetTopmost(QWidget* window);

// Takes a top-level window out of the band; it stays shown and is not activated.
void ClearTopmost(QWidget* window);

// The platform's step, after the hint is set and the window shown: whatever more the window
// system needs to put the window into the band (on) and raise it, or to take it out.
void PlaceInStackingBand(QWidget* window, bool on);

}  // namespace trelvo
