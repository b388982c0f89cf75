/*
 * Copies each file found below `z` to the same relative path under `doFolderu`, creating its
 * subfolder first.
 */
#include "KopiaFolderu.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kw::bench {

void KopiujFolder(const QString& z, const QString& doFolderu) {
    QDirIterator it(z, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString plik = it.next();
        const QString cel = doFolderu + plik.mid(z.size());
        QDir().mkpath(QFileInfo(cel).absolutePath());
        // QFile::copy leaves an existing target unchanged.
        QFile::copy(plik, cel);
    }
}

} // namespace kw::bench
