/*
 * Tests UstawWydrukTekstowy, which shows TFrmUstaw so the user can set a dot-matrix printer's
 * emulation ("E" or "I") and its Polish character coding, with a box to stop showing the window.
 * The three values are passed in and changed in place through UstawieniaDrukarki. ScriptedModals
 * answers the window, and ScriptedMessages answers the confirmation asked when that box is ticked.
 * The tests cover the window's texts, which buttons start checked, OK against Cancel, the
 * confirmation, and skipping the window once it is hidden.
 */
#include "printing/okna/UstawWydrukTekstowy.h"

#include "support/ScriptedUi.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Okno = QStringLiteral("kw::TFrmUstaw");
const QString PytanieNiePokazuj = QStringLiteral("Wyłączenie pojawiania się w przyszłości\r\n"
                                                 "okna z ustawieniami dla drukarki igłowej.\r\n"
                                                 "Czy jesteś pewien, że parametry drukarki\r\n"
                                                 "ustawione są poprawnie ?");

// Finds a control by its object name and records a failure naming it when it is missing. EXPECT is
// used because gtest's ASSERT macros cannot be used in a function that returns a value.
template <typename T> T* Kontrolka(QDialog& okno, const char* nazwa) {
    T* kontrolka = okno.findChild<T*>(QString::fromLatin1(nazwa));
    EXPECT_NE(kontrolka, nullptr) << nazwa;
    return kontrolka;
}

// Collects the names of every checked radio button and check box, sorted, so the expected lists
// below do not depend on the order of the children.
QStringList Zaznaczone(QDialog& okno) {
    QStringList nazwy;
    for (const QRadioButton* rb : okno.findChildren<QRadioButton*>())
        if (rb->isChecked())
            nazwy << rb->objectName();
    for (const QCheckBox* cb : okno.findChildren<QCheckBox*>())
        if (cb->isChecked())
            nazwy << cb->objectName();
    nazwy.sort();
    return nazwy;
}

struct UstawieniaDrukarki {
    QString drukarka, polskieZnaki;
    bool niePokazuj = false;

    // UstawWydrukTekstowy changes the three members in place, and Ustaw passes on its boolean
    // result.
    bool Ustaw() { return UstawWydrukTekstowy(drukarka, polskieZnaki, niePokazuj); }
};

class UstawWydrukTekstowyTest : public ::testing::Test {
protected:
    test::ScriptedModals modals;
    test::ScriptedMessages messages;
};

TEST_F(UstawWydrukTekstowyTest, ShowsEveryTextOfTheWindow) {
    QStringList teksty;
    // Collects the title, every label, the group titles, the five radio buttons by name, the check
    // box and the push buttons, in the order the expected list below fixes.
    modals.on(Okno, [&](QDialog& okno) {
        teksty << okno.windowTitle();
        for (const QLabel* l : okno.findChildren<QLabel*>())
            teksty << l->text();
        for (const QGroupBox* g : okno.findChildren<QGroupBox*>())
            teksty << g->title();
        for (const char* nazwa : {"rbIBM", "rbEpson", "rbMazowia", "rbLatin", "rbBezLiter"})
            teksty << nazwa + QStringLiteral("=") + Kontrolka<QRadioButton>(okno, nazwa)->text();
        teksty << Kontrolka<QCheckBox>(okno, "cbNiePokazuj")->text();
        for (const QPushButton* b : okno.findChildren<QPushButton*>())
            teksty << b->text();
        // Rejected, so the texts are read without changing the settings.
        return static_cast<int>(QDialog::Rejected);
    });
    UstawieniaDrukarki{"E", "M"}.Ustaw();
    EXPECT_EQ(teksty, QStringList({
                          "Wydruk tekstowy",
                          "Wydruk tekstowy przeznaczony jest dla drukarek igłowych.\n"
                          "Należy ustawić emulację drukarki oraz sposób kodowania\n"
                          "polskich znaków właściwy dla posiadanej drukarki igłowej.\n"
                          "W razie wątpliwości prosimy zapytać sprzedawcę drukarki\n"
                          "lub serwis informatyczny firmy.",
                          "Emulacja drukarki",
                          "Polskie znaki",
                          "rbIBM=IBM Proprinter",
                          "rbEpson=EPSON FX",
                          "rbMazowia=Mazowia",
                          "rbLatin=Latin II",
                          "rbBezLiter=Generowane",
                          "Nie pokazuj więcej tego okna (po poprawnym ustawieniu !)",
                          "OK",
                          "Anuluj",
                      }));
}

