#pragma once

#include "przelew/zasady/Kwota.h"

#include <QString>

namespace kw {

// The amount texts of a form. Each is empty for an amount too small to print.
QString KwotaZSeparatorami(Kwota kwota, const QString& prefiks);  // KWO
QString KwotaBezSeparatorow(Kwota kwota, const QString& prefiks); // KWZ, KWI

struct SlowniePodzielone {
    QString calosc; // KSL
    QString linia1; // KS1, at most 40 characters
    QString linia2; // KS2
};
SlowniePodzielone KwotaSlowniePodzielona(Kwota kwota, const QString& waluta);

// Each digit of the whole part as a three-letter word and "*", then the currency and the
// hundredths: jed*dwa*trz*PLN*45/100.
QString KwotaCyframiSlownie(Kwota kwota, const QString& waluta); // KSG

} // namespace kw
