/*
 * Wraps one dictionary table. The constructor makes sure its tag exists, opens the table and
 * orders it by that tag. Wiersze lists every row with its record number in tag order, Dopisz and
 * Popraw write both columns and commit, Usun deletes and commits, and Szukaj seeks a key.
 */
#include "dictionaries/TabelaSlownika.h"

#include "dbf/Error.h"
#include "platform/Cp1250.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {

TabelaSlownika::TabelaSlownika(const RodzajSlownika& rodzaj, const QString& folderDanych)
    : rodzaj_(rodzaj) {
    // The tag is created before the table is opened so that IndexName can select it.
    UtworzIndeksJesliBrak(folderDanych, rodzaj.plik, {rodzaj.tag});
    OtworzTabele(tabela_, folderDanych, rodzaj.plik);
    tabela_.IndexName(rodzaj.tag.nazwa);
}

std::vector<WierszSlownika> TabelaSlownika::Wiersze() {
    tabela_.Refresh();
    std::vector<WierszSlownika> wiersze;
    for (tabela_.First(); !tabela_.Eof(); tabela_.Next())
        wiersze.push_back(
            {tabela_.RecNo(),
             {CzytajTekst(tabela_, rodzaj_.pola[0]), CzytajTekst(tabela_, rodzaj_.pola[1])}});
    return wiersze;
}

// A row that cannot be written is dropped, so that the table takes the next command.
void TabelaSlownika::zapisz(const WpisSlownika& wpis) {
    try {
        PiszTekst(tabela_, rodzaj_.pola[0], wpis.pierwsze);
        PiszTekst(tabela_, rodzaj_.pola[1], wpis.drugie);
        // Commit runs only after both columns are written and posted; on a failure the row is
        // cancelled and the error rethrown instead.
        tabela_.Post();
    } catch (const dbf::Error&) {
        tabela_.Cancel();
        throw;
    }
    tabela_.Commit();
}

std::uint32_t TabelaSlownika::Dopisz(const WpisSlownika& wpis) {
    tabela_.Append();
    zapisz(wpis);
    return tabela_.RecNo();
}

void TabelaSlownika::Popraw(std::uint32_t numer, const WpisSlownika& wpis) {
    tabela_.Go(numer);
    tabela_.Edit();
    zapisz(wpis);
}

void TabelaSlownika::Usun(std::uint32_t numer) {
    tabela_.Go(numer);
    tabela_.Delete();
    tabela_.Commit();
}

std::uint32_t TabelaSlownika::Szukaj(const QString& poczatek) {
    // Converts the key to Windows-1250 bytes before the seek; a result of 0 means no match.
    return tabela_.Seek(toCp1250(poczatek).toStdString()) ? tabela_.RecNo() : 0;
}

} // namespace kw
