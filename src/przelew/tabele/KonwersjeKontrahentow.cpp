/*
 * Converts contractor tables of old layouts. przepiszStarychKontrahentow reads the layout and lets
 * the step's test decide. It drops the index, moves the table aside to kontrah_.dbf and runs the
 * step's copy-back only if that move succeeded. Step A also moves the history aside and rebuilds
 * the batch, copies contractors back by position numbering them from 5, then copies the history
 * back. Step B recreates missing tables, empties the new contractor table before copying and may
 * rebuild batch and history; step C only rebuilds the contractor table.
 */
#include "przelew/tabele/KonwersjeKontrahentow.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "przelew/tabele/FolderDanych.h"
#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/PrzebudowaTabel.h"
#include "przelew/tabele/PrzepisanieWgPozycji.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

const QString BocznyKontrahentow = QStringLiteral("kontrah_.dbf");
const QString BocznaHistoria = QStringLiteral("histope_.dbf");
// The codes of the pre-filled rows end below this one.
constexpr int PierwszyKodPrzeniesiony = 5;

// Gives 0 when the layout lacks the field, so a width test is false for a missing field.
int szerokosc(const dbf::Schema& uklad, std::string_view pole) {
    for (const dbf::Field& f : uklad) {
        if (f.name == pole)
            return f.width;
    }
    return 0;
}

// A failed move is reported and ends the step; the original file stays in place, though its index
// is already gone.
bool przeniesKontrahentow(const Foldery& foldery, Pytania& pytania) {
    UsunIndeks(foldery.kontrahenci, PlikTabeli::Kontrahenci);
    if (PrzeniesNaBok(foldery.kontrahenci, PlikTabeli::Kontrahenci, BocznyKontrahentow))
        return true;
    PokazKomunikatKonwersji(pytania, BladKonwersji::Kontrahenci);
    return false;
}

// A missing history is no error: it returns false with no message, and step A then skips copying
// it back.
bool przeniesHistorie(const Foldery& foldery, Pytania& pytania) {
    if (!PlikIstnieje(foldery.dane, PlikTabeli::Historia))
        return false;
    UsunIndeks(foldery.dane, PlikTabeli::Historia);
    if (PrzeniesNaBok(foldery.dane, PlikTabeli::Historia, BocznaHistoria))
        return true;
    PokazKomunikatKonwersji(pytania, BladKonwersji::Historia);
    return false;
}

void usunWierszeWzorca(dbf::Table& tabela, bool wszystkie) {
    tabela.First();
    while (!tabela.Eof()) {
        if (wszystkie || CzytajTekst(tabela, "NAZWA1") != QLatin1String("ZUS"))
            tabela.Delete();
        else
            tabela.Next();
    }
}

PrzebudowaTabeli przebudowaZbiorowki(const Foldery& foldery) {
    return {foldery.dane,
            PlikTabeli::Zbiorowka,
            QStringLiteral("zbiorow_.dbf"),
            {},
            {},
            QStringLiteral("Konwersja ZBIORÓWKI przebiegła niepomyślnie !")};
}

PrzepisanieWgPozycji przepisanieKontrahentow(const Foldery& foldery) {
    return {foldery.kontrahenci,       PlikTabeli::Kontrahenci, BocznyKontrahentow, 0, {}, {},
            BladKonwersji::Kontrahenci};
}

// For example, a 15-column table is old, and so is a 16-column one whose BANK1 is 40 wide.
bool ukladPrzedA(const dbf::Schema& uklad) {
    return uklad.size() < 16 || szerokosc(uklad, "BANK1") == 40;
}

bool ukladPrzedB(const dbf::Schema& uklad) {
    return uklad.size() < 21 || szerokosc(uklad, "NIP") == 10;
}

