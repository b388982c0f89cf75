/*
 * Interprets the lines of a form template onto a Canvas. Each line's three-letter code picks a
 * drawing command, and its numeric fields, in template units, become device pixels. X and Y
 * convert positions, adding margins and the BR shift; DX and DY convert lengths. The interpreter
 * keeps its own pen, font and fill and pushes each change to the canvas, and pen-drawing commands
 * end by restoring a black pen. Printing handles form selection, margin switches at CHM, page
 * breaks at EOP and the BR spacing. Preview stops after the first EOP or, by policy, EOS.
 */
#include "printing/InterpreterWzoru.h"

#include "printing/BladWzoru.h"
#include "printing/JednostkiWzoru.h"
#include "printing/KodyWzoru.h"
#include "printing/LamanieWierszy.h"
#include "printing/PolaWzoru.h"
#include "printing/SymbolQR.h"
#include "przelew/zasady/Kwota.h"

#include <algorithm>

namespace kw {

namespace {

// Added to every template y between N_B and N_E when MniejszyOdstepBR is set.
constexpr int PrzesuniecieBR = 35;
// Far beyond any paper; keeps absurd counts in a damaged template from running for hours.
constexpr int NajwiecejKratek = 10000;

// Edge k of n equal parts of a length in template units, in pixels from the start.
int Krawedz(int k, int n, int dlugosc, int rozdzielczosc) {
    // Each edge is computed from k rather than by summing module widths, so rounding never
    // accumulates. Example: length 600, n 30, 600 dpi, k 3 gives 3·600·600/(600·30) = 60 px.
    return OgraniczPiksele(ZaokraglijPolowyDoParzystej(std::int64_t{k} * dlugosc * rozdzielczosc,
                                                       std::int64_t{600} * n));
}

TrybKoloru TrybKoloruZUstawien(const Ustawienia& u, bool zawszeKolorowo) {
    // Colourless only when colour printing is off and the policy does not force colour; otherwise
    // the red-only setting decides.
    if (!u.DrukujKolor && !zawszeKolorowo)
        return TrybKoloru::Bezbarwny;
    return u.TylkoCzerwony ? TrybKoloru::TylkoCzerwony : TrybKoloru::Kolorowy;
}

bool ZaczynaSieOd(const QString& linia, QLatin1String kod) {
    return linia.left(3).toUpper() == kod;
}

// The optional last field of TXT: "WYR" breaks the text at word boundaries.
Lamanie PodzielTresc(const QString& tekst, int kolumny, int wiersze, const QString& tryb) {
    if (tryb.compare(QLatin1String("WYR"), Qt::CaseInsensitive) == 0)
        return PodzielNaWyrazy(tekst, kolumny, wiersze);
    return PodzielNaZnaki(tekst, kolumny, wiersze);
}

// Asterisks only fill the boxes in front of an amount: where the amount needs those boxes
// itself they give way, so no digit or grosz is cut for them.
QString GwiazdkiUstepujaKwocie(const QString& pole, QString tekst, qsizetype miejsca) {
    static const QStringList kodyKwoty{QStringLiteral("KWO"), QStringLiteral("KWZ"),
                                       QStringLiteral("KWI")};
    if (!kodyKwoty.contains(pole.trimmed().toUpper()))
        return tekst;
    // Example: "***12,50" with 6 places loses two asterisks and becomes "*12,50". Digits are never
    // removed here.
    while (tekst.size() > miejsca && tekst.startsWith(QLatin1Char('*')))
        tekst.remove(0, 1);
    return tekst;
}

} // namespace

InterpreterWzoru::InterpreterWzoru(Canvas& canvas, const Ustawienia& ustawienia,
                                   PolitykaWzoru polityka, WartosciPol wartosci, QString plik)
    : canvas_(canvas), ustawienia_(ustawienia), polityka_(polityka), wartosci_(std::move(wartosci)),
      plik_(std::move(plik)), trybKoloru_(TrybKoloruZUstawien(ustawienia, polityka.zawszeKolorowo)),
      wybor_(ustawienia) {
    // Margins are set at construction only when the policy allows them.
    if (polityka_.marginesy)
        UstawMarginesy(ustawienia.MarginesGorny, ustawienia.MarginesLewy);
}

void InterpreterWzoru::Wykonaj(const QStringList& linie) {
    // Syncs the canvas with the interpreter's starting pen, font and empty fill before the first
    // line.
    canvas_.ustawPioro(pioro_);
    canvas_.ustawCzcionke(czcionka_);
    UstawWypelnienie(std::nullopt);
    if (polityka_.wyborFormularzy)
        WykonajWydruk(linie);
    else
        WykonajPodglad(linie);
}

void InterpreterWzoru::WykonajWydruk(const QStringList& linie) {
    for (qsizetype i = 0; i < linie.size(); ++i) {
        // Line numbers start at 1, for error messages.
        numerWiersza_ = static_cast<int>(i) + 1;
        const QString kod = KodKomendy(linie.at(i));
        // CHM and EOP act before the form-selection check, so they apply even on lines the
        // selection drops.
        if (kod == QLatin1String("CHM") && polityka_.marginesy)
            UstawMarginesy(ustawienia_.AdrGornyMarg, ustawienia_.AdrLewyMarg);
        if (kod == QLatin1String("EOP")) {
            // With one page requested, printing stops at the first EOP.
            if (ustawienia_.DrukujJednaStrona)
                return;
            canvas_.nowaStrona();
        }
        if (!wybor_.Zostaw(linie, i))
            continue;
        if (ustawienia_.MniejszyOdstepBR && kod == QLatin1String("N_B"))
            przesuniecie_ = PrzesuniecieBR;
        if (ustawienia_.MniejszyOdstepBR && kod == QLatin1String("N_E"))
            przesuniecie_ = 0;
        Rysuj(kod, PodzielNaPola(linie.at(i)));
    }
}

void InterpreterWzoru::WykonajPodglad(const QStringList& linie) {
    for (qsizetype i = 0; i < linie.size(); ++i) {
        numerWiersza_ = static_cast<int>(i) + 1;
        const QString& linia = linie.at(i);
        // The EOP or EOS line itself is drawn before the loop stops.
        Rysuj(KodKomendy(linia), PodzielNaPola(linia));
        if (ZaczynaSieOd(linia, QLatin1String("EOP")))
            return;
        if (polityka_.konczNaEos && ZaczynaSieOd(linia, QLatin1String("EOS")))
            return;
    }
}

void InterpreterWzoru::Rysuj(const QString& kod, const QStringList& pola) {
    // Unknown codes do nothing. RCW, ZNA and QRC run only when their setting is on.
    if (kod == QLatin1String("TEX"))
        Tex(pola);
    else if (kod == QLatin1String("TXT"))
        Txt(pola);
    else if (kod == QLatin1String("LIN"))
        Lin(pola);
    else if (kod == QLatin1String("REC"))
        Rec(pola);
    else if (kod == QLatin1String("RCW") && ustawienia_.Cieniowanie)
        Rcw(pola);
    else if (kod == QLatin1String("KRA"))
        Kra(pola);
    else if (kod == QLatin1String("ZNA") && ustawienia_.DrukujZnaczniki)
        Zna(pola);
    else if (kod == QLatin1String("QRC") && ustawienia_.DrukujKodQR)
        Qrc(pola);
}

int InterpreterWzoru::Liczba(const QStringList& pola, int n) const {
    const QString pole = Pole(pola, n);
    const std::optional<int> v = LiczbaWzoru(pole);
    // The error names the file, the 1-based line and field n.
    if (!v)
        throw BladWzoru::ZlaLiczba(plik_, numerWiersza_, n, pole);
    return *v;
}

QString InterpreterWzoru::Tresc(const QString& pole) const {
    if (CzyLiteral(pole))
        return TrescLiteralu(pole);
    // Without a value source, a non-literal field prints empty.
    return wartosci_ ? wartosci_(pole) : QString();
}

int InterpreterWzoru::DX(std::int64_t v) const {
    return JednostkiNaPiksele(v, canvas_.rozdzielczoscX());
}
int InterpreterWzoru::DY(std::int64_t v) const {
    return JednostkiNaPiksele(v, canvas_.rozdzielczoscY());
}
int InterpreterWzoru::X(std::int64_t v) const {
    return OgraniczPiksele(std::int64_t{DX(v)} + marginesX_);
}
int InterpreterWzoru::Y(std::int64_t v) const {
    // The BR shift is added in template units before conversion, then the top margin in pixels.
    return OgraniczPiksele(std::int64_t{DY(v + przesuniecie_)} + marginesY_);
}

int InterpreterWzoru::SzerokoscLinii(int szerokosc) const {
    // FaktorLinii is in tenths: a 4 px line with factor 15 becomes 60/10 = 6 px.
    return OgraniczPiksele(
        ZaokraglijPolowyDoParzystej(std::int64_t{DX(szerokosc)} * ustawienia_.FaktorLinii, 10));
}

void InterpreterWzoru::UstawMarginesy(int gornyMm, int lewyMm) {
    marginesY_ = MilimetryNaPiksele(gornyMm, canvas_.rozdzielczoscY());
    marginesX_ = MilimetryNaPiksele(lewyMm, canvas_.rozdzielczoscX());
}

void InterpreterWzoru::UstawCzcionke(const QStringList& pola, int pierwszePole, int rozmiar) {
    // An unrecognised font name keeps the previous one; style and size are always set.
    if (const auto nazwa = NazwaCzcionki(Pole(pola, pierwszePole)))
        czcionka_.nazwa = *nazwa;
    UstawStylCzcionki(czcionka_, Pole(pola, pierwszePole + 1));
    czcionka_.rozmiar = rozmiar;
}

void InterpreterWzoru::UstawPioro(const QString& styl, int szerokosc, const QString& kolor,
                                  bool znaClr) {
    if (const auto s = StylZKodu(styl, znaClr))
        pioro_.styl = *s;
    pioro_.szerokosc = szerokosc;
    pioro_.kolor = KolorWzoru(kolor, trybKoloru_, false).value_or(QColor(Qt::black));
    canvas_.ustawPioro(pioro_);
}

void InterpreterWzoru::Tex(const QStringList& pola) {
    const int x1 = Liczba(pola, 1), y1 = Liczba(pola, 2), x2 = Liczba(pola, 3),
              y2 = Liczba(pola, 4), rozmiar = Liczba(pola, 7);
    UstawCzcionke(pola, 5, rozmiar);
    czcionka_.kolor = KolorWzoru(Pole(pola, 8), trybKoloru_, true).value_or(QColor(Qt::black));
    canvas_.ustawCzcionke(czcionka_);
    // Whether the content field is trimmed before the lookup depends on the policy.
    const QString pole = polityka_.przycinajTrescTex ? Pole(pola, 9).trimmed() : Pole(pola, 9);
    const QString tekst = Tresc(pole);
    const QPoint poczatek(X(x1), Y(y1));
    // Empty text draws nothing and is never reported.
    if (!tekst.isEmpty()) {
        canvas_.tekstWRamce(RamkaDo(poczatek, QPoint(X(x2), Y(y2))), poczatek, tekst);
        // The available width runs from the start point to the frame's right edge.
        ZglosObcietyTex(pole, tekst, X(x2) - poczatek.x());
    }
    czcionka_.kolor = Qt::black;
    canvas_.ustawCzcionke(czcionka_);
}

void InterpreterWzoru::ZglosObcietyTex(const QString& pole, const QString& tekst, int szerokosc) {
    // Only non-literal fields are reported, and only when a reporter is set and the text is wider
    // than its frame.
    if (!zglosObciecie_ || CzyLiteral(pole) || canvas_.szerokoscTekstu(tekst) <= szerokosc)
        return;
    QString widoczny = tekst;
    // Characters are chopped from the end until the rest fits, so the report shows what reaches
    // paper.
    while (!widoczny.isEmpty() && canvas_.szerokoscTekstu(widoczny) > szerokosc)
        widoczny.chop(1);
    zglosObciecie_({pole, {widoczny}});
}

void InterpreterWzoru::Txt(const QStringList& pola) {
    const int x = Liczba(pola, 1), y = Liczba(pola, 2), krokX = Liczba(pola, 3),
              krokY = Liczba(pola, 4), kolumny = Liczba(pola, 5), wiersze = Liczba(pola, 6),
              rozmiar = Liczba(pola, 9);
    UstawCzcionke(pola, 7, rozmiar);
    canvas_.ustawCzcionke(czcionka_);
    const QString pole = Pole(pola, 10);
    // Places are columns × rows, with negative rows counted as zero.
    const QString tekst =
        GwiazdkiUstepujaKwocie(pole, Tresc(pole), qsizetype{kolumny} * qMax(wiersze, 0));
    const Lamanie lamanie = PodzielTresc(tekst, kolumny, wiersze, Pole(pola, 11));
    RysujSiatke(lamanie.wiersze, QPoint(x, y), QPoint(krokX, krokY));
    // The rows that fit are reported when the content did not fit entirely.
    if (zglosObciecie_ && !lamanie.calosc && !CzyLiteral(pole))
        zglosObciecie_({pole, lamanie.wiersze});
}

// A character's opaque background would cover the lines of its box, so the grid is see-through.
void InterpreterWzoru::RysujSiatke(const QStringList& wiersze, QPoint start, QPoint krok) {
    const std::optional<QColor> wypelnienie = wypelnienie_;
    UstawWypelnienie(std::nullopt);
    for (qsizetype w = 0; w < wiersze.size(); ++w) {
        // Each row's y comes from the start plus w·krokY, clamped, so rounding does not accumulate
        // row by row.
        const int y = OgraniczPiksele(std::int64_t{Y(start.y())} + DY(std::int64_t{w} * krok.y()));
        for (qsizetype k = 0; k < wiersze.at(w).size(); ++k) {
            const int x =
                OgraniczPiksele(std::int64_t{X(start.x())} + DX(std::int64_t{k} * krok.x()));
            canvas_.tekst(QPoint(x, y), wiersze.at(w).mid(k, 1));
        }
    }
    UstawWypelnienie(wypelnienie);
}

std::pair<QPoint, QPoint> InterpreterWzoru::PioroIRogi(const QStringList& pola, bool znaClr) {
    const int x1 = Liczba(pola, 1), y1 = Liczba(pola, 2), x2 = Liczba(pola, 3),
              y2 = Liczba(pola, 4), szerokosc = Liczba(pola, 6);
    UstawPioro(Pole(pola, 5), SzerokoscLinii(szerokosc), Pole(pola, 7), znaClr);
    return {QPoint(X(x1), Y(y1)), QPoint(X(x2), Y(y2))};
}

void InterpreterWzoru::CzarnePioro() {
    pioro_.kolor = Qt::black;
    canvas_.ustawPioro(pioro_);
}

void InterpreterWzoru::UstawWypelnienie(std::optional<QColor> kolor) {
    wypelnienie_ = kolor;
    canvas_.ustawWypelnienie(kolor);
}

// The white inside belongs to the boxes alone: the fill and the line style in effect come back.
void InterpreterWzoru::WypelnijKratki(QPoint rog1, QPoint rog2) {
    const std::optional<QColor> wypelnienie = wypelnienie_;
    const Pioro pioro = pioro_;
    // The white inside is drawn with no outline, so it never covers or restyles the box lines
    // drawn after it.
    UstawWypelnienie(QColor(Qt::white));
    pioro_.styl = StylLinii::Brak;
    canvas_.ustawPioro(pioro_);
    canvas_.prostokat(rog1, rog2);
    pioro_ = pioro;
    canvas_.ustawPioro(pioro_);
    UstawWypelnienie(wypelnienie);
}

void InterpreterWzoru::Lin(const QStringList& pola) {
    const auto [od, doPunktu] = PioroIRogi(pola, false);
    canvas_.linia(od, doPunktu);
    CzarnePioro();
}

void InterpreterWzoru::Prostokat(const QStringList& pola, bool znaClr) {
    const auto [rog1, rog2] = PioroIRogi(pola, znaClr);
    canvas_.prostokat(rog1, rog2);
    CzarnePioro();
}

void InterpreterWzoru::Rec(const QStringList& pola) {
    UstawWypelnienie(std::nullopt);
    // Clears the fill first, so REC draws an outline only.
    Prostokat(pola, true);
}

void InterpreterWzoru::Rcw(const QStringList& pola) {
    UstawWypelnienie(KolorCieniowania);
    // Whether RCW follows the ZNA colour rule comes from the policy.
    Prostokat(pola, polityka_.clrWRcw);
}

void InterpreterWzoru::Kra(const QStringList& pola) {
    const int x = Liczba(pola, 1), y = Liczba(pola, 2), szerokoscKratki = Liczba(pola, 3),
              wysokosc = Liczba(pola, 4), kratki = Liczba(pola, 5), szerokosc = Liczba(pola, 7);
    // A negative count draws nothing; larger counts are capped at NajwiecejKratek.
    if (kratki < 0)
        return;
    const int ile = std::min(kratki, NajwiecejKratek);
    const int lewo = X(x), gora = Y(y), dol = OgraniczPiksele(std::int64_t{gora} + DY(wysokosc));
    const int prawo = OgraniczPiksele(std::int64_t{lewo} + DX(std::int64_t{ile} * szerokoscKratki));
    if (ustawienia_.Cieniowanie)
        WypelnijKratki(QPoint(lewo + 1, gora + 1), QPoint(prawo, dol));
    UstawPioro(Pole(pola, 6), SzerokoscLinii(szerokosc), Pole(pola, 8), false);
    canvas_.linia(QPoint(lewo, gora), QPoint(prawo, gora));
    canvas_.linia(QPoint(lewo, dol), QPoint(prawo, dol));
    // A row of n boxes needs n+1 dividers: 3 boxes of width 50 get lines at 0, 50, 100 and 150
    // units.
    for (int k = 0; k <= ile; ++k) {
        const int xk = OgraniczPiksele(std::int64_t{lewo} + DX(std::int64_t{k} * szerokoscKratki));
        canvas_.linia(QPoint(xk, gora), QPoint(xk, dol));
    }
    CzarnePioro();
}

void InterpreterWzoru::Zna(const QStringList& pola) {
    const int x = Liczba(pola, 1), y = Liczba(pola, 2), krok = Liczba(pola, 3),
              szerokosc = Liczba(pola, 4), wysokosc = Liczba(pola, 5), kratki = Liczba(pola, 6);
    pioro_.styl = StylLinii::Ciagla;
    // The marker pen width is converted straight to pixels, without FaktorLinii.
    pioro_.szerokosc = DX(szerokosc);
    pioro_.kolor = KolorWzoru(Pole(pola, 7), trybKoloru_, false).value_or(QColor(Qt::black));
    canvas_.ustawPioro(pioro_);
    const int lewo = X(x), dol = Y(y), gora = OgraniczPiksele(std::int64_t{dol} - DY(wysokosc));
    // Strokes rise from y by the given height: one per count, so a count of zero or less draws
    // none.
    for (int k = 0; k < std::min(kratki, NajwiecejKratek); ++k) {
        const int xk = OgraniczPiksele(std::int64_t{lewo} + DX(std::int64_t{k} * krok));
        canvas_.linia(QPoint(xk, dol), QPoint(xk, gora));
    }
    CzarnePioro();
}

// The code of the transfer in hand fills the square with its quiet zone; each module edge is
// rounded on its own, so the symbol keeps its size on any resolution.
void InterpreterWzoru::Qrc(const QStringList& pola) {
    const int x = Liczba(pola, 1), y = Liczba(pola, 2), bok = Liczba(pola, 3);
    const SymbolQR symbol(wartosci_ ? wartosci_(QStringLiteral("QRT")) : QString());
    // An empty symbol or a side of zero or less draws nothing.
    if (symbol.bok() == 0 || bok <= 0)
        return;
    const int n = symbol.bokZeStrefaCiszy(), lewo = X(x), gora = Y(y);
    const int rx = canvas_.rozdzielczoscX(), ry = canvas_.rozdzielczoscY();
    std::vector<QRect> moduly;
    for (const QRect& pas : symbol.CiemnePasy()) {
        const int x0 = Krawedz(pas.left(), n, bok, rx), x1 = Krawedz(pas.right() + 1, n, bok, rx);
        const int y0 = Krawedz(pas.top(), n, bok, ry), y1 = Krawedz(pas.bottom() + 1, n, bok, ry);
        // Modules that round to zero width or height are skipped.
        if (x1 > x0 && y1 > y0)
            moduly.emplace_back(lewo + x0, gora + y0, x1 - x0, y1 - y0);
    }
    // All modules are filled in one call, so adjacent ones join without seams.
    canvas_.wypelnijProstokaty(moduly, QColor(Qt::black));
}

} // namespace kw
