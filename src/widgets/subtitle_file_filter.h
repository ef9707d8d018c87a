#pragma once
// The one filter of every subtitle file-open dialog. Shown as its description only; the
// patterns match the MicroDVD and SubRip endings in any letter case, as on the file systems
// where such names were first written.

namespace trelvo {

inline constexpr char kSubtitleFileFilter[] =
    "Subtitulo (*.sub;*.txt;*.srt) (*.[sS][uU][bB] *.[tT][xX][tT] *.[sS][rR][tT])";

}  // namespace trelvo
