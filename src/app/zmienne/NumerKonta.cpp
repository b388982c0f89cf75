#include "app/zmienne/NumerKonta.h"

#include "app/zmienne/Znaki.h"

#include <array>

namespace kw {
namespace {

// The country code PL with its letters as numbers (P = 25, L = 21).
constexpr char KodKraju[] = "2521";
constexpr int NajdluzszyTekst = 40;

// Weight of the k-th digit from the right: 10^(k-1) mod 97.
constexpr std::array<int, NajdluzszyTekst> Wagi = [] {
    std::array<int, NajdluzszyTekst> w{};
    int potega = 1;
    for (int& waga : w) {
        waga = potega;
        potega = potega * 10 % 97;
    }
    return w;
}();

} // namespace

bool SprawdzNumerKonta(const QString& cyfry) {
    // Digits only: a PESEL typed with spaces still gets the check digits of its digits.
    const QString s = TylkoCyfry(cyfry);
    if (s.isEmpty())
        return false;
    // CC + BBAN becomes BBAN + "2521" + CC.
    const QString t = s.mid(2) + QLatin1String(KodKraju) + s.left(2);
    if (t.size() > NajdluzszyTekst)
        return true;
    long long suma = 0;
    for (qsizetype k = 0; k < t.size(); ++k)
        suma += (t[t.size() - 1 - k].unicode() - '0') * Wagi[static_cast<std::size_t>(k)];
    return suma % 97 == 1;
}

QString GenerujRachunek(const QString& cialo) {
    // Exactly one pair of check digits from 02 to 98 satisfies mod 97 for any body.
    for (int c = 2; c <= 98; ++c) {
        const QString rachunek = UzupelnijZerami(c, 2) + cialo;
        if (SprawdzNumerKonta(rachunek))
            return rachunek;
    }
    return {};
}

} // namespace kw
