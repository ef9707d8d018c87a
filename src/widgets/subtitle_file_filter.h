#pragma once
// The filters of the subtitle file-open dialogs. Shown as their description only; the
// patterns match the endings in any letter case, as on the file systems where such names were
// first written.

namespace trelvo {

inline constexpr char kSubtitleFileFilter[] =
    "Subtitulo (*.sub;*.txt;*.srt) (*.[sS][uU][bB] *.[tT][xX][tT] *.[sS][rR][tT])";

// What the player plays: the formats the file tools rewrite, and WebVTT and SubStation Alpha.
inline constexpr char kPlayableFileFilter[] =
    "Subtitulo (*.sub;*.txt;*.srt;*.vtt;*.ssa;*.ass) (*.[sS][uU][bB] *.[tT][xX][tT] "
    "*.[sS][rR][tT] *.[vV][tT][tT] *.[sS][sS][aA] *.[aA][sS][sS])";

}  // namespace trelvo
