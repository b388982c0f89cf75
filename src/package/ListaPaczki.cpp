/*
 * Reads and changes the package table for its list window: the rows with their ticks, the detail
 * lines of one row, deletions and the saving of ticks. Each function moves the table's current
 * record, so a caller cannot rely on the position it had before the call.
 */
#include "package/ListaPaczki.h"

#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Kwota.h"

namespace kw {
namespace {

// Reads the named fields of the current record, one line each, in the order given.
QStringList pola(const dbf::Table& paczka, std::initializer_list<const char*> nazwy) {
    QStringList linie;
    for (const char* nazwa : nazwy)
        linie << CzytajTekst(paczka, nazwa);
    return linie;
}

} // namespace

std::vector<PozycjaPaczki> PozycjePaczki(dbf::Table& paczka) {
    std::vector<PozycjaPaczki> pozycje;
    // Walks the whole table from First, so the table is left past its last row.
    for (paczka.First(); !paczka.Eof(); paczka.Next())
        pozycje.push_back({paczka.RecNo(),
                           CzytajTekst(paczka, "NAZWAD1") + QStringLiteral(" ----> ") +
                               CzytajTekst(paczka, "NAZWAW1"),
                           paczka.GetLogical("ZAZNACZONY")});
    return pozycje;
}

QString LiczbaPrzelewow(std::size_t ile) {
    return QStringLiteral("  Liczba przelewów: %1").arg(ile);
}

SzczegolyPaczki Szczegoly(dbf::Table& paczka, std::uint32_t rekord) {
    paczka.Go(rekord);
    return {pola(paczka, {"NAZWAD1", "NAZWAD2", "ADRESD"}),
            pola(paczka, {"NAZWAW1", "NAZWAW2", "ADRESW", "BANKW", "KONTOW"}),
            pola(paczka, {"TYTULEM1", "TYTULEM2"}),
            QStringLiteral("Kwota: ") +
                Kwota::zDziesieciotysiecznych(paczka.GetScaled("KWOTA", 4)).Sformatowana()};
}

void UsunRekordy(dbf::Table& paczka, const std::vector<std::uint32_t>& rekordy) {
    // Rows are only deleted inside the loop and the single Pack comes after it, so the record
    // numbers still name the same rows while the loop runs.
    for (const std::uint32_t rekord : rekordy) {
        paczka.Go(rekord);
        paczka.Delete();
    }
    paczka.Pack();
}

void UsunWszystkie(dbf::Table& paczka) {
    paczka.Zap();
}

void ZapiszZaznaczenia(dbf::Table& paczka, const std::vector<PozycjaPaczki>& pozycje) {
    // Every entry is written, ticked or not, so clearing a tick reaches the table too.
    for (const PozycjaPaczki& p : pozycje) {
        paczka.Go(p.rekord);
        paczka.Edit();
        paczka.SetLogical("ZAZNACZONY", p.zaznaczony);
        paczka.Post();
    }
    paczka.Commit();
}

bool JestZaznaczony(dbf::Table& paczka) {
    // Stops at the first ticked row; an empty table gives false.
    for (paczka.First(); !paczka.Eof(); paczka.Next())
        if (paczka.GetLogical("ZAZNACZONY"))
            return true;
    return false;
}

} // namespace kw
