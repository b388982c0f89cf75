#include "printing/DrukujPrzel.h"

#include "app/tabele/KursorKlepsydry.h"
#include "printing/BladWzoru.h"
#include "printing/PainterCanvas.h"
#include "printing/PlikWzoru.h"
#include "printing/tekst/WydrukTekstowy.h"

#include <QPainter>
#include <QPrinter>

namespace kw {

void DrukujPrzel(const QString& wzor, const ZrodloWydruku& zrodlo, QPrinter& drukarka,
                 const std::function<void(const QString& wzor)>& drukujIglowo) {
    ZastosujMarginesyWzoru(zrodlo.plikKonfiguracji, wzor, zrodlo.ustawienia);
    if (CzyWzorIglowy(wzor)) {
        if (drukujIglowo)
            drukujIglowo(wzor);
        else if (drukarka.outputFormat() == QPrinter::NativeFormat)
            DrukujTekstowo(wzor, zrodlo, {drukarka.printerName()});
        return;
    }
    KursorKlepsydry klepsydra;
    const QStringList linie = CzytajWzor(wzor);
    drukarka.setPageOrientation(CzyWzorPionowy(linie, zrodlo.ustawienia) ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
    drukarka.setDocName(QStringLiteral("KWITARKA"));
    QPainter painter;
    if (!painter.begin(&drukarka))
        throw BladWzoru(QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".")
                            .arg(drukarka.printerName()));
    PainterCanvas::Parametry p;
    p.rx = drukarka.logicalDpiX();
    p.ry = drukarka.logicalDpiY();
    p.rozdzielczoscCzcionek = p.ry;
    p.strona = QSize(drukarka.width(), drukarka.height());
    p.wygladzanie = true;
    PainterCanvas canvas(&painter, p, [&]() {
        drukarka.newPage();
        return &painter;
    });
    // The painter's destructor ends the job also when the template fails half way.
    RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
}

} // namespace kw
