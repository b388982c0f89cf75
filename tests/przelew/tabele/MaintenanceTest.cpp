/*
 * Exercises the data-maintenance routines on tables written into a fresh temporary program folder.
 * It covers opening contractors and history with their tags, and the two-question reorganisation
 * that packs deleted rows and rebuilds indexes, including its refused, repaired and cancelled
 * paths. It also covers the one-off quotation-mark conversion of history names and the replacement
 * of old ZUS account numbers. Each test builds rows with writeTable, opens tables as the program
 * window does, answers dialogs through ScriptedQuestions, a local Pytania or a scripted Postep,
 * and then checks tags, row counts, open modes and file contents. Loops that rewrite a file close
 * their tables at the end of each pass.
 */
#include "TableFixture.h"

#include "platform/Paths.h"
#include "platform/Postep.h"
#include "platform/TextFile.h"
#include "przelew/tabele/KonwersjaCudzyslowow.h"
#include "przelew/tabele/OtwarcieTabel.h"
#include "przelew/tabele/Porzadkowanie.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/tabele/ZamianaKontZUS.h"
#include "support/ScriptedQuestions.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Caption and question texts that the reorganisation dialogs are expected to show verbatim, CRLF
// line breaks and the space before the question mark included.
const QString Caption = QStringLiteral("Porządkowanie danych");
const QString FirstQuestion =
    QStringLiteral("Porządkowanie (indeksowanie) danych. \r\n"
                   "Powinno być wykonywane systematycznie (np. raz w tygodniu).\r\n"
                   "Jeżeli program działa w sieci, to wszyscy inni użytkownicy\r\n"
                   "programu KWITARKA powinni zakończyć pracę.\r\n\r\n"
                   "Czy rozpocząć porządkowanie ?");
const QString SecondQuestion =
    QStringLiteral("Czy na pewno wszyscy użytkownicy opuścili program ?");

// KOD counts from 1 in list order, so names({"beta", "Gamma", "Alfa"}) gives 1 beta, 2 Gamma, 3
// Alfa; tests later Seek by these codes, e.g. "4" for the fourth name.
std::vector<Row> names(std::initializer_list<const char*> list) {
    std::vector<Row> rows;
    int code = 0;
    for (const char* n : list)
        rows.push_back({{"KOD", QString::number(++code)}, {"NAZWA1", QString::fromUtf8(n)}});
    return rows;
}

// Switches the active tag before walking from First to Eof, so the table is left on `tag` and past
// its last row; callers that then check IndexName see the tag chosen here.
QStringList namesInOrder(dbf::Table& table, const std::string& tag) {
    table.IndexName(tag);
    QStringList result;
    for (table.First(); !table.Eof(); table.Next())
        result << QString::fromStdString(table.GetText("NAZWA1"));
    return result;
}

// Every test gets its own ProgramFolder, so files written in one test never reach another.
class Maintenance : public ::testing::Test {
protected:
    const Foldery& f() const { return p.folders(); }
    ProgramFolder p;
};

// Opening a table that has no index builds three tags and leaves KOD active. The NAZWA1 tag is the
// bare field, so capitals sort first: Alfa, Gamma, then beta.
TEST_F(Maintenance, ContractorIndexCreatedAtStartOrdersByTheExactName) {
    writeTable(f().kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow().kolumny,
               names({"beta", "Gamma", "Alfa"}));
    dbf::Table table;
    OtworzKontrahentow(table, f());

    EXPECT_EQ(table.IndexName(), "KOD");
    EXPECT_EQ(table.TagNames(), std::vector<std::string>({"KOD", "NAZWA1", "FILTR"}));
    EXPECT_EQ(table.TagExpression("NAZWA1"), "NAZWA1");
    EXPECT_EQ(namesInOrder(table, "NAZWA1"), QStringList({"Alfa", "Gamma", "beta"}));
}

