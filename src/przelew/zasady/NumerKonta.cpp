#include "przelew/zasady/NumerKonta.h"

#include "przelew/zasady/Znaki.h"

#include <algorithm>

namespace kw {
namespace {

// The country code PL with its letters as numbers (P = 25, L = 21).
constexpr int KodKraju[] = {2, 5, 2, 1};
// The longest account an IBAN can hold is 34 characters; 36 digits leave room for the old forms.
constexpr qsizetype NajwiecejCyfr = 36;

bool cyfra(QChar c) {
    return c >= u'0' && c <= u'9';
}

int reszta(int dotychczas, int cyfra) {
    return (dotychczas * 10 + cyfra) % 97;
}

} // namespace

// CC + BBAN rearranged into BBAN + "2521" + CC must leave 1 modulo 97. Only digits count: a
// PESEL typed with spaces still gets the check digits of its digits.
bool SprawdzNumerKonta(const QString& cyfry) {
    qsizetype ile = 0;
    int kontrolne[2] = {0, 0};
    int r = 0;
    for (QChar c : cyfry) {
        if (!cyfra(c))
            continue;
        const int d = c.unicode() - u'0';
        if (ile < 2)
            kontrolne[ile] = d;
        else
            r = reszta(r, d);
        ++ile;
    }
    if (ile == 0 || ile > NajwiecejCyfr)
        return false;
    for (int d : KodKraju)
        r = reszta(r, d);
    for (qsizetype k = 0; k < std::min<qsizetype>(ile, 2); ++k)
        r = reszta(r, kontrolne[k]);
    return r == 1;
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
