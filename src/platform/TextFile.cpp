/*
 * Reads and writes line lists as Windows-1250 text. Reading splits on LF and strips one trailing
 * CR from each line. Writing goes through QSaveFile, so the target is replaced only when Zakoncz
 * commits; ZapiszLinie is one Dopisz followed by Zakoncz.
 */
#include "platform/TextFile.h"

#include "platform/Cp1250.h"

#include <QFile>
#include <QSaveFile>

namespace kw {

std::optional<QStringList> CzytajLinie(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString tekst = fromCp1250(f.readAll());
    QStringList linie = tekst.split(QLatin1Char('\n'));
    for (QString& l : linie) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // Drops the empty piece after a final line end: "a\r\nb\r\n" gives ["a","b"], not three lines.
    if (!linie.isEmpty() && linie.last().isEmpty())
        linie.removeLast();
    return linie;
}

struct ZapisLinii::Plik {
    explicit Plik(const QString& path) : f(path) { otwarty = f.open(QIODevice::WriteOnly); }
    QSaveFile f;
    bool otwarty;
};

ZapisLinii::ZapisLinii(const QString& path) : plik_(std::make_unique<Plik>(path)) {}
ZapisLinii::~ZapisLinii() = default;

void ZapisLinii::Dopisz(const QStringList& lines) {
    if (plik_->otwarty && !lines.isEmpty())
        plik_->f.write(toCp1250(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

bool ZapisLinii::Zakoncz() {
    return plik_->otwarty && plik_->f.commit();
}

bool ZapiszLinie(const QString& path, const QStringList& lines) {
    ZapisLinii zapis(path);
    zapis.Dopisz(lines);
    return zapis.Zakoncz();
}

} // namespace kw
