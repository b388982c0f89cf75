// Any bytes as a backup archive: the check reads it to its end and either counts its files or
// throws BladKopii; it never writes and never reaches outside the data folder.
#include "archiver/BladKopii.h"
#include "archiver/OdczytKopiiZip.h"

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString plikKopii() {
    static const QString plik = [] {
        char nazwa[] = "/tmp/kw-fuzz-zip-XXXXXX";
        return QDir(QString::fromLocal8Bit(mkdtemp(nazwa))).filePath(QStringLiteral("kopia.zip"));
    }();
    return plik;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QFile plik(plikKopii());
    if (!plik.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    plik.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    plik.close();
    try {
        kw::SprawdzKopieZip(plik.fileName());
    } catch (const kw::BladKopii&) {
    }
    return 0;
}
