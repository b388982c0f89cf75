/*
 * Puts a new folder in the place of an existing one. Where the file system supports it, renameat2
 * exchanges the two names at once; otherwise three renames go through a name beside the target,
 * and a plain rename is used when the target is absent. The parent directory is then synced so the
 * new names survive a crash.
 */
#include "archiver/ZamianaFolderow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kw {
namespace {

QByteArray sciezka(const QString& folder) {
    return QFile::encodeName(folder);
}

bool przemianuj(const QString& z, const QString& na) {
    return std::rename(sciezka(z).constData(), sciezka(na).constData()) == 0;
}

bool wymien(const QString& a, const QString& b) {
    return ::renameat2(AT_FDCWD, sciezka(a).constData(), AT_FDCWD, sciezka(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

// Without the exchange there is a moment when `docelowy` is away; it is then under a name
// beside it, never lost.
bool wymienTrzemaKrokami(const QString& nowy, const QString& docelowy) {
    // For /p/Dane and /p/Dane.odtwarzane: /p/Dane becomes /p/Dane.odlozony, /p/Dane.odtwarzane
    // becomes /p/Dane, and then the old data take the name /p/Dane.odtwarzane.
    const QString odlozony = docelowy + QStringLiteral(".odlozony");
    // A rename cannot move a folder onto a non-empty one, so a leftover from an earlier attempt is
    // cleared first.
    QDir(odlozony).removeRecursively();
    if (!przemianuj(docelowy, odlozony))
        return false;
    if (!przemianuj(nowy, docelowy)) {
        // Puts the target back when the new folder cannot be moved into its place.
        przemianuj(odlozony, docelowy);
        return false;
    }
    return przemianuj(odlozony, nowy);
}

void utrwalFolder(const QString& folder) {
    const int fd = ::open(sciezka(folder).constData(), O_RDONLY | O_DIRECTORY);
    // A folder that cannot be opened is not synced, and the swap still counts as done.
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool PodmienFolder(const QString& nowy, const QString& docelowy) {
    bool zrobione;
    if (!QFileInfo::exists(docelowy))
        zrobione = przemianuj(nowy, docelowy);
    else
        zrobione = wymien(nowy, docelowy) || wymienTrzemaKrokami(nowy, docelowy);
    if (zrobione)
        utrwalFolder(QFileInfo(docelowy).absolutePath());
    return zrobione;
}

} // namespace kw
