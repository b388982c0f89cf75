#pragma once

#include "dbf/Table.h"

#include <QStringList>
#include <cstdint>
#include <vector>

namespace kw {

// One transfer of the package window's list. The record number, not the list position, names
// the row, so a deleted row never shifts which transfer is printed or deleted.
struct PozycjaPaczki {
    std::uint32_t rekord = 0;
    QString opis; // NAZWAD1 ----> NAZWAW1
    bool zaznaczony = false;
};

// The rows in physical order.
std::vector<PozycjaPaczki> PozycjePaczki(dbf::Table& paczka);
QString LiczbaPrzelewow(std::size_t ile);

// The lines of the detail panels for the row.
struct SzczegolyPaczki {
    QStringList dluznik, wierzyciel, tytul;
    QString kwota;
};
SzczegolyPaczki Szczegoly(dbf::Table& paczka, std::uint32_t rekord);

// Removes the rows and packs the table, which renumbers the rest.
void UsunRekordy(dbf::Table& paczka, const std::vector<std::uint32_t>& rekordy);
void UsunWszystkie(dbf::Table& paczka);
// The window's ticks written back into ZAZNACZONY.
void ZapiszZaznaczenia(dbf::Table& paczka, const std::vector<PozycjaPaczki>& pozycje);
bool JestZaznaczony(dbf::Table& paczka);

} // namespace kw