// Rows are written out of date order; opening lands on the highest DATA key, 20241201, which is
// neither the first nor the last physical row.
TEST_F(Maintenance, HistoryOpensOnItsLatestDate) {
    writeTable(f().dane, PlikTabeli::Historia, SchematPrzelewu().kolumny,
               {{{"DATA", "20240510"}, {"NAZWAD1", "maj"}},
                {{"DATA", "20241201"}, {"NAZWAD1", "grudzień"}},
                {{"DATA", "20240101"}, {"NAZWAD1", "styczeń"}}});
    dbf::Table table;
    OtworzHistorie(table, f());

    EXPECT_EQ(table.TagNames(), std::vector<std::string>({"DATA", "NAZWAD1", "NAZWAW1"}));
    EXPECT_EQ(table.IndexName(), "DATA");
    EXPECT_EQ(table.GetText("DATA"), "20241201");
}

// Two passes: Nie to the first question, then Tak followed by Nie to the second. Either way the
// run returns false before touching tables: contractors still have the three tags made at opening,
// not the six a finished run builds.
TEST_F(Maintenance, ReorganisationStopsUnlessBothQuestionsAreAnsweredYes) {
    for (Odpowiedz first : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        dbf::Table contractors, history;
        OtworzKontrahentow(contractors, f());
        OtworzHistorie(history, f());
        ScriptedQuestions boxes;
        boxes.expect(FirstQuestion, Caption, first);
        if (first == Odpowiedz::Tak)
            boxes.expect(SecondQuestion, Caption, Odpowiedz::Nie);

        EXPECT_FALSE(Porzadkowanie(f(), {contractors, history}, boxes, BezPostepu()));
        EXPECT_EQ(boxes.shown().at(0).przyciski, Przyciski::TakNie);
        EXPECT_EQ(boxes.shown().at(0).domyslna, Odpowiedz::Nie);
        EXPECT_EQ(contractors.TagNames().size(), 3u);
    }
}

// Setup: four contractors with the fourth deleted, two batch rows with the first deleted, and two
// empty .nsx files. A finished run packs (4 to 3 and 2 to 1 rows), adds three contractor tags,
// reopens the window's tables shared, and removes the stray index files.
TEST_F(Maintenance, ReorganisationPacksAndIndexesEveryTable) {
    writeTable(f().kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow().kolumny,
               names({"beta", "Gamma", "Alfa", "usunięty"}));
    writeTable(f().dane, PlikTabeli::Zbiorowka, SchematPrzelewu().kolumny,
               {{{"NAZWAD1", "a"}}, {{"NAZWAD1", "b"}}});
    // Opening a QFile for writing creates the empty file; the temporary closes it at the end of
    // the statement.
    for (const char* nsx : {"KlasBud.nsx", "tytulem.nsx"})
        QFile(f().dane + QLatin1Char('/') + QLatin1String(nsx)).open(QIODevice::WriteOnly);
    dbf::Table contractors, history, batch;
    OtworzKontrahentow(contractors, f());
    OtworzHistorie(history, f());
    OtworzTabele(batch, f().dane, PlikTabeli::Zbiorowka);
    // KOD is the active tag, so Seek("4") reaches the fourth row, "usunięty", which Delete marks
    // for packing.
    contractors.Seek("4");
    contractors.Delete();
    batch.First();
    batch.Delete();
    ScriptedQuestions boxes;
    boxes.expect(FirstQuestion, Caption, Odpowiedz::Tak)
        .expect(SecondQuestion, Caption, Odpowiedz::Tak)
        .expect(QStringLiteral("Porządkowanie danych zakończone."), Caption);

    EXPECT_TRUE(Porzadkowanie(f(), {contractors, history, &batch}, boxes, BezPostepu()));

    EXPECT_EQ(boxes.shown().back().ikona, Ikona::Informacja);
    EXPECT_EQ(contractors.GetRecCount(), 3u);
    EXPECT_TRUE(contractors.Mode().readOnly);
    EXPECT_FALSE(contractors.Mode().exclusive);
    EXPECT_EQ(contractors.IndexName(), "KOD");
    EXPECT_EQ(contractors.TagNames(), std::vector<std::string>({"KOD", "NAZWA1", "FILTR", "DLUZNIK",
                                                                "WIERZYCIEL", "INFO"}));
    EXPECT_EQ(contractors.TagExpression("INFO"), "lower(INFO)");
    // After rebuilding, NAZWA1 orders Alfa, beta, Gamma, unlike the Alfa, Gamma, beta of the index
    // built when the table is opened.
    EXPECT_EQ(namesInOrder(contractors, "NAZWA1"), QStringList({"Alfa", "beta", "Gamma"}));
    EXPECT_EQ(history.IndexName(), "DATA");
    EXPECT_FALSE(history.Mode().exclusive);
    EXPECT_EQ(batch.GetRecCount(), 1u);
    EXPECT_FALSE(batch.Mode().exclusive);
    EXPECT_FALSE(p.exists(f().dane, QStringLiteral("KlasBud.nsx")));
    EXPECT_FALSE(p.exists(f().dane, QStringLiteral("tytulem.nsx")));
}

