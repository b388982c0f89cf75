#pragma once

#include <QString>
#include <exception>

namespace kw {

inline const QString TytulProgramu = QStringLiteral("Kwitarka");

namespace BladKonwersji {
inline const QString Kontrahenci =
    QStringLiteral("Konwersja zbioru KONTRAHENTÓW przebiegła niepomyślnie !");
inline const QString Historia =
    QStringLiteral("Konwersja zbioru HISTOPER przebiegła niepomyślnie !");
} // namespace BladKonwersji

// A plain box captioned with the program's title: how the conversions report.
void PokazKomunikatKonwersji(const QString& tekst);
// The warning before a long change of a table, caption "Modyfikacja danych".
void PokazModyfikacjeDanych(const QString& tekst);
// An error of the table engine that no step catches itself.
void PokazBladTabeli(const std::exception& blad);

} // namespace kw
