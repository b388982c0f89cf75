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
                                           const QString& polskieZnaki) {
    const std::optional<int> szerokosc = LiczbaWzoru(fromCp1250(znacznik.mid(5, 2)));
    if (!szerokosc)
        return std::nullopt;
    const QString tekst = wartosc(fromCp1250(znacznik.mid(1, 3)));
    return KodujDlaDrukarki(tekst.left(std::max(0, *szerokosc)), polskieZnaki);
}

} // namespace

std::optional<QByteArray> TekstWiersza(const QByteArray& wiersz, const WartoscKodu& wartosc,
                                       const QString& polskieZnaki) {
    QByteArray wynik;
    qsizetype i = 0;
    while (i < wiersz.size()) {
        const qsizetype znacznik = wiersz.indexOf('<', i);
        if (znacznik < 0) {
            wynik += wiersz.mid(i);
            break;
        }
        wynik += wiersz.mid(i, znacznik - i);
        const std::optional<QByteArray> pole =
            WartoscZnacznika(wiersz.mid(znacznik, DlugoscZnacznika), wartosc, polskieZnaki);
        if (!pole)
            return std::nullopt;
        wynik += *pole;
        i = znacznik + DlugoscZnacznika;
    }
    return wynik;
}

} // namespace kw
