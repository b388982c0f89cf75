/*
 * Restores the data folder from a backup in stages. It holds the current tables and refuses while
 * the main program has any of them open. It then unpacks the archive into a working folder inside
 * the program folder and opens and verifies every table there. Only then does it exchange the
 * working folder with the data folder. The working folder is removed on the way out: after a
 * successful exchange it takes the previous data with it, and after a failure the partly unpacked
 * copy.
 */
#include "archiver/OdtworzenieDanych.h"

#include "archiver/BladKopii.h"
#include "archiver/BlokadaTabel.h"
#include "archiver/OdczytKopiiZip.h"
#include "archiver/PlikiDanych.h"
#include "archiver/ZamianaFolderow.h"
#include "przelew/tabele/Foldery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kw {
namespace {

// The folder the archive is unpacked into; after the exchange it holds the previous data until
// they are removed. Left over from an interrupted restore, it is only ever this program's own.
class FolderRoboczy {
public:
    // A leftover from an interrupted restore is removed first, so unpacking always starts in an
    // empty folder; the new-only file creation in DoFolderu needs that.
    explicit FolderRoboczy(const QString& folderProgramu)
        : sciezka_(folderProgramu + QStringLiteral("/Dane.odtwarzane")) {
        QDir(sciezka_).removeRecursively();
        if (!QDir().mkpath(sciezka_))
            throw BladKopii(QStringLiteral("Nie można utworzyć folderu %1.").arg(sciezka_));
    }
    ~FolderRoboczy() { QDir(sciezka_).removeRecursively(); }
    FolderRoboczy(const FolderRoboczy&) = delete;
    FolderRoboczy& operator=(const FolderRoboczy&) = delete;

    const QString& Sciezka() const { return sciezka_; }

private:
    QString sciezka_;
};

void sprawdzZajete(const BlokadaTabel& blokada) {
    if (!blokada.Zajete().isEmpty())
        throw BladKopii(QStringLiteral("Program KWITARKA ma otwarte tabele: %1. Proszę zamknąć "
                                       "program KWITARKA i powtórzyć odtwarzanie.")
                            .arg(blokada.Zajete().join(QStringLiteral(", "))));
}

void sprawdzTabele(const QString& plikZip, const QString& folder) {
    // Only .dbf files are opened; the other files were checked only by reading them back from the
    // archive.
    for (const QString& plik : PlikiDanych(folder)) {
        if (!CzyTabela(plik))
            continue;
        const QFileInfo info(plik);
        try {
            dbf::Table tabela;
            tabela.Open(QFile::encodeName(info.absolutePath()).toStdString(),
                        QFile::encodeName(info.fileName()).toStdString(), {.readOnly = true});
            tabela.Verify();
        } catch (const dbf::Error& blad) {
            // The engine's message is appended after the archive name, so the user sees which
            // check failed.
            throw BladKopii(QStringLiteral("Archiwum %1 zawiera uszkodzoną tabelę. %2")
                                .arg(plikZip, QString::fromUtf8(blad.what())));
        }
    }
}

// Each stage leaves the data folder as it was, so the user may stop before any of them.
void etap(Postep& postep, const QString& opis, int numer) {
    // Checked before each stage, so a stop requested during unpacking takes effect before the
    // tables are checked.
    if (postep.Przerwano())
        throw BladKopii(KomunikatPrzerwaniaOdtwarzania);
    // The stages are numbered 0, 1 and 2 out of 3.
    postep.Krok(opis, numer, 3);
}

} // namespace

int OdtworzDaneZZip(const QString& plikZip, const QString& folderProgramu, Postep& postep) {
    const QString folderDanych = UstalFoldery(folderProgramu).dane;
    // Built from the files of the current data folder and kept until return, so their tables stay
    // held through the exchange.
    const BlokadaTabel blokada(PlikiDanych(folderDanych));
    sprawdzZajete(blokada);
    // Declared after the lock, so on return it is removed while the tables are still held.
    const FolderRoboczy roboczy(folderProgramu);
    etap(postep, QStringLiteral("Rozpakowywanie archiwum %1").arg(plikZip), 0);
    const int pliki = RozpakujKopieZip(plikZip, roboczy.Sciezka());
    etap(postep, QStringLiteral("Sprawdzanie tabel archiwum"), 1);
    sprawdzTabele(plikZip, roboczy.Sciezka());
    etap(postep, QStringLiteral("Zastępowanie folderu danych"), 2);
    // After the exchange the working folder holds the old data, which the destructor then deletes.
    if (!PodmienFolder(roboczy.Sciezka(), folderDanych))
        throw BladKopii(QStringLiteral("Nie można zastąpić folderu danych %1.").arg(folderDanych));
    return pliki;
}

} // namespace kw
