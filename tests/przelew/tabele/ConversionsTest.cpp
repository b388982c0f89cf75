/*
 * Checks the steps that bring older contractor, history, batch and package tables to the current
 * schemas. Each test writes tables in an older layout with writeTable and olderLayout into a
 * ProgramFolder, scripts the message boxes it expects with ScriptedQuestions, runs one step (A to
 * E), DodajKontoFEP or KonwertujStareUklady, and reads the result back. The tests expect a step to
 * move the old table aside to a name ending in an underscore in the data folder. On success that
 * copy is gone; when rows do not fit, it stays and the message names those rows. When the new
 * table cannot be written, the old table is put back in place.
 */
#include "TableFixture.h"

#include "platform/TextFile.h"
#include "przelew/tabele/DodanieFEP.h"
#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/KontaZUS.h"
#include "przelew/tabele/KonwersjeHistorii.h"
#include "przelew/tabele/KonwersjeKontrahentow.h"
#include "przelew/tabele/KonwersjeUkladow.h"
#include "przelew/tabele/Schemat.h"
#include "support/ScriptedQuestions.h"
#include "support/ZapisPostepu.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// Titles and warning texts the scripted boxes must match exactly.
const QString Kwitarka = QStringLiteral("Kwitarka");
const QString Modyfikacja = QStringLiteral("Modyfikacja danych");
const QString WarningD =
    QStringLiteral("Modyfikacja zbioru historii operacji może potrwać nawet kilkadziesiąt sekund");
const QString WarningE = QStringLiteral(
    "Modyfikacja zbioru historii. Prosimy o cierpliwość, operacja może potrwać nawet kilka minut");

const dbf::Schema& contractors() {
    return SchematKontrahentow().kolumny;
}
const dbf::Schema& transfers() {
    return SchematPrzelewu().kolumny;
}

// The message of a conversion that left rows out, with each of them and the file that keeps
// the old table.
QString leftOut(const QString& failure, const QString& table, const QStringList& rows,
                const QString& aside) {
    return failure +
           QStringLiteral("\n\nNie przeniesiono wierszy, których wartości nie mieszczą się w "
                          "nowym układzie tabeli ") +
           table + QStringLiteral(":\n") + rows.join(QLatin1Char('\n')) +
           QStringLiteral("\nWszystkie dawne wiersze pozostały w pliku ") + aside +
           QLatin1Char('.');
}

// The first contractor fills most columns and the second only two, so a copy shows which values
// carry over and that missing ones stay empty.
const std::vector<Row> OldContractors{
    {{"KOD", QStringLiteral("77")},
     {"NAZWA1", QStringLiteral("Alfa")},
     {"NAZWA2", QStringLiteral("Spółka z o.o.")},
     {"BANK1", QStringLiteral("PKO BP")},
     {"KONTO1", QStringLiteral("12 1020 0000")},
     {"DLUZNIK", QStringLiteral("T")},
     {"TYP_IDENTY", QStringLiteral("P")}},
    {{"KOD", QStringLiteral("78")}, {"NAZWA1", QStringLiteral("Beta")}},
};

// The first transfer fills payer columns and the second a payee column, so rows matched by column
// name can be told apart.
const std::vector<Row> OldTransfers{
    {{"RODZAJ", QStringLiteral("KF")},
     {"DATA", QStringLiteral("20240102")},
     {"NAZWAD1", QStringLiteral("Jan Kowalski")},
     {"KWOTA", QStringLiteral("1234.56")},
     {"TYP_WYDRUK", QStringLiteral("WZO")}},
    {{"RODZAJ", QStringLiteral("KF")},
     {"DATA", QStringLiteral("20240315")},
     {"NAZWAW1", QStringLiteral("Urząd Skarbowy")}},
};

// Gives each test a fresh ProgramFolder and shortcuts for the contractor table in its folder and
// the history table in the data folder.
class Conversions : public ::testing::Test {
protected:
    void writeContractors(const dbf::Schema& layout, const std::vector<Row>& rows) {
        writeTable(p.folders().kontrahenci, PlikTabeli::Kontrahenci, layout, rows);
    }
    void writeHistory(const dbf::Schema& layout, const std::vector<Row>& rows) {
        writeTable(p.data(), PlikTabeli::Historia, layout, rows);
    }
    std::vector<Row> contractorRows() const {
        return readRows(p.folders().kontrahenci, PlikTabeli::Kontrahenci);
    }
    bool exists(const QString& name) const { return p.exists(p.data(), name); }

