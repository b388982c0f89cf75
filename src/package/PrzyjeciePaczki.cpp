/*
 * Takes a delimited package file into the package table, all lines or none. Every line is first
 * appended to a freshly created table aside that has the package schema. Only when all lines went
 * in is that table appended to the package table in one step and committed, and only then are the
 * aside table and the package file deleted. Engine errors are shown through Pytania and make the
 * result false.
 */
#include "package/PrzyjeciePaczki.h"

#include "dbf/Delimited.h"
#include "platform/Paths.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace kw {
namespace {

const QString PlikPrzyjecia = QStringLiteral("paczka2_przyjecie.dbf");

struct WadliwyWiersz {
    std::size_t numer;
    QString opis;
};

// Values beyond the columns are ignored and missing ones stay blank, as xBase takes them in.
void dopiszWiersz(dbf::Table& tabela, const std::string& linia) {
    const std::vector<std::string> wartosci = dbf::SplitDelimitedLine(linia);
    const dbf::Schema& kolumny = tabela.Fields();
    tabela.Append();
    for (std::size_t i = 0; i < wartosci.size() && i < kolumny.size(); ++i)
        tabela.SetText(kolumny[i].name, wartosci[i]);
    tabela.Post();
}

// Writes every line into the table aside; the first line the engine refuses stops it.
std::optional<WadliwyWiersz> zapiszObok(const QByteArray& tresc, const QString& folderDanych) {
    const std::string folder = NazwaLokalna(folderDanych);
    // Created from the same schema as the package table, so AppendFrom below finds the same fields
    // in the same order.
    dbf::Table::Create(folder, NazwaLokalna(PlikPrzyjecia), SchematPaczki().kolumny, true);
    dbf::Table obok;
    obok.Open(folder, NazwaLokalna(PlikPrzyjecia), {.exclusive = true});
    for (const dbf::DelimitedLine& linia :
         dbf::NumberedDelimitedLines(std::string_view(tresc.constData(), tresc.size()))) {
        // Only an engine error of one line is caught here; it stops the loop and reports that
        // line's own number.
        try {
            dopiszWiersz(obok, linia.text);
        } catch (const dbf::Error& blad) {
            return WadliwyWiersz{linia.number, QString::fromUtf8(blad.what())};
        }
    }
    obok.Commit();
    return std::nullopt;
}

void przyjmijPlik(dbf::Table& paczka, const QString& plikPaczki, const QString& folderDanych,
                  Pytania& pytania) {
    QFile plik(plikPaczki);
    if (!plik.open(QIODevice::ReadOnly)) {
        pytania.Blad(QStringLiteral("Nie można odczytać pliku paczki %1.").arg(plikPaczki));
        return;
    }
    const QByteArray tresc = plik.readAll();
    plik.close();
    const QString obok = QDir(folderDanych).filePath(PlikPrzyjecia);
    // On a faulty line only the aside table is deleted; the package table and the package file
    // stay as they were.
    if (const auto wadliwy = zapiszObok(tresc, folderDanych)) {
        QFile::remove(obok);
        pytania.Blad(
            QStringLiteral("Paczka przelewów %1, wiersz %2: %3\r\n"
                           "Plik zostaje bez zmian; nie przyjęto z niego żadnego przelewu.")
                .arg(plikPaczki)
                .arg(wadliwy->numer)
                .arg(wadliwy->opis));
        return;
    }
    // All checked rows enter the package table in one append, and they are committed before either
    // file is removed.
    paczka.AppendFrom(NazwaLokalna(obok), dbf::SourceType::Table);
    paczka.Commit();
    QFile::remove(obok);
    // The rows stay taken in when the file cannot be deleted, so the user is told to remove it;
    // left in place, it would be taken in again at the next start.
    if (!QFile::remove(plikPaczki))
        pytania.Blad(QStringLiteral("Przelewy z paczki %1 zostały przyjęte, ale pliku nie można "
                                    "usunąć. Usuń go, zanim program zostanie uruchomiony ponownie.")
                         .arg(plikPaczki));
}

} // namespace

bool PrzyjmijPaczke(dbf::Table& paczka, const QString& plikPaczki, const QString& folderDanych,
                    Pytania& pytania) {
    // An empty path counts as no file.
    const bool jestPlik = !plikPaczki.isEmpty() && QFile::exists(plikPaczki);
    const bool jestTabela = PlikIstnieje(folderDanych, PlikTabeli::Paczka);
    if (!jestPlik && !jestTabela)
        return false;
    try {
        // Reached without a table only when a package file exists, because the check above has
        // already returned otherwise.
        if (!jestTabela)
            dbf::Table::Create(NazwaLokalna(folderDanych), NazwaLokalna(PlikTabeli::Paczka),
                               SchematPaczki().kolumny);
        paczka.Open(NazwaLokalna(folderDanych), NazwaLokalna(PlikTabeli::Paczka),
                    {.exclusive = true});
        if (jestPlik)
            przyjmijPlik(paczka, plikPaczki, folderDanych, pytania);
        // The table's rows are counted after intake, so rows left from before give true even when
        // there was no file.
        return paczka.Count() > 0;
    } catch (const dbf::Error& blad) {
        pytania.Blad(blad);
        return false;
    }
}

} // namespace kw