void przepiszPoA(const Foldery& foldery, const dbf::Schema& uklad, Pytania& pytania,
                 Postep& postep) {
    const bool historiaNaBoku = przeniesHistorie(foldery, pytania);
    // Runs the data folder set-up, which gives the new contractor and history tables.
    PrzebudujTabele(foldery, {przebudowaZbiorowki(foldery)}, pytania, postep);

    PrzepisanieWgPozycji kontrahenci = przepisanieKontrahentow(foldery);
    kontrahenci.odKolumny = 1;
    // Tables with at least 16 columns lose every pre-filled row; narrower ones keep the rows whose
    // NAZWA1 is exactly ZUS.
    const bool wszystkieWzorca = uklad.size() >= 16;
    kontrahenci.przygotujCel = [wszystkieWzorca](dbf::Table& t) {
        usunWierszeWzorca(t, wszystkieWzorca);
    };
    // Copied contractors get codes 5, 6, 7 and so on in copy order. The lambda holds kod by
    // reference, so it is valid only during this call.
    int kod = PierwszyKodPrzeniesiony;
    kontrahenci.uzupelnijWiersz = [&kod](dbf::Table& t) { t.SetNumber("KOD", kod++); };
    PrzepiszWgPozycji(kontrahenci, pytania, postep);

    // The history is copied back only when this step moved it aside.
    if (historiaNaBoku)
        PrzepiszWgPozycji({foldery.dane,
                           PlikTabeli::Historia,
                           BocznaHistoria,
                           0,
                           {},
                           {},
                           BladKonwersji::Historia},
                          pytania, postep);
}

void przepiszPoB(const Foldery& foldery, const dbf::Schema& uklad, Pytania& pytania,
                 Postep& postep) {
    PrzygotujFolderDanych(foldery);
    PrzepisanieWgPozycji kontrahenci = przepisanieKontrahentow(foldery);
    kontrahenci.przygotujCel = [](dbf::Table& t) { t.Zap(); };
    PrzepiszWgPozycji(kontrahenci, pytania, postep);

    // B rebuilds the batch and history only when NIP was 10 wide; a table that was merely short
    // stops after the contractors.
    if (szerokosc(uklad, "NIP") != 10)
        return;
    PrzebudujTabele(foldery,
                    {przebudowaZbiorowki(foldery),
                     {foldery.dane,
                      PlikTabeli::Historia,
                      BocznaHistoria,
                      {},
                      {},
                      QStringLiteral("Konwersja HISTORII OPERACJI przebiegła niepomyślnie !")}},
                    pytania, postep);
}

// Steps A and B move the old contractor table aside and copy it back by column position.
void przepiszStarychKontrahentow(const Foldery& foldery, Pytania& pytania, Postep& postep,
                                 bool (*stary)(const dbf::Schema&),
                                 void (*przepisz)(const Foldery&, const dbf::Schema&, Pytania&,
                                                  Postep&)) {
    const auto uklad = UkladTabeli(foldery.kontrahenci, PlikTabeli::Kontrahenci);
    // A layout that cannot be read, or one the step's test calls new, leaves every file as it is.
    if (!uklad || !stary(*uklad))
        return;
    KursorKlepsydry klepsydra;
    if (przeniesKontrahentow(foldery, pytania))
        przepisz(foldery, *uklad, pytania, postep);
}

} // namespace

void KonwersjaKontrahentowA(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    przepiszStarychKontrahentow(foldery, pytania, postep, ukladPrzedA, przepiszPoA);
}

void KonwersjaKontrahentowB(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    przepiszStarychKontrahentow(foldery, pytania, postep, ukladPrzedB, przepiszPoB);
}

void KonwersjaKontrahentowC(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    const auto uklad = UkladTabeli(foldery.kontrahenci, PlikTabeli::Kontrahenci);
    // Layouts of 25 or more columns, or ones that cannot be read, are left alone.
    if (!uklad || uklad->size() >= 25)
        return;
    KursorKlepsydry klepsydra;
    PrzebudujTabele(foldery,
                    {{foldery.kontrahenci,
                      PlikTabeli::Kontrahenci,
                      BocznyKontrahentow,
                      {},
                      {},
                      BladKonwersji::Kontrahenci,
                      true}},
                    pytania, postep);
}

} // namespace kw