    ProgramFolder p;
};

// Step A uses the blank in the program folder as the new contractor table. With 15 old columns it
// keeps the blank rows named exactly "ZUS" with their codes (1 and 3), drops "ZUS ODDZIAŁ", and
// appends the old contractors coded 5 and 6. With 16 columns and BANK1 40 wide no ZUS row is kept,
// and the old contractors again get 5 and 6.
TEST(ConversionA, KeepsTheZusRowsOfTheBlankAndNumbersOldContractorsFromFive) {
    test::ScriptedQuestions boxes;
    struct Case {
        const char* what;
        std::size_t columns;
        std::map<std::string, int> widths;
        QStringList names;
        QStringList codes;
    };
    const std::vector<Case> cases{
        {"15 columns", 15, {}, {"ZUS", "ZUS", "Alfa", "Beta"}, {"1", "3", "5", "6"}},
        {"16 columns, BANK1 40 wide", 16, {{"BANK1", 40}}, {"Alfa", "Beta"}, {"5", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder p;
        // Replaces the program folder's contractor blank with three rows whose names differ, to
        // show which of them step A keeps.
        writeTable(p.program(), QStringLiteral("kontrah"), contractors(),
                   {{{"KOD", "1"}, {"NAZWA1", "ZUS"}},
                    {{"KOD", "2"}, {"NAZWA1", "ZUS ODDZIAŁ"}},
                    {{"KOD", "3"}, {"NAZWA1", "ZUS"}}});
        writeTable(p.folders().kontrahenci, PlikTabeli::Kontrahenci,
                   olderLayout(contractors(), c.columns, c.widths), OldContractors);
        // History and batch start in a 28-column layout, so step A must also bring them to the
        // current 30 columns.
        writeTable(p.data(), PlikTabeli::Historia, olderLayout(transfers(), 28), OldTransfers);
        writeTable(p.data(), PlikTabeli::Zbiorowka, olderLayout(transfers(), 28), OldTransfers);

        KonwersjaKontrahentowA(p.folders(), boxes);

        const auto rows = readRows(p.folders().kontrahenci, PlikTabeli::Kontrahenci);
        EXPECT_EQ(column(rows, "NAZWA1"), c.names);
        EXPECT_EQ(column(rows, "KOD"), c.codes);
        // Alfa is second from the end, as the old contractors come after any kept ZUS rows.
        const Row& alfa = rows.at(rows.size() - 2);
        EXPECT_EQ(alfa.at("NAZWA2"), QStringLiteral("Spółka z o.o."));
        EXPECT_EQ(alfa.at("KONTO1"), QStringLiteral("12 1020 0000"));
        EXPECT_EQ(alfa.at("DLUZNIK"), QStringLiteral("T"));
        EXPECT_EQ(fieldsOf(p.folders().kontrahenci, PlikTabeli::Kontrahenci), contractors());

        const auto history = readRows(p.data(), PlikTabeli::Historia);
        // Columns absent from a row come out empty, so the second history row has an empty NAZWAD1
        // and KWOTA.
        EXPECT_EQ(column(history, "NAZWAD1"), QStringList({"Jan Kowalski", ""}));
        EXPECT_EQ(column(history, "KWOTA"), QStringList({"1234.56", ""}));
        EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia), transfers());
        // The batch keeps its rows, matched by column name.
        EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Zbiorowka), transfers());
        const auto batch = readRows(p.data(), PlikTabeli::Zbiorowka);
        EXPECT_EQ(column(batch, "NAZWAD1"), QStringList({"Jan Kowalski", ""}));
        EXPECT_EQ(column(batch, "NAZWAW1"), QStringList({"", QStringLiteral("Urząd Skarbowy")}));
        // After a successful step no aside file may be left behind.
        for (const char* aside : {"kontrah_.dbf", "histope_.dbf", "zbiorow_.dbf"})
            EXPECT_FALSE(p.exists(p.data(), QLatin1String(aside))) << aside;
    }
}

