/*
 * Discards a key press when its text holds any character the rule refuses, before the watched box
 * sees it.
 */
#include "widgets/typed_character_filter.h"

#include <QKeyEvent>
#include <utility>

namespace trelvo {

TypedCharacterFilter::TypedCharacterFilter(QObject* box, Rule accepts)
    : QObject(box), accepts_(std::move(accepts)) {
    box->installEventFilter(this);
}

bool TypedCharacterFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            // Delete is turned away before the rule, so it can never be refused.
            return false;  // focus moves and Delete edits: they type no character
        default:
            break;
    }
    // A single refused character drops the whole key press, because returning true stops the
    // event. Keys with empty text, such as the arrows, skip the loop and pass.
    for (const QChar c : key->text()) {
        if (!accepts_(c.unicode()))
            return true;
    }
    return false;
}

}  // namespace trelvo
