/*
 * Prints a template to a PDF file through DrukarkaPdf. If the print is refused, throws a BladWzoru
 * that names the template.
 */
#include "printing/WydrukPdf.h"

#include "printing/BladWzoru.h"
#include "printing/DrukarkaPdf.h"
#include "printing/DrukujPrzel.h"

namespace kw {

void DrukujDoPdf(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plikPdf) {
    DrukarkaPdf pdf(plikPdf);
    if (!DrukujPrzel(wzor, zrodlo, pdf, {}))
        throw BladWzoru(
            QStringLiteral("Formularza dla drukarki igłowej \"%1\" nie można zapisać jako PDF.")
                .arg(wzor));
}

} // namespace kw