// Step B copies contractors by position and keeps their own codes (77 and 78, not renumbered as in
// step A); a history already in the current layout keeps both rows.
TEST_F(Conversions, StepBCopiesContractorsWithTheirCodesByPosition) {
    test::ScriptedQuestions boxes;
    writeContractors(olderLayout(contractors(), 20), OldContractors);
    writeHistory(transfers(), OldTransfers);

    KonwersjaKontrahentowB(p.folders(), boxes);

    const auto rows = contractorRows();
    EXPECT_EQ(column(rows, "KOD"), QStringList({"77", "78"}));
    EXPECT_EQ(rows.at(0).at("TYP_IDENTY"), QStringLiteral("P"));
    EXPECT_EQ(fieldsOf(p.folders().kontrahenci, PlikTabeli::Kontrahenci), contractors());
    EXPECT_EQ(readRows(p.data(), PlikTabeli::Historia).size(), 2u);
    EXPECT_FALSE(exists(QStringLiteral("kontrah_.dbf")));
}

// Contractors 21 columns wide with NIP 10 wide make step B also rebuild history and batch, whose
// NIPD is 10 wide, copying their values by column name.
TEST_F(Conversions, StepBWithNipTenWideAlsoRebuildsHistoryAndBatchByName) {
    test::ScriptedQuestions boxes;
    writeContractors(olderLayout(contractors(), 21, {{"NIP", 10}}), OldContractors);
    const dbf::Schema oldTransfers = olderLayout(transfers(), 30, {{"NIPD", 10}});
    std::vector<Row> withNip = OldTransfers;
    withNip[0]["NIPD"] = QStringLiteral("1234567890");
    writeHistory(oldTransfers, withNip);
    // The batch holds only the second transfer, so its one row must come through with NAZWAW1
    // filled.
    writeTable(p.data(), PlikTabeli::Zbiorowka, oldTransfers, {OldTransfers[1]});

    KonwersjaKontrahentowB(p.folders(), boxes);

    EXPECT_EQ(column(contractorRows(), "KOD"), QStringList({"77", "78"}));
    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia), transfers());
    EXPECT_EQ(column(readRows(p.data(), PlikTabeli::Historia), "NIPD"),
              QStringList({"1234567890", ""}));
    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Zbiorowka), transfers());
    EXPECT_EQ(column(readRows(p.data(), PlikTabeli::Zbiorowka), "NAZWAW1"),
              QStringList{QStringLiteral("Urząd Skarbowy")});
    EXPECT_FALSE(exists(QStringLiteral("histope_.dbf")));
    EXPECT_FALSE(exists(QStringLiteral("zbiorow_.dbf")));
}

// The FEP marker is written beforehand, so no FEP row is added and the KOD column holds only the
// two copied codes.
TEST_F(Conversions, TwentyFourColumnsRunStepCOnlyAndKeepCodes) {
    test::ScriptedQuestions boxes;
    ZapiszLinie(p.folders().kontrahenci + QStringLiteral("/dodanoFEP.txt"), {QStringLiteral("x")});
    writeContractors(olderLayout(contractors(), 24), OldContractors);
    test::ZapisPostepu postep;

    KonwertujStareUklady(p.folders(), boxes, postep);

    // The copy back tells where it starts and that it ended.
    EXPECT_EQ(postep.kroki, (std::vector<std::tuple<QString, int, int>>{
                                {QStringLiteral("Przepisywanie kontrah.dbf"), 0, 2},
                                {QStringLiteral("Przepisywanie kontrah.dbf"), 2, 2}}));
    const auto rows = contractorRows();
    EXPECT_EQ(column(rows, "KOD"), QStringList({"77", "78"}));
    EXPECT_EQ(rows.at(0).at("NAZWA2"), QStringLiteral("Spółka z o.o."));
    EXPECT_EQ(fieldsOf(p.folders().kontrahenci, PlikTabeli::Kontrahenci), contractors());
    EXPECT_FALSE(exists(QStringLiteral("kontrah_.dbf")));
}

