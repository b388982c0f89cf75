/*
 * Reads and writes every key of the "Parametry" and "Koperta" sections from one table, kKlucze,
 * whose rows pair a section and key name with a member of Ustawienia. The std::variant in each row
 * chooses the conversion: flag, number, plain text, a template path translated against the program
 * folder, or one element of a four-string array. Both functions visit the same table in the same
 * order. Adding a setting therefore means one new row here plus the member in Ustawienia.
 */
#include "przelew/config/UstawieniaIni.h"

#include "przelew/config/SciezkaSzablonu.h"

#include <variant>

namespace kw {
namespace {

// Wraps a text member so the visitor treats it as a template path. Without the wrapper it would
// match the plain QString alternative and be stored untranslated.
struct Szablon {
    QString Ustawienia::*pole;
};
// One slot of a fixed array of four strings, chosen by indeks from 0 to 3.
struct ElementTablicy {
    QString (Ustawienia::*tablica)[4];
    int indeks;
};
using Pole = std::variant<bool Ustawienia::*, int Ustawienia::*, QString Ustawienia::*, Szablon,
                          ElementTablicy>;

// One row of kKlucze: the section, the key, and which member of Ustawienia it fills and how.
struct Klucz {
    const char* sekcja;
    const char* nazwa;
    Pole pole;
};

// Merges several lambdas into one visitor whose call operator is overloaded on each alternative of
// Pole.
template <class... F> struct Przeciazenia : F... { using F::operator()...; };
// Clang before 17 does not deduce the arguments of an aggregate by itself.
template <class... F> Przeciazenia(F...) -> Przeciazenia<F...>;

constexpr const char* P = "Parametry";
constexpr const char* K = "Koperta";

const Klucz kKlucze[] = {
    {P, "WzorWydruku", Szablon{&Ustawienia::WzorWydruku}},
    {P, "WzorWydrukuWZO", Szablon{&Ustawienia::WzorWydrukuWZO}},
    {P, "WzorWydrukuWZZ", Szablon{&Ustawienia::WzorWydrukuWZZ}},
    {P, "WzorWydrukuWZP", Szablon{&Ustawienia::WzorWydrukuWZP}},
    {P, "SciezkaDoPaczki", &Ustawienia::SciezkaDoPaczki},
    {P, "OdznaczajWydrukowane", &Ustawienia::OdznaczajWydrukowane},
    {P, "MaxHistoriaTytulem", &Ustawienia::MaxHistoriaTytulem},
    {P, "IloscUruchomien", &Ustawienia::IloscUruchomien},
    {P, "MarginesGorny", &Ustawienia::MarginesGorny},
    {P, "MarginesLewy", &Ustawienia::MarginesLewy},
    {P, "DrukowanieDaty", &Ustawienia::DrukowanieDaty},
    {P, "DodawajDoZbiorowki", &Ustawienia::DodawajDoZbiorowki},
    {P, "MniejszyOdstepBR", &Ustawienia::MniejszyOdstepBR},
    {P, "DrukujKolor", &Ustawienia::DrukujKolor},
    {P, "Cieniowanie", &Ustawienia::Cieniowanie},
    {P, "DrukujJednaStrona", &Ustawienia::DrukujJednaStrona},
    {P, "DrukujTylkoDwie", &Ustawienia::DrukujTylkoDwie},
    {P, "DrukujTylkoGorne", &Ustawienia::DrukujTylkoGorne},
    {P, "DrukujTylkoJeden", &Ustawienia::DrukujTylkoJeden},
    {P, "DrukujTylkoLewy", &Ustawienia::DrukujTylkoLewy},
    {P, "CzyDrukowacGwiadki", &Ustawienia::CzyDrukowacGwiadki},
    {P, "Przesuw", &Ustawienia::Przesuw},
    {P, "Drukarka", &Ustawienia::Drukarka},
    {P, "PolskieZnaki", &Ustawienia::PolskieZnaki},
    {P, "NiePokazujDrukarka", &Ustawienia::NiePokazujDrukarka},
    {P, "CzyDrukujNIP", &Ustawienia::CzyDrukujNIP},
    {P, "FaktorLinii", &Ustawienia::FaktorLinii},
    {P, "DrukujZnaczniki", &Ustawienia::DrukujZnaczniki},
    {P, "DrukujKodQR", &Ustawienia::DrukujKodQR},
    {P, "KontynuacjaNumeruKonta", &Ustawienia::KontynuacjaNumeruKonta},
    {P, "DrukujNazwyNaZbiorowce", &Ustawienia::DrukujNazwyNaZbiorowce},
    {P, "DodawajDoTytulem", &Ustawienia::DodawajDoTytulem},
    {P, "DodajKreski", &Ustawienia::DodajKreski},
    {P, "TylkoCzerwony", &Ustawienia::TylkoCzerwony},
    {P, "CalyPodgladWydruku", &Ustawienia::CalyPodgladWydruku},
    {P, "DrukKreski", &Ustawienia::DrukKreski},
    {P, "ZmienionoKontaZUS", &Ustawienia::ZmienionoKontaZUS},
    {P, "ForceNewPage", &Ustawienia::ForceNewPage},
    {P, "InneZestKontrah", &Ustawienia::InneZestKontrah},
    {P, "Czcionka12CPI", &Ustawienia::Czcionka12CPI},
    {P, "TypHomeBank", &Ustawienia::TypHomeBank},
    {P, "Przypominaj", &Ustawienia::Przypominaj},
    {P, "UstawHaslo", &Ustawienia::UstawHaslo},
    {P, "Haslo", &Ustawienia::Haslo},
    {P, "ZnakiIgnorowane", &Ustawienia::ZnakiIgnorowane},
    {P, "PrzelewyZbiorowAutoDoHistorii", &Ustawienia::PrzelewyZbiorowAutoDoHistorii},
    {P, "SortujWgNazw", &Ustawienia::SortujWgNazw},
    {P, "SplitPayment", &Ustawienia::SplitPayment},
    {P, "RePrintInHistory", &Ustawienia::RePrintInHistory},
    {P, "TytulOgolnyLeft", &Ustawienia::TytulOgolnyLeft},
    {K, "AdrLewyMarg", &Ustawienia::AdrLewyMarg},
    {K, "AdrGornyMarg", &Ustawienia::AdrGornyMarg},
    {K, "NadLewyMarg", &Ustawienia::NadLewyMarg},
    {K, "NadGornyMarg", &Ustawienia::NadGornyMarg},
    {K, "Nadawca1", ElementTablicy{&Ustawienia::Nadawca, 0}},
    {K, "Nadawca2", ElementTablicy{&Ustawienia::Nadawca, 1}},
    {K, "Nadawca3", ElementTablicy{&Ustawienia::Nadawca, 2}},
    {K, "Nadawca4", ElementTablicy{&Ustawienia::Nadawca, 3}},
    {K, "Adresat1", ElementTablicy{&Ustawienia::Adresat, 0}},
    {K, "Adresat2", ElementTablicy{&Ustawienia::Adresat, 1}},
    {K, "Adresat3", ElementTablicy{&Ustawienia::Adresat, 2}},
    {K, "Adresat4", ElementTablicy{&Ustawienia::Adresat, 3}},
    {K, "OrientacjaKoperty", &Ustawienia::OrientacjaKoperty},
    {K, "DrukujNadawce", &Ustawienia::DrukujNadawce},
};

} // namespace

// Applies the table over an existing Ustawienia, so the defaults are whatever the caller put there
// beforehand.
void CzytajUstawienia(const IniFile& ini, const QString& folderProgramu, Ustawienia& u) {
    for (const Klucz& k : kKlucze) {
        const QString s = QLatin1String(k.sekcja), n = QLatin1String(k.nazwa);
        // Each reader passes the member's current value as the default, so a key missing from the
        // file leaves the member as it was.
        std::visit(Przeciazenia{
                       [&](bool Ustawienia::*p) { u.*p = ini.CzytajFlage(s, n, u.*p); },
                       [&](int Ustawienia::*p) { u.*p = ini.CzytajLiczbe(s, n, u.*p); },
                       [&](QString Ustawienia::*p) { u.*p = ini.Czytaj(s, n, u.*p); },
                       [&](Szablon p) {
                           // A template key is used only when present: a missing key leaves the
                           // path in memory untouched, and a present one is turned back into a
                           // full path.
                           if (const auto w = ini.Wartosc(s, n))
                               u.*p.pole = SciezkaSzablonuZOdczytu(*w, folderProgramu);
                       },
                       [&](ElementTablicy p) {
                           QString& pole = (u.*p.tablica)[p.indeks];
                           pole = ini.Czytaj(s, n, pole);
                       },
                   },
                   k.pole);
    }
}

// Writes every row, including those still at their defaults, so the file ends up holding each key
// of the table.
void ZapiszUstawienia(IniFile& ini, const QString& folderProgramu, const Ustawienia& u) {
    for (const Klucz& k : kKlucze) {
        const QString s = QLatin1String(k.sekcja), n = QLatin1String(k.nazwa);
        std::visit(Przeciazenia{
                       [&](bool Ustawienia::*p) { ini.UstawFlage(s, n, u.*p); },
                       [&](int Ustawienia::*p) { ini.UstawLiczbe(s, n, u.*p); },
                       [&](QString Ustawienia::*p) { ini.Ustaw(s, n, u.*p); },
                       [&](Szablon p) {
                           // The value already in the file is read before Ustaw replaces it and is
                           // passed along. A path that still names the same file is then written
                           // back unchanged, and a leading Windows program folder is kept in front
                           // of a new path.
                           ini.Ustaw(s, n,
                                     SciezkaSzablonuDoZapisu(u.*p.pole, folderProgramu,
                                                             ini.Wartosc(s, n)));
                       },
                       [&](ElementTablicy p) { ini.Ustaw(s, n, (u.*p.tablica)[p.indeks]); },
                   },
                   k.pole);
    }
}

} // namespace kw
