#include "przelew/zasady/RachunkiPlatnicze.h"

#include "przelew/zasady/NIP.h"
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

namespace kw {
namespace {

const QString PodstawaUrzeduSkarbowego = QStringLiteral("10100071222");
const QString PodstawaZUS = QStringLiteral("60000002026");
const QString BlednyNIP = QStringLiteral("Niepoprawny numer NIP");

WygenerowanyRachunek zCiala(const QString& cialo) {
    return {GenerujRachunek(cialo.trimmed()), {}};
}

// "01-39" gives 001, "40-49" 040 ...; the foreign payer's item has no digits and gives 000.
QString zakresZUS(const QString& pozycja) {
    const QString cyfry = TylkoCyfry(pozycja.left(2));
    return UzupelnijZerami(cyfry.isEmpty() ? 0 : cyfry.toInt(), 3);
}

} // namespace

WygenerowanyRachunek MikrorachunekPodatkowy(const QString& typIdentyfikatora,
                                            const QString& identyfikator) {
    const QString kod = typIdentyfikatora.left(1);
    if (kod == QLatin1String("N")) {
        const QString nip = TylkoCyfry(identyfikator);
        if (!SprawdzNIP(nip))
            return {{}, BlednyNIP};
        return zCiala(PodstawaUrzeduSkarbowego + QLatin1Char('2') + nip + QStringLiteral("00"));
    }
    if (kod == QLatin1String("P"))
        return zCiala(PodstawaUrzeduSkarbowego + QLatin1Char('1') + identyfikator +
                      QLatin1Char('0'));
    return {{}, QStringLiteral("Koniecznie jest wybranie NIP lub Pesel")};
}

WygenerowanyRachunek RachunekZUS(const QString& nip, const QString& zakresDeklaracji) {
    const QString cyfry = TylkoCyfry(nip);
    if (!SprawdzNIP(cyfry))
        return {{}, BlednyNIP};
    return zCiala(PodstawaZUS + zakresZUS(zakresDeklaracji) + cyfry);
}

} // namespace kw