// KOD widened to 10 lets the old table hold a code the current KOD cannot take, so step C can copy
// no row.
TEST_F(Conversions, StepCFailureKeepsTheOldTableAside) {
    dbf::Schema wide = olderLayout(contractors(), 24, {{"KOD", 10}});
    writeContractors(wide, {{{"KOD", QStringLiteral("1234567890")}, {"NAZWA1", "Za długi kod"}}});
    ScriptedQuestions boxes;
    // The aside file sits in the data folder, and the box must carry the error icon as checked
    // below.
    boxes.expect(leftOut(QStringLiteral("Konwersja zbioru KONTRAHENTÓW przebiegła niepomyślnie !"),
                         PlikTabeli::Kontrahenci,
                         {QStringLiteral("wiersz 1, kolumna KOD: „1234567890”")},
                         p.data() + QStringLiteral("/kontrah_.dbf")),
                 Kwitarka);

    KonwersjaKontrahentowC(p.folders(), boxes);

    EXPECT_EQ(column(readRows(p.data(), QStringLiteral("kontrah_.dbf")), "NAZWA1"),
              QStringList{QStringLiteral("Za długi kod")});
    // The old row survives only in kontrah_.dbf.
    EXPECT_EQ(boxes.shown().at(0).ikona, Ikona::Blad);
}

// Step D converts 28-column history and batch, and a package missing two of its columns. It shows
// one warning first and deletes the ZUS2003.wzo and zusstary.WZO templates, matching the extension
// in either case. Przelew.wzo and ZUS.txt stay.
TEST_F(Conversions, StepDConvertsHistoryBatchAndPackageAndDropsOldZusTemplates) {
    writeHistory(olderLayout(transfers(), 28), OldTransfers);
    writeTable(p.data(), PlikTabeli::Zbiorowka, olderLayout(transfers(), 28), {OldTransfers[0]});
    dbf::Schema oldPackage = SchematPaczki().kolumny;
    // Removes the third- and second-to-last columns, keeping the last one.
    oldPackage.erase(oldPackage.end() - 3, oldPackage.end() - 1);
    writeTable(p.data(), PlikTabeli::Paczka, oldPackage,
               {{{"NAZWAD1", QStringLiteral("Paczka")}, {"ZAZNACZONY", QStringLiteral("T")}}});
    for (const char* name : {"ZUS2003.wzo", "zusstary.WZO", "Przelew.wzo", "ZUS.txt"})
        QFile(p.program() + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
    ScriptedQuestions boxes;
    boxes.expect(WarningD, Modyfikacja);

    KonwersjaHistoriiD(p.folders(), boxes);

    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia), transfers());
    EXPECT_EQ(column(readRows(p.data(), PlikTabeli::Historia), "NAZWAD1"),
              QStringList({"Jan Kowalski", ""}));
    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Zbiorowka), transfers());
    EXPECT_EQ(readRows(p.data(), PlikTabeli::Zbiorowka).size(), 1u);
    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Paczka), SchematPaczki().kolumny);
    const auto package = readRows(p.data(), PlikTabeli::Paczka);
    ASSERT_EQ(package.size(), 1u);
    EXPECT_EQ(package[0].at("ZAZNACZONY"), QStringLiteral("T"));
    for (const char* name : {"histope_.dbf", "zbiorow_.dbf", "paczka_.dbf"})
        EXPECT_FALSE(exists(QLatin1String(name))) << name;
    const std::pair<const char*, bool> templates[]{
        {"ZUS2003.wzo", false}, {"zusstary.WZO", false}, {"Przelew.wzo", true}, {"ZUS.txt", true}};
    for (const auto& [name, kept] : templates)
        EXPECT_EQ(p.exists(p.program(), QLatin1String(name)), kept) << name;
}

// A histope_.dbf already present means the history cannot be moved aside; step D then reports an
// error, leaves the history in its 28 columns with both rows, and does not touch the existing
// file.
TEST_F(Conversions, StepDLeavesTheHistoryAloneWhenItCannotBeMovedAside) {
    writeHistory(olderLayout(transfers(), 28), OldTransfers);
    writeTable(p.data(), QStringLiteral("histope_.dbf"), transfers(), {OldTransfers[1]});
    ScriptedQuestions boxes;
    boxes.expect(WarningD, Modyfikacja)
        .expect(QStringLiteral("Bład konwersji pliku Histoper.dbf"), Kwitarka);

    KonwersjaHistoriiD(p.folders(), boxes);

    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia).size(), 28u);
    EXPECT_EQ(readRows(p.data(), PlikTabeli::Historia).size(), 2u);
    EXPECT_EQ(readRows(p.data(), QStringLiteral("histope_.dbf")).size(), 1u);
}

