#include "przelew/tabele/KomunikatyTabel.h"

#include "platform/Pytania.h"

namespace kw {

// The error icon lets an unattended start end with a failure.
void PokazKomunikatKonwersji(Pytania& pytania, const QString& tekst) {
    pytania.Pokaz({tekst, TytulProgramu, Ikona::Blad, Przyciski::Ok, Odpowiedz::Ok});
}

void PokazModyfikacjeDanych(Pytania& pytania, const QString& tekst) {
    pytania.Pokaz({tekst, QStringLiteral("Modyfikacja danych"), Ikona::Informacja, Przyciski::Ok,
                   Odpowiedz::Ok});
}

} // namespace kw
