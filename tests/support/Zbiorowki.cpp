/*
 * Creates a batch table in the folder with the layout of SchematPrzelewu, then appends each given
 * row, writing its columns as text.
 */
#include "support/Zbiorowki.h"

#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {

void ZapiszZbiorowke(const QString& folder, const QString& plik,
                     const std::vector<Wiersz>& wiersze) {
    dbf::Table::Create(NazwaLokalna(folder), NazwaLokalna(plik), SchematPrzelewu().kolumny, true);
    dbf::Table tabela;
    OtworzTabele(tabela, folder, plik);
    for (const Wiersz& wiersz : wiersze) {
        tabela.Append();
        for (const auto& [kolumna, wartosc] : wiersz)
            PiszTekst(tabela, kolumna, wartosc);
        // Each row is posted on its own, and Commit runs once, after the last row.
        tabela.Post();
    }
    tabela.Commit();
}

} // namespace kw::test
