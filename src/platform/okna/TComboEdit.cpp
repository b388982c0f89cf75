/*
 * A line edit with a trailing arrow action that emits ButtonClick, which clickButton also emits
 * from code. It can optionally turn edited text into capitals.
 */
#include "platform/okna/TComboEdit.h"

#include <QAction>
#include <QStyle>

namespace kw {

TComboEdit::TComboEdit(QWidget* parent) : QLineEdit(parent) {
    QAction* pick = addAction(style()->standardIcon(QStyle::SP_ArrowDown), TrailingPosition);
    pick->setToolTip(QStringLiteral("Wybierz z listy"));
    connect(pick, &QAction::triggered, this, &TComboEdit::ButtonClick);
    // textEdited fires only for user edits, so the setText in toUpper does not trigger it again.
    connect(this, &QLineEdit::textEdited, this, &TComboEdit::toUpper);
}

void TComboEdit::setUpperCase(bool on) {
    upperCase_ = on;
}

void TComboEdit::clickButton() {
    emit ButtonClick();
}

void TComboEdit::toUpper(const QString& text) {
    if (!upperCase_)
        return;
    const QString upper = text.toUpper();
    if (upper != text) {
        const int pos = cursorPosition();
        setText(upper);
        setCursorPosition(pos);
    }
}

} // namespace kw
