#pragma once
// A key filter for text boxes: each typed character that the rule refuses is discarded before
// the box sees it. Keys that type no character (arrows, Delete, Tab) pass untouched; Backspace
// and control characters such as Ctrl+V are characters and go through the rule.

#include <QObject>
#include <functional>

namespace trelvo {

class TypedCharacterFilter : public QObject {
public:
    using Rule = std::function<bool(int characterCode)>;
    // Installs itself on box and lives as long as it.
    TypedCharacterFilter(QObject* box, Rule accepts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Rule accepts_;
};

}  // namespace trelvo
