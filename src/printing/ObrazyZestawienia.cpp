#include "printing/ObrazyZestawienia.h"

#include "printing/DrukujZestawienie.h"
#include "printing/PlikWzoru.h"

#include <QPainter>

namespace kw {

void RysujObrazyZestawienia(const QString& wzor, WierszeZestawienia& wiersze,
                            const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                            const OdbiorStrony& odbierz) {
    const QStringList linie = CzytajWzor(wzor);
    SprobujZestawienie(linie, wzor, parametry, ustawienia);
    const QSize rozmiar = RozmiarObrazuStrony(CzyWzorPionowy(linie, ustawienia));
    QImage strona = CzystaStrona(rozmiar);
    int numer = 1;
    QPainter painter(&strona);
    PainterCanvas canvas(&painter, ParametryObrazuStrony(rozmiar), [&]() {
        painter.end();
        odbierz(strona, numer++);
        strona.fill(Qt::white);
        painter.begin(&strona);
        return &painter;
    });
    ParametryZestawienia naObrazach = parametry;
    naObrazach.noweZadanie = {};
    InterpreterZestawienia(canvas, ustawienia, wiersze, std::move(naObrazach), wzor).Wykonaj(linie);
    painter.end();
    odbierz(strona, numer);
}

} // namespace kw
