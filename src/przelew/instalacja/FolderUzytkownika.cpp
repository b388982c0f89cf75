#include "przelew/instalacja/FolderUzytkownika.h"

#include "przelew/instalacja/UzupelnienieFolderu.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace kw {

QString FolderPlikowInstalacji(const QString& folderPliku) {
    QDir bin(folderPliku);
    if (bin.dirName() != QLatin1String("bin"))
        return {};
    const QString wspolne =
        QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/kwitarka")));
    return QFileInfo(wspolne).isDir() ? wspolne : QString();
}

QString FolderUzytkownika() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kwitarka");
}

// Even root must not turn /usr/bin into a program folder, so an installation is recognised
// by its layout and not by whether its folder can be written.
QString FolderProgramuDlaPliku(const QString& folderPliku) {
    QString zrodlo = FolderPlikowInstalacji(folderPliku);
    if (zrodlo.isEmpty()) {
        if (QFileInfo(folderPliku).isWritable())
            return QDir(folderPliku).absolutePath();
        zrodlo = folderPliku;
    }
    const QString folder = FolderUzytkownika();
    if (!UzupelnijFolder(zrodlo, folder))
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Nie udało się uzupełnić folderu %1 plikami z %2.")
                                    .arg(folder, zrodlo)));
    return folder;
}

} // namespace kw
