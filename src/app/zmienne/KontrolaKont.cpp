/*
 * Checks account numbers for the forms. An empty or blank number counts as correct; otherwise its
 * digits must pass SprawdzNumerKonta. A failed check shows an error box naming the debtor's
 * account, the creditor's account or a numbered contractor account.
 */
#include "app/zmienne/KontrolaKont.h"

#include "app/zmienne/NumerKonta.h"
#include "app/zmienne/Znaki.h"
#include "platform/MessageBox.h"

namespace kw {
namespace {

void zglosBledneKonto(const QString& konto, const QString& komunikat, QWidget* rodzic) {
    if (!KontoPoprawneLubPuste(konto))
        PokazBlad(komunikat, rodzic);
}

} // namespace

bool KontoPoprawneLubPuste(const QString& konto) {
    // For example, "   " passes, and "12 34" is checked as "1234".
    return konto.trimmed().isEmpty() || SprawdzNumerKonta(TylkoCyfry(konto));
}

void SprawdzKontaPrzelewu(const QString& kontoDluznika, const QString& kontoWierzyciela,
                          QWidget* rodzic) {
    // Both accounts are checked independently, so two error boxes can appear one after the other.
    zglosBledneKonto(kontoDluznika, QStringLiteral("Niepoprawny numer konta dłużnika"), rodzic);
    zglosBledneKonto(kontoWierzyciela, QStringLiteral("Niepoprawny numer konta wierzyciela"),
                     rodzic);
}

void SprawdzKontoKontrahenta(const QString& konto, int numerKonta, QWidget* rodzic) {
    zglosBledneKonto(konto, QStringLiteral("Niepoprawny numer konta %1").arg(numerKonta), rodzic);
}

// This is an exact match against three fixed numbers in their dashed form; the same digits without
// dashes, or with spaces, do not match.
bool CzyStareKontoZUS(const QString& konto) {
    return konto == QLatin1String("10101023-26-139-51") ||
           konto == QLatin1String("10101023-26-139-52") ||
           konto == QLatin1String("10101023-26-139-53");
}

} // namespace kw
