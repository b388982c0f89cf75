/*
 * Turns an amount into the texts a form prints: as formatted, as formatted without its
 * non-breaking spaces, in words split over two rows, and digit by digit. Each text first drops
 * amounts too small to print. The two figure texts drop anything within the threshold of zero on
 * either side, while the two word texts drop every amount up to the threshold, negatives included.
 */
#include "printing/KwotaWydruku.h"

#include "przelew/zasady/Slownie.h"

namespace kw {

namespace {

constexpr qsizetype DlugoscLinii = 40;
// The threshold, 90 ten-thousandths: the word texts print nothing at or below it, and the figure
// texts print nothing within it on either side of zero.
const Kwota NajmniejszaDrukowana = Kwota::zDziesieciotysiecznych(90);

bool ZaMala(Kwota kwota) {
    return kwota <= NajmniejszaDrukowana;
}

bool BliskaZera(Kwota kwota) {
    return kwota >= Kwota() - NajmniejszaDrukowana && kwota <= NajmniejszaDrukowana;
}

} // namespace

QString KwotaZSeparatorami(Kwota kwota, const QString& prefiks) {
    return BliskaZera(kwota) ? QString() : prefiks + kwota.Sformatowana();
}

QString KwotaBezSeparatorow(Kwota kwota, const QString& prefiks) {
    if (BliskaZera(kwota))
        return {};
    QString s = kwota.Sformatowana();
    s.remove(QChar(0x00A0));
    return prefiks + s;
}

SlowniePodzielone KwotaSlowniePodzielona(Kwota kwota, const QString& waluta) {
    if (ZaMala(kwota))
        return {};
    const KwotaWSlowach slowa = KwotaSlownie(kwota, waluta);
    SlowniePodzielone wynik{slowa.tekst, {}, {}};
    // A text too long to be worded is kept only in calosc, and both rows stay empty.
    if (slowa.przepelnienie)
        return wynik;
    if (slowa.tekst.size() <= DlugoscLinii) {
        wynik.linia1 = slowa.tekst;
        return wynik;
    }
    // Only the first 40 characters are searched, so a space at index 40 is not seen. For a
    // 55-character text whose last space in that span is at index 37, row one is characters 0 to
    // 36 and row two starts at 38, dropping the space. With no space, the cut is hard at 40 and
    // nothing is dropped.
    const qsizetype spacja = slowa.tekst.left(DlugoscLinii).lastIndexOf(QLatin1Char(' '));
    const qsizetype koniec = spacja >= 0 ? spacja : DlugoscLinii;
    wynik.linia1 = slowa.tekst.left(koniec);
    wynik.linia2 = slowa.tekst.mid(spacja >= 0 ? spacja + 1 : DlugoscLinii);
    return wynik;
}

QString KwotaCyframiSlownie(Kwota kwota, const QString& waluta) {
    if (ZaMala(kwota))
        return {};
    static const char* const cyfry[] = {"zer", "jed", "dwa", "trz", "czt",
                                        "pię", "sze", "sie", "osi", "dzi"};
    const std::int64_t v = kwota.dziesieciotysieczne();
    QString wynik;
    // The amount is above the threshold here, so the whole part has no minus sign and every
    // character indexes the table as a digit.
    for (QChar c : QString::number(v / Kwota::Skala))
        wynik += QString::fromUtf8(cyfry[c.unicode() - '0']) + QLatin1Char('*');
    // The part below one unit is rounded half to even in steps of 100 ten-thousandths and printed
    // as two digits: a remainder of 4550 gives 46, and 4450 gives 44.
    const std::int64_t setne = ZaokraglijPolowyDoParzystej(v % Kwota::Skala, 100);
    return wynik + waluta + QLatin1Char('*') +
           QStringLiteral("%1").arg(setne, 2, 10, QLatin1Char('0')) + QStringLiteral("/100");
}

} // namespace kw
