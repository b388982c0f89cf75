#pragma once

#include "printing/Canvas.h"

namespace kw {

// Keeps nothing: a dry run of a template finds its wrong lines before a printer sees a page.
class CanvasBezRysowania : public Canvas {
public:
    int rozdzielczoscX() const override { return 600; }
    int rozdzielczoscY() const override { return 600; }
    QSize rozmiarStrony() const override { return QSize(7016, 4961); }
    void ustawPioro(const Pioro&) override {}
    void ustawWypelnienie(std::optional<QColor>) override {}
    void ustawCzcionke(const Czcionka&) override {}
    void tekstWRamce(const QRect&, QPoint, const QString&) override {}
    void tekst(QPoint, const QString&) override {}
    int szerokoscTekstu(const QString&) const override { return 0; }
    void linia(QPoint, QPoint) override {}
    void prostokat(QPoint, QPoint) override {}
    void wypelnijProstokaty(const std::vector<QRect>&, const QColor&) override {}
    void nowaStrona() override {}
};

} // namespace kw
