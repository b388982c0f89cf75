/*
 * Copies the files named in a list into a fresh folder beside the archive, then swaps it into
 * place. Kopiowanie takes the list line by line: files before the heading line go to the top of
 * the new folder, and files after it go under Dane. A table is locked through BlokadaTabel before
 * it is copied, so a table open elsewhere is skipped and recorded. KopiujDoFolderu drives the loop
 * with progress and cancel, then replaces the archive, and KopiujPowyzsze turns the result into
 * messages.
 */
#include "archiver/KopiaDoFolderu.h"

#include "archiver/BlokadaTabel.h"
#include "archiver/PlikiDanych.h"
#include "archiver/ZamianaFolderow.h"
#include "platform/KursorKlepsydry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace kw {
namespace {

const QString TabelaOtwarta = QStringLiteral("tabela jest otwarta w programie KWITARKA");
const QString NieMoznaOdczytac = QStringLiteral("nie można odczytać pliku");
const QString NieMoznaZapisac = QStringLiteral("nie można zapisać kopii pliku");

class Kopiowanie {
public:
    Kopiowanie(const QString& folderDanych, const QString& folderNowy)
        : dane_(QDir(folderDanych).canonicalPath()), nowy_(folderNowy) {}

    // Lines that are neither the heading nor an existing file, such as blank lines, folders or
    // missing paths, are ignored without a report.
    void Wiersz(const QString& linia) {
        if (linia.trimmed() == NaglowekListy)
            wDanych_ = true;
        else if (QFileInfo(linia).isFile())
            kopiuj(linia);
    }

    std::vector<NieskopiowanyPlik> nieskopiowane;

private:
    // Before the heading, a file goes to the top of the new folder by its name. After it, the path
    // comes from canonical paths relative to the data folder. A file outside that folder, or any
    // file when the data folder has no canonical path, goes straight under Dane by name: with data
    // at /d, /d/sub/a.dbf goes to Dane/sub/a.dbf, and /x/b.dbf goes to Dane/b.dbf.
    QString cel(const QFileInfo& plik) const {
        if (!wDanych_)
            return nowy_ + QLatin1Char('/') + plik.fileName();
        const QString wewnatrz = QDir(dane_).relativeFilePath(plik.canonicalFilePath());
        const bool zDanych = !dane_.isEmpty() && !wewnatrz.startsWith(QLatin1String("../"));
        return nowy_ + QStringLiteral("/Dane/") + (zDanych ? wewnatrz : plik.fileName());
    }

    void kopiuj(const QString& plik) {
        // The lock lives until the end of this function, so the table stays held for the whole
        // copy. A table held elsewhere is recorded with TabelaOtwarta and is not copied.
        const BlokadaTabel blokada({plik});
        if (!blokada.Zajete().isEmpty())
            return nieskopiowane.push_back({plik, TabelaOtwarta});
        const QString powod = przepisz(plik, cel(QFileInfo(plik)));
        if (!powod.isEmpty())
            nieskopiowane.push_back({plik, powod});
    }

