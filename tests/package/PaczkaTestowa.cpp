/*
 * Builds the shared test package. It creates paczka2.dbf from the package schema in the given
 * folder and opens it exclusively. It then appends and posts five rows for payers A to E, and
 * commits once at the end, leaving the table open for the caller.
 */
#include "package/PaczkaTestowa.h"

#include "przelew/tabele/Schemat.h"

namespace kw::test {

void OtworzPaczkeTestowa(dbf::Table& paczka, const QString& folder) {
    const std::string sciezka = folder.toStdString();
    dbf::Table::Create(sciezka, "paczka2.dbf", SchematPaczki().kolumny);
    paczka.Open(sciezka, "paczka2.dbf", {.exclusive = true});
    for (const char* platnik : {"A", "B", "C", "D", "E"}) {
        paczka.Append();
        paczka.SetText("NAZWAD1", platnik);
        paczka.SetText("NAZWAW1", "Odbiorca");
        paczka.SetText("TYTULEM1", std::string("Faktura ") + platnik);
        paczka.SetText("KWOTA", "1234.5");
        paczka.Post();
    }
    paczka.Commit();
}

} // namespace kw::test
