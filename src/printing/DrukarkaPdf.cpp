/*
 * Starts each job by opening a new QPdfWriter on the stored file name, which replaces the previous
 * writer. The writer is set to 600 dpi, given the title and creator, and laid out as margin-less
 * A4 in the requested orientation.
 */
#include "printing/DrukarkaPdf.h"

#include <QPageSize>

namespace kw {

DrukarkaPdf::DrukarkaPdf(QString plik) : plik_(std::move(plik)) {}

DrukarkaPdf::~DrukarkaPdf() = default;

QPagedPaintDevice& DrukarkaPdf::Rozpocznij(const QString& tytul,
                                           QPageLayout::Orientation orientacja) {
    pdf_ = std::make_unique<QPdfWriter>(plik_);
    pdf_->setResolution(RozdzielczoscPdf);
    pdf_->setTitle(tytul);
    pdf_->setCreator(QStringLiteral("Kwitarka"));
    pdf_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacja, QMarginsF(0, 0, 0, 0)));
    return *pdf_;
}

} // namespace kw
