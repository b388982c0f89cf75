// The dictionaries without their windows: order, commands, the delete question, the letter
// seek, and table errors reported as messages.
#include "dictionaries/Slownik.h"
#include "dbf/Error.h"
#include "dictionaries/TytulZeSlownika.h"
#include "platform/Paths.h"
#include "przelew/tabele/TabelaQt.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kw {
namespace {

using Wpisy = std::vector<WpisSlownika>;

// Builds an entry from UTF-8 literals; the second line defaults to empty.
WpisSlownika wpis(const char* pierwsze, const char* drugie = "") {
    return {QString::fromUtf8(pierwsze), QString::fromUtf8(drugie)};
}

// Collects the entries in the order the dictionary lists its rows.
Wpisy wpisy(const Slownik& s) {
    Wpisy w;
    for (const WierszSlownika& wiersz : s.Wiersze())
        w.push_back(wiersz.wpis);
    return w;
}

// An editor that answers once with a fixed entry (or cancels) and remembers what it was given.
struct Edytor {
    // With no answer given, the editor cancels by returning nullopt.
    explicit Edytor(std::optional<WpisSlownika> o = std::nullopt) : odpowiedz(std::move(o)) {}

    std::optional<WpisSlownika> odpowiedz;
    std::vector<WpisSlownika> podane;

    // The callback captures this object, so the Edytor must outlive the command using it. It
    // records each entry it is handed and returns the fixed answer.
    Slownik::Edytor operator()() {
        return [this](const WpisSlownika& w) {
            podane.push_back(w);
            return odpowiedz;
        };
    }
};

// Each test gets a fresh program folder with a Dane subfolder and a scripted question answerer
// shared with the dictionary. At most one Slownik is open at a time.
class SlownikTest : public ::testing::Test {
protected:
    // A dictionary table in the data folder with rows in this physical order, and no index.
    void tabela(const RodzajSlownika& rodzaj, const Wpisy& wiersze) {
        // Titles use their own schema, and every other kind is built on the classification schema.
        const SchematTabeli& schemat =
            rodzaj.plik == PlikTabeli::Tytuly ? SchematTytulow() : SchematKlasBud();
        // Removing the .nsx index makes the dictionary find no index, which it must then create on
        // opening.
        QFile::remove(dane + QLatin1Char('/') + QFileInfo(rodzaj.plik).completeBaseName() +
                      QStringLiteral(".nsx"));
        dbf::Table::Create(NazwaLokalna(dane), NazwaLokalna(rodzaj.plik), schemat.kolumny, true);
        dbf::Table t;
        OtworzTabele(t, dane, rodzaj.plik);
        // Rows go in by Append, both text fields written through the kind's field names, and Post;
        // Commit after the loop writes them. Physical order therefore differs from the sorted one.
        for (const WpisSlownika& w : wiersze) {
            t.Append();
            PiszTekst(t, rodzaj.pola[0], w.pierwsze);
            PiszTekst(t, rodzaj.pola[1], w.drugie);
            t.Post();
        }
        t.Commit();
    }
    Slownik& otworz(const RodzajSlownika& rodzaj) {
        // emplace destroys any dictionary already open before building the new one over the same
        // folder.
        slownik.emplace(rodzaj, dane, pytania);
        return *slownik;
    }
    Slownik& tytuly(const Wpisy& wiersze) {
        tabela(SlownikTytulow(), wiersze);
        return otworz(SlownikTytulow());
    }

