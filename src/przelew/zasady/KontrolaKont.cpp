/*
 * Account checks that report through Pytania. Each check accepts an empty or NRB-valid account,
 * and otherwise shows one error box without returning anything to the caller. CzyStareKontoZUS is
 * a separate, exact text comparison.
 */
#include "przelew/zasady/KontrolaKont.h"

#include "platform/Pytania.h"
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

namespace kw {
namespace {

void zglosBledneKonto(const QString& konto, const QString& komunikat, Pytania& pytania) {
    if (!KontoPoprawneLubPuste(konto))
        pytania.Blad(komunikat);
}

} // namespace

bool KontoPoprawneLubPuste(const QString& konto) {
    // Only the digits are checked, so "12 3456" is checked as "123456" and letters are ignored.
    return konto.trimmed().isEmpty() || SprawdzNumerKonta(TylkoCyfry(konto));
}

void SprawdzKontaPrzelewu(const QString& kontoDluznika, const QString& kontoWierzyciela,
                          Pytania& pytania) {
    zglosBledneKonto(kontoDluznika, QStringLiteral("Niepoprawny numer konta dłużnika"), pytania);
    zglosBledneKonto(kontoWierzyciela, QStringLiteral("Niepoprawny numer konta wierzyciela"),
                     pytania);
}

void SprawdzKontoKontrahenta(const QString& konto, int numerKonta, Pytania& pytania) {
    // The field number only goes into the message, for example "Niepoprawny numer konta 2".
    zglosBledneKonto(konto, QStringLiteral("Niepoprawny numer konta %1").arg(numerKonta), pytania);
}

bool CzyStareKontoZUS(const QString& konto) {
    // There is no trimming or digit filtering, so a stray space or a different dash makes this
    // false.
    return konto == QLatin1String("10101023-26-139-51") ||
           konto == QLatin1String("10101023-26-139-52") ||
           konto == QLatin1String("10101023-26-139-53");
}

} // namespace kw
