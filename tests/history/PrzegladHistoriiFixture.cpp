/*
 * Builds the history fixture. The constructor creates empty histoper and zbiorowk tables in a
 * temporary folder, makes the history index and opens the history ordered by DATA. The helpers
 * then append, edit and read rows of that open table.
 */
#include "history/PrzegladHistoriiFixture.h"

#include "przelew/WierszPrzelewu.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {

PrzegladHistoriiTest::PrzegladHistoriiTest() {
    // Both tables get the columns of the transfer schema.
    for (const QString& plik : {PlikTabeli::Historia, PlikTabeli::Zbiorowka})
        dbf::Table::Create(NazwaLokalna(folder()), NazwaLokalna(plik), SchematPrzelewu().kolumny);
    // The index is made before the table is opened, so the DATA tag can be chosen right after
    // opening.
    UtworzIndeksJesliBrak(folder(), PlikTabeli::Historia, TagiHistorii());
    OtworzTabele(historia, folder(), PlikTabeli::Historia);
    historia.IndexName("DATA");
}

void PrzegladHistoriiTest::zapisz(const TTransfer& t, const QDate& dzien, const QString& kod) {
    OpcjeWiersza o;
    o.kod = kod;
    o.dataPrzelewu = t.DATAP;
    o.dzis = dzien;
    DopiszWiersz(historia, t, o);
}

TTransfer PrzegladHistoriiTest::przelew(const char* wierzyciel, const QString& rodzaj) {
    TTransfer t = PrzelewZDanymiZUSIPodatku(rodzaj);
    t.NAZWAW1 = QString::fromUtf8(wierzyciel);
    return t;
}

void PrzegladHistoriiTest::popraw(const std::map<std::string, QString>& kolumny) {
    // The columns are written into the current row between Edit and Post, and Commit follows Post.
    historia.Edit();
    for (const auto& [pole, wartosc] : kolumny)
        PiszTekst(historia, pole, wartosc);
    historia.Post();
    historia.Commit();
}

QStringList PrzegladHistoriiTest::wierzyciele() {
    QStringList n;
    // The loop also ends when RecNo() returns 0, not only at Eof.
    for (historia.First(); !historia.Eof() && historia.RecNo() != 0; historia.Next())
        n << CzytajTekst(historia, "NAZWAW1");
    return n;
}

std::vector<Wiersz> PrzegladHistoriiTest::zbiorowka() const {
    // Reads zbiorowk by its folder and file name, not through an open table.
    return Wiersze(folder(), PlikTabeli::Zbiorowka);
}

} // namespace kw::test
