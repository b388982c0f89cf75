#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace kw {

inline const QString NaglowekListy = QStringLiteral("[Pliki Danych]");
inline const QString KoniecListy = QStringLiteral("    ");

// Every file of the data folder as a full path: first the files of a folder, then each of its
// subfolders the same way. Hidden files and links are left out. `poKazdym` runs after every
// entry, so a window stays responsive while a large folder is read.
QStringList PlikiDanych(const QString& folderDanych, const std::function<void()>& poKazdym = {});

// The file list of the first step: the heading, the files, the closing line.
QStringList SzukajDanych(const QString& folderDanych, const std::function<void()>& poKazdym = {});

bool CzyTabela(const QString& plik);

} // namespace kw
