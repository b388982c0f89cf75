#pragma once

#include "printing/Canvas.h"
#include "printing/InterpreterWzoru.h"
#include "przelew/Ustawienia.h"
#include "przelew/zasady/Kwota.h"

#include <QStringList>
#include <array>
#include <functional>

namespace kw {

// The rows a list report walks, in their owner's order and filter.
class WierszeZestawienia {
public:
    virtual ~WierszeZestawienia() = default;
    virtual void NaPoczatek() = 0;
    virtual bool ZaKoncem() const = 0;
    virtual void Nastepny() = 0;
};

// What the caller of a list report supplies besides the template.
struct ParametryZestawienia {
    // Print margins in millimetres; they travel with the report so the transfer margins stay.
    int marginesGorny = 5, marginesLewy = 5;
    WartosciPol wartosci;              // field code -> text of the current row
    std::function<bool()> filtr;       // a row that fails it is skipped; none: every row
    std::function<void()> noweZadanie; // ends the job and begins the next (ForceNewPage)
};

// Draws a list report template on a canvas: free texts and lines, one table per PZC line with
// its header on every page and a row of totals. A number that is not an integer throws
// BladWzoru naming the line.
class InterpreterZestawienia {
public:
    InterpreterZestawienia(Canvas& canvas, const Ustawienia& ustawienia,
                           WierszeZestawienia& wiersze, ParametryZestawienia parametry,
                           QString plik);

    void Wykonaj(const QStringList& linie);

private:
    struct Kolumna {
        QString dane;
        int szerokosc = 0;
        QChar wyrownanie;
        QString tytul;
        bool suma = false;
        Kwota razem;
    };

    void Rysuj(const QString& kod, const QStringList& pola);
    void Tex(const QStringList& pola, bool doPrawej);
    void Lin(const QStringList& pola);
    void Rec(const QStringList& pola);
    void Pzc(const QStringList& pola);
    void Pod(const QStringList& pola);

    void CzytajTabele(const QStringList& pola);
    void Naglowek(QPoint punkt, bool zTytulami);
    void Tytul(int lewo, int y0, const Kolumna& k);
    void WierszTabeli();
    void WierszSum();
    void KomorkaWyrownana(int lewo, const Kolumna& k, const QString& tekst, int dol, int odGory);
    void PrzerwaStrony();
    void NowaStronaLubZadanie();
    int SzerokoscTabeli() const;

    int Liczba(const QStringList& pola, int n) const;
    QString Tresc(const QString& pole);
    void UstawPioro(const QString& styl, int szerokosc, const QString& kolor);
    void UstawLinieTabeli(int szerokosc);
    void UstawPogrubienie(bool pogrubiona);
    std::pair<QPoint, QPoint> PioroIRogi(const QStringList& pola);

    int DX(std::int64_t v) const;
    int DY(std::int64_t v) const;
    int X(std::int64_t v) const;
    int Y(std::int64_t v) const;

    Canvas& canvas_;
    const Ustawienia& ustawienia_;
    WierszeZestawienia& wiersze_;
    ParametryZestawienia parametry_;
    QString plik_;

    int numerWiersza_ = 0;
    int marginesX_ = 0, marginesY_ = 0;
    int biezaceY_ = 0;
    int licznikLpo_ = 0;
    Pioro pioro_;
    Czcionka czcionka_;

    QPoint tabela_;
    int wysokoscWiersza_ = 0;
    int liczbaKolumn_ = 0;
    std::array<Kolumna, 17> kolumny_;
};

} // namespace kw
