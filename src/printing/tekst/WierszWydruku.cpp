/*
 * Fills the placeholders of one template line. TekstWiersza copies the literal bytes between '<'
 * signs and passes the eight bytes that start at each '<' to WartoscZnacznika. That function reads
 * the width and the code, fetches the value, cuts it, reports the cut and codes the result for the
 * printer.
 */
#include "printing/tekst/WierszWydruku.h"

#include "platform/Cp1250.h"
#include "printing/PolaWzoru.h"
#include "printing/tekst/KodowaniePolskichLiter.h"

#include <algorithm>

namespace kw {

namespace {

// "<", three letters of the code, a separator, two digits of the width and ">".
constexpr qsizetype DlugoscZnacznika = 8;

std::optional<QByteArray> WartoscZnacznika(const QByteArray& znacznik, const WartoscKodu& wartosc,
                                           const QString& polskieZnaki,
                                           const ZglaszanieObciec& zglos) {
    // Bytes 5 and 6 hold the width; the separator at byte 4 is never checked. If LiczbaWzoru
    // rejects the width, the whole line fails.
    const std::optional<int> szerokosc = LiczbaWzoru(fromCp1250(znacznik.mid(5, 2)));
    if (!szerokosc)
        return std::nullopt;
    const QString kod = fromCp1250(znacznik.mid(1, 3));
    const QString tekst = wartosc(kod);
    // A negative width prints nothing. E.g. the value "Kowalski" with width 05 prints "Kowal", and
    // the cut is reported because 5 < 8.
    const QString wydrukowany = tekst.left(std::max(0, *szerokosc));
    if (zglos && wydrukowany.size() < tekst.size())
        zglos({kod, {wydrukowany}});
    return KodujDlaDrukarki(wydrukowany, polskieZnaki);
}

} // namespace

std::optional<QByteArray> TekstWiersza(const QByteArray& wiersz, const WartoscKodu& wartosc,
                                       const QString& polskieZnaki, const ZglaszanieObciec& zglos) {
    QByteArray wynik;
    qsizetype i = 0;
    while (i < wiersz.size()) {
        // Every '<' is taken as the start of a placeholder, even inside literal text.
        const qsizetype znacznik = wiersz.indexOf('<', i);
        if (znacznik < 0) {
            wynik += wiersz.mid(i);
            break;
        }
        wynik += wiersz.mid(i, znacznik - i);
        const std::optional<QByteArray> pole =
            WartoscZnacznika(wiersz.mid(znacznik, DlugoscZnacznika), wartosc, polskieZnaki, zglos);
        if (!pole)
            return std::nullopt;
        wynik += *pole;
        // Scanning resumes right after the eight bytes, so no byte of a placeholder is copied
        // literally.
        i = znacznik + DlugoscZnacznika;
    }
    return wynik;
}

} // namespace kw
