#pragma once

#include "printing/Drukarka.h"

class QPrinter;

namespace kw {

// A printer of the window system, as chosen in the print dialog; a printer set to write a PDF
// file takes no dot-matrix jobs.
class DrukarkaQt : public Drukarka {
public:
    explicit DrukarkaQt(QPrinter& drukarka) : drukarka_(drukarka) {}

    QPagedPaintDevice& Rozpocznij(const QString& tytul,
                                  QPageLayout::Orientation orientacja) override;
    std::optional<QString> KolejkaSurowa() const override;
    QString Nazwa() const override;

private:
    QPrinter& drukarka_;
};

} // namespace kw
