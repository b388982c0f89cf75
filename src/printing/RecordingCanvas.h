#pragma once

#include "printing/Canvas.h"

#include <vector>

namespace kw {

struct OperacjaRysowania {
    enum class Rodzaj { Tekst, TekstWRamce, Linia, Prostokat, Wypelnienie, NowaStrona };
    Rodzaj rodzaj;
    QPoint p1, p2; // text origin; line ends; rectangle corners
    QRect ramka;   // clip box of a boxed text
    QString tekst;
    std::vector<QRect> prostokaty; // a filled shape
    QColor kolor;                  // its colour
    Pioro pioro;
    std::optional<QColor> wypelnienie;
    Czcionka czcionka;
    int strona = 1;
};

// Keeps every drawing operation with the state in effect, in device pixels, so tests can
// assert coordinates, clips, colours and page breaks.
class RecordingCanvas : public Canvas {
public:
    explicit RecordingCanvas(int rx = 600, int ry = 600, QSize strona = QSize(7016, 4961));

    int rozdzielczoscX() const override { return rx_; }
    int rozdzielczoscY() const override { return ry_; }
    QSize rozmiarStrony() const override { return strona_; }

    void ustawPioro(const Pioro& pioro) override { pioro_ = pioro; }
    void ustawWypelnienie(std::optional<QColor> kolor) override { wypelnienie_ = kolor; }
    void ustawCzcionke(const Czcionka& czcionka) override { czcionka_ = czcionka; }

    void tekstWRamce(const QRect& ramka, QPoint poczatek, const QString& tekst) override;
    void tekst(QPoint poczatek, const QString& tekst) override;
    // A fixed ten pixels per character keeps measured layouts predictable in tests.
    int szerokoscTekstu(const QString& tekst) const override;
    void linia(QPoint od, QPoint doPunktu) override;
    void prostokat(QPoint rog1, QPoint rog2) override;
    void wypelnijProstokaty(const std::vector<QRect>& prostokaty, const QColor& kolor) override;
    void nowaStrona() override;

    const std::vector<OperacjaRysowania>& operacje() const { return operacje_; }
    std::vector<OperacjaRysowania> operacje(OperacjaRysowania::Rodzaj rodzaj) const;
    // The drawn texts in order, boxed or not.
    QStringList teksty() const;
    int liczbaStron() const { return numerStrony_; }

private:
    OperacjaRysowania nowa(OperacjaRysowania::Rodzaj rodzaj) const;

    int rx_, ry_;
    QSize strona_;
    Pioro pioro_;
    std::optional<QColor> wypelnienie_;
    Czcionka czcionka_;
    int numerStrony_ = 1;
    std::vector<OperacjaRysowania> operacje_;
};

} // namespace kw
