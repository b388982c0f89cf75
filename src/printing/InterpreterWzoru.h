#pragma once

#include "printing/Canvas.h"
#include "printing/KoloryWzoru.h"
#include "printing/ObcietePole.h"
#include "printing/PolitykaWzoru.h"
#include "printing/WyborFormularzy.h"
#include "przelew/Ustawienia.h"

#include <QStringList>
#include <functional>
#include <utility>

namespace kw {

// The text a field code prints for the transfer in hand.
using WartosciPol = std::function<QString(const QString& kod)>;

// Draws the lines of a graphic template on a canvas. A number that is not an integer throws
// BladWzoru naming the file, the line and the field; what was drawn so far stays drawn.
class InterpreterWzoru {
public:
    InterpreterWzoru(Canvas& canvas, const Ustawienia& ustawienia, PolitykaWzoru polityka,
                     WartosciPol wartosci, QString plik);

    void Wykonaj(const QStringList& linie);
    // Told about every field code whose text TEX or TXT cuts.
    void ZglaszajObciecia(ZglaszanieObciec zglos) { zglosObciecie_ = std::move(zglos); }

private:
    void WykonajWydruk(const QStringList& linie);
    void WykonajPodglad(const QStringList& linie);
    void Rysuj(const QString& kod, const QStringList& pola);

    void Tex(const QStringList& pola);
    void Txt(const QStringList& pola);
    void RysujSiatke(const QStringList& wiersze, QPoint start, QPoint krok);
    void ZglosObcietyTex(const QString& pole, const QString& tekst, int szerokosc);
    void Lin(const QStringList& pola);
    void Rec(const QStringList& pola);
    void Rcw(const QStringList& pola);
    void Kra(const QStringList& pola);
    void Zna(const QStringList& pola);
    void Qrc(const QStringList& pola);

    int Liczba(const QStringList& pola, int n) const;
    QString Tresc(const QString& pole) const;
    void UstawCzcionke(const QStringList& pola, int pierwszePole, int rozmiar);
    void UstawPioro(const QString& styl, int szerokosc, const QString& kolor, bool znaClr);
    void Prostokat(const QStringList& pola, bool znaClr);
    // Sets the pen of LIN, REC and RCW and gives their two corners in pixels.
    std::pair<QPoint, QPoint> PioroIRogi(const QStringList& pola, bool znaClr);
    void CzarnePioro();
    void UstawWypelnienie(std::optional<QColor> kolor);
    void WypelnijKratki(QPoint rog1, QPoint rog2);
    void UstawMarginesy(int gornyMm, int lewyMm);

    int DX(std::int64_t v) const;
    int DY(std::int64_t v) const;
    int X(std::int64_t v) const;
    int Y(std::int64_t v) const;
    int SzerokoscLinii(int szerokosc) const;

    Canvas& canvas_;
    const Ustawienia& ustawienia_;
    PolitykaWzoru polityka_;
    WartosciPol wartosci_;
    QString plik_;
    TrybKoloru trybKoloru_;
    WyborFormularzy wybor_;
    ZglaszanieObciec zglosObciecie_;

    int numerWiersza_ = 0;
    int marginesX_ = 0, marginesY_ = 0;
    int przesuniecie_ = 0;
    Pioro pioro_;
    std::optional<QColor> wypelnienie_;
    Czcionka czcionka_;
};

} // namespace kw
