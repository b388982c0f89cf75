#include "printing/DrukujPrzel.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Pytania.h"
#include "printing/BladWzoru.h"
#include "printing/Drukarka.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"
#include "printing/ProbaWzoru.h"
#include "printing/tekst/WydrukTekstowy.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace kw {
namespace {

bool drukujIglowo(const QString& wzor, const ZrodloWydruku& zrodlo, const Drukarka& drukarka,
                  const WydrukIglowy& iglowy) {
    if (!iglowy.ustawDrukarke || iglowy.pytania == nullptr)
        return false;
    const std::optional<QString> kolejka = drukarka.KolejkaSurowa();
    if (!kolejka) {
        iglowy.pytania->Informacja(
            QStringLiteral("Nie można drukować formularza dla drukarki igłowej do pliku."));
        return false;
    }
    return DrukujTekstowo(wzor, zrodlo, {*kolejka}, iglowy.ustawDrukarke, *iglowy.pytania);
}

} // namespace

bool DrukujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, Drukarka& drukarka,
                 const WydrukIglowy& iglowy) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    if (CzyWzorIglowy(wzor))
        return drukujIglowo(wzor, zrodlo, drukarka, iglowy);
    KursorKlepsydry klepsydra;
    const QStringList linie = CzytajWzor(wzor);
    SprobujWzor(linie, wzor, zrodlo);
    QPagedPaintDevice& urzadzenie = drukarka.Rozpocznij(
        QStringLiteral("KWITARKA"),
        CzyWzorPionowy(linie, zrodlo.ustawienia) ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&urzadzenie))
        throw BladWzoru(QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".")
                            .arg(drukarka.Nazwa()));
    PainterCanvas::Parametry p;
    p.rx = urzadzenie.logicalDpiX();
    p.ry = urzadzenie.logicalDpiY();
    p.rozdzielczoscCzcionek = p.ry;
    p.strona = QSize(urzadzenie.width(), urzadzenie.height());
    p.wygladzanie = true;
    PainterCanvas canvas(&painter, p, [&]() {
        urzadzenie.newPage();
        return &painter;
    });
    RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
    return true;
}

} // namespace kw
