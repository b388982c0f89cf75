/*
 * Lists the files of the data folder recursively and depth-first, with each folder's files before
 * its subfolders and each level sorted by name. It also wraps that list in the heading and closing
 * lines shown in the first step.
 */
#include "archiver/PlikiDanych.h"

#include <QDir>

namespace kw {
namespace {

void dopiszFolder(const QString& folder, const std::function<void()>& poKazdym,
                  QStringList& pliki) {
    const QDir dir(folder);
    constexpr auto bezLinkow = QDir::NoSymLinks | QDir::NoDotAndDotDot;
    // This pass lists only files; because QDir::Hidden is not given, hidden files are skipped, and
    // NoSymLinks keeps links out.
    for (const QFileInfo& plik : dir.entryInfoList(QDir::Files | bezLinkow, QDir::Name)) {
        pliki.append(plik.absoluteFilePath());
        // Called once per file, not once per folder.
        if (poKazdym)
            poKazdym();
    }
    for (const QFileInfo& podfolder : dir.entryInfoList(QDir::Dirs | bezLinkow, QDir::Name))
        dopiszFolder(podfolder.absoluteFilePath(), poKazdym, pliki);
}

} // namespace

QStringList PlikiDanych(const QString& folderDanych, const std::function<void()>& poKazdym) {
    QStringList pliki;
    // A missing data folder yields an empty list rather than an error.
    if (QDir(folderDanych).exists())
        dopiszFolder(folderDanych, poKazdym, pliki);
    return pliki;
}

QStringList SzukajDanych(const QString& folderDanych, const std::function<void()>& poKazdym) {
    return QStringList{NaglowekListy} + PlikiDanych(folderDanych, poKazdym) +
           QStringList{KoniecListy};
}

bool CzyTabela(const QString& plik) {
    return plik.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive);
}

} // namespace kw
