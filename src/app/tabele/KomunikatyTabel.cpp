/*
 * Thin wrappers over PokazKomunikat and PokazBlad that fix the caption, icon and buttons for
 * conversion messages, data-change warnings and table-engine errors.
 */
#include "app/tabele/KomunikatyTabel.h"

#include "platform/MessageBox.h"

namespace kw {

void PokazKomunikatKonwersji(const QString& tekst) {
    PokazKomunikat({tekst, TytulProgramu, Ikona::Brak, Przyciski::Ok, Odpowiedz::Ok});
}

void PokazModyfikacjeDanych(const QString& tekst) {
    PokazKomunikat({tekst, QStringLiteral("Modyfikacja danych"), Ikona::Informacja, Przyciski::Ok,
                    Odpowiedz::Ok});
}

void PokazBladTabeli(const std::exception& blad) {
    // The exception text is decoded as UTF-8.
    PokazBlad(QString::fromUtf8(blad.what()));
}

} // namespace kw
