/*
 * Draws the batch statement onto a Canvas. A Strona is built for each page; it converts template
 * units plus the millimetre margins into pixels. Kopia draws the header and then rows until the
 * next row would cross the bottom reserve, and returns the index of the first row not drawn.
 * RysujZestawienie draws the left copy and then the right copy from the same starting row, and
 * continues from the index the right copy returns. LiniaSrodka relies on dol_ as left by the last
 * Kopia.
 */
#include "batch/ZestawienieZbiorcze.h"

#include "printing/JednostkiWzoru.h"
#include "przelew/TTransfer.h"
#include "przelew/zasady/Znaki.h"

#include <algorithm>

namespace kw {
namespace {

constexpr int SzerokoscKopii = 2000;
// The right copy starts 200 units after the 2000-unit width of the left copy, and XLiniiSrodka
// puts the dividing line midway in that gap.
constexpr int PrawaKopia = 2200;
constexpr int OsKwot = 1900;
constexpr int SzerokoscNazw = 1400;
constexpr int Wiersz = 100;
constexpr int PierwszyWiersz = 900;
constexpr int ZapasDolu = 1000;
constexpr int GruboscLinii = 8;
constexpr int OdstepLiniiSrodka = 300;
constexpr int XLiniiSrodka = 2100;
const QString KrojCzcionki = QStringLiteral("Times New Roman");

Czcionka czcionka(int rozmiar, bool pogrubiona = false) {
    Czcionka c;
    c.nazwa = KrojCzcionki;
    c.rozmiar = rozmiar;
    c.pogrubiona = pogrubiona;
    return c;
}

QString daneWierzyciela(const RekordZbiorowki& r) {
    // The kind is upper-cased first, so lower-case kinds are treated like upper-case ones.
    const QString rodzaj = r.TYP_WYDRUK.toUpper();
    if (rodzaj == RodzajPrzelewu::Podatek)
        return QStringLiteral("/TI/") + r.TYP_IDENTD + r.IDENTYFIKD + QStringLiteral("/OKR/") +
               r.OKRES + QStringLiteral("/SFP/") + r.SYMB_FORM;
    if (rodzaj == RodzajPrzelewu::ZUS)
        return r.TYP_WPLATY + r.DEKLARACJA.mid(2, 4) + r.DEKLARACJA.left(2);
    return {};
}

// One page's drawing, in template units from the margins.
class Strona {
public:
    Strona(Canvas& canvas, const NaglowekZestawienia& n)
        : c_(canvas), n_(n), mx_(MilimetryNaPiksele(n.marginesLewy, canvas.rozdzielczoscX())),
          my_(MilimetryNaPiksele(n.marginesGorny, canvas.rozdzielczoscY())) {}

    // Draws the copy at `cx` with the records from `od`; returns where it stopped.
    size_t Kopia(int cx, const std::vector<RekordZbiorowki>& rekordy, size_t od) {
        naglowek(cx);
        int y = PierwszyWiersz;
        size_t i = od;
        // At least one row a page, so a page too short for its header still moves on.
        for (; i < rekordy.size() && (i == od || miesciSie(y)); ++i)
            y = wiersz(cx, rekordy[i], y);
        dol_ = y;
        // Only the copy that reaches the last record draws the closing line, the totals and the
        // signature place.
        if (i == rekordy.size())
            zamkniecie(cx, y);
        return i;
    }

    void LiniaSrodka() {
        // Runs from 300 units below the copy's lowest text up to the top margin.
        c_.linia(punkt(XLiniiSrodka, dol_ + OdstepLiniiSrodka), punkt(XLiniiSrodka, 0));
    }

private:
    QPoint punkt(int x, int y) const {
        // The sum is taken in 64 bits and clamped, so large margins or coordinates cannot overflow
        // int.
        return {OgraniczPiksele(std::int64_t{mx_} + JednostkiNaPiksele(x, c_.rozdzielczoscX())),
                OgraniczPiksele(std::int64_t{my_} + JednostkiNaPiksele(y, c_.rozdzielczoscY()))};
    }

    void tekst(int x1, int y1, int x2, int y2, const QString& t) {
        const QPoint gora = punkt(x1, y1);
        c_.tekstWRamce(QRect(gora, punkt(x2, y2) - QPoint(1, 1)), gora, t);
    }

    // Amounts and the total end at the amount axis.
    void doOsi(int cx, int y, const QString& t) {
        const QPoint os = punkt(cx + OsKwot, y);
        // Right-aligns the text by placing its left edge one text width before the axis.
        const QPoint gora(os.x() - c_.szerokoscTekstu(t), os.y());
        c_.tekstWRamce(QRect(gora, punkt(cx + OsKwot, y + Wiersz) - QPoint(1, 1)), gora, t);
    }

