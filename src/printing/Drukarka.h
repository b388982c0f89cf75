#pragma once

#include <QPageLayout>
#include <QString>
#include <optional>

class QPagedPaintDevice;

namespace kw {

// Where the pages of a print job go: a printer of the window system or a file.
class Drukarka {
public:
    virtual ~Drukarka() = default;

    // The device for one job with this title and orientation, ready for a painter to begin.
    virtual QPagedPaintDevice& Rozpocznij(const QString& tytul,
                                          QPageLayout::Orientation orientacja) = 0;
    // The spooler queue that takes raw dot-matrix jobs (empty: the system's default printer);
    // nothing when pages go to a file, which a dot-matrix job cannot.
    virtual std::optional<QString> KolejkaSurowa() const = 0;
    // Names the printer in messages.
    virtual QString Nazwa() const = 0;
};

} // namespace kw