    test::TempProgramDir dir{false};
    // This lambda relies on dir being declared above it, since members initialise in declaration
    // order.
    QString dane = [this] {
        QDir().mkpath(dir.file(QStringLiteral("Dane")));
        return dir.file(QStringLiteral("Dane"));
    }();
    test::ScriptedQuestions pytania;
    // Kept in an optional so a test can close the dictionary with reset and open it again.
    std::optional<Slownik> slownik;
};

TEST_F(SlownikTest, CreatesTheMissingIndexAndListsInItsOrder) {
    // Titles sort by the first line and then the second, so the two Czynsz rows follow their
    // second lines; classifications sort by the description alone.
    struct Przypadek {
        const RodzajSlownika& rodzaj;
        const char* indeks;
        Wpisy wiersze;
        Wpisy kolejnosc;
    } przypadki[] = {
        {SlownikTytulow(),
         "tytulem.nsx",
         {wpis("Czynsz", "za maj"), wpis("Abonament"), wpis("Czynsz", "za kwiecień")},
         {wpis("Abonament"), wpis("Czynsz", "za kwiecień"), wpis("Czynsz", "za maj")}},
        // OZNACZENIE first, OPIS second; ordered by the description alone.
        {SlownikKlasyfikacji(),
         "klasbud.nsx",
         {wpis("0320", "Podatek rolny"), wpis("0010", "PIT"), wpis("0310", "Podatek leśny")},
         {wpis("0010", "PIT"), wpis("0310", "Podatek leśny"), wpis("0320", "Podatek rolny")}},
    };
    // For each kind the index is missing at open, so opening must create it; rows come back in
    // index order with row 0 current.
    for (const auto& p : przypadki) {
        tabela(p.rodzaj, p.wiersze);
        Slownik& s = otworz(p.rodzaj);
        EXPECT_TRUE(PlikIstnieje(dane, QString::fromLatin1(p.indeks))) << p.indeks;
        EXPECT_EQ(wpisy(s), p.kolejnosc) << p.indeks;
        EXPECT_EQ(s.Biezacy(), 0);
        slownik.reset();
    }
}

TEST_F(SlownikTest, AnEmptyDictionaryHasNoCurrentEntryAndBothCommandsAddTheFirst) {
    // Both Nowy and Popraw are tried against a fresh empty dictionary.
    for (const bool poprawa : {false, true}) {
        Slownik& s = tytuly({});
        EXPECT_FALSE(s.Rekordy());
        EXPECT_EQ(s.Biezacy(), -1);
        EXPECT_FALSE(s.BiezacyWpis());
        Edytor e(wpis("Czynsz", "za maj"));
        poprawa ? s.Popraw(e()) : s.Nowy(e());
        // With nothing current, both commands hand the editor a blank entry, and the confirmed
        // answer becomes the first row.
        EXPECT_EQ(e.podane, Wpisy{wpis("")}) << poprawa;
        EXPECT_TRUE(s.Rekordy());
        EXPECT_EQ(s.BiezacyWpis(), wpis("Czynsz", "za maj"));
        slownik.reset();
    }
}

TEST_F(SlownikTest, NewAndCorrectedEntriesBecomeCurrentWhereverTheyAreOrdered) {
    Slownik& s = tytuly({wpis("Abonament"), wpis("Czynsz"), wpis("Rata")});
    Edytor nowy(wpis("Darowizna"));
    s.Nowy(nowy());
    EXPECT_EQ(nowy.podane, Wpisy{wpis("")});
    // Darowizna sorts between Czynsz and Rata, so the new row is current at index 2.
    EXPECT_EQ(s.Biezacy(), 2);

    s.UstawBiezacy(0);
    Edytor poprawka(wpis("Zwrot", "pożyczki"));
    s.Popraw(poprawka());
    // Popraw hands the editor the current entry. The corrected one moves to its sorted place at
    // the end and stays current.
    EXPECT_EQ(poprawka.podane, Wpisy{wpis("Abonament")});
    EXPECT_EQ(wpisy(s),
              (Wpisy{wpis("Czynsz"), wpis("Darowizna"), wpis("Rata"), wpis("Zwrot", "pożyczki")}));
    EXPECT_EQ(s.BiezacyWpis(), wpis("Zwrot", "pożyczki"));
}

TEST_F(SlownikTest, ACancelledEditorChangesNothing) {
    for (const bool poprawa : {false, true}) {
        Slownik& s = tytuly({wpis("Abonament"), wpis("Czynsz")});
        s.UstawBiezacy(1);
        Edytor anuluj;
        poprawa ? s.Popraw(anuluj()) : s.Nowy(anuluj());
        EXPECT_EQ(wpisy(s), (Wpisy{wpis("Abonament"), wpis("Czynsz")})) << poprawa;
        // The current row stays where it was.
        EXPECT_EQ(s.Biezacy(), 1);
        slownik.reset();
    }
}

// "#" is the separator the title lines once travelled with; in the dictionary it is a letter.
TEST_F(SlownikTest, ATitleWithTheSeparatorIsStoredAndGivenBackUnchanged) {
    Slownik& s = tytuly({});
    Edytor e(wpis("Faktura #12/2025", "zamówienie #7"));
    s.Nowy(e());
    slownik.reset();
    Slownik& znow = otworz(SlownikTytulow());
    // After reopening, the stored title comes back with its # characters intact.
    EXPECT_EQ(znow.BiezacyWpis(), wpis("Faktura #12/2025", "zamówienie #7"));
    EXPECT_EQ(LinieTytulu(*znow.BiezacyWpis()), wpis("Faktura #12/2025", "zamówienie #7"));
}

TEST_F(SlownikTest, DeletingAsksFirstAndNoKeepsTheEntry) {
    Slownik& s = tytuly({wpis("Abonament"), wpis("Czynsz"), wpis("Rata")});
    s.UstawBiezacy(1);
    // The question is expected with the shared wording constants; answering No leaves all three
    // rows.
    pytania.expect(PytanieUsunieciaWpisu, TytulUsunieciaWpisu, Odpowiedz::Nie);
    s.Usun();
    EXPECT_EQ(wpisy(s).size(), 3u);

    // The same question spelled out literally, which pins the wording of those constants.
    pytania.expect(QStringLiteral("Czy chcesz usunąć zaznaczony wpis"),
                   QStringLiteral("Kasowanie wpisu"), Odpowiedz::Tak);
    s.Usun();
    EXPECT_EQ(wpisy(s), (Wpisy{wpis("Abonament"), wpis("Rata")}));
    EXPECT_EQ(s.BiezacyWpis(), wpis("Rata")); // the next entry takes the deleted one's place

    // The last message shown is the delete question: Yes and No buttons, with No as the default.
    const Komunikat& pytanie = pytania.shown().back();
    EXPECT_EQ(pytanie.ikona, Ikona::Pytanie);
    EXPECT_EQ(pytanie.przyciski, Przyciski::TakNie);
    EXPECT_EQ(pytanie.domyslna, Odpowiedz::Nie);
}

TEST_F(SlownikTest, DeletingTheLastEntryEmptiesTheDictionaryAndThenNothingIsAsked) {
    Slownik& s = tytuly({wpis("Czynsz")});
    pytania.expect(PytanieUsunieciaWpisu, TytulUsunieciaWpisu, Odpowiedz::Tak);
    s.Usun();
    EXPECT_FALSE(s.Rekordy());
    EXPECT_EQ(s.Biezacy(), -1);
    s.Usun(); // no entry, no question
    // allAnswered checks that every scripted answer was used, so the second Usun asked nothing.
    EXPECT_TRUE(pytania.allAnswered());
}

TEST_F(SlownikTest, ALetterKeySeeksThatCapitalLetter) {
    const Wpisy wiersze{wpis("Abonament"), wpis("Kaucja"), wpis("Kaucja", "zwrot"), wpis("Rata"),
                        wpis("karta")};
    // The rows sort as Abonament, Kaucja, Kaucja zwrot, Rata, karta. Lower-case karta comes last,
    // so a K seek lands on index 1.
    struct Przypadek {
        int klawisz;
        bool litera;
        int biezacy;
    } przypadki[] = {
        {'K', true, 1},         // the first of two entries beginning with K
        {'R', true, 3},         //
        {'A', true, 0},         //
        {'Z', true, 4},         // none: the seek ends past the last key, the list on its last row
        {'1', false, 2},        // not a letter: nothing moves
        {0x01000034, false, 2}, // F5
    };
    Slownik& s = tytuly(wiersze);
    for (const auto& p : przypadki) {
        // Each case starts from row 2, so a key that is not a letter can be seen to leave the row
        // there.
        s.UstawBiezacy(2);
        EXPECT_EQ(s.SzukajLitery(p.klawisz), p.litera) << p.klawisz;
        EXPECT_EQ(s.Biezacy(), p.biezacy) << p.klawisz;
    }
}

// A row that a second table handle appends and commits must appear in the dictionary's next
// command without reopening it.
TEST_F(SlownikTest, EveryCommandSeesWhatAnotherUserChanged) {
    Slownik& s = tytuly({wpis("Abonament"), wpis("Rata")});
    dbf::Table inny;
    OtworzTabele(inny, dane, PlikTabeli::Tytuly);
    inny.Append();
    PiszTekst(inny, "TYTULEM1", QStringLiteral("Kaucja"));
    inny.Post();
    inny.Commit();
    EXPECT_TRUE(s.SzukajLitery('K'));
    EXPECT_EQ(s.BiezacyWpis(), wpis("Kaucja"));
    EXPECT_EQ(wpisy(s).size(), 3u);
}

TEST_F(SlownikTest, ATableErrorIsReportedAndEndsTheCommand) {
    Slownik& s = tytuly({wpis("Abonament"), wpis("Czynsz")});
    dbf::Table inny; // another user holds the row being corrected
    OtworzTabele(inny, dane, PlikTabeli::Tytuly);
    // Abonament was appended first, so record 1 is the entry the dictionary has current.
    inny.Go(1);
    inny.Edit();
    // Any message with this title is accepted; the failure must be shown and the command
    // abandoned.
    pytania.expectAny(QStringLiteral(" BŁĄD !"));
    Edytor e(wpis("Abonament RTV"));
    s.Popraw(e());
    // The other handle's edit is cancelled only after the command has ended, so the command met
    // the held row.
    inny.Cancel();
    EXPECT_EQ(wpisy(s), (Wpisy{wpis("Abonament"), wpis("Czynsz")}));
    EXPECT_EQ(pytania.shown().back().ikona, Ikona::Blad);
}

// Only the first line loses its leading spaces. An all-space first line becomes empty, and the
// second line is kept as is, # included.
TEST(TytulZeSlownika, TheFirstLineLosesItsLeadingSpacesOnly) {
    struct Przypadek {
        WpisSlownika wpis;
        WpisSlownika linie;
    } przypadki[] = {
        {wpis("  A", "B"), wpis("A", "B")},
        {wpis("AB"), wpis("AB")},
        {wpis("A # B", "  C#"), wpis("A # B", "  C#")},
        {wpis("   "), wpis("")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(LinieTytulu(p.wpis), p.linie) << p.wpis.pierwsze.toStdString();
}

TEST(TytulZeSlownika, TheClassificationCodeFollowsThreeSpaces) {
    // Three spaces separate the text from the code, even when the text is empty.
    EXPECT_EQ(DopiszKlasyfikacje(QStringLiteral("za 2025"), QStringLiteral("§ 0310")),
              QStringLiteral("za 2025   § 0310"));
    EXPECT_EQ(DopiszKlasyfikacje(QString(), QStringLiteral("0310")), QStringLiteral("   0310"));
}

} // namespace
} // namespace kw
