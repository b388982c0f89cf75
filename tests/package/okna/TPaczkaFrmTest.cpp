/*
 * Drives the package window through PokazPaczke, using scripted message answers and a scripted
 * modal handler over the five-row test package. The handler receives the dialog, finds controls by
 * object name, acts on them and returns the dialog's result. PokazPaczke returns true after Drukuj
 * and false after Anuluj. After the window closes, zaznaczone reads ZAZNACZONY from the table to
 * show which ticks were written back.
 */
#include "package/okna/TPaczkaFrm.h"

#include "package/PaczkaTestowa.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

class OknoPaczki : public ::testing::Test {
protected:
    OknoPaczki() : dir(false) { test::OtworzPaczkeTestowa(paczka, dir.path()); }
    // Controls are found by object name, so these names must match the ones the window gives its
    // widgets.
    static QListWidget& lista(QDialog& okno) {
        return *okno.findChild<QListWidget*>(QStringLiteral("rxclbPrzelewy"));
    }
    static QString tekst(QDialog& okno, const char* nazwa) {
        return okno.findChild<QLabel*>(QString::fromLatin1(nazwa))->text();
    }
    static void kliknij(QDialog& okno, const char* nazwa) {
        okno.findChild<QPushButton*>(QString::fromLatin1(nazwa))->click();
    }
    std::vector<std::string> zaznaczone() {
        std::vector<std::string> wynik;
        for (paczka.First(); !paczka.Eof(); paczka.Next())
            if (paczka.GetLogical("ZAZNACZONY"))
                wynik.push_back(paczka.GetText("NAZWAD1"));
        return wynik;
    }

    test::TempProgramDir dir;
    dbf::Table paczka;
};

TEST_F(OknoPaczki, DeletesTheTickedTransfersAndWritesTheTicksBackOnDrukuj) {
    test::ScriptedMessages komunikaty;
    // The two confirmations are expected in this order: deleting the ticked rows is answered Tak,
    // deleting all rows is answered Nie.
    komunikaty
        .expect(QStringLiteral("Czy na pewno chcesz usunąć zaznaczone przelewy ?"),
                QStringLiteral("Usuwanie zaznaczonych przelewów"), Odpowiedz::Tak)
        .expect(QStringLiteral("Czy na pewno chcesz usunąć wszystkie przelewy ?"),
                QStringLiteral("Usuwanie wszystkich przelewów"), Odpowiedz::Nie);
    test::ScriptedModals okna;
    okna.on("kw::TPaczkaFrm", [](QDialog& okno) {
        EXPECT_EQ(okno.windowTitle(), QStringLiteral("Wydruk paczki przelewów"));
        EXPECT_EQ(tekst(okno, "lbLiczba"), QStringLiteral("  Liczba przelewów: 5"));
        // Selecting row 3 (payer D) fills the detail labels; the debtor label holds the name
        // followed by two line breaks.
        lista(okno).setCurrentRow(3);
        EXPECT_EQ(tekst(okno, "lbDluznik"), QStringLiteral("D\n\n"));
        EXPECT_EQ(tekst(okno, "lbTytul"), QStringLiteral("Faktura D\n"));
        EXPECT_EQ(tekst(okno, "lbKwota"), QStringLiteral("Kwota: 1\u00A0234,50"));
        lista(okno).item(0)->setCheckState(Qt::Checked);
        lista(okno).item(2)->setCheckState(Qt::Checked);
        kliknij(okno, "bbtnKasujZaznaczone");
        // Items 0 and 2 (A and C) are gone, leaving B, D and E; item text carries no record
        // number, unlike the list helper's descriptions.
        EXPECT_EQ(lista(okno).count(), 3);
        EXPECT_EQ(lista(okno).item(0)->text(), QStringLiteral("B ----> Odbiorca"));
        EXPECT_EQ(tekst(okno, "lbLiczba"), QStringLiteral("  Liczba przelewów: 3"));
        kliknij(okno, "bbtnKasujWszystkie");
        // Answering Nie to delete-all leaves all three rows in place.
        EXPECT_EQ(lista(okno).count(), 3);
        // Item 1 is now D, so after Drukuj only D is marked in the table.
        lista(okno).item(1)->setCheckState(Qt::Checked);
        kliknij(okno, "bbtnDrukuj");
        return okno.result();
    });
    EXPECT_TRUE(PokazPaczke(paczka, komunikaty));
    EXPECT_EQ(zaznaczone(), std::vector<std::string>{"D"});
}

TEST_F(OknoPaczki, AnulujWritesNothingBack) {
    test::ScriptedMessages komunikaty;
    test::ScriptedModals okna;
    okna.on("kw::TPaczkaFrm", [](QDialog& okno) {
        lista(okno).item(0)->setCheckState(Qt::Checked);
        kliknij(okno, "bbtnAnuluj");
        return okno.result();
    });
    EXPECT_FALSE(PokazPaczke(paczka, komunikaty));
    // The tick set on item 0 before Anuluj never reaches the table.
    EXPECT_TRUE(zaznaczone().empty());
}

} // namespace
} // namespace kw
