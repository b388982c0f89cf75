#pragma once

#include "przelew/zasady/Kwota.h"

#include <QString>

namespace kw {

// Form 0: zero, 1: one, 2: "Dwa"-like (2-4, 22-24 ...), 3: every other; picks the noun after it.
struct GrupaSlow {
    QString tekst;
    int forma = 0;
};
GrupaSlow GrupaSlownie(int setki, int dziesiatki, int jednosci);

struct KwotaWSlowach {
    QString tekst;
    // Set above 2147483647: the text then holds only the currency and the hundredths.
    bool przepelnienie = false;
};
// The amount in capitalised Polish words with the currency and the hundredths; the sign is
// never written. The amount is rounded to whole grosze first.
KwotaWSlowach KwotaSlownie(Kwota kwota, const QString& waluta);

} // namespace kw
