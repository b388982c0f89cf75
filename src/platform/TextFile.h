#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace kw {

// Text files shared with other programs: Windows-1250, CR LF. Reading accepts LF alone too.
std::optional<QStringList> CzytajLinie(const QString& path);

// Writes through a temporary file renamed over the old one, so a failed write loses nothing.
bool ZapiszLinie(const QString& path, const QStringList& lines);

// The same, for files too long to hold in memory: lines are added as they come and the file
// takes the place of the old one at Zakoncz, which is false when anything failed.
class ZapisLinii {
public:
    explicit ZapisLinii(const QString& path);
    ~ZapisLinii();
    void Dopisz(const QStringList& lines);
    bool Zakoncz();

private:
    struct Plik;
    std::unique_ptr<Plik> plik_;
};

} // namespace kw
