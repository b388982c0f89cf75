/*
 * Moves contractors between Kontrahent values and rows of the table. One list of text columns,
 * each paired with a member pointer, drives both reading and writing, so a column added there
 * serves both directions; the numeric code and the two logical role columns are handled
 * separately. Appending and editing write through the same helper, and both cancel the pending row
 * on any exception before rethrowing it.
 */
#include "contractors/KontrahentWTabeli.h"

#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

struct KolumnaTekstu {
    const char* nazwa;
    QString Kontrahent::*pole;
};

// Each entry pairs a column name with its Kontrahent member; KOD and the logical columns DLUZNIK
// and WIERZYCIEL are outside this list.
const KolumnaTekstu kKolumnyTekstu[] = {
    {"NAZWA1", &Kontrahent::NAZWA1},
    {"NAZWA2", &Kontrahent::NAZWA2},
    {"ADRES", &Kontrahent::ADRES},
    {"BANK1", &Kontrahent::BANK1},
    {"KONTO1", &Kontrahent::KONTO1},
    {"BANK2", &Kontrahent::BANK2},
    {"KONTO2", &Kontrahent::KONTO2},
    {"INFO", &Kontrahent::INFO},
    {"NAZWASKR1", &Kontrahent::NAZWASKR1},
    {"NAZWASKR2", &Kontrahent::NAZWASKR2},
    {"NIP", &Kontrahent::NIP},
    {"FILTR", &Kontrahent::FILTR},
    {"TYP_IDENTY", &Kontrahent::TYP_IDENTY},
    {"IDENTYFIKA", &Kontrahent::IDENTYFIKA},
};

void piszWartosci(dbf::Table& tabela, const Kontrahent& k) {
    for (const KolumnaTekstu& kolumna : kKolumnyTekstu)
        PiszTekst(tabela, kolumna.nazwa, k.*kolumna.pole);
    tabela.SetLogical("DLUZNIK", k.DLUZNIK);
    tabela.SetLogical("WIERZYCIEL", k.WIERZYCIEL);
}

} // namespace

Kontrahent CzytajKontrahenta(const dbf::Table& tabela) {
    Kontrahent k;
    k.KOD = static_cast<int>(tabela.GetNumber("KOD"));
    for (const KolumnaTekstu& kolumna : kKolumnyTekstu)
        k.*kolumna.pole = CzytajTekst(tabela, kolumna.nazwa);
    k.DLUZNIK = tabela.GetLogical("DLUZNIK");
    k.WIERZYCIEL = tabela.GetLogical("WIERZYCIEL");
    return k;
}

int DodajKontrahenta(dbf::Table& tabela, const Kontrahent& kontrahent) {
    tabela.Append();
    try {
        piszWartosci(tabela, kontrahent);
        // The code comes back from PostNumbered, which numbers KOD as it stores the row; Commit
        // runs only after that has succeeded.
        const int kod = static_cast<int>(tabela.PostNumbered("KOD"));
        tabela.Commit();
        return kod;
    } catch (...) {
        // Drops the pending row before the exception travels on to the caller.
        tabela.Cancel();
        throw;
    }
}

void PoprawKontrahenta(dbf::Table& tabela, const Kontrahent& kontrahent) {
    // Edits the row that is current now, so the caller must have moved to the contractor first.
    tabela.Edit();
    try {
        piszWartosci(tabela, kontrahent);
        tabela.Post();
        tabela.Commit();
    } catch (...) {
        tabela.Cancel();
        throw;
    }
}

std::optional<Kontrahent> ZnajdzKontrahenta(dbf::Table& tabela, int kod) {
    // Seek takes the key as text, so code 42 is looked up as "42"; when nothing is found, the
    // result is empty.
    if (!tabela.Seek(std::to_string(kod)))
        return std::nullopt;
    return CzytajKontrahenta(tabela);
}

} // namespace kw
