#include "printing/LamanieWierszy.h"

namespace kw {

namespace {

QString BezSpacjiNaKoncu(const QString& tekst) {
    qsizetype n = tekst.size();
    while (n > 0 && tekst.at(n - 1) == QLatin1Char(' '))
        --n;
    return tekst.left(n);
}

QString BezSpacjiNaPoczatku(const QString& tekst) {
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char(' '))
        ++i;
    return tekst.mid(i);
}

// Where the first row of `tekst` ends: the last word boundary within `kolumny` characters.
qsizetype KoniecWiersza(const QString& tekst, qsizetype kolumny) {
    for (qsizetype i = kolumny; i > 0; --i) {
        if (tekst.at(i) == QLatin1Char(' ') || tekst.at(i - 1) == QLatin1Char('-'))
            return i;
    }
    return kolumny;
}

} // namespace

Lamanie PodzielNaZnaki(const QString& tekst, int kolumny, int wiersze) {
    Lamanie wynik;
    if (kolumny <= 0 || wiersze <= 0)
        return {{}, tekst.isEmpty()};
    for (qsizetype od = 0; od < tekst.size(); od += kolumny) {
        if (wynik.wiersze.size() == wiersze) {
            wynik.calosc = false;
            break;
        }
        wynik.wiersze << tekst.mid(od, kolumny);
    }
    return wynik;
}

Lamanie PodzielNaWyrazy(const QString& tekst, int kolumny, int wiersze) {
    Lamanie wynik;
    QString reszta = BezSpacjiNaKoncu(BezSpacjiNaPoczatku(tekst));
    if (kolumny <= 0 || wiersze <= 0)
        return {{}, reszta.isEmpty()};
    while (!reszta.isEmpty()) {
        if (wynik.wiersze.size() == wiersze) {
            wynik.calosc = false;
            break;
        }
        const qsizetype koniec =
            reszta.size() <= kolumny ? reszta.size() : KoniecWiersza(reszta, kolumny);
        wynik.wiersze << BezSpacjiNaKoncu(reszta.left(koniec));
        reszta = BezSpacjiNaPoczatku(reszta.mid(koniec));
    }
    return wynik;
}

} // namespace kw
