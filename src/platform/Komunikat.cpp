/*
 * Builds the standard Komunikat values. Only the question offers Yes and No, and its default
 * answer declines; the others show OK alone.
 */
#include "platform/Komunikat.h"

namespace kw {

Komunikat KomunikatBledu(const QString& tekst) {
    return {tekst, QStringLiteral(" BŁĄD !"), Ikona::Blad, Przyciski::Ok, Odpowiedz::Ok};
}

Komunikat KomunikatInformacji(const QString& tekst) {
    return {tekst, QStringLiteral(" INFORMACJA"), Ikona::Informacja, Przyciski::Ok, Odpowiedz::Ok};
}

Komunikat KomunikatUwagi(const QString& tekst, const QString& tytul) {
    return {tekst, tytul, Ikona::Ostrzezenie, Przyciski::Ok, Odpowiedz::Ok};
}

Komunikat KomunikatPytania(const QString& tekst, const QString& tytul) {
    return {tekst, tytul, Ikona::Pytanie, Przyciski::TakNie, Odpowiedz::Nie};
}

} // namespace kw
