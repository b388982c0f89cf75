/*
 * Draws a list report template on a canvas: Wykonaj numbers each line and Rysuj hands its code to
 * Tex, Lin, Rec, Pod or Pzc, while CHM swaps the margins. Pzc reads the column layout, draws the
 * header, walks the rows through the caller's filter, adds number cells into column totals and
 * ends with a totals row. biezaceY_ is the shared vertical cursor in pixels: Pzc and Pod move it,
 * page breaks reset it, and Y measures heights from 100000 up from it.
 */
#include "printing/InterpreterZestawienia.h"

#include "printing/BladWzoru.h"
#include "printing/KodyWzoru.h"
#include "printing/PolaWzoru.h"

#include <QRegularExpression>

namespace kw {
namespace {

// Heights at or above this are offsets from biezaceY_; see Y.
constexpr int ProgWzgledny = 100000;
// Matches the size of kolumny_, whose at() would throw beyond it.
constexpr int NajwiecejKolumn = 17;

// Unlike KolorWzoru there is no colour mode and there are no light codes; an unknown code gives
// nothing and callers fall back to black.
std::optional<QColor> KolorZestawienia(const QString& kod) {
    static const std::pair<const char*, QColor> kody[] = {
        {"RED", QColor(255, 0, 0)}, {"BLK", QColor(0, 0, 0)},     {"BLU", QColor(0, 0, 255)},
        {"GRE", QColor(0, 128, 0)}, {"YEL", QColor(255, 255, 0)}, {"GRA", QColor(128, 128, 128)},
    };
    for (const auto& [tekst, kolor] : kody) {
        if (kod.compare(QLatin1String(tekst), Qt::CaseInsensitive) == 0)
            return kolor;
    }
    return std::nullopt;
}

// A cell counts towards its column's total only as a number with a decimal comma; the
// thousands are parted by no-break spaces, which an ordinary space does not stand for.
std::optional<Kwota> LiczbaKomorki(QString tekst) {
    // Example: 1 234,50 written with a no-break space becomes 1234,50 and counts; written with an
    // ordinary space, or as 12.5, it is left out of the total.
    tekst.remove(QChar(0x00A0));
    static const QRegularExpression liczba(QStringLiteral("^-?\\d+(,\\d{1,4})?$"));
    if (!liczba.match(tekst).hasMatch())
        return std::nullopt;
    return Kwota::Parsuj(tekst);
}

} // namespace

// The report's own margins hold until a CHM line.
InterpreterZestawienia::InterpreterZestawienia(Canvas& canvas, const Ustawienia& ustawienia,
                                               WierszeZestawienia& wiersze,
                                               ParametryZestawienia parametry, QString plik)
    : canvas_(canvas), ustawienia_(ustawienia), wiersze_(wiersze), parametry_(std::move(parametry)),
      plik_(std::move(plik)) {
    marginesY_ = MilimetryNaPiksele(parametry_.marginesGorny, canvas_.rozdzielczoscY());
    marginesX_ = MilimetryNaPiksele(parametry_.marginesLewy, canvas_.rozdzielczoscX());
}

void InterpreterZestawienia::Wykonaj(const QStringList& linie) {
    canvas_.ustawPioro(pioro_);
    canvas_.ustawWypelnienie(std::nullopt);
    canvas_.ustawCzcionke(czcionka_);
    for (qsizetype i = 0; i < linie.size(); ++i) {
        numerWiersza_ = static_cast<int>(i) + 1;
        Rysuj(KodKomendy(linie.at(i)), PodzielNaPola(linie.at(i)));
    }
}

void InterpreterZestawienia::Rysuj(const QString& kod, const QStringList& pola) {
    // CHM puts the transfer margins from Ustawienia in place for all later lines; an unknown code
    // is skipped without error.
    if (kod == QLatin1String("CHM")) {
        marginesY_ = MilimetryNaPiksele(ustawienia_.AdrGornyMarg, canvas_.rozdzielczoscY());
        marginesX_ = MilimetryNaPiksele(ustawienia_.AdrLewyMarg, canvas_.rozdzielczoscX());
    } else if (kod == QLatin1String("TEX") || kod == QLatin1String("TXP")) {
        Tex(pola, kod == QLatin1String("TXP"));
    } else if (kod == QLatin1String("LIN")) {
        Lin(pola);
    } else if (kod == QLatin1String("REC")) {
        Rec(pola);
    } else if (kod == QLatin1String("PZC")) {
        Pzc(pola);
    } else if (kod == QLatin1String("POD")) {
        Pod(pola);
    }
}

// The throw ends Wykonaj, so later lines are not drawn.
int InterpreterZestawienia::Liczba(const QStringList& pola, int n) const {
    const QString pole = Pole(pola, n);
    const std::optional<int> v = LiczbaWzoru(pole);
    if (!v)
        throw BladWzoru::ZlaLiczba(plik_, numerWiersza_, n, pole);
    return *v;
}

// LPO, in any case, prints a counter that starts at 1, grows with each cell or text asking for it
// and is not reset between tables; without wartosci other codes print nothing.
QString InterpreterZestawienia::Tresc(const QString& pole) {
    if (CzyLiteral(pole))
        return TrescLiteralu(pole);
    if (pole.toUpper() == QLatin1String("LPO"))
        return QString::number(++licznikLpo_);
    return parametry_.wartosci ? parametry_.wartosci(pole) : QString();
}

int InterpreterZestawienia::DX(std::int64_t v) const {
    return JednostkiNaPiksele(v, canvas_.rozdzielczoscX());
}
int InterpreterZestawienia::DY(std::int64_t v) const {
    return JednostkiNaPiksele(v, canvas_.rozdzielczoscY());
}
int InterpreterZestawienia::X(std::int64_t v) const {
    return OgraniczPiksele(std::int64_t{DX(v)} + marginesX_);
}

// From 100000 up a height counts from where the report has come to, in template units.
int InterpreterZestawienia::Y(std::int64_t v) const {
    // Worked at 600 dpi: biezaceY_ = 1000 and v = 100050 give (1000*600 + 50*600)/600 = 1050
    // units, so 1050 px before marginesY_ is added.
    if (v >= ProgWzgledny) {
        const int ry = canvas_.rozdzielczoscY();
        v = ZaokraglijPolowyDoParzystej(std::int64_t{biezaceY_} * 600 + (v - ProgWzgledny) * ry,
                                        ry);
    }
    return OgraniczPiksele(std::int64_t{DY(v)} + marginesY_);
}

void InterpreterZestawienia::Tex(const QStringList& pola, bool doPrawej) {
    // All numbers are read before the font changes, so a bad one leaves the font as it was.
    const int x1 = Liczba(pola, 1), y1 = Liczba(pola, 2), x2 = Liczba(pola, 3),
              y2 = Liczba(pola, 4), rozmiar = Liczba(pola, 7);
    // An unknown font or style code keeps the previous one for this and later lines.
    if (const auto nazwa = NazwaCzcionki(Pole(pola, 5)))
        czcionka_.nazwa = *nazwa;
    UstawStylCzcionki(czcionka_, Pole(pola, 6));
    czcionka_.rozmiar = rozmiar;
    if (ustawienia_.DrukujKolor)
        czcionka_.kolor = KolorZestawienia(Pole(pola, 8)).value_or(QColor(Qt::black));
    canvas_.ustawCzcionke(czcionka_);
    const QString tekst = Tresc(Pole(pola, 9));
    QPoint poczatek(X(x1), Y(y1));
    const QPoint koniec(X(x2), Y(y2));
    const int szerokosc = canvas_.szerokoscTekstu(tekst);
    // TXP example: with a box from 0 to 1000 px and text 400 px wide, the start moves to 600; text
    // as wide as the box stays at the left.
    if (doPrawej && szerokosc < koniec.x() - poczatek.x())
        poczatek.setX(koniec.x() - szerokosc);
    if (!tekst.isEmpty())
        canvas_.tekstWRamce(RamkaDo(poczatek, koniec), poczatek, tekst);
    // Only the colour is reset, so it does not leak into later lines.
    czcionka_.kolor = Qt::black;
    canvas_.ustawCzcionke(czcionka_);
}

// CLR is refused here, so it keeps the current style like any unknown code.
void InterpreterZestawienia::UstawPioro(const QString& styl, int szerokosc, const QString& kolor) {
    if (const auto s = StylZKodu(styl, false))
        pioro_.styl = *s;
    pioro_.szerokosc = szerokosc;
    if (ustawienia_.DrukujKolor)
        pioro_.kolor = KolorZestawienia(kolor).value_or(QColor(Qt::black));
    canvas_.ustawPioro(pioro_);
}

std::pair<QPoint, QPoint> InterpreterZestawienia::PioroIRogi(const QStringList& pola) {
    const int x1 = Liczba(pola, 1), y1 = Liczba(pola, 2), x2 = Liczba(pola, 3),
              y2 = Liczba(pola, 4), szerokosc = Liczba(pola, 6);
    UstawPioro(Pole(pola, 5), DX(szerokosc), Pole(pola, 7));
    return {QPoint(X(x1), Y(y1)), QPoint(X(x2), Y(y2))};
}

void InterpreterZestawienia::Lin(const QStringList& pola) {
    const auto [od, doPunktu] = PioroIRogi(pola);
    canvas_.linia(od, doPunktu);
    // Style and width stay for later lines; only the colour is reset.
    pioro_.kolor = Qt::black;
    canvas_.ustawPioro(pioro_);
}

void InterpreterZestawienia::Rec(const QStringList& pola) {
    const auto [a, b] = PioroIRogi(pola);
    canvas_.linia(a, QPoint(b.x(), a.y()));
    canvas_.linia(QPoint(b.x(), a.y()), b);
    canvas_.linia(b, QPoint(a.x(), b.y()));
    canvas_.linia(QPoint(a.x(), b.y()), a);
    pioro_.kolor = Qt::black;
    canvas_.ustawPioro(pioro_);
}

void InterpreterZestawienia::Pod(const QStringList& pola) {
    // If field 1 units would reach into the 300-unit band above the page bottom, the page turns.
    // At 600 dpi on a 6600 px page the limit is 6300 px, so biezaceY_ 6000 needing 400 units
    // breaks.
    const int potrzeba = DY(Liczba(pola, 1));
    if (canvas_.rozmiarStrony().height() - DY(300) < biezaceY_ + potrzeba) {
        NowaStronaLubZadanie();
        biezaceY_ = DY(10) + marginesY_;
    }
}

void InterpreterZestawienia::NowaStronaLubZadanie() {
    // The new job gets the pen, empty fill and font again, as at the start of Wykonaj.
    if (ustawienia_.ForceNewPage && parametry_.noweZadanie) {
        parametry_.noweZadanie();
        canvas_.ustawPioro(pioro_);
        canvas_.ustawWypelnienie(std::nullopt);
        canvas_.ustawCzcionke(czcionka_);
    } else {
        canvas_.nowaStrona();
    }
}

void InterpreterZestawienia::CzytajTabele(const QStringList& pola) {
    // Not through Y, so a PZC height is never relative to biezaceY_.
    tabela_ =
        QPoint(X(Liczba(pola, 1)), OgraniczPiksele(std::int64_t{DY(Liczba(pola, 2))} + marginesY_));
    const int rozmiar = Liczba(pola, 4);
    wysokoscWiersza_ = DY(Liczba(pola, 5));
    // Column k reads fields 5k+2 to 5k+6 (data, width, alignment, title, S flag): column 1 is
    // fields 7 to 11, column 17 fields 87 to 91.
    for (int k = 1; k <= NajwiecejKolumn; ++k) {
        const int p = 5 * k + 2;
        // A blank column keeps its earlier contents; liczbaKolumn_ ends as the highest column with
        // data.
        if (Pole(pola, p).trimmed().isEmpty())
            continue;
        Kolumna& kolumna = kolumny_.at(k - 1);
        kolumna.dane = Pole(pola, p);
        kolumna.szerokosc = DX(Liczba(pola, p + 1));
        const QString wyrownanie = Pole(pola, p + 2);
        kolumna.wyrownanie = wyrownanie.isEmpty() ? QChar() : wyrownanie.at(0).toUpper();
        kolumna.tytul = Pole(pola, p + 3);
        kolumna.suma = Pole(pola, p + 4).toUpper() == QLatin1String("S");
        // Totals restart at zero for each PZC.
        kolumna.razem = Kwota();
        liczbaKolumn_ = k;
    }
    if (const auto nazwa = NazwaCzcionki(Pole(pola, 3)))
        czcionka_.nazwa = *nazwa;
    czcionka_.rozmiar = rozmiar;
    czcionka_.kolor = Qt::black;
    canvas_.ustawCzcionke(czcionka_);
}

void InterpreterZestawienia::Pzc(const QStringList& pola) {
    CzytajTabele(pola);
    Naglowek(tabela_, true);
    wiersze_.NaPoczatek();
    biezaceY_ = tabela_.y() + 2 * wysokoscWiersza_;
    UstawLinieTabeli(DX(4));
    UstawPogrubienie(false);
    // The page check comes before the filter, so hidden rows can also turn the page.
    while (!wiersze_.ZaKoncem()) {
        if (canvas_.rozmiarStrony().height() - DY(300) < biezaceY_)
            PrzerwaStrony();
        if (!parametry_.filtr || parametry_.filtr())
            WierszTabeli();
        wiersze_.Nastepny();
    }
    WierszSum();
    // Moves 200 units on from the top of the totals row, where relative heights of later lines
    // start.
    biezaceY_ += DY(200);
}

void InterpreterZestawienia::PrzerwaStrony() {
    // Rows draw only vertical lines, so the page's part of the table is closed with this bottom
    // line.
    const int x = tabela_.x();
    canvas_.linia(QPoint(x, biezaceY_), QPoint(x + SzerokoscTabeli(), biezaceY_));
    NowaStronaLubZadanie();
    biezaceY_ = DY(10) + marginesY_;
    Naglowek(QPoint(x, biezaceY_), true);
    biezaceY_ += 2 * wysokoscWiersza_;
    UstawLinieTabeli(DX(6));
    UstawPogrubienie(false);
}

int InterpreterZestawienia::SzerokoscTabeli() const {
    int suma = 0;
    for (int k = 0; k < liczbaKolumn_; ++k)
        suma += kolumny_.at(k).szerokosc;
    return suma;
}

void InterpreterZestawienia::UstawLinieTabeli(int szerokosc) {
    pioro_.styl = StylLinii::Ciagla;
    pioro_.szerokosc = szerokosc;
    canvas_.ustawPioro(pioro_);
}

void InterpreterZestawienia::UstawPogrubienie(bool pogrubiona) {
    czcionka_.pogrubiona = pogrubiona;
    czcionka_.kursywa = false;
    canvas_.ustawCzcionke(czcionka_);
}

void InterpreterZestawienia::Naglowek(QPoint punkt, bool zTytulami) {
    // One box two row heights tall with a divider at each column's right edge; it frames the
    // totals row as well.
    UstawLinieTabeli(DX(8));
    biezaceY_ = punkt.y();
    const int x0 = punkt.x(), y0 = punkt.y(), dol = y0 + 2 * wysokoscWiersza_;
    int prawa = x0;
    for (int k = 0; k < liczbaKolumn_; ++k) {
        prawa += kolumny_.at(k).szerokosc;
        canvas_.linia(QPoint(prawa, y0), QPoint(prawa, dol));
    }
    canvas_.linia(QPoint(x0, y0), QPoint(x0, dol));
    canvas_.linia(QPoint(x0, dol), QPoint(prawa, dol));
    canvas_.linia(QPoint(prawa, dol), QPoint(prawa, y0));
    canvas_.linia(QPoint(prawa, y0), QPoint(x0, y0));
    UstawPogrubienie(true);
    if (zTytulami) {
        int lewo = x0;
        for (int k = 0; k < liczbaKolumn_; ++k) {
            Tytul(lewo, y0, kolumny_.at(k));
            lewo += kolumny_.at(k).szerokosc;
        }
    }
    UstawPogrubienie(false);
}

// A title too wide for its column goes on two lines, parted at its first space.
void InterpreterZestawienia::Tytul(int lewo, int y0, const Kolumna& k) {
    const int e = wysokoscWiersza_, w = k.szerokosc, tw = canvas_.szerokoscTekstu(k.tytul);
    const int prawo = lewo + w - DX(5), dol = y0 + 2 * e - DY(5),
              polowa = ZaokraglijPolowyDoParzystej(e, 2);
    const int odstepX = DX(10), odstepY = DY(10);
    // Centred: w = 400 and tw = 300 give x = lewo + 50.
    if (w >= tw) {
        const int x = lewo + static_cast<int>(ZaokraglijPolowyDoParzystej(w - tw, 2));
        canvas_.tekstWRamce(RamkaDo(QPoint(x, y0 + odstepY + polowa), QPoint(prawo, dol)),
                            QPoint(x, y0 + polowa), k.tytul);
        return;
    }
    const qsizetype spacja = k.tytul.indexOf(QLatin1Char(' '));
    if (spacja < 0) {
        const QPoint p(lewo + odstepX, y0 + odstepY + polowa);
        canvas_.tekstWRamce(RamkaDo(p, QPoint(prawo, dol)), p, k.tytul);
        return;
    }
    // The halves split at the first space go to the upper and lower row, each centred if it fits,
    // else DX(10) in.
    const auto linia = [&](const QString& tekst, int y, int doDolu) {
        const int lw = canvas_.szerokoscTekstu(tekst);
        const int x = w >= lw ? lewo + static_cast<int>(ZaokraglijPolowyDoParzystej(w - lw, 2))
                              : lewo + odstepX;
        canvas_.tekstWRamce(RamkaDo(QPoint(x, y), QPoint(prawo, doDolu)), QPoint(x, y), tekst);
    };
    linia(k.tytul.left(spacja), y0 + odstepY, y0 + e);
    linia(k.tytul.mid(spacja + 1), y0 + e + odstepY, dol);
}

void InterpreterZestawienia::WierszTabeli() {
    const int e = wysokoscWiersza_;
    int lewo = tabela_.x();
    canvas_.linia(QPoint(lewo, biezaceY_), QPoint(lewo, biezaceY_ + e));
    for (int k = 0; k < liczbaKolumn_; ++k) {
        Kolumna& kolumna = kolumny_.at(k);
        const QString tekst = Tresc(kolumna.dane);
        // Summed before alignment is checked, so a column with no L or R alignment still totals
        // numbers it does not print.
        if (const auto liczba = LiczbaKomorki(tekst))
            kolumna.razem += *liczba;
        KomorkaWyrownana(lewo, kolumna, tekst, biezaceY_ + e, DY(10));
        lewo += kolumna.szerokosc;
        canvas_.linia(QPoint(lewo, biezaceY_), QPoint(lewo, biezaceY_ + e));
    }
    biezaceY_ += e;
}

void InterpreterZestawienia::WierszSum() {
    // Only columns flagged S print their total, DY(60) below the box top.
    Naglowek(QPoint(tabela_.x(), biezaceY_), false);
    int lewo = tabela_.x();
    for (int k = 0; k < liczbaKolumn_; ++k) {
        const Kolumna& kolumna = kolumny_.at(k);
        const QString tekst = kolumna.suma ? kolumna.razem.Sformatowana() : QString();
        KomorkaWyrownana(lewo, kolumna, tekst, biezaceY_ + 2 * wysokoscWiersza_, DY(60));
        lewo += kolumna.szerokosc;
    }
}

// "R" aligns to the right edge when the text fits with its gap, "L" (and a too wide "R") to
// the left; any other alignment leaves the cell empty.
void InterpreterZestawienia::KomorkaWyrownana(int lewo, const Kolumna& k, const QString& tekst,
                                              int dol, int odGory) {
    // At 600 dpi a 500 px column and 300 px text give t = 310 and x = lewo + 190, so the text ends
    // 10 px short of the line.
    if (tekst.isEmpty() || (k.wyrownanie != QLatin1Char('L') && k.wyrownanie != QLatin1Char('R')))
        return;
    int x = lewo + DX(10);
    if (k.wyrownanie == QLatin1Char('R')) {
        const int t = canvas_.szerokoscTekstu(tekst) + DX(10);
        if (k.szerokosc >= t)
            x = lewo + k.szerokosc - t;
    }
    const QPoint p(x, biezaceY_ + odGory);
    // The clip box stops at the column's right line, cutting overlong text.
    canvas_.tekstWRamce(RamkaDo(p, QPoint(lewo + k.szerokosc, dol)), p, tekst);
}

} // namespace kw
