#pragma once

#include "platform/Postep.h"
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
    bool przerwano = false; // stopped by the user: nothing of the new copy is left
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
// kept beside it when some file could not be copied. Stopped between two files, the previous
// archive stays as it was.
WynikKopiowania KopiujDoFolderu(const QStringList& lista, const QString& folderDanych,
                                const QString& korzen, Postep& postep = BezPostepu());

inline const QString KomunikatPrzerwaniaKopiowania =
    QStringLiteral("Kopiowanie przerwane. Poprzednie archiwum zostało bez zmian.");

// The copy with its messages. Returns true when every file was copied.
bool KopiujPowyzsze(const QStringList& lista, const QString& folderDanych, const QString& korzen,
                    Pytania& pytania, bool zglosZakonczenie = true, Postep& postep = BezPostepu());

} // namespace kw