// Every failure of steps B and D names its table; the step goes on with the other tables. A
// row the new layout cannot hold is named with its column.
TEST(ConversionFailures, EachTableReportsItsOwnMessage) {
    enum class Fault { AsideExists, TooWide };
    struct Case {
        char step;
        QString table;
        QString aside;
        Fault fault;
        QString message;
    };
    const QString TooWideAmount = QStringLiteral("123456789012345");
    const std::vector<Case> cases{
        {'D', PlikTabeli::Zbiorowka, "zbiorow_.dbf", Fault::AsideExists,
         "Bład konwersji pliku Zbiorowk.dbf"},
        {'D', PlikTabeli::Paczka, "paczka_.dbf", Fault::AsideExists,
         "Bład konwersji pliku Paczka2.dbf"},
        {'D', PlikTabeli::Historia, "histope_.dbf", Fault::TooWide,
         "Konwersja zbioru HISTOPER przebiegła niepomyślnie !"},
        {'D', PlikTabeli::Zbiorowka, "zbiorow_.dbf", Fault::TooWide,
         "Konwersja zbioru Zbiorówki przebiegła niepomyślnie !"},
        {'D', PlikTabeli::Paczka, "paczka_.dbf", Fault::TooWide,
         "Konwersja zbioru Paczka2.dbf przebiegła niepomyślnie !"},
        {'B', PlikTabeli::Zbiorowka, "zbiorow_.dbf", Fault::TooWide,
         "Konwersja ZBIORÓWKI przebiegła niepomyślnie !"},
        {'B', PlikTabeli::Historia, "histope_.dbf", Fault::TooWide,
         "Konwersja HISTORII OPERACJI przebiegła niepomyślnie !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        ProgramFolder p;
        // Step D is fed 28-column transfer tables and step B 30-column ones; in both KWOTA is
        // widened to 20 and NIPD to 10.
        const std::size_t columns = c.step == 'D' ? 28 : 30;
        for (const QString& table : {PlikTabeli::Historia, PlikTabeli::Zbiorowka}) {
            // Only the table under test gets an amount that fits the widened old KWOTA but not the
            // current one; every other table gets 1.
            const bool faulty = table == c.table && c.fault == Fault::TooWide;
            writeTable(p.data(), table,
                       olderLayout(transfers(), columns, {{"KWOTA", 20}, {"NIPD", 10}}),
                       {{{"KWOTA", faulty ? TooWideAmount : QStringLiteral("1")}}});
        }
        const bool faultyPackage = c.table == PlikTabeli::Paczka && c.fault == Fault::TooWide;
        writeTable(p.data(), PlikTabeli::Paczka,
                   olderLayout(SchematPaczki().kolumny, 20, {{"KWOTA", 20}}),
                   {{{"KWOTA", faultyPackage ? TooWideAmount : QStringLiteral("1")}}});
        // For AsideExists an empty table already holds the aside name, so moving the table aside
        // fails.
        if (c.fault == Fault::AsideExists)
            writeTable(p.data(), c.aside, transfers());
        // A blocked move shows only the failure line; a row too wide gets the long message, where
        // the amount is shown with two decimals.
        const QString message =
            c.fault == Fault::AsideExists
                ? c.message
                : leftOut(c.message, c.table, {"wiersz 1, kolumna KWOTA: „123456789012345.00”"},
                          p.data() + QLatin1Char('/') + c.aside);
        ScriptedQuestions boxes;
        if (c.step == 'D') {
            // Only one error box is scripted after the warning, so the tables that are not faulty
            // must convert without a message.
            boxes.expect(WarningD, Modyfikacja).expect(message, Kwitarka);
            KonwersjaHistoriiD(p.folders(), boxes);
        } else {
            // Contractors 21 columns wide with NIP 10 wide make step B rebuild history and batch
            // as well.
            writeTable(p.folders().kontrahenci, PlikTabeli::Kontrahenci,
                       olderLayout(contractors(), 21, {{"NIP", 10}}));
            boxes.expect(message, Kwitarka);
            KonwersjaKontrahentowB(p.folders(), boxes);
        }
        // Whichever way the table failed, its aside file must still exist afterwards.
        EXPECT_TRUE(p.exists(p.data(), c.aside));
    }
}

// A 29-column history makes KonwertujStareUklady run step E, which shows its own warning and adds
// the last column while keeping the dates.
TEST_F(Conversions, StepEAddsTheLastColumn) {
    writeHistory(olderLayout(transfers(), 29), OldTransfers);
    ScriptedQuestions boxes;
    boxes.expect(WarningE, Modyfikacja);

    KonwertujStareUklady(p.folders(), boxes, BezPostepu());

    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia), transfers());
    EXPECT_EQ(column(readRows(p.data(), PlikTabeli::Historia), "DATA"),
              QStringList({"20240102", "20240315"}));
}

