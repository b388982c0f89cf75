/*
 * Defines the column layout and blank file name of each table, plus the index tags built for the
 * contractors and the history. Each layout is built once, on first use, into a function-local
 * static and handed out by reference. WszystkieSchematy lists them for creating the blanks. The
 * transfer layouts come from KolumnyPrzelewu, with RODZAJ and the currency kept or dropped.
 */
#include "przelew/tabele/Schemat.h"

#include "przelew/KolumnyPrzelewu.h"

#include <algorithm>

namespace kw {
namespace {

// The width of the numeric KOD column; DopiszWierszZUS writes codes into it with scale 0.
constexpr int SzerokoscKodu = 6;

// Position matters: older contractor tables are copied back by position, so new columns belong at
// the end.
dbf::Schema kolumnyKontrahenta() {
    return {
        dbf::Numeric("KOD", SzerokoscKodu), dbf::Character("NAZWA1", 40),
        dbf::Character("NAZWA2", 40),       dbf::Character("ADRES", 50),
        dbf::Character("BANK1", 60),        dbf::Character("KONTO1", 60),
        dbf::Character("BANK2", 60),        dbf::Character("KONTO2", 60),
        dbf::Character("INFO", 100),        dbf::Logical("DLUZNIK"),
        dbf::Logical("WIERZYCIEL"),         dbf::Character("NAZWASKR1", 27),
        dbf::Character("NAZWASKR2", 27),    dbf::Character("NIP", 13),
        dbf::Character("TYP_IDENTY", 1),    dbf::Character("IDENTYFIKA", 14),
        dbf::Character("FILTR", 3),         dbf::Character("TELEFON", 20),
        dbf::Character("FAKS", 20),         dbf::Character("EMAIL", 60),
        dbf::Character("OSOBA", 40),        dbf::Character("REGON", 14),
        dbf::Character("PESEL", 11),        dbf::Character("KRS", 10),
        dbf::DateField("DATA_WPISU"),
    };
}

// The history and the batch start with the record code and keep the currency; the package has
// neither.
dbf::Schema kolumnyPrzelewu(bool zRodzajemIWaluta) {
    dbf::Schema k;
    if (zRodzajemIWaluta)
        k.push_back(dbf::Character("RODZAJ", 2));
    k.push_back(dbf::DateField("DATA"));
    for (const KolumnaPrzelewu& kolumna : KolumnyPrzelewu()) {
        // A transfer column whose name is already in the layout is skipped. DATA is pushed first,
        // so a transfer column of that name never appears twice.
        const bool blizniak = std::any_of(
            k.begin(), k.end(), [&](const dbf::Field& f) { return f.name == kolumna.pole.name; });
        // The currency is recognised by the TTransfer member it maps to, not by its column name.
        const bool waluta = CzlonekTekstu(kolumna) == &TTransfer::WALUTA;
        // With the flag set every transfer column is kept; without it only the currency is
        // dropped.
        if (!blizniak && (zRodzajemIWaluta || !waluta))
            k.push_back(kolumna.pole);
    }
    return k;
}

dbf::Schema kolumnyPaczki() {
    dbf::Schema k = kolumnyPrzelewu(false);
    // The package layout is the transfer layout without RODZAJ and currency, plus ZAZNACZONY as
    // its last column.
    k.push_back(dbf::Logical("ZAZNACZONY"));
    return k;
}

} // namespace

const SchematTabeli& SchematKontrahentow() {
    // Static locals are built on the first call and shared after it; the returned references stay
    // valid to program end.
    static const SchematTabeli s{QStringLiteral("kontrah"), kolumnyKontrahenta()};
    return s;
}

const SchematTabeli& SchematPrzelewu() {
    static const SchematTabeli s{QStringLiteral("histoper"), kolumnyPrzelewu(true)};
    return s;
}

const SchematTabeli& SchematTytulow() {
    static const SchematTabeli s{QStringLiteral("tytulem"),
                                 {dbf::Character("TYTULEM1", 70), dbf::Character("TYTULEM2", 70)}};
    return s;
}

const SchematTabeli& SchematKlasBud() {
    static const SchematTabeli s{QStringLiteral("klasbud"),
                                 {dbf::Character("OPIS", 70), dbf::Character("OZNACZENIE", 30)}};
    return s;
}

const SchematTabeli& SchematPaczki() {
    static const SchematTabeli s{QStringLiteral("paczka"), kolumnyPaczki()};
    return s;
}

const SchematTabeli& SchematEksportuKontrahentow() {
    static const SchematTabeli s{QStringLiteral("expkont"),
                                 {
                                     dbf::Character("NAZWA", 81),
                                     dbf::Character("ADRES", 50),
                                     dbf::Character("BANK", 60),
                                     dbf::Character("KONTO", 60),
                                     dbf::Character("INFO", 100),
                                     dbf::Character("NIP", 13),
                                 }};
    return s;
}

const SchematTabeli& SchematEksportuHistorii() {
    static const SchematTabeli s{QStringLiteral("eksport"),
                                 {
                                     dbf::DateField("DATA"),
                                     dbf::Character("DLUZNIK", 40),
                                     dbf::Character("DLUZNIK_2", 40),
                                     dbf::Character("ADRES_D", 50),
                                     dbf::Character("BANK_D", 60),
                                     dbf::Character("KONTO_D", 60),
                                     dbf::Character("WIERZYCIEL", 40),
                                     dbf::Character("WIERZYC_2", 40),
                                     dbf::Character("ADRES_W", 50),
                                     dbf::Character("BANK_W", 60),
                                     dbf::Character("KONTO_W", 60),
                                     dbf::Character("TYTULEM", 141),
                                     dbf::Numeric("KWOTA", 17, 4),
                                 }};
    return s;
}

// Seven layouts; GenerujPusteTabele creates their blank files in this order.
std::vector<const SchematTabeli*> WszystkieSchematy() {
    return {&SchematKontrahentow(),    &SchematPrzelewu(), &SchematTytulow(),
            &SchematKlasBud(),         &SchematPaczki(),   &SchematEksportuKontrahentow(),
            &SchematEksportuHistorii()};
}

const std::vector<TagIndeksu>& TagiKontrahentowStart() {
    static const std::vector<TagIndeksu> t{
        {"KOD", "KOD"}, {"NAZWA1", "NAZWA1"}, {"FILTR", "FILTR"}};
    return t;
}

const std::vector<TagIndeksu>& TagiKontrahentowPorzadkowanie() {
    // Differs from the start set: names and remarks are keyed on lower(), and three more tags are
    // added.
    static const std::vector<TagIndeksu> t{
        {"KOD", "KOD"},         {"NAZWA1", "lower(NAZWA1)"},  {"FILTR", "FILTR"},
        {"DLUZNIK", "DLUZNIK"}, {"WIERZYCIEL", "WIERZYCIEL"}, {"INFO", "lower(INFO)"}};
    return t;
}

const std::vector<TagIndeksu>& TagiHistorii() {
    static const std::vector<TagIndeksu> t{
        {"DATA", "DATA"}, {"NAZWAD1", "NAZWAD1"}, {"NAZWAW1", "NAZWAW1"}};
    return t;
}

} // namespace kw