// A header that counts fewer rows than its file holds: packing as it stands would drop the rest.
void understateRowCount(const QString& folder, const QString& file, quint32 count) {
    QFile table(ZnajdzPlik(folder, file));
    ASSERT_TRUE(table.open(QIODevice::ReadWrite));
    // Bytes 4 to 7 of a dBASE header hold the record count as a little-endian 32-bit number; count
    // 1 is written as 01 00 00 00.
    table.seek(4);
    const char bytes[4] = {char(count & 0xff), char((count >> 8) & 0xff),
                           char((count >> 16) & 0xff), char(count >> 24)};
    table.write(bytes, 4);
}

// Three history rows are written, but the header claims one. After both confirmations the run asks
// a third question, checked only by its ending. Nie returns false, shows an error box and leaves
// the file size unchanged. Tak keeps all three rows and returns true. History is handed over
// unopened.
TEST_F(Maintenance, ReorganisationRecountsAMiscountedTableOnlyWhenTheUserAgrees) {
    for (const Odpowiedz answer : {Odpowiedz::Nie, Odpowiedz::Tak}) {
        SCOPED_TRACE(answer == Odpowiedz::Tak ? "repair" : "no repair");
        QFile::remove(ZnajdzPlik(f().dane, PlikTabeli::Historia));
        writeTable(f().dane, PlikTabeli::Historia, SchematPrzelewu().kolumny,
                   {{{"NAZWAD1", "a"}}, {{"NAZWAD1", "b"}}, {{"NAZWAD1", "c"}}});
        understateRowCount(f().dane, PlikTabeli::Historia, 1);
        // Size is taken after the header is altered, so a refused repair must leave the file
        // exactly as long as it was.
        const qint64 size = QFileInfo(ZnajdzPlik(f().dane, PlikTabeli::Historia)).size();
        dbf::Table contractors, history;
        OtworzKontrahentow(contractors, f());
        ScriptedQuestions boxes;
        boxes.expect(FirstQuestion, Caption, Odpowiedz::Tak)
            .expect(SecondQuestion, Caption, Odpowiedz::Tak)
            .expectAny(Caption, answer);
        if (answer == Odpowiedz::Tak)
            boxes.expect(QStringLiteral("Porządkowanie danych zakończone."), Caption);
        else
            boxes.expectAny(QStringLiteral(" BŁĄD !"));

        EXPECT_EQ(Porzadkowanie(f(), {contractors, history}, boxes, BezPostepu()),
                  answer == Odpowiedz::Tak);

        // Index 2 is the repair question, shown after the two confirmations.
        EXPECT_TRUE(boxes.shown().at(2).tekst.endsWith(
            QStringLiteral("Czy naprawić tabelę? Zostaną zachowane wszystkie pełne wiersze.")));
        if (answer == Odpowiedz::Tak) {
            EXPECT_EQ(history.GetRecCount(), 3u);
        } else {
            EXPECT_EQ(QFileInfo(ZnajdzPlik(f().dane, PlikTabeli::Historia)).size(), size);
        }
        // Closes the handle before the next pass removes and rewrites the same file.
        history.Close();
    }
}

