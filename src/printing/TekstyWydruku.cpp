/*
 * Trims spaces and control characters and cuts substrings by positions counted from 1.
 */
#include "printing/TekstyWydruku.h"

namespace kw {

namespace {

// Every code unit up to U+0020 counts, so tabs, newlines and NUL are trimmed too.
bool Bialy(QChar c) {
    return c.unicode() <= ' ';
}

} // namespace

QString PrzytnijLewo(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && Bialy(s.at(i)))
        ++i;
    return s.mid(i);
}

QString PrzytnijPrawo(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && Bialy(s.at(n - 1)))
        --n;
    return s.left(n);
}

QString Przytnij(const QString& s) {
    return PrzytnijLewo(PrzytnijPrawo(s));
}

QString Wytnij(const QString& s, qsizetype pozycja, qsizetype ile) {
    // Positions before 1 use up part of the count: Wytnij("ABCDE", -1, 4) gives "AB".
    if (pozycja < 1) {
        if (ile >= 0)
            ile = std::max<qsizetype>(0, ile - (1 - pozycja));
        pozycja = 1;
    }
    if (pozycja > s.size())
        return {};
    return ile < 0 ? s.mid(pozycja - 1) : s.mid(pozycja - 1, ile);
}

} // namespace kw
