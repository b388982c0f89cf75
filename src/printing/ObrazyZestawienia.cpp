/*
 * Renders a list report template to page images of the transfer's size. It reads the lines,
 * dry-runs them with SprobujZestawienie so a wrong line throws first, then runs the report
 * interpreter once on the image canvas, oriented by the template's PRT/OKO lines.
 */
#include "printing/ObrazyZestawienia.h"

#include "printing/DrukujZestawienie.h"
#include "printing/PlikWzoru.h"

namespace kw {

void RysujObrazyZestawienia(const QString& wzor, WierszeZestawienia& wiersze,
                            const ParametryZestawienia& parametry, const Ustawienia& ustawienia,
                            const OdbiorStrony& odbierz) {
    const QStringList linie = CzytajWzor(wzor);
    SprobujZestawienie(linie, wzor, parametry, ustawienia);
    ParametryZestawienia naObrazach = parametry;
    // The images are drawn from a copy with noweZadanie emptied, and the caller's parameters are
    // left as they were. The copy is moved into the interpreter because RysujNaObrazachStron calls
    // the lambda exactly once.
    naObrazach.noweZadanie = {};
    RysujNaObrazachStron(CzyWzorPionowy(linie, ustawienia), odbierz, [&](Canvas& canvas) {
        InterpreterZestawienia(canvas, ustawienia, wiersze, std::move(naObrazach), wzor)
            .Wykonaj(linie);
    });
}

} // namespace kw