    // Returns why the file could not be copied, empty when it was; a copy begun is removed.
    static QString przepisz(const QString& plik, const QString& docelowy) {
        QFile zrodlo(plik);
        if (!zrodlo.open(QIODevice::ReadOnly))
            return NieMoznaOdczytac;
        // A failed mkpath is not checked here; it shows up as the open below failing with
        // NieMoznaZapisac.
        QDir().mkpath(QFileInfo(docelowy).absolutePath());
        QFile kopia(docelowy);
        if (!kopia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return NieMoznaZapisac;
        const QString powod = przepiszBloki(zrodlo, kopia);
        if (!powod.isEmpty())
            kopia.remove();
        return powod;
    }

    static QString przepiszBloki(QFile& zrodlo, QFile& kopia) {
        // A 64 KiB buffer is reused for every block.
        QByteArray blok(1 << 16, Qt::Uninitialized);
        qint64 ile;
        // read returns 0 at the end and a negative value on error. A short write counts as a write
        // failure.
        while ((ile = zrodlo.read(blok.data(), blok.size())) > 0) {
            if (kopia.write(blok.constData(), ile) != ile)
                return NieMoznaZapisac;
        }
        if (ile < 0)
            return NieMoznaOdczytac;
        // A medium may be pulled out as soon as the copy reports its end.
        return kopia.flush() && ::fsync(kopia.handle()) == 0 ? QString() : NieMoznaZapisac;
    }

    QString dane_;
    QString nowy_;
    bool wDanych_ = false;
};

// Runs only after a successful swap. Anything still at folderNowy is removed when every file was
// copied. Otherwise it is renamed to the archive name plus ".poprzednie", replacing an earlier
// such folder; if the rename fails, its path stays folderNowy and is reported that way.
void zachowajLubUsunPoprzednie(const QString& folderNowy, WynikKopiowania& wynik) {
    if (!QFileInfo::exists(folderNowy))
        return;
    if (wynik.nieskopiowane.empty()) {
        QDir(folderNowy).removeRecursively();
        return;
    }
    const QString poprzednie = wynik.folderArchiwum + PrzyrostekPoprzedniego;
    QDir(poprzednie).removeRecursively();
    wynik.poprzednieArchiwum = QDir().rename(folderNowy, poprzednie) ? poprzednie : folderNowy;
}

QString opisNieskopiowanych(const WynikKopiowania& wynik) {
    // The message gives the count, one line per file with its reason, and the kept folder when
    // there is one.
    QString tekst = QStringLiteral("\n\nNie skopiowano plików: %1").arg(wynik.nieskopiowane.size());
    for (const NieskopiowanyPlik& n : wynik.nieskopiowane)
        tekst += QStringLiteral("\n%1 – %2").arg(n.plik, n.powod);
    if (!wynik.poprzednieArchiwum.isEmpty())
        tekst += QStringLiteral("\n\nPoprzednie archiwum zachowano w folderze %1")
                     .arg(wynik.poprzednieArchiwum);
    return tekst;
}

} // namespace

WynikKopiowania KopiujDoFolderu(const QStringList& lista, const QString& folderDanych,
                                const QString& korzen, Postep& postep) {
    WynikKopiowania wynik;
    // Set before the empty check, so the error message of KopiujPowyzsze can name the folder.
    wynik.folderArchiwum = korzen + QLatin1Char('/') + NazwaArchiwum;
    // An empty folder box would put the archive at the root of the file system.
    if (korzen.trimmed().isEmpty())
        return wynik;
    const QString folderNowy = wynik.folderArchiwum + QStringLiteral(".nowe");
    // Removes a leftover from an earlier interrupted run first.
    QDir(folderNowy).removeRecursively();
    if (!QDir().mkpath(folderNowy + QStringLiteral("/Dane")))
        return wynik;
    const KursorKlepsydry klepsydra;
    Kopiowanie kopiowanie(folderDanych, folderNowy);
    const int razem = static_cast<int>(lista.size());
    for (int i = 0; i < razem; ++i) {
        // Cancel is checked only before each file, so the file being copied is finished. A cancel
        // during the last file still leads to the swap.
        if (postep.Przerwano()) {
            QDir(folderNowy).removeRecursively();
            wynik.przerwano = true;
            return wynik;
        }
        // Progress is reported 0-based: step i of razem.
        postep.Krok(QStringLiteral("Kopiowanie %1").arg(lista.at(i).trimmed()), i, razem);
        kopiowanie.Wiersz(lista.at(i));
    }
    wynik.nieskopiowane = std::move(kopiowanie.nieskopiowane);
    // Skipped files do not stop the swap: the archive is replaced even when some files are missing
    // from it.
    wynik.utworzonoArchiwum = PodmienFolder(folderNowy, wynik.folderArchiwum);
    if (wynik.utworzonoArchiwum)
        zachowajLubUsunPoprzednie(folderNowy, wynik);
    else
        QDir(folderNowy).removeRecursively();
    return wynik;
}

// Returns false on cancel, on a failed swap, or when any file was skipped. zglosZakonczenie
// suppresses only the plain success message; the warning listing skipped files is always shown.
bool KopiujPowyzsze(const QStringList& lista, const QString& folderDanych, const QString& korzen,
                    Pytania& pytania, bool zglosZakonczenie, Postep& postep) {
    const WynikKopiowania wynik = KopiujDoFolderu(lista, folderDanych, korzen, postep);
    if (wynik.przerwano) {
        pytania.Informacja(KomunikatPrzerwaniaKopiowania);
        return false;
    }
    if (!wynik.utworzonoArchiwum) {
        pytania.Blad(QStringLiteral("Nie mogę utworzyć folderu ") + wynik.folderArchiwum);
        return false;
    }
    if (!wynik.nieskopiowane.empty())
        pytania.Uwaga(QStringLiteral("Kopiowanie zakończone.") + opisNieskopiowanych(wynik));
    else if (zglosZakonczenie)
        pytania.Informacja(QStringLiteral("Kopiowanie zakończone."));
    return wynik.Kompletny();
}

} // namespace kw