// otherUser holds the history file open separately, as another workstation would. The run fails
// after the two confirmations with one error box. History is active again on DATA, and contractors
// already carry six tags, so they were reorganised before history was refused.
TEST_F(Maintenance, ReorganisationRefusedByAnotherUserKeepsTablesOpenAndIndexed) {
    // Says yes to every question and keeps what it was shown; the engine's error text varies.
    struct Everything : Pytania {
        std::vector<Komunikat> shown;
        Odpowiedz Pokaz(const Komunikat& k) override {
            shown.push_back(k);
            // Tak for every Tak/Nie box, Ok for any other. The error text is not known in advance,
            // which ScriptedQuestions would need.
            return k.przyciski == Przyciski::TakNie ? Odpowiedz::Tak : Odpowiedz::Ok;
        }
        // An empty choice; no file dialog is expected during reorganisation.
        WyborPliku WybierzPlik(const ZapytanieOPlik&) override { return {}; }
    } everything;
    dbf::Table contractors, history, otherUser;
    OtworzKontrahentow(contractors, f());
    OtworzHistorie(history, f());
    OtworzTabele(otherUser, f().dane, PlikTabeli::Historia);

    const bool done = Porzadkowanie(f(), {contractors, history}, everything, BezPostepu());
    const std::vector<Komunikat>& shown = everything.shown;

    EXPECT_FALSE(done);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].tekst, SecondQuestion);
    EXPECT_EQ(shown[2].tytul, QStringLiteral(" BŁĄD !"));
    EXPECT_TRUE(history.Active());
    EXPECT_EQ(history.IndexName(), "DATA");
    EXPECT_EQ(contractors.TagNames().size(), 6u);
}

// Stops when asked before table `przerwijPrzed` (0-based) and keeps the steps it was shown.
struct ScriptedProgress : Postep {
    // -1 never equals a list size, so by default the run is never stopped.
    int przerwijPrzed = -1;
    QStringList kroki;
    void Krok(const QString& opis, int wykonano, int razem) override {
        kroki << QStringLiteral("%1 %2/%3").arg(opis).arg(wykonano).arg(razem);
    }
    // Compares with the number of steps recorded so far: 0 stops before the first Krok, 1 after
    // the kontrah.dbf step, 2 after histoper.dbf.
    bool Przerwano() override { return kroki.size() == przerwijPrzed; }
};

