/*
 * Connects a transfer to the template interpreter. Field codes are resolved by WartoscPola against
 * the source's transfer and settings, and truncation reports are registered before the lines run.
 */
#include "printing/ZrodloWydruku.h"

#include "printing/InterpreterWzoru.h"
#include "printing/WartoscPola.h"

namespace kw {

void RysujPrzelew(Canvas& canvas, const QStringList& linie, const QString& wzor,
                  const ZrodloWydruku& zrodlo, PolitykaWzoru polityka, ZglaszanieObciec zglos) {
    const WartosciPol wartosci = [&zrodlo](const QString& kod) {
        return WartoscPola(kod, zrodlo.przelew, zrodlo.ustawienia);
    };
    InterpreterWzoru interpreter(canvas, zrodlo.ustawienia, polityka, wartosci, wzor);
    interpreter.ZglaszajObciecia(std::move(zglos));
    interpreter.Wykonaj(linie);
}

} // namespace kw
