#pragma once

#include <QString>

namespace kw {
class Pytania;
}

namespace kw {

// An empty account (after trimming) is not checked; otherwise its digits must pass the NRB check.
bool KontoPoprawneLubPuste(const QString& konto);

// Before printing, saving a picture or adding to the batch: reports a wrong payer and a wrong
// payee account, each in its own error box. Never stops the caller.
void SprawdzKontaPrzelewu(const QString& kontoDluznika, const QString& kontoWierzyciela,
                          Pytania& pytania);

// The contractor editor's check on leaving account field 1 or 2.
void SprawdzKontoKontrahenta(const QString& konto, int numerKonta, Pytania& pytania);

// The three ZUS accounts of before the NRB, compared exactly as typed.
bool CzyStareKontoZUS(const QString& konto);

} // namespace kw