// For przed 0, 1 and 2, the run is cancelled before the first, second or third table; the batch
// table is processed third although it is not in the list. Only tables before the cut are packed,
// and every file is then reopened exclusively to confirm its row count.
TEST_F(Maintenance, CancelledReorganisationLeavesEveryTableOpeningAndComplete) {
    const QString Cancelled = QStringLiteral(
        "Porządkowanie danych przerwane. Tabele, których nie uporządkowano, zostały bez zmian.");
    for (int przed = 0; przed < 3; ++przed) {
        SCOPED_TRACE(przed);
        writeTable(f().kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow().kolumny,
                   names({"Alfa", "beta", "usunięty"}));
        writeTable(f().dane, PlikTabeli::Historia, SchematPrzelewu().kolumny,
                   {{{"NAZWAD1", "a"}}, {{"NAZWAD1", "b"}}});
        writeTable(f().dane, PlikTabeli::Zbiorowka, SchematPrzelewu().kolumny,
                   {{{"NAZWAD1", "z"}}});
        // Drops index files from the previous pass, so each pass opens the tables as the first one
        // did.
        QFile::remove(ZnajdzPlik(f().kontrahenci, QStringLiteral("kontrah.nsx")));
        QFile::remove(ZnajdzPlik(f().dane, QStringLiteral("histoper.nsx")));
        dbf::Table contractors, history;
        OtworzKontrahentow(contractors, f());
        OtworzHistorie(history, f());
        contractors.Seek("3");
        contractors.Delete();
        ScriptedQuestions boxes;
        boxes.expect(FirstQuestion, Caption, Odpowiedz::Tak)
            .expect(SecondQuestion, Caption, Odpowiedz::Tak)
            .expect(Cancelled, Caption);
        ScriptedProgress progress;
        progress.przerwijPrzed = przed;

        EXPECT_FALSE(Porzadkowanie(f(), {contractors, history}, boxes, progress));

        // Each step reads "name done/total", starting at 0/3 before the first table.
        const QStringList steps{QStringLiteral("Porządkowanie tabeli kontrah.dbf 0/3"),
                                QStringLiteral("Porządkowanie tabeli histoper.dbf 1/3"),
                                QStringLiteral("Porządkowanie tabeli zbiorowk.dbf 2/3")};
        EXPECT_EQ(progress.kroki, steps.mid(0, przed));
        // The window's tables are back, shared and indexed; packing ran only where it was asked.
        EXPECT_TRUE(contractors.Active());
        EXPECT_FALSE(contractors.Mode().exclusive);
        EXPECT_EQ(contractors.IndexName(), "KOD");
        // The deleted third contractor counts until it is packed, so the count is 3 when cancelled
        // before contractors (przed 0) and 2 afterwards.
        EXPECT_EQ(contractors.GetRecCount(), przed > 0 ? 2u : 3u);
        // Both cases list two names, since the walk does not return the deleted row.
        EXPECT_EQ(namesInOrder(contractors, "NAZWA1"), QStringList({"Alfa", "beta"}));
        EXPECT_EQ(history.IndexName(), "DATA");
        contractors.Close();
        history.Close();
        const struct {
            QString folder, plik;
            unsigned wierszy;
        } tables[] = {{f().kontrahenci, PlikTabeli::Kontrahenci, przed > 0 ? 2u : 3u},
                      {f().dane, PlikTabeli::Historia, 2u},
                      {f().dane, PlikTabeli::Zbiorowka, 1u}};
        for (const auto& t : tables) {
            dbf::Table again;
            // The window's handles are closed first; an exclusive reopen then also shows that no
            // table stayed held by the cancelled run.
            OtworzTabele(again, t.folder, t.plik, {.exclusive = true});
            EXPECT_EQ(again.GetRecCount(), t.wierszy) << t.plik.toStdString();
        }
    }
}

