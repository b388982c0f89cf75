/*
 * Creates a temporary program folder for a test, optionally filled with the staged build minus
 * what running it left behind. Files in it are written and read by relative name.
 */
#include "support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace kw::test {
namespace {

// What the build ships, without what running the program there left behind (`make run` uses
// the staged folder as its program folder).
bool shipped(const QString& relativePath) {
    // The relative path starts with a slash, which SectionSkipEmpty skips, so "/Dane/x.dbf" yields
    // Dane and is left out.
    const QString first = relativePath.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    for (const char* left :
         {"kwitarka", "kwitarka-cli", "archiver", "CONFIG.INI", "Dane", "kontpath.dat"}) {
        if (first.compare(QLatin1String(left), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        if (!shipped(src.mid(from.size())))
            continue;
        const QString dst = to + src.mid(from.size());
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
        // Owner read and write let a test overwrite or change copies of read-only files.
        QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
}

} // namespace

TempProgramDir::TempProgramDir(bool copyStaged) {
    if (copyStaged)
        copyTree(QStringLiteral(KW_PROGRAM_DIR), dir_.path());
}

void TempProgramDir::write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(QFileInfo(file(name)).path());
    QFile f(file(name));
    // A file that cannot be opened is simply not written, with no error reported.
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray TempProgramDir::read(const QString& name) const {
    QFile f(file(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace kw::test