// One amount too wide for the new layout loses neither the other rows nor itself: the rows that
// fit are in the new table, the whole old table stays aside, and the message names the row.
TEST_F(Conversions, StepEKeepsEveryRowThatFitsAndNamesTheOthers) {
    dbf::Schema old = olderLayout(transfers(), 29, {{"KWOTA", 20}});
    // Only the second amount is too wide for the current KWOTA; the first and third fit.
    writeHistory(old, {{{"DATA", "20240102"}, {"KWOTA", "12.5"}},
                       {{"DATA", "20240103"}, {"KWOTA", "123456789012345"}},
                       {{"DATA", "20240104"}, {"KWOTA", "7"}}});
    ScriptedQuestions boxes;
    boxes.expect(WarningE, Modyfikacja)
        .expect(leftOut(QStringLiteral("Konwersja zbioru HISTOPER przebiegła niepomyślnie !"),
                        PlikTabeli::Historia,
                        {QStringLiteral("wiersz 2, kolumna KWOTA: „123456789012345.00”")},
                        p.data() + QStringLiteral("/histope_.dbf")),
                Kwitarka);

    KonwersjaHistoriiE(p.folders(), boxes);

    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia), transfers());
    const auto rows = readRows(p.data(), PlikTabeli::Historia);
    EXPECT_EQ(column(rows, "DATA"), QStringList({"20240102", "20240104"}));
    // Copied amounts are written with two decimals: 12.5 becomes 12.50 and 7 becomes 7.00.
    EXPECT_EQ(column(rows, "KWOTA"), QStringList({"12.50", "7.00"}));
    EXPECT_EQ(readRows(p.data(), QStringLiteral("histope_.dbf")).size(), 3u);
}

// However many rows are left out, the message names the first twenty and their number.
TEST_F(Conversions, ALongListOfRowsLeftOutIsShortened) {
    // Twenty-one rows, all too wide: the message lists rows 1 to 20 and then one line giving the
    // total.
    std::vector<Row> rows(21, Row{{"KWOTA", "123456789012345"}});
    writeHistory(olderLayout(transfers(), 29, {{"KWOTA", 20}}), rows);
    QStringList named;
    for (int row = 1; row <= 20; ++row)
        named << QStringLiteral("wiersz %1, kolumna KWOTA: „123456789012345.00”").arg(row);
    named << QStringLiteral("… oraz dalsze wiersze (razem 21).");
    ScriptedQuestions boxes;
    boxes.expect(WarningE, Modyfikacja)
        .expect(leftOut(BladKonwersji::Historia, PlikTabeli::Historia, named,
                        p.data() + QStringLiteral("/histope_.dbf")),
                Kwitarka);

    KonwersjaHistoriiE(p.folders(), boxes);

    // No row fits, so the new history is empty while the aside copy keeps all 21.
    EXPECT_TRUE(readRows(p.data(), PlikTabeli::Historia).empty());
    EXPECT_EQ(readRows(p.data(), QStringLiteral("histope_.dbf")).size(), 21u);
}

// When the new table cannot be written at all, the old one goes back in its place, so nothing is
// left empty.
TEST_F(Conversions, StepEPutsTheOldTableBackWhenTheCopyFails) {
    writeHistory(olderLayout(transfers(), 29), OldTransfers);
    // Removing the history blank from the program folder makes writing the new table fail.
    QFile::remove(p.program() + QStringLiteral("/histoper"));
    ScriptedQuestions boxes;
    // expectAny accepts any text for the second box; the test checks its start and end below.
    boxes.expect(WarningE, Modyfikacja).expectAny(Kwitarka);

    KonwersjaHistoriiE(p.folders(), boxes);

    const QString message = boxes.shown().at(1).tekst;
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Konwersja zbioru HISTOPER przebiegła niepomyślnie !\n\n")));
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("\nTabela histoper.dbf pozostała w dawnym układzie.")));
    EXPECT_EQ(fieldsOf(p.data(), PlikTabeli::Historia).size(), 29u);
    EXPECT_EQ(column(readRows(p.data(), PlikTabeli::Historia), "NAZWAD1"),
              QStringList({"Jan Kowalski", ""}));
    // The old table is back under its own name, so no aside copy remains.
    EXPECT_FALSE(exists(QStringLiteral("histope_.dbf")));
}

