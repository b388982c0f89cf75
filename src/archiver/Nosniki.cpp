/*
 * Finds where a backup can go besides the system disk. It picks the first writable removable
 * medium among the mounted volumes, judged by its mount folder or by the removable flag its disk
 * shows under sysfs. It offers an optical drive only when the burning program is on the search
 * path. NadalZamontowany checks again, just before copying, a medium found earlier, and
 * NagrajPlyte hands a gathered folder to the burning program without waiting for it.
 */
#include "archiver/Nosniki.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

namespace kw {
namespace {

// NagrywarkaCD looks this program up on the search path and NagrajPlyte runs it, so a drive is
// offered only when the program can be started.
const QString ProgramNagrywania = QStringLiteral("xorriso");

// True only when the file opens and holds "1", surrounding whitespace ignored; a missing or
// unreadable file counts as false.
bool jedynkaWPliku(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) && f.readAll().trimmed() == "1";
}

// A partition's flag is on its disk, one folder up.
bool dyskWymienny(const QString& urzadzenie, const QString& sysBlock) {
    // For /dev/sdb1 this is <sysBlock>/sdb1. Resolving it follows the link to the device's real
    // folder, and when the device is a partition the parent folder's removable file is the disk's
    // flag. An empty canonical path means there is no such entry, so the result is false.
    const QString wpis = sysBlock + QLatin1Char('/') + QFileInfo(urzadzenie).fileName();
    const QString folder = QFileInfo(wpis).canonicalFilePath();
    return !folder.isEmpty() && (jedynkaWPliku(folder + QStringLiteral("/removable")) ||
                                 jedynkaWPliku(folder + QStringLiteral("/../removable")));
}

bool montowanyJakoNosnik(const QString& punktMontowania) {
    return punktMontowania.startsWith(QLatin1String("/media/")) ||
           punktMontowania.startsWith(QLatin1String("/run/media/"));
}

} // namespace

bool CzyNosnikWymienny(const QString& punktMontowania, const QString& urzadzenie,
                       const QString& sysBlock) {
    // A desktop media mount folder decides on its own; otherwise only device nodes under /dev/ are
    // looked up in sysfs, so other mounts never count through the sysfs test.
    return montowanyJakoNosnik(punktMontowania) ||
           (urzadzenie.startsWith(QLatin1String("/dev/")) && dyskWymienny(urzadzenie, sysBlock));
}

QString PierwszyNosnikWymienny() {
    for (const QStorageInfo& wolumin : QStorageInfo::mountedVolumes()) {
        // Volumes that are invalid, not ready or read-only are skipped because a copy could not be
        // written there; the order is that of the mounted-volume list.
        if (wolumin.isValid() && wolumin.isReady() && !wolumin.isReadOnly() &&
            CzyNosnikWymienny(wolumin.rootPath(), QString::fromLocal8Bit(wolumin.device())))
            return wolumin.rootPath();
    }
    return {};
}

bool NadalZamontowany(const QString& punktMontowania) {
    const QStorageInfo wolumin(punktMontowania);
    // QStorageInfo gives the volume holding the folder. Once the medium is gone that is the volume
    // beneath it, whose root differs, so a folder left behind fails the root comparison.
    return wolumin.isValid() && wolumin.isReady() && wolumin.rootPath() == punktMontowania;
}

QString NagrywarkaCD(const QString& sysBlock) {
    if (QStandardPaths::findExecutable(ProgramNagrywania).isEmpty())
        return {};
    // Optical drives appear as sr0, sr1 and so on; sorting by name makes the lowest-numbered one
    // the writer.
    const QStringList napedy = QDir(sysBlock).entryList(
        {QStringLiteral("sr*")}, QDir::System | QDir::Dirs | QDir::Files, QDir::Name);
    return napedy.isEmpty() ? QString() : QStringLiteral("/dev/") + napedy.first();
}

bool NagrajPlyte(const QString& folder, const QString& nagrywarka) {
    // Only whether the process started is returned. The arguments blank the disc when needed and
    // map the folder's contents to the root of the disc, then write it.
    return QProcess::startDetached(ProgramNagrywania,
                                   {QStringLiteral("-outdev"), nagrywarka, QStringLiteral("-blank"),
                                    QStringLiteral("as_needed"), QStringLiteral("-map"), folder,
                                    QStringLiteral("/"), QStringLiteral("-commit")});
}

} // namespace kw
