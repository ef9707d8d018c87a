#pragma once
// Form2: the subtitle bar
// A borderless black strip across the bottom of the primary screen, always on top (also over a
// focused full-screen window: it raises itself when covered) and never taking the focus, with the
// current subtitle in yellow. It is also the playback's mouse remote: a click toggles PauseFlag,
// a double-click sets StopFlag, and a drag with the right button moves it.

#include <QPoint>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/cover_watch.h"
#include "playback/playback_state.h"
#include "settings/font_settings.h"

class QLabel;

namespace trelvo {

class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(PlaybackState& state);

    // Places the bar at the bottom edge of the whole primary screen (taskbar included), as wide
    // as the screen and 1110 twips high, and puts it on top, shown without activation.
    void Form_Load();

    // Single-byte text shown decoded; CR LF starts a new line, which reads in the direction of
    // its own first letter (a Hebrew or Arabic line right to left). The bar keeps its classic
    // height while the text fits and otherwise grows upwards from its bottom edge, up to a third of
    // the screen's height, so that no line is cut (beyond that, the text is cut at the bottom).
    void SetText(const std::string& text);
    // Face (FontFace), size, bold and italic; a size of 0 or less keeps the current size. The
    // height fits the text in the new font.
    void SetLabelFont(const FontSettings& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The height the text needs, from the classic one to a third of the screen, keeping the
    // bottom edge where it is.
    void FitHeight();
    void LblTexto_Click();
    void LblTexto_DblClick();

    QLabel* LblTexto;
    PlaybackState& state_;
    bool clickPressed_ = false;  // a left press that a release may turn into a click
    bool dragging_ = false;
    QPoint dragOffset_;  // pointer position within the window while dragging
    std::unique_ptr<CoverWatch> coverWatch_;
};

}  // namespace trelvo
