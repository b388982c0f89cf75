#pragma once

#include <QString>
#include <exception>

namespace kw {
class Pytania;
}

namespace kw {

inline const QString TytulProgramu = QStringLiteral("Kwitarka");

namespace BladKonwersji {
inline const QString Kontrahenci =
    QStringLiteral("Konwersja zbioru KONTRAHENTÓW przebiegła niepomyślnie !");
inline const QString Historia =
    QStringLiteral("Konwersja zbioru HISTOPER przebiegła niepomyślnie !");
} // namespace BladKonwersji

// An error captioned with the program's title: how the conversions report a failure.
void PokazKomunikatKonwersji(Pytania& pytania, const QString& tekst);
// The warning before a long change of a table, caption "Modyfikacja danych".
void PokazModyfikacjeDanych(Pytania& pytania, const QString& tekst);

} // namespace kw
