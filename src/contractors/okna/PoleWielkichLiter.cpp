/*
 * Upper-cases a line edit's text after each user edit and keeps the cursor in place; setText does
 * not emit textEdited, so this does not recurse.
 */
#include "contractors/okna/PoleWielkichLiter.h"

#include <QLineEdit>

namespace kw {

void PiszWielkimiLiterami(QLineEdit& pole) {
    QObject::connect(&pole, &QLineEdit::textEdited, &pole, [&pole](const QString& tekst) {
        const int kursor = pole.cursorPosition();
        pole.setText(tekst.toUpper());
        pole.setCursorPosition(kursor);
    });
}

} // namespace kw
