/*
 * Reads a backup archive entry by entry through libarchive and hands each entry to a receiver. The
 * base receiver discards everything, which makes a check; DoFolderu recreates the folders and
 * files under a target folder, which makes a restore. Czytnik checks every entry name with
 * SciezkaWDanych and rejects duplicates and anything but folders and regular files. It fails on
 * the first fault with a BladKopii naming the archive. Data are streamed block by block, and a
 * file counts only once its data have been read to the end.
 */
#include "archiver/OdczytKopiiZip.h"

#include "archiver/BladKopii.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <archive.h>
#include <archive_entry.h>
#include <memory>
#include <unistd.h>

namespace kw {
namespace {

// Compared without case, so an entry written as "dane/..." is accepted too; ZapiszKopieZip writes
// its names under this prefix.
const QString Przedrostek = QStringLiteral("Dane/");

// Where the files of an archive go: nowhere for the check, into a folder for a restore.
class Odbiorca {
public:
    virtual ~Odbiorca() = default;
    // The hooks are called as Plik, then Dane for each block, then KoniecPliku for every file, and
    // Folder for a folder entry; by default they do nothing.
    virtual void Folder(const QString&) {}
    virtual void Plik(const QString&) {}
    virtual void Dane(const char*, size_t) {}
    virtual void KoniecPliku() {}
};

class DoFolderu : public Odbiorca {
public:
    explicit DoFolderu(const QString& folder) : folder_(folder) {}

    // The root entry "Dane/" arrives here as an empty path and only makes sure the target folder
    // itself exists.
    void Folder(const QString& sciezka) override {
        if (!QDir().mkpath(folder_ + QLatin1Char('/') + sciezka))
            throw BladKopii(QStringLiteral("Nie można utworzyć folderu %1.").arg(sciezka));
    }
    void Plik(const QString& sciezka) override {
        plik_.setFileName(folder_ + QLatin1Char('/') + sciezka);
        // An archive need not list folders before their files, so the file's parent folders are
        // created here.
        QDir().mkpath(QFileInfo(plik_).absolutePath());
        // NewOnly makes a second entry for the same path fail instead of overwriting the first
        // one.
        if (!plik_.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw bladZapisu();
    }
    void Dane(const char* dane, size_t ile) override {
        if (plik_.write(dane, static_cast<qint64>(ile)) != static_cast<qint64>(ile))
            throw bladZapisu();
    }
    void KoniecPliku() override {
        // Qt's buffer is flushed and the file is synced to disk before it is closed, so a restored
        // file is on disk before the restore counts as done; a failed sync is a write error.
        if (!plik_.flush() || ::fsync(plik_.handle()) != 0)
            throw bladZapisu();
        plik_.close();
    }

private:
    BladKopii bladZapisu() const {
        return BladKopii(QStringLiteral("Nie można zapisać pliku %1.").arg(plik_.fileName()));
    }

    QString folder_;
    QFile plik_;
};

class Czytnik {
public:
    explicit Czytnik(const QString& plikZip)
        : nazwa_(plikZip), a_(archive_read_new(), archive_read_free) {
        // The seekable reader trusts the central directory, so a cut archive fails at once.
        archive_read_support_format_zip_seekable(a_.get());
        // Only the zip format is enabled, so any other kind of archive fails to open here; 1 << 16
        // is the read block size of 64 KiB.
        if (archive_read_open_filename(a_.get(), QFile::encodeName(plikZip).constData(), 1 << 16) !=
            ARCHIVE_OK)
            throw BladKopii(
                QStringLiteral("Plik %1 nie jest poprawnym archiwum ZIP.").arg(plikZip));
    }

