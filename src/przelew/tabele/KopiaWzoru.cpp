/*
 * Builds an export file in three stages. It copies a blank table beside the target, lets the
 * caller append rows, and renames the finished copy over the target. Any failure along the way
 * surfaces as BladEksportu.
 */
#include "przelew/tabele/KopiaWzoru.h"

#include "platform/Paths.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

namespace kw {
namespace {

// Commits and closes before returning, so the file that is later renamed holds every appended row.
int Wypelnij(const QString& plikTymczasowy, const std::function<int(dbf::Table&)>& wypelnij) {
    const QFileInfo info(plikTymczasowy);
    dbf::Table kopia;
    kopia.Open(NazwaLokalna(info.path()), NazwaLokalna(info.fileName()), {true, false});
    const int wierszy = wypelnij(kopia);
    kopia.Commit();
    kopia.Close();
    return wierszy;
}

} // namespace

BladEksportu::BladEksportu() : std::runtime_error("Błąd tworzenia pliku eksportu !") {}

int WypelnijKopieWzoru(const QString& folderProgramu, const QString& wzor, const QString& plik,
                       const std::function<int(dbf::Table&)>& wypelnij) {
    // The temporary file sits in the target's folder, so the rename stays on one file system;
    // QTemporaryFile removes it at scope exit when it was not renamed.
    QTemporaryFile obok(QFileInfo(plik).absolutePath() + QStringLiteral("/.eksport-XXXXXX.dbf"));
    QFile blank(ZnajdzPlik(folderProgramu, wzor));
    if (!blank.open(QIODevice::ReadOnly) || !obok.open() || obok.write(blank.readAll()) < 0 ||
        !obok.flush())
        throw BladEksportu();
    obok.close();
    int wierszy = 0;
    try {
        wierszy = Wypelnij(obok.fileName(), wypelnij);
    } catch (const std::exception&) {
        throw BladEksportu();
    }
    // rename() replaces an existing file in one step: the old export stays until the new is whole.
    if (std::rename(QFile::encodeName(obok.fileName()).constData(),
                    QFile::encodeName(plik).constData()) != 0)
        throw BladEksportu();
    return wierszy;
}

} // namespace kw
