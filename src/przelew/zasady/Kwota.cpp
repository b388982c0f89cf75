/*
 * Implements Kwota's conversions on its ten-thousandths value. Parsuj turns user text into that
 * value, ZaokraglonaDoGroszy rounds it through ZaokraglijPolowyDoParzystej, and Sformatowana and
 * ZKropka print the rounded grosze.
 */
#include "przelew/zasady/Kwota.h"

namespace kw {

std::int64_t ZaokraglijPolowyDoParzystej(std::int64_t licznik, std::int64_t mianownik) {
    // A negative denominator is normalised so the remainder step below can assume a positive
    // divisor.
    if (mianownik < 0) {
        licznik = -licznik;
        mianownik = -mianownik;
    }
    std::int64_t q = licznik / mianownik;
    std::int64_t r = licznik % mianownik;
    // C++ division truncates toward zero; this turns it into floor division with r in [0,
    // mianownik). For -7/2: q=-3, r=-1 becomes r=1, q=-4; then 2r equals 2 and q is even, so -3,5
    // gives -4.
    if (r < 0) {
        r += mianownik;
        --q;
    }
    const std::int64_t podwojona = 2 * r;
    // A tie goes up only when the floor quotient is odd: 250/100 stays 2, while 350/100 becomes 4.
    if (podwojona > mianownik || (podwojona == mianownik && (q % 2 != 0)))
        ++q;
    return q;
}

std::optional<Kwota> Kwota::Parsuj(const QString& tekst) {
    QString t = tekst.trimmed();
    t.remove(QChar(0x00A0));
    t.remove(QLatin1Char(' '));
    if (t.isEmpty())
        return std::nullopt;
    bool ujemna = false;
    if (t.startsWith(QLatin1Char('-'))) {
        ujemna = true;
        t.remove(0, 1);
    }
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype kropka = t.indexOf(QLatin1Char('.'));
    const QString calosc = kropka < 0 ? t : t.left(kropka);
    const QString ulamek = kropka < 0 ? QString() : t.mid(kropka + 1);
    // 14 whole digits and 4 decimals keep wynik*Skala within int64 (10^18). A lone "." or "-"
    // fails, while ".5" and "5." are accepted.
    if ((calosc.isEmpty() && ulamek.isEmpty()) || ulamek.size() > 4 || calosc.size() > 14)
        return std::nullopt;
    std::int64_t wynik = 0;
    for (QChar c : calosc) {
        // isDigit also accepts non-ASCII digits; the > '9' test keeps only ASCII. A second dot
        // lands in ulamek and fails here.
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        wynik = wynik * 10 + (c.unicode() - '0');
    }
    std::int64_t frac = 0;
    // Decimals are padded to four places, so "1,5" gives frac 5000 and the value 15000.
    for (int i = 0; i < 4; ++i) {
        frac *= 10;
        if (i < ulamek.size()) {
            const QChar c = ulamek[i];
            if (!c.isDigit() || c.unicode() > '9')
                return std::nullopt;
            frac += c.unicode() - '0';
        }
    }
    const std::int64_t v = wynik * Skala + frac;
    return Kwota(ujemna ? -v : v);
}

Kwota Kwota::ZaokraglonaDoGroszy() const {
    return Kwota(ZaokraglijPolowyDoParzystej(v_, 100) * 100);
}

QString Kwota::Sformatowana() const {
    const std::int64_t g = grosze();
    const std::int64_t a = g < 0 ? -g : g;
    QString calosc = QString::number(a / 100);
    // Inserts a no-break space every three digits from the right: "1234567" becomes "1 234 567".
    for (qsizetype i = calosc.size() - 3; i > 0; i -= 3)
        calosc.insert(i, QChar(0x00A0));
    return (g < 0 ? QStringLiteral("-") : QString()) + calosc + QLatin1Char(',') +
           QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString Kwota::ZKropka() const {
    QString s = Sformatowana();
    // Dropping the separators and swapping the comma keeps the sign, so -1 234,50 becomes
    // "-1234.50".
    s.remove(QChar(0x00A0));
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

} // namespace kw
