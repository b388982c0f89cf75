/*
 * Writes the data folder into one zip archive. It lists the files, holds the tables and refuses
 * while the main program has one open, then adds each file under "Dane/" at its relative path. The
 * archive goes through QSaveFile, so it replaces the named file only when Zakoncz commits it. Any
 * throw before that, a stop between files included, discards the partial output. Progress shows
 * one step per file and a last step for the write.
 */
#include "archiver/ZapisKopiiZip.h"

#include "archiver/BladKopii.h"
#include "archiver/BlokadaTabel.h"
#include "archiver/PlikiDanych.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace kw {
namespace {

using Archiwum = std::unique_ptr<archive, decltype(&archive_write_free)>;
using Wpis = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// The write callback for libarchive returns the byte count from QSaveFile, and a result of -1
// makes libarchive fail the write.
la_ssize_t zapiszBlok(archive*, void* plik, const void* dane, size_t ile) {
    return static_cast<QSaveFile*>(plik)->write(static_cast<const char*>(dane),
                                                static_cast<qint64>(ile));
}

class ZapisZip {
public:
    explicit ZapisZip(const QString& plikZip)
        : plik_(plikZip), a_(archive_write_new(), archive_write_free) {
        // QSaveFile writes to a temporary file beside the target until commit.
        if (!plik_.open(QIODevice::WriteOnly))
            throw blad();
        archive_write_set_format_zip(a_.get());
        // Names are flagged as UTF-8, matching the UTF-8 name the reader asks for.
        archive_write_set_options(a_.get(), "zip:hdrcharset=UTF-8");
        // Without this, libarchive pads the last block to its full block size; with 1 the file
        // holds exactly the bytes of the archive.
        archive_write_set_bytes_in_last_block(a_.get(), 1);
        if (archive_write_open(a_.get(), &plik_, nullptr, zapiszBlok, nullptr) != ARCHIVE_OK)
            throw blad();
    }

    void Dodaj(const QString& plik, const QString& nazwa) {
        QFile zrodlo(plik);
        if (!zrodlo.open(QIODevice::ReadOnly))
            throw BladKopii(QStringLiteral("Nie można odczytać pliku %1.").arg(plik));
        const Wpis wpis(archive_entry_new(), archive_entry_free);
        archive_entry_set_pathname_utf8(wpis.get(), nazwa.toUtf8().constData());
        archive_entry_set_filetype(wpis.get(), AE_IFREG);
        archive_entry_set_perm(wpis.get(), 0644);
        archive_entry_set_size(wpis.get(), zrodlo.size());
        // Only whole seconds of the modification time are kept.
        archive_entry_set_mtime(wpis.get(), QFileInfo(zrodlo).lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(a_.get(), wpis.get()) != ARCHIVE_OK)
            throw blad();
        przepisz(zrodlo);
    }

    void Zakoncz() {
        if (archive_write_close(a_.get()) != ARCHIVE_OK)
            throw blad();
        if (!plik_.commit())
            throw blad();
    }

private:
    void przepisz(QFile& zrodlo) {
        QByteArray blok(1 << 16, Qt::Uninitialized);
        qint64 ile;
        // Copies in 64 KiB blocks; when libarchive takes fewer bytes than given, the archive write
        // has failed.
        while ((ile = zrodlo.read(blok.data(), blok.size())) > 0) {
            if (archive_write_data(a_.get(), blok.constData(), static_cast<size_t>(ile)) != ile)
                throw blad();
        }
        // read returns 0 at the end of the file and -1 on an error.
        if (ile < 0)
            throw BladKopii(QStringLiteral("Nie można odczytać pliku %1.").arg(zrodlo.fileName()));
    }

    BladKopii blad() const {
        return BladKopii(QStringLiteral("Nie można zapisać pliku %1.").arg(plik_.fileName()));
    }

    QSaveFile plik_;
    // Declared after plik_, so it is freed first, while the file it may still write into exists.
    Archiwum a_;
};

void sprawdzZajete(const BlokadaTabel& blokada) {
    if (!blokada.Zajete().isEmpty())
        throw BladKopii(QStringLiteral("Program KWITARKA ma otwarte tabele: %1. Proszę zamknąć "
                                       "program KWITARKA i powtórzyć kopię.")
                            .arg(blokada.Zajete().join(QStringLiteral(", "))));
}

} // namespace

QString NazwaKopiiZip(const QDate& dzien) {
    return QStringLiteral("Kwitarka Dane %1.zip").arg(dzien.toString(Qt::ISODate));
}

QString KomunikatPrzerwaniaKopii(const QString& plikZip) {
    return QStringLiteral("Kopię danych przerwano. Plik %1 nie został zapisany.").arg(plikZip);
}

int ZapiszKopieZip(const QString& folderDanych, const QString& plikZip, Postep& postep) {
    // Checked first, because PlikiDanych would quietly return an empty list for a missing folder.
    if (!QFileInfo(folderDanych).isDir())
        throw BladKopii(QStringLiteral("Folder danych %1 nie istnieje.").arg(folderDanych));
    const QStringList pliki = PlikiDanych(folderDanych);
    // Held until return, so no table can change while it is being copied.
    const BlokadaTabel blokada(pliki);
    sprawdzZajete(blokada);
    // Opened only after the busy check, so a refused copy does not even start an archive.
    ZapisZip zip(plikZip);
    const QDir dane(folderDanych);
    const int razem = static_cast<int>(pliki.size());
    for (int i = 0; i < razem; ++i) {
        // The archive is written beside its place and dropped unless finished.
        if (postep.Przerwano())
            throw BladKopii(KomunikatPrzerwaniaKopii(plikZip));
        // With the data folder /p/Dane and the file /p/Dane/x/a.dbf this is "Dane/x/a.dbf", the
        // form SciezkaWDanych accepts when reading back.
        const QString nazwa = QStringLiteral("Dane/") + dane.relativeFilePath(pliki.at(i));
        postep.Krok(QStringLiteral("Kopiowanie pliku %1").arg(nazwa), i, razem);
        zip.Dodaj(pliki.at(i), nazwa);
    }
    // The last step reports razem of razem while the archive is closed and committed.
    postep.Krok(QStringLiteral("Zapisywanie pliku %1").arg(plikZip), razem, razem);
    zip.Zakoncz();
    return static_cast<int>(pliki.size());
}

} // namespace kw
