/*
 * Splits template lines into comma fields, picks out the upper-cased command code, and reads
 * integers in the templates' own notation with their sign and the "$" hexadecimal form.
 */
#include "printing/PolaWzoru.h"

#include <cstdint>
#include <limits>

namespace kw {

QStringList PodzielNaPola(const QString& linia) {
    // An empty line gives one empty field, and "a,,b" gives three fields.
    return linia.split(QLatin1Char(','));
}

QString Pole(const QStringList& pola, int n) {
    return n < pola.size() ? pola.at(n) : QString();
}

QString KodKomendy(const QString& linia) {
    const qsizetype przecinek = linia.indexOf(QLatin1Char(','));
    // Only the code is upper-cased: "prt,x" gives "PRT".
    return (przecinek < 0 ? linia : linia.left(przecinek)).toUpper();
}

namespace {

int WartoscCyfry(QChar c, int podstawa) {
    const char16_t u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    // Letters are valid only in base 16; in base 10 the value 10 to 15 is at least the base and is
    // refused.
    return v < podstawa ? v : -1;
}

} // namespace

std::optional<int> LiczbaWzoru(const QString& pole) {
    qsizetype i = 0;
    while (i < pole.size() && pole.at(i) == QLatin1Char(' '))
        ++i;
    bool ujemna = false;
    if (i < pole.size() && (pole.at(i) == QLatin1Char('-') || pole.at(i) == QLatin1Char('+')))
        ujemna = pole.at(i++) == QLatin1Char('-');
    int podstawa = 10;
    if (i < pole.size() && pole.at(i) == QLatin1Char('$')) {
        podstawa = 16;
        ++i;
    }
    // Nothing left after the spaces, sign or "$" means no number, as for "", "-" or "$".
    if (i >= pole.size())
        return std::nullopt;
    std::int64_t wartosc = 0;
    for (; i < pole.size(); ++i) {
        const int cyfra = WartoscCyfry(pole.at(i), podstawa);
        if (cyfra < 0)
            return std::nullopt;
        wartosc = wartosc * podstawa + cyfra;
        // The bound is one above the int maximum so that "-2147483648" still fits. It also stops
        // long digit strings before the 64-bit value could overflow.
        if (wartosc > std::int64_t{std::numeric_limits<int>::max()} + 1)
            return std::nullopt;
    }
    if (ujemna)
        wartosc = -wartosc;
    // "2147483648" without a minus passes the loop and is refused here.
    if (wartosc > std::numeric_limits<int>::max() || wartosc < std::numeric_limits<int>::min())
        return std::nullopt;
    return static_cast<int>(wartosc);
}

} // namespace kw