    int Czytaj(Odbiorca& odbiorca) {
        int pliki = 0;
        archive_entry* wpis;
        int wynik;
        // Stops at the first header that is not OK. EOF means the whole archive was read; anything
        // else, warnings included, is reported as damage.
        while ((wynik = archive_read_next_header(a_.get(), &wpis)) == ARCHIVE_OK)
            pliki += przeczytajWpis(wpis, odbiorca);
        if (wynik != ARCHIVE_EOF)
            throw uszkodzone();
        // An archive holding only folder entries, or only the root, does not count as a backup.
        if (pliki == 0)
            throw BladKopii(
                QStringLiteral("Archiwum %1 nie zawiera danych programu KWITARKA.").arg(nazwa_));
        return pliki;
    }

private:
    int przeczytajWpis(archive_entry* wpis, Odbiorca& odbiorca) {
        const char* utf8 = archive_entry_pathname_utf8(wpis);
        // Uses the UTF-8 name when libarchive has one, otherwise the raw name read as UTF-8.
        const QString nazwa = QString::fromUtf8(utf8 ? utf8 : archive_entry_pathname(wpis));
        const std::optional<QString> sciezka = SciezkaWDanych(nazwa);
        if (!sciezka)
            throw BladKopii(QStringLiteral("Archiwum %1 zawiera niedozwoloną ścieżkę „%2”.")
                                .arg(nazwa_, nazwa));
        // Paths are compared after normalisation, so "Dane/a" and "dane/a/" both become "a" and
        // collide.
        if (widziane_.contains(*sciezka))
            throw BladKopii(
                QStringLiteral("Archiwum %1 zawiera dwa razy „%2”.").arg(nazwa_, nazwa));
        widziane_.insert(*sciezka);
        if (archive_entry_filetype(wpis) == AE_IFDIR) {
            odbiorca.Folder(*sciezka);
            return 0;
        }
        // Links, devices and the like are refused, as is a regular file named by the root "Dane/"
        // itself, whose path is empty.
        if (archive_entry_filetype(wpis) != AE_IFREG || sciezka->isEmpty())
            throw BladKopii(
                QStringLiteral("Archiwum %1 zawiera „%2”, który nie jest zwykłym plikiem.")
                    .arg(nazwa_, nazwa));
        odbiorca.Plik(*sciezka);
        przepisz(odbiorca);
        odbiorca.KoniecPliku();
        return 1;
    }

    // libarchive verifies the entry's checksum when its last block is read.
    void przepisz(Odbiorca& odbiorca) {
        const void* blok;
        size_t ile;
        la_int64_t polozenie;
        int wynik;
        while ((wynik = archive_read_data_block(a_.get(), &blok, &ile, &polozenie)) == ARCHIVE_OK)
            odbiorca.Dane(static_cast<const char*>(blok), ile);
        // Any result but EOF, a checksum mismatch on the last block included, leaves the file
        // partly written and is reported as damage.
        if (wynik != ARCHIVE_EOF)
            throw uszkodzone();
    }

    BladKopii uszkodzone() const {
        return BladKopii(QStringLiteral("Archiwum %1 jest uszkodzone.").arg(nazwa_));
    }

    QString nazwa_;
    std::unique_ptr<archive, decltype(&archive_read_free)> a_;
    // The normalised paths already seen in this archive.
    QSet<QString> widziane_;
};

} // namespace

std::optional<QString> SciezkaWDanych(const QString& nazwa) {
    if (!nazwa.startsWith(Przedrostek, Qt::CaseInsensitive) || nazwa.contains(QLatin1Char('\\')))
        return std::nullopt;
    // "Dane/x/a.dbf" gives "x/a.dbf", "Dane/x/" gives "x", and "Dane/" gives "".
    QString reszta = nazwa.mid(Przedrostek.size());
    if (reszta.endsWith(QLatin1Char('/')))
        reszta.chop(1);
    if (reszta.isEmpty())
        return reszta;
    // A double slash gives an empty part, so "Dane/x//a" and "Dane//a" are refused just as ".."
    // is.
    for (const QString& czesc : reszta.split(QLatin1Char('/'))) {
        if (czesc.isEmpty() || czesc == QLatin1String(".") || czesc == QLatin1String(".."))
            return std::nullopt;
    }
    return reszta;
}

int SprawdzKopieZip(const QString& plikZip) {
    // The base receiver ignores everything, so this call only reads and verifies.
    Odbiorca nigdzie;
    return Czytnik(plikZip).Czytaj(nigdzie);
}

int RozpakujKopieZip(const QString& plikZip, const QString& folder) {
    DoFolderu doFolderu(folder);
    return Czytnik(plikZip).Czytaj(doFolderu);
}

} // namespace kw
