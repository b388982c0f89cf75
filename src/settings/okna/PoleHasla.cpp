/*
 * Builds a masked line edit that upper-cases what the user types.
 */
#include "settings/okna/PoleHasla.h"

#include <QLineEdit>

namespace kw {

QLineEdit* NowePoleHasla(const QString& nazwa, QWidget* rodzic) {
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setEchoMode(QLineEdit::Password);
    // textEdited fires only on user edits and not on setText, so rewriting the text here does not
    // trigger itself again; the cursor is restored because setText moves it to the end.
    QObject::connect(pole, &QLineEdit::textEdited, pole, [pole](const QString& tekst) {
        const int kursor = pole->cursorPosition();
        pole->setText(tekst.toUpper());
        pole->setCursorPosition(kursor);
    });
    return pole;
}

} // namespace kw
