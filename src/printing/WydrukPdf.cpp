#include "printing/WydrukPdf.h"

#include "printing/DrukujPrzel.h"

#include <QPageSize>
#include <QPrinter>

namespace kw {

void DrukujDoPdf(const QString& wzor, const ZrodloWydruku& zrodlo, const QString& plikPdf) {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setOutputFormat(QPrinter::PdfFormat);
    drukarka.setOutputFileName(plikPdf);
    drukarka.setResolution(RozdzielczoscPdf);
    drukarka.setPageSize(QPageSize(QPageSize::A4));
    drukarka.setFullPage(true);
    drukarka.setPageMargins(QMarginsF(0, 0, 0, 0));
    DrukujPrzel(wzor, zrodlo, drukarka);
}

} // namespace kw