    void liniaPozioma(int cx, int y) { c_.linia(punkt(cx, y), punkt(cx + SzerokoscKopii, y)); }

    bool miesciSie(int y) const {
        // Tested before each row after the first: a row starts only while its top lies at least
        // 1000 units above the page's bottom edge, and a row is at most 400 units tall.
        return punkt(0, y).y() <=
               c_.rozmiarStrony().height() - JednostkiNaPiksele(ZapasDolu, c_.rozdzielczoscY());
    }

    void naglowek(int cx) {
        const int prawo = cx + SzerokoscKopii;
        c_.ustawCzcionke(czcionka(14, true));
        tekst(cx, 0, prawo, 150, QStringLiteral("Zbiorcze zestawienie przelewów"));
        c_.ustawCzcionke(czcionka(9));
        tekst(cx + 1600, 150, prawo, 250, n_.data.toString(QStringLiteral("dd.MM.yyyy")));
        c_.ustawPioro(
            {Qt::black, StylLinii::Ciagla, JednostkiNaPiksele(GruboscLinii, c_.rozdzielczoscY())});
        liniaPozioma(cx, 150);
        c_.ustawCzcionke(czcionka(10));
        int y = 300;
        // Four lines at y = 300, 400, 500 and 600; the account follows in bold at 700, then the
        // rule at 850, and rows start at 900.
        for (const QString& linia : {n_.nazwa1, n_.nazwa2, n_.adres, n_.bank}) {
            tekst(cx, y, prawo, y + Wiersz, linia);
            y += Wiersz;
        }
        c_.ustawCzcionke(czcionka(10, true));
        tekst(cx, y, prawo, y + Wiersz, n_.konto);
        liniaPozioma(cx, 850);
        c_.ustawCzcionke(czcionka(9));
    }

    // Returns where the next row starts.
    int wiersz(int cx, const RekordZbiorowki& r, int y) {
        doOsi(cx, y, r.KWOTA.Sformatowana());
        // Without payee names each row is one line tall. With names, a general transfer takes four
        // lines and any other kind takes three, even when its coded data is empty.
        if (!n_.nazwyWierzycieli)
            return y + Wiersz;
        const int prawo = cx + SzerokoscNazw;
        c_.ustawCzcionke(czcionka(9, true));
        tekst(cx, y, prawo, y + Wiersz, r.NAZWAW1);
        c_.ustawCzcionke(czcionka(9));
        tekst(cx, y + Wiersz, prawo, y + 2 * Wiersz, r.KONTOW);
        if (r.TYP_WYDRUK.toUpper() == RodzajPrzelewu::Ogolny) {
            tekst(cx, y + 2 * Wiersz, prawo, y + 3 * Wiersz, r.TYTULEM1);
            tekst(cx, y + 3 * Wiersz, prawo, y + 4 * Wiersz, r.TYTULEM2);
            return y + 4 * Wiersz;
        }
        const QString dane = daneWierzyciela(r);
        if (!dane.isEmpty())
            tekst(cx, y + 2 * Wiersz, prawo, y + 3 * Wiersz, dane);
        return y + 3 * Wiersz;
    }

    void zamkniecie(int cx, int y) {
        liniaPozioma(cx, y);
        c_.ustawCzcionke(czcionka(10, true));
        doOsi(cx, y + 50, n_.podsumowanie);
        c_.ustawCzcionke(czcionka(9));
        tekst(cx, y + 200, cx + SzerokoscKopii, y + 300, QStringLiteral("Pieczęć i podpisy:"));
        // Moves dol_ to the foot of the signature label so that the middle line reaches below it.
        dol_ = y + 300;
    }

    Canvas& c_;
    const NaglowekZestawienia& n_;
    int mx_, my_;
    int dol_ = 0; // the lower edge of the copy's last text
};

} // namespace

void RysujZestawienie(Canvas& canvas, const NaglowekZestawienia& naglowek,
                      const std::vector<RekordZbiorowki>& rekordy) {
    size_t od = 0;
    while (od < rekordy.size()) {
        if (od > 0)
            canvas.nowaStrona();
        Strona strona(canvas, naglowek);
        strona.Kopia(0, rekordy, od);
        // Both copies start from od. The left copy's return value is ignored, since both copies
        // draw the same rows.
        od = strona.Kopia(PrawaKopia, rekordy, od);
        strona.LiniaSrodka();
    }
}

bool JedenRachunekDluznika(const std::vector<RekordZbiorowki>& rekordy) {
    // For an empty vector all_of returns true without calling the lambda, so front() is never
    // read.
    return std::all_of(rekordy.begin(), rekordy.end(), [&](const RekordZbiorowki& r) {
        return LiteryICyfry(r.KONTOD) == LiteryICyfry(rekordy.front().KONTOD);
    });
}

} // namespace kw
