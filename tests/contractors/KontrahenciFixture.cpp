/*
 * Sets up the contractor test fixture. The constructor creates an empty kontrah.dbf in the
 * temporary folder, builds its index and then opens it into tabela, so every test starts with an
 * open, empty table. dodaj appends through the program's own DodajKontrahenta, and nazwy reads
 * back names in the current order and filter.
 */
#include "contractors/KontrahenciFixture.h"

#include "contractors/KontrahentWTabeli.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw::test {

Kontrahent kontrahent(const char* nazwa, const char* info, bool dluznik, bool wierzyciel,
                      const char* filtr) {
    Kontrahent k;
    k.NAZWA1 = QString::fromUtf8(nazwa);
    k.INFO = QString::fromUtf8(info);
    k.DLUZNIK = dluznik;
    k.WIERZYCIEL = wierzyciel;
    k.FILTR = QString::fromUtf8(filtr);
    return k;
}

KontrahenciTest::KontrahenciTest(bool indeksPoPorzadkowaniu) {
    dbf::Table::Create(NazwaLokalna(folder()), "kontrah.dbf", SchematKontrahentow().kolumny);
    // The flag chooses the tag set: the one a reorganisation leaves, or the plainer one made at
    // start.
    UtworzIndeksJesliBrak(folder(), PlikTabeli::Kontrahenci,
                          indeksPoPorzadkowaniu ? TagiKontrahentowPorzadkowanie()
                                                : TagiKontrahentowStart());
    OtworzTabele(tabela, folder(), PlikTabeli::Kontrahenci);
}

void KontrahenciTest::dodaj(std::initializer_list<Kontrahent> kontrahenci) {
    for (const Kontrahent& k : kontrahenci)
        DodajKontrahenta(tabela, k);
}

QStringList KontrahenciTest::nazwy() {
    QStringList n;
    // The walk stops at Eof and also when RecNo reports 0. With an empty table, or one whose
    // filter hides every row, the result is an empty list.
    for (tabela.First(); !tabela.Eof() && tabela.RecNo() != 0; tabela.Next())
        n << CzytajTekst(tabela, "NAZWA1");
    return n;
}

} // namespace kw::test
