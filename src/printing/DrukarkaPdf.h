#pragma once

#include "printing/Drukarka.h"

#include <QPdfWriter>
#include <memory>

namespace kw {

constexpr int RozdzielczoscPdf = 600;

// A PDF file of A4 pages at 600 dpi, the page origin at the paper's corner (a file has no
// unprintable edge).
class DrukarkaPdf : public Drukarka {
public:
    explicit DrukarkaPdf(QString plik);
    ~DrukarkaPdf() override;

    QPagedPaintDevice& Rozpocznij(const QString& tytul,
                                  QPageLayout::Orientation orientacja) override;
    std::optional<QString> KolejkaSurowa() const override { return std::nullopt; }
    QString Nazwa() const override { return plik_; }

private:
    QString plik_;
    std::unique_ptr<QPdfWriter> pdf_;
};

} // namespace kw
