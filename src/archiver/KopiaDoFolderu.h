#pragma once

#include "platform/Pytania.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace kw {

inline const QString NazwaArchiwum = QStringLiteral("Archiwum KWITARKA");
inline const QString PrzyrostekPoprzedniego = QStringLiteral(".poprzednie");

struct NieskopiowanyPlik {
    QString plik;
    QString powod;
};

struct WynikKopiowania {
    bool utworzonoArchiwum = false;
    QString folderArchiwum;
    std::vector<NieskopiowanyPlik> nieskopiowane;
    // Where the previous archive was kept because the new one lacks some files; else empty.
    QString poprzednieArchiwum;

    bool Kompletny() const { return utworzonoArchiwum && nieskopiowane.empty(); }
};

// Copies the files the list names into "Archiwum KWITARKA" under `korzen`: lines after the
// heading into its "Dane" folder, at their path relative to the data folder (a file from
// elsewhere by its name), lines before it into the archive folder itself. The copy is built
// beside the previous archive and takes its place only when finished; the previous archive is
// kept beside it when some file could not be copied.
WynikKopiowania KopiujDoFolderu(const QStringList& lista, const QString& folderDanych,
                                const QString& korzen);

// The copy with its messages. Returns true when every file was copied.
bool KopiujPowyzsze(const QStringList& lista, const QString& folderDanych, const QString& korzen,
                    Pytania& pytania, bool zglosZakonczenie = true);

} // namespace kw
