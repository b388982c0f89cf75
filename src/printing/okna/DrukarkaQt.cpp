/*
 * Adapts a QPrinter to the Drukarka interface, setting the orientation and document name each time
 * a job starts.
 */
#include "printing/okna/DrukarkaQt.h"

#include <QPrinter>

namespace kw {

QPagedPaintDevice& DrukarkaQt::Rozpocznij(const QString& tytul,
                                          QPageLayout::Orientation orientacja) {
    drukarka_.setPageOrientation(orientacja);
    drukarka_.setDocName(tytul);
    return drukarka_;
}

std::optional<QString> DrukarkaQt::KolejkaSurowa() const {
    // A printer that writes a PDF file has no queue for raw dot-matrix output.
    if (drukarka_.outputFormat() != QPrinter::NativeFormat)
        return std::nullopt;
    return drukarka_.printerName();
}

QString DrukarkaQt::Nazwa() const {
    return drukarka_.printerName();
}

} // namespace kw
