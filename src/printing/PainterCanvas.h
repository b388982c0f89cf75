#pragma once

#include "printing/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <functional>
#include <optional>

namespace kw {

// A canvas over a QPainter on a printer, an image or a widget. Coordinates are device pixels;
// font sizes are converted with their own resolution (a bitmap takes the screen's, as bitmaps
// have always done). New pages are the owner's business: it hands back the painter to go on.
class PainterCanvas : public Canvas {
public:
    struct Parametry {
        int rx = 600, ry = 600;
        int rozdzielczoscCzcionek = 600;
        QSize strona;
        bool wygladzanie = false; // off for page images, whose palette must stay exact
    };
    using NowaStrona = std::function<QPainter*()>;

    PainterCanvas(QPainter* painter, Parametry parametry, NowaStrona nowaStrona = {});

    int rozdzielczoscX() const override { return p_.rx; }
    int rozdzielczoscY() const override { return p_.ry; }
    QSize rozmiarStrony() const override { return p_.strona; }

    void ustawPioro(const Pioro& pioro) override;
    void ustawWypelnienie(std::optional<QColor> kolor) override;
    void ustawCzcionke(const Czcionka& czcionka) override;

    void tekstWRamce(const QRect& ramka, QPoint poczatek, const QString& tekst) override;
    void tekst(QPoint poczatek, const QString& tekst) override;
    int szerokoscTekstu(const QString& tekst) const override;
    void linia(QPoint od, QPoint doPunktu) override;
    void prostokat(QPoint rog1, QPoint rog2) override;
    void wypelnijProstokaty(const std::vector<QRect>& prostokaty, const QColor& kolor) override;
    void nowaStrona() override;

private:
    void przygotujMalarza();
    void rysujTekst(QPoint poczatek, const QString& tekst);

    QPainter* painter_;
    Parametry p_;
    NowaStrona nowaStrona_;
    Pioro pioro_;
    std::optional<QColor> wypelnienie_;
    Czcionka czcionka_;
    QFont font_;
    std::optional<QFontMetrics> metryka_;
};

} // namespace kw
