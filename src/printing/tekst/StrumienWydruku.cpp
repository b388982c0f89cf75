/*
 * Turns a template's bytes into the whole stream for a dot-matrix printer. LinieWzoru splits the
 * file into lines, TekstWiersza fills each line's placeholders, and StrumienWydruku puts the
 * printed lines between the start and end commands, with the left margin before each. A line with
 * a width that is not a number throws before anything is returned, so a caller never gets a
 * partial stream.
 */
#include "printing/tekst/StrumienWydruku.h"

#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/tekst/KomendyDrukarki.h"

#include <QList>
#include <algorithm>

namespace kw {

namespace {

// Lines end with CR LF; a lone LF ends one too.
QList<QByteArray> LinieWzoru(const QByteArray& wzor) {
    QList<QByteArray> linie = wzor.split('\n');
    // A file that ends with a line end leaves an empty last piece after the split; only that one
    // piece is dropped, so no extra blank line is printed.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    for (QByteArray& linia : linie)
        if (linia.endsWith('\r'))
            linia.chop(1);
    return linie;
}

// One space for every 2.12 mm of the left margin, truncated; 2.12 = 53/25 keeps it exact.
QByteArray SpacjeMarginesu(int marginesLewy) {
    // Negative margins count as zero; e.g. a margin of 10 gives 10*25/53 = 250/53 = 4.7, truncated
    // to 4 spaces.
    return QByteArray(qsizetype{std::max(0, marginesLewy)} * 25 / 53, ' ');
}

BladWzoru ZlaSzerokosc(const QString& nazwaWzoru, qsizetype numerWiersza,
                       const QByteArray& wiersz) {
    return BladWzoru(QStringLiteral("Błąd w pliku formularza \"%1\", wiersz %2: szerokość pola "
                                    "nie jest liczbą:\r\n%3\r\nNic nie wysłano do drukarki.")
                         .arg(nazwaWzoru)
                         .arg(numerWiersza)
                         .arg(fromCp1250(wiersz)));
}

} // namespace

QByteArray StrumienWydruku(const QByteArray& wzor, const QString& nazwaWzoru,
                           const WartoscKodu& wartosc, const Ustawienia& ustawienia,
                           const ZglaszanieObciec& zglos) {
    const QByteArray margines = SpacjeMarginesu(ustawienia.MarginesLewy);
    QByteArray strumien = PoczatekWydruku(ustawienia);
    const QList<QByteArray> linie = LinieWzoru(wzor);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        // Comment lines still go through TekstWiersza, so a bad width there also throws. They get
        // an empty reporter, so their cuts are not reported, and their text is never added to the
        // stream.
        const bool komentarz = linie[i].startsWith(';');
        const std::optional<QByteArray> tekst = TekstWiersza(
            linie[i], wartosc, ustawienia.PolskieZnaki, komentarz ? ZglaszanieObciec() : zglos);
        if (!tekst)
            throw ZlaSzerokosc(nazwaWzoru, i + 1, linie[i]);
        if (!komentarz)
            strumien += margines + *tekst + "\r\n";
    }
    return strumien + KoniecWydruku(ustawienia);
}

} // namespace kw
