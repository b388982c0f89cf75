/*
 * Moves the batch table to and from *.zbrk files as the raw bytes of the whole table file. Saving
 * opens the current batch read-only to learn its path, reads that file, and writes the copy
 * through QSaveFile. Opening reads the chosen file and checks it is a complete batch table. It
 * then takes the current batch exclusively and overwrites its file while that handle is held.
 */
#include "batch/PlikiZbiorowki.h"

#include "batch/RekordZbiorowki.h"
#include "dbf/Table.h"
#include "platform/Pytania.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <optional>

namespace kw {
namespace {

const QString FiltrZbiorowki = QStringLiteral("Pliki zbiorówki (*.zbrk)");
const QString BezZmian = QStringLiteral(" Bieżąca zbiorówka pozostała bez zmian.");

QString wybierzPlik(Pytania& pytania, const QString& rodzaj, const QString& tytul) {
    ZapytanieOPlik z;
    z.rodzaj = rodzaj;
    z.tytul = tytul;
    z.filtry = {FiltrZbiorowki};
    QString sciezka = pytania.WybierzPlik(z).sciezka;
    // Only a chosen name without a suffix gets ".zbrk"; the empty path of a cancelled dialog stays
    // empty.
    if (!sciezka.isEmpty() && QFileInfo(sciezka).suffix().isEmpty())
        sciezka += QStringLiteral(".zbrk");
    return sciezka;
}

std::optional<QByteArray> czytaj(const QString& sciezka) {
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        return std::nullopt;
    return plik.readAll();
}

bool zapisz(const QString& sciezka, const QByteArray& bajty) {
    QSaveFile plik(sciezka);
    return plik.open(QIODevice::WriteOnly) && plik.write(bajty) == bajty.size() && plik.commit();
}

// The table opens in the given mode into the caller's object, so its lock lasts as long as the
// caller keeps that object; the returned path is decoded as local 8-bit.
QString sciezkaZbiorowki(const QString& folderDanych, dbf::OpenMode tryb, dbf::Table& tabela) {
    OtworzTabele(tabela, folderDanych, PlikTabeli::Zbiorowka, tryb);
    return QString::fromLocal8Bit(tabela.Path());
}

// The whole file is read as a batch before anything is replaced; throws dbf::Error.
void sprawdzPlikZbiorowki(const QString& sciezka) {
    const QFileInfo info(sciezka);
    dbf::Table tabela;
    OtworzTabele(tabela, info.absolutePath(), info.fileName(), {.readOnly = true});
    // A readable table of another shape is reported as Damaged, through the same dbf::Error path
    // as read failures.
    if (!CzyTabelaZbiorowki(tabela))
        throw dbf::Error(
            dbf::ErrorKind::Damaged,
            QStringLiteral("Plik %1 nie jest plikiem zbiorówki.").arg(sciezka).toStdString());
    tabela.Verify();
}

} // namespace

bool ZapiszZbiorowkeWPliku(const QString& folderDanych, Pytania& pytania) {
    const QString cel =
        wybierzPlik(pytania, QStringLiteral("save"), QStringLiteral("Zapisz zbiorówkę w pliku"));
    if (cel.isEmpty())
        return false;
    std::optional<QByteArray> bajty;
    try {
        dbf::Table tabela;
        // The file is read while the read-only handle is open; the handle closes at the end of the
        // try block, before the copy is written.
        bajty = czytaj(sciezkaZbiorowki(folderDanych, {.readOnly = true}, tabela));
    } catch (const dbf::Error&) {
        // Any table error just leaves no bytes, so it shows the same message as a failed write.
        bajty.reset();
    }
    if (!bajty || !zapisz(cel, *bajty)) {
        pytania.Blad(QStringLiteral("Nie można zapisać zbiorówki w pliku %1.").arg(cel));
        return false;
    }
    pytania.Informacja(QStringLiteral("Plik zbiorówki zapisany poprawnie w pliku ") + cel);
    return true;
}

bool OtworzZbiorowkeZPliku(const QString& folderDanych, Pytania& pytania) {
    if (!pytania.Zapytaj(QStringLiteral("Czy na pewno otworzyć zbiorówke z pliku ?\r\nUwaga: "
                                        "treść bieżącej zbiorówki zostanie skasowana.")))
        return false;
    const QString zrodlo =
        wybierzPlik(pytania, QStringLiteral("open"), QStringLiteral("Otwórz zbiorówkę z pliku"));
    if (zrodlo.isEmpty())
        return false;
    try {
        // A read failure is turned into dbf::Error so that every failure below ends in the one
        // catch, with the note that the batch is unchanged.
        const std::optional<QByteArray> bajty = czytaj(zrodlo);
        if (!bajty)
            throw dbf::Error(
                dbf::ErrorKind::Io,
                QStringLiteral("Nie można odczytać pliku %1.").arg(zrodlo).toStdString());
        sprawdzPlikZbiorowki(zrodlo);
        // Held alone while replaced, so no other copy of the program is left on the old file.
        dbf::Table biezaca;
        const QString cel = sciezkaZbiorowki(folderDanych, {.exclusive = true}, biezaca);
        // The write happens while biezaca still holds the exclusive lock; a batch in use elsewhere
        // fails at the open above, before anything is written.
        if (!zapisz(cel, *bajty))
            throw dbf::Error(
                dbf::ErrorKind::Io,
                QStringLiteral("Nie można zapisać zbiorówki w pliku %1.").arg(cel).toStdString());
    } catch (const dbf::Error& blad) {
        pytania.Blad(QString::fromUtf8(blad.what()) + BezZmian);
        return false;
    }
    return true;
}

} // namespace kw