// Contractors copied by position keep every row that fits, and the others are named.
TEST_F(Conversions, StepBKeepsTheContractorsThatFit) {
    // KOD widened to 12 lets row 2 hold a code too long for the current layout, while rows 1 and 3
    // fit.
    writeContractors(olderLayout(contractors(), 20, {{"KOD", 12}}),
                     {{{"KOD", "77"}, {"NAZWA1", "Alfa"}},
                      {{"KOD", "123456789012"}, {"NAZWA1", "Za długi kod"}},
                      {{"KOD", "78"}, {"NAZWA1", "Beta"}}});
    ScriptedQuestions boxes;
    boxes.expect(leftOut(QStringLiteral("Konwersja zbioru KONTRAHENTÓW przebiegła niepomyślnie !"),
                         PlikTabeli::Kontrahenci,
                         {QStringLiteral("wiersz 2, kolumna KOD: „123456789012”")},
                         p.data() + QStringLiteral("/kontrah_.dbf")),
                 Kwitarka);

    KonwersjaKontrahentowB(p.folders(), boxes);

    EXPECT_EQ(column(contractorRows(), "NAZWA1"), QStringList({"Alfa", "Beta"}));
    EXPECT_EQ(readRows(p.data(), QStringLiteral("kontrah_.dbf")).size(), 3u);
}

TEST_F(Conversions, FepRowIsAddedOnceAfterTheHighestCode) {
    // Codes are out of order, so the FEP code must come from the highest code (9), not the last
    // row (3).
    writeContractors(contractors(),
                     {{{"KOD", "9"}, {"NAZWA1", "B"}}, {{"KOD", "3"}, {"NAZWA1", "A"}}});

    DodajKontoFEP(p.folders());
    // The second call must find the row or marker from the first and add nothing.
    DodajKontoFEP(p.folders());

    const auto rows = contractorRows();
    ASSERT_EQ(rows.size(), 3u);
    const Row& fep = rows[2];
    // 9 + 1 = 10: one above the highest existing code.
    EXPECT_EQ(fep.at("KOD"), QStringLiteral("10"));
    EXPECT_EQ(fep.at("NAZWA1"), QStringLiteral("ZUS"));
    EXPECT_EQ(fep.at("NAZWA2"), QStringLiteral("FEP"));
    EXPECT_EQ(fep.at("KONTO1"), KontoZUSFEP);
    EXPECT_EQ(fep.at("BANK1"), QStringLiteral("NBP"));
    EXPECT_EQ(fep.at("DLUZNIK"), QStringLiteral("T"));
    EXPECT_EQ(fep.at("WIERZYCIEL"), QStringLiteral("T"));
    EXPECT_EQ(CzytajLinie(p.folders().kontrahenci + QStringLiteral("/dodanoFEP.txt")),
              QStringList{QStringLiteral("Dodano ZUS FEP do bazy danych")});
}

// With tables already current no step runs and no box is scripted; the contractor row count stays
// at KontaZUS's size, so no second FEP row joins the one in the blank.
TEST_F(Conversions, CurrentTablesNeedNothingButTheFepMarker) {
    test::ScriptedQuestions boxes;
    KonwertujStareUklady(p.folders(), boxes, BezPostepu());

    EXPECT_EQ(contractorRows().size(), KontaZUS().size());
    EXPECT_TRUE(exists(QStringLiteral("dodanoFEP.txt")));
    // The data folder holds exactly these six files: no aside copy and no package table.
    EXPECT_EQ(QDir(p.data()).entryList(QDir::Files),
              QStringList({"dodanoFEP.txt", "histoper.dbf", "klasbud.dbf", "kontrah.dbf",
                           "tytulem.dbf", "zbiorowk.dbf"}));
}

} // namespace
} // namespace kw::test