TEST_F(UstawWydrukTekstowyTest, ButtonsFollowTheSettingsAndOkStoresTheChoice) {
    struct Przypadek {
        QString drukarka, polskieZnaki;
        QStringList zaznaczone;
    };
    // Matching is case-sensitive. An emulation other than "E" checks IBM, so "e", "X" and "" all
    // give rbIBM. A coding other than "M", "L" or "G" checks no coding button, as "X" and "m"
    // show.
    const Przypadek przypadki[] = {
        {"E", "M", {"rbEpson", "rbMazowia"}},
        {"I", "L", {"rbIBM", "rbLatin"}},
        {"e", "G", {"rbBezLiter", "rbIBM"}},
        {"X", "X", {"rbIBM"}},
        {"", "m", {"rbIBM"}},
    };
    QStringList zaznaczone;
    modals.on(Okno, [&](QDialog& okno) {
        zaznaczone = Zaznaczone(okno);
        return static_cast<int>(QDialog::Accepted);
    });
    for (const Przypadek& p : przypadki) {
        UstawieniaDrukarki u{p.drukarka, p.polskieZnaki};
        EXPECT_TRUE(u.Ustaw());
        EXPECT_EQ(zaznaczone, p.zaznaczone) << p.drukarka.toStdString();
        // OK stores the emulation as "E" or "I"; no checked coding keeps the old value.
        EXPECT_EQ(u.drukarka, p.zaznaczone.contains("rbEpson") ? "E" : "I");
        // The coding comes back equal to its input in every case: a recognised letter is stored
        // again from its button, and an unrecognised one is kept.
        EXPECT_EQ(u.polskieZnaki, p.polskieZnaki);
        EXPECT_FALSE(u.niePokazuj);
    }
}

TEST_F(UstawWydrukTekstowyTest, OkStoresTheUsersChoiceAndCancelChangesNothing) {
    int wynik = QDialog::Accepted;
    // Clicks IBM and "Generowane", then closes with the chosen result. Accepted stores "I" and "G"
    // and returns true; Rejected keeps "E" and "M" and returns false.
    modals.on(Okno, [&wynik](QDialog& okno) {
        Kontrolka<QRadioButton>(okno, "rbIBM")->click();
        Kontrolka<QRadioButton>(okno, "rbBezLiter")->click();
        return wynik;
    });
    for (const int w : {QDialog::Accepted, QDialog::Rejected}) {
        wynik = w;
        UstawieniaDrukarki u{"E", "M"};
        const bool ok = wynik == QDialog::Accepted;
        EXPECT_EQ(u.Ustaw(), ok);
        EXPECT_EQ(u.drukarka, ok ? "I" : "E");
        EXPECT_EQ(u.polskieZnaki, ok ? "G" : "M");
        EXPECT_FALSE(u.niePokazuj);
    }
}

TEST_F(UstawWydrukTekstowyTest, HidingTheWindowForGoodIsConfirmed) {
    bool zaznaczonyPoPytaniu = false;
    modals.on(Okno, [&](QDialog& okno) {
        auto* cb = Kontrolka<QCheckBox>(okno, "cbNiePokazuj");
        EXPECT_FALSE(cb->isChecked());
        // The click asks PytanieNiePokazuj. Answering Tak leaves the box ticked, and answering Nie
        // unticks it again.
        cb->click();
        zaznaczonyPoPytaniu = cb->isChecked();
        return static_cast<int>(QDialog::Accepted);
    });
    for (const Odpowiedz odpowiedz : {Odpowiedz::Tak, Odpowiedz::Nie}) {
        // The answer is queued before each run, so each of the two runs answers exactly one
        // question.
        messages.expect(PytanieNiePokazuj, QStringLiteral("UWAGA !"), odpowiedz);
        UstawieniaDrukarki u{"E", "M"};
        EXPECT_TRUE(u.Ustaw());
        EXPECT_EQ(zaznaczonyPoPytaniu, odpowiedz == Odpowiedz::Tak);
        EXPECT_EQ(u.niePokazuj, odpowiedz == Odpowiedz::Tak);
    }
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].przyciski, Przyciski::TakNie);
    // The question offers Tak and Nie, with Nie as the default.
    EXPECT_EQ(messages.shown()[0].domyslna, Odpowiedz::Nie);
}

TEST_F(UstawWydrukTekstowyTest, UntickingAsksNothing) {
    modals.on(Okno, [](QDialog& okno) {
        auto* cb = Kontrolka<QCheckBox>(okno, "cbNiePokazuj");
        // setChecked ticks the box without a click, so no question is expected, and the click that
        // follows only unticks it.
        cb->setChecked(true);
        cb->click();
        return static_cast<int>(QDialog::Accepted);
    });
    UstawieniaDrukarki u{"E", "M"};
    EXPECT_TRUE(u.Ustaw());
    EXPECT_FALSE(u.niePokazuj);
}

TEST_F(UstawWydrukTekstowyTest, HiddenWindowIsNotShownAndTheSettingStays) {
    // No window is scripted: showing one fails the test.
    UstawieniaDrukarki u{"e", "X", true};
    EXPECT_TRUE(u.Ustaw());
    EXPECT_EQ(modals.count(Okno), 0);
    // The window is skipped, but the emulation is still set to "I" from the unrecognised "e",
    // while the unrecognised coding "X" is kept.
    EXPECT_EQ(u.drukarka, "I");
    EXPECT_EQ(u.polskieZnaki, "X");
    EXPECT_TRUE(u.niePokazuj);
}

} // namespace
} // namespace kw