// Removing QuoteHist lets the first call convert. That call shows an info box, reports 0/2 and
// 2/2, turns each double quote in NAZWAD1 and NAZWAW2 into two apostrophes, and writes one line to
// QuoteHist. The second call expects no boxes and must not double the apostrophes again.
TEST_F(Maintenance, QuotationMarksInHistoryNamesBecomeTwoApostrophesOnce) {
    QFile::remove(ZnajdzPlik(f().program, QStringLiteral("QuoteHist")));
    writeTable(f().dane, PlikTabeli::Historia, SchematPrzelewu().kolumny,
               {{{"NAZWAD1", "Firma \"Alfa\" S.A."}, {"NAZWAW2", "\"B\""}, {"TYTULEM1", "\"x\""}},
                {{"NAZWAD1", "Bez cudzysłowu"}, {"TYTULEM1", "\"y\""}}});
    {
        ScriptedQuestions boxes;
        boxes.expect(QStringLiteral("Zostanie przeprowadzona konwersja pliku HISTORII OPERACJI - "
                                    "może potrwać kilkadziesiąt sekund."),
                     QStringLiteral(" INFORMACJA"));
        ScriptedProgress progress;
        KonwersjaCudzyslowow(f(), boxes, progress);
        EXPECT_EQ(progress.kroki, QStringList({"Konwersja historii operacji 0/2",
                                               "Konwersja historii operacji 2/2"}));
    }
    ScriptedQuestions once;
    KonwersjaCudzyslowow(f(), once, BezPostepu());

    const auto rows = readRows(f().dane, PlikTabeli::Historia);
    EXPECT_EQ(column(rows, "NAZWAD1"), QStringList({"Firma ''Alfa'' S.A.", "Bez cudzysłowu"}));
    EXPECT_EQ(column(rows, "NAZWAW2"), QStringList({"''B''", ""}));
    // TYTULEM1 keeps its double quotes: only the name columns are converted.
    EXPECT_EQ(column(rows, "TYTULEM1"), QStringList({"\"x\"", "\"y\""}));
    EXPECT_EQ(CzytajLinie(ZnajdzPlik(f().program, QStringLiteral("QuoteHist"))),
              QStringList{QStringLiteral(
                  "Przeprowadzono konwersję pliku HistOper.DBF - znaki cudzysłowia")});
}

// The three exact old ZUS accounts become 26-digit numbers, and padding around the first shows the
// text is trimmed before comparing. A shortened number ("-5") and an unknown suffix ("-54") stay
// as they are. The flag ends true.
TEST_F(Maintenance, OldZusAccountsAreReplacedOnceComparingTrimmedText) {
    test::ScriptedQuestions boxes;
    struct Case {
        const char* before;
        const char* after;
    };
    const std::vector<Case> cases{
        {"  10101023-26-139-51  ", "83101010230000261395100000"},
        {"10101023-26-139-52", "78101010230000261395200000"},
        {"10101023-26-139-53", "73101010230000261395300000"},
        {"10101023-26-139-5", "10101023-26-139-5"},
        {"10101023-26-139-54", "10101023-26-139-54"},
    };
    std::vector<Row> rows;
    for (const Case& c : cases)
        rows.push_back({{"KOD", QString::number(rows.size() + 1)}, {"KONTO1", c.before}});
    writeTable(f().kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow().kolumny, rows);
    dbf::Table table;
    OtworzKontrahentow(table, f());

    bool flag = false;
    ZamienKontaZUS(table, flag, boxes);

    EXPECT_TRUE(flag);
    const auto after = readRows(f().kontrahenci, PlikTabeli::Kontrahenci);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(after[i].at("KONTO1"), QString::fromUtf8(cases[i].after)) << cases[i].before;
}

// A table that never opened leaves the flag false, so a later call can still perform the
// replacement.
TEST_F(Maintenance, ZusReplacementWaitsForATableThatFailedToOpen) {
    test::ScriptedQuestions boxes;
    dbf::Table closed;
    bool flag = false;
    ZamienKontaZUS(closed, flag, boxes);
    EXPECT_FALSE(flag);
}

// With the flag already true, even a matching old account is left unchanged.
TEST_F(Maintenance, ZusAccountsStayWhenTheFlagIsSet) {
    test::ScriptedQuestions boxes;
    writeTable(f().kontrahenci, PlikTabeli::Kontrahenci, SchematKontrahentow().kolumny,
               {{{"KOD", "1"}, {"KONTO1", "10101023-26-139-51"}}});
    dbf::Table table;
    OtworzKontrahentow(table, f());
    bool flag = true;
    ZamienKontaZUS(table, flag, boxes);
    EXPECT_EQ(column(readRows(f().kontrahenci, PlikTabeli::Kontrahenci), "KONTO1"),
              QStringList{QStringLiteral("10101023-26-139-51")});
}

} // namespace
} // namespace kw::test
