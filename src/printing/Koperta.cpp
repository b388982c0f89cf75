/*
 * Maps envelope codes AD1-AD4 to Adresat and ND1-ND4 to Nadawca lines, and splits the third
 * address line at a comma.
 */
#include "printing/Koperta.h"

namespace kw {
namespace {

std::optional<int> NumerLinii(const QString& kod, QLatin1String przedrostek) {
    // Prefix match keeps case: AD3 gives index 2, ad3 nothing.
    if (kod.size() != 3 || !kod.startsWith(przedrostek))
        return std::nullopt;
    const int n = kod.at(2).digitValue();
    return n >= 1 && n <= 4 ? std::optional(n - 1) : std::nullopt;
}

} // namespace

LinieKoperty RozdzielAdres(const QString (&linie)[4]) {
    LinieKoperty wynik{linie[0], linie[1], linie[2], linie[3]};
    const qsizetype przecinek = linie[2].indexOf(QLatin1Char(','));
    // Text after the first comma replaces the fourth line.
    if (przecinek >= 0) {
        wynik[2] = linie[2].left(przecinek).trimmed();
        wynik[3] = linie[2].mid(przecinek + 1).trimmed();
    }
    return wynik;
}

std::optional<QString> LiniaKoperty(const QString& kod, const Ustawienia& u) {
    if (const auto n = NumerLinii(kod, QLatin1String("AD")))
        return u.Adresat[*n];
    // With DrukujNadawce off the code is known but prints empty.
    if (const auto n = NumerLinii(kod, QLatin1String("ND")))
        return u.DrukujNadawce ? u.Nadawca[*n] : QString();
    return std::nullopt;
}

} // namespace kw
