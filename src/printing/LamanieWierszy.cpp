/*
 * Lays a text into a character grid of at most `wiersze` rows of `kolumny` cells, either cell by
 * cell or at word boundaries. Both stop once the rows run out and clear calosc if text remains. A
 * grid of zero or negative size holds nothing, so calosc is then true only for an empty text.
 */
#include "printing/LamanieWierszy.h"

#include "printing/TekstyWydruku.h"

namespace kw {

namespace {

// Where the first row of `tekst` ends: the last word boundary within `kolumny` characters.
qsizetype KoniecWiersza(const QString& tekst, qsizetype kolumny) {
    // This is called only when the text is longer than `kolumny`, so at(kolumny) exists. For
    // "ab-cd efgh" with 4 columns, i=4 fails and i=3 finds the hyphen at index 2, so the row is
    // "ab-" and the hyphen stays on it.
    for (qsizetype i = kolumny; i > 0; --i) {
        if (tekst.at(i) == QLatin1Char(' ') || tekst.at(i - 1) == QLatin1Char('-'))
            return i;
    }
    // With no boundary in reach, the word is cut at the full width.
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
    QString reszta = Przytnij(tekst);
    if (kolumny <= 0 || wiersze <= 0)
        return {{}, reszta.isEmpty()};
    while (!reszta.isEmpty()) {
        if (wynik.wiersze.size() == wiersze) {
            wynik.calosc = false;
            break;
        }
        // The rest fits, so it becomes the last row whole.
        const qsizetype koniec =
            reszta.size() <= kolumny ? reszta.size() : KoniecWiersza(reszta, kolumny);
        wynik.wiersze << PrzytnijPrawo(reszta.left(koniec));
        // The space that ended the row, and any after it, does not start the next row.
        reszta = PrzytnijLewo(reszta.mid(koniec));
    }
    return wynik;
}

} // namespace kw
