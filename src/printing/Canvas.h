#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace kw {

enum class StylLinii { Ciagla, Kreskowa, Kropkowa, KreskaKropka, KreskaKropkaKropka, Brak };

struct Pioro {
    QColor kolor = Qt::black;
    StylLinii styl = StylLinii::Ciagla;
    int szerokosc = 1; // device pixels; 0 draws one pixel wide
    bool operator==(const Pioro&) const = default;
};

struct Czcionka {
    QString nazwa = QStringLiteral("Arial");
    bool pogrubiona = false;
    bool kursywa = false;
    int rozmiar = 10; // points
    QColor kolor = Qt::black;
    bool operator==(const Czcionka&) const = default;
};

// A drawing surface in device pixels, with the state a page canvas of a printer keeps: the
// pen, the fill (none or solid) and the font. While a fill is set, text is drawn opaquely on it.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int rozdzielczoscX() const = 0;
    virtual int rozdzielczoscY() const = 0;
    virtual QSize rozmiarStrony() const = 0;

    virtual void ustawPioro(const Pioro& pioro) = 0;
    virtual void ustawWypelnienie(std::optional<QColor> kolor) = 0;
    virtual void ustawCzcionke(const Czcionka& czcionka) = 0;

    // The text with its top-left corner at `poczatek`, clipped to `ramka`.
    virtual void tekstWRamce(const QRect& ramka, QPoint poczatek, const QString& tekst) = 0;
    // The text with its top-left corner at `poczatek`.
    virtual void tekst(QPoint poczatek, const QString& tekst) = 0;
    virtual int szerokoscTekstu(const QString& tekst) const = 0;
    virtual void linia(QPoint od, QPoint doPunktu) = 0;
    // Outline in the pen, inside in the fill; `rog2` lies just outside, as for a GDI rectangle.
    virtual void prostokat(QPoint rog1, QPoint rog2) = 0;
    // Filled in one colour as one shape, without outline, so touching rectangles show no seam;
    // the pen and the fill stay as they were.
    virtual void wypelnijProstokaty(const std::vector<QRect>& prostokaty, const QColor& kolor) = 0;
    virtual void nowaStrona() = 0;
};

} // namespace kw
