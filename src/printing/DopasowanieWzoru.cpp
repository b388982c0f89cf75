/*
 * Finds which name, address, title and amount fields a transfer template would cut, by running the
 * template once against a drawing that keeps nothing: a text-mode check for dot-matrix templates,
 * or a PainterCanvas on a 1×1 image for graphic ones. Every cut report goes to a Zbior, which
 * keeps the first report of each code and merges the codes of one field under that field's display
 * name. PotwierdzObciecia throws for a cut amount and returns true when nothing is cut. Otherwise
 * it asks the user, with a message listing what each field would show.
 */
#include "printing/DopasowanieWzoru.h"

#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"
#include "printing/tekst/WydrukTekstowy.h"

#include <QImage>
#include <QPainter>
#include <QSet>

namespace kw {

namespace {

// Fit is judged at the resolution of a laser printer; nothing is kept of the drawing.
constexpr int Rozdzielczosc = 600;

// Expects an upper-cased code. An unknown code gives an empty string, which Dodaj treats as a
// field not worth reporting. Example: "DD2" gives "Adres dłużnika".
QString NazwaPola(const QString& kod) {
    static const std::pair<const char*, QStringList> pola[] = {
        {"Nazwa wierzyciela", {"WN1", "WN2", "WNN", "WNA", "WDA"}},
        {"Adres wierzyciela", {"WAD"}},
        {"Nazwa dłużnika", {"DN1", "DN2", "DNA", "DDA", "DNK", "DDK"}},
        {"Adres dłużnika", {"DAD", "DD2"}},
        {"Tytułem", {"TY1", "TY2", "TYT"}},
        {"Kwota", {"KWO", "KWZ", "KWI"}},
    };
    for (const auto& [nazwa, kody] : pola) {
        if (kody.contains(kod))
            return QString::fromUtf8(nazwa);
    }
    return {};
}

// Each code once (a page repeats its form); two codes of one field add up.
class Zbior {
public:
    void Dodaj(const ObcietePole& pole) {
        const QString kod = pole.kod.toUpper();
        const QString nazwa = NazwaPola(kod);
        // A repeated code is dropped, so a page that draws its form twice reports each field once.
        if (nazwa.isEmpty() || kody_.contains(kod))
            return;
        kody_.insert(kod);
        // Codes of one field share one entry, in the order their first code was reported: WN1 then
        // WN2 both add rows to "Nazwa wierzyciela".
        for (ObcietaTresc& t : obciete_) {
            if (t.nazwa == nazwa) {
                t.wydrukowane << pole.wydrukowane;
                return;
            }
        }
        obciete_.push_back({nazwa, pole.wydrukowane});
    }
    std::vector<ObcietaTresc> Wynik() const { return obciete_; }

private:
    QSet<QString> kody_;
    std::vector<ObcietaTresc> obciete_;
};

void SprawdzRysunek(const QString& wzor, const ZrodloWydruku& zrodlo,
                    const ZglaszanieObciec& zglos) {
    // The 1×1 image only gives QPainter a device to begin on. The canvas itself is given the 600
    // dpi page, so text widths are measured at print resolution.
    QImage obraz(1, 1, QImage::Format_RGB32);
    QPainter painter(&obraz);
    PainterCanvas canvas(&painter,
                         {Rozdzielczosc, Rozdzielczosc, Rozdzielczosc, QSize(7016, 4961), false},
                         [&painter] { return &painter; });
    // The print policy is used so the check takes the same path as a real print, with zglos
    // receiving each cut field.
    RysujPrzelew(canvas, CzytajWzor(wzor), wzor, zrodlo, PolitykaWzoru::Wydruk(), zglos);
}

// A name cut on paper is the user's call; a cut amount would order a different payment.
void OdrzucObcietaKwote(const std::vector<ObcietaTresc>& obciete) {
    for (const ObcietaTresc& t : obciete) {
        // Only the amount throws; its rows are joined into one string to show what the form would
        // carry.
        if (t.nazwa == QLatin1String("Kwota"))
            throw BladWzoru(QStringLiteral("Kwota nie mieści się w polu kwoty tego formularza – "
                                           "na formularzu byłoby: %1\r\nWybierz inny formularz "
                                           "albo podziel przelew na mniejsze kwoty.")
                                .arg(t.wydrukowane.join(QString())));
    }
}

} // namespace

std::vector<ObcietaTresc> ObcieteNazwyITytuly(const QString& wzor, const ZrodloWydruku& zrodlo) {
    Zbior zbior;
    // Captures zbior by reference, so the callback must not outlive this call.
    const ZglaszanieObciec zglos = [&zbior](const ObcietePole& pole) { zbior.Dodaj(pole); };
    // Dot-matrix templates are checked by the text-mode print; graphic ones by drawing.
    if (CzyWzorIglowy(wzor))
        SprawdzWydrukTekstowy(wzor, zrodlo, zglos);
    else
        SprawdzRysunek(wzor, zrodlo, zglos);
    return zbior.Wynik();
}

bool PotwierdzObciecia(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& pytanie,
                       Pytania& pytania) {
    const std::vector<ObcietaTresc> obciete = ObcieteNazwyITytuly(wzor, zrodlo);
    // The amount is checked before the empty test, so a cut amount throws before any question is
    // asked.
    OdrzucObcietaKwote(obciete);
    if (obciete.empty())
        return true;
    QString tekst =
        QStringLiteral("Tekst nie mieści się w polach formularza i zostanie obcięty.\r\n");
    // Each field gives its name, then its printed rows one per line, with CRLF breaks throughout.
    for (const ObcietaTresc& t : obciete) {
        tekst += QStringLiteral("\r\n%1 – na formularzu:\r\n%2\r\n")
                     .arg(t.nazwa, t.wydrukowane.join(QStringLiteral("\r\n")));
    }
    // The caller's question comes after a blank line; the answer is Pytania::Zapytaj's result.
    return pytania.Zapytaj(tekst + QStringLiteral("\r\n") + pytanie, QStringLiteral("UWAGA !"));
}

} // namespace kw
