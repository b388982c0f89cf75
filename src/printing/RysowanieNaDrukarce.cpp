/*
 * Opens a print job and a QPainter on the printer's paged device, then hands rysuj a PainterCanvas
 * sized by the device's logical DPI and page. A new page on the canvas advances the same device
 * and keeps the same painter.
 */
#include "printing/RysowanieNaDrukarce.h"

#include "printing/BladWzoru.h"
#include "printing/Drukarka.h"
#include "printing/PainterCanvas.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace kw {

void RysujNaDrukarce(Drukarka& drukarka, QPageLayout::Orientation orientacja,
                     const std::function<void(Canvas&)>& rysuj) {
    QPagedPaintDevice& urzadzenie = drukarka.Rozpocznij(QStringLiteral("KWITARKA"), orientacja);
    QPainter painter;
    if (!painter.begin(&urzadzenie))
        throw BladWzoru(QStringLiteral("Nie można rozpocząć wydruku na drukarce \"%1\".")
                            .arg(drukarka.Nazwa()));
    PainterCanvas::Parametry p;
    p.rx = urzadzenie.logicalDpiX();
    p.ry = urzadzenie.logicalDpiY();
    // Font sizes follow the vertical resolution.
    p.rozdzielczoscCzcionek = p.ry;
    p.strona = QSize(urzadzenie.width(), urzadzenie.height());
    p.wygladzanie = true;
    PainterCanvas canvas(&painter, p, [&]() {
        urzadzenie.newPage();
        return &painter;
    });
    // The QPainter destructor ends painting when this returns or rysuj throws.
    rysuj(canvas);
}

} // namespace kw
