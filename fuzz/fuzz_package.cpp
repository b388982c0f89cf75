// Any bytes as the transfer package another program hands over: the intake takes every line
// in, or refuses the file whole and keeps it; the package table reads back either way.
#include "package/PrzyjeciePaczki.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Reports go nowhere: a fuzzer's stderr is for its own findings.
class PytaniaCiche : public kw::Pytania {
public:
    kw::Odpowiedz Pokaz(const kw::Komunikat& komunikat) override { return komunikat.domyslna; }
    kw::WyborPliku WybierzPlik(const kw::ZapytanieOPlik&) override { return {}; }
};

QString folderDanych() {
    static const QString folder = [] {
        char nazwa[] = "/tmp/kw-fuzz-paczka-XXXXXX";
        return QString::fromLocal8Bit(mkdtemp(nazwa));
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QDir folder(folderDanych());
    for (const QString& plik : folder.entryList(QDir::Files))
        folder.remove(plik);
    const QString plikPaczki = folder.filePath(QStringLiteral("paczka.txt"));
    QFile plik(plikPaczki);
    if (!plik.open(QIODevice::WriteOnly))
        return 0;
    plik.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    plik.close();
    PytaniaCiche pytania;
    try {
        kw::dbf::Table paczka;
        kw::PrzyjmijPaczke(paczka, plikPaczki, folder.path(), pytania);
        if (paczka.Active())
            for (paczka.First(); !paczka.Eof(); paczka.Next())
                for (const kw::dbf::Field& f : paczka.Fields())
                    paczka.GetText(f.name);
    } catch (const kw::dbf::Error&) {
    }
    return 0;
}
