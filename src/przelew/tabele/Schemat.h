#pragma once

#include "dbf/Schema.h"

#include <QString>
#include <vector>

namespace kw {

// An index tag and its xBase key expression.
struct TagIndeksu {
    const char* nazwa;
    const char* wyrazenie;
};

// The layout of one table, together with the blank file it is created from. The order of
// the columns matters: older contractor tables are converted by position.
struct SchematTabeli {
    QString plikWzorcowy; // the blank file in the program folder, without an extension
    dbf::Schema kolumny;
};

const SchematTabeli& SchematKontrahentow();
const SchematTabeli& SchematPrzelewu(); // histoper.dbf and zbiorowk.dbf
const SchematTabeli& SchematTytulow();
const SchematTabeli& SchematKlasBud();
const SchematTabeli& SchematPaczki();
const SchematTabeli& SchematEksportuKontrahentow();
const SchematTabeli& SchematEksportuHistorii();

// Every blank file the program ships.
std::vector<const SchematTabeli*> WszystkieSchematy();

// The contractor tags created when the index is missing at start; the reorganisation creates
// the full set, with the names and remarks ordered case-blind.
const std::vector<TagIndeksu>& TagiKontrahentowStart();
const std::vector<TagIndeksu>& TagiKontrahentowPorzadkowanie();
const std::vector<TagIndeksu>& TagiHistorii();

namespace PlikTabeli {
inline const QString Kontrahenci = QStringLiteral("kontrah.dbf");
inline const QString Historia = QStringLiteral("histoper.dbf");
inline const QString Zbiorowka = QStringLiteral("zbiorowk.dbf");
inline const QString Tytuly = QStringLiteral("tytulem.dbf");
inline const QString KlasBud = QStringLiteral("klasbud.dbf");
inline const QString Paczka = QStringLiteral("paczka2.dbf");
} // namespace PlikTabeli

} // namespace kw
