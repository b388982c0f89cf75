/*
 * Chooses the Polish noun form for a count and builds the summary line from it and the formatted
 * sum.
 */
#include "batch/PodsumowanieZbiorowki.h"

namespace kw {

QString RzeczownikPrzelewow(long long liczba) {
    if (liczba == 1)
        return QStringLiteral("przelew");
    const long long jednosci = liczba % 10;
    const long long setki = liczba % 100;
    // 12, 13 and 14 end in 2–4 but take the genitive, in every hundred.
    if (jednosci >= 2 && jednosci <= 4 && (setki < 12 || setki > 14))
        return QStringLiteral("przelewy");
    return QStringLiteral("przelewów");
}

QString LiniaPodsumowania(long long liczba, Kwota suma) {
    return QStringLiteral("Razem (%1 %2):  %3")
        .arg(liczba)
        .arg(RzeczownikPrzelewow(liczba), suma.Sformatowana());
}

} // namespace kw
