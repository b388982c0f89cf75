/*
 * Checks that each failing Table operation throws an Error whose kind and message match its case.
 * The test first sets up several tables: a shared handle on histoper.dbf, an exclusively held
 * wylaczna.dbf, a four-byte krotka.dbf and a directory named katalog.dbf. It then runs every
 * Failure action through one try/catch, using a single reusable handle `other`. After each case it
 * closes `other` and cancels `shared`, so that an open file or row lock left by one case cannot
 * change the outcome of the next.
 */
#include "DbfFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace kw::dbf;
using namespace kw::dbf::test;
using ::testing::HasSubstr;

namespace {

class ErrorKindTest : public DbfTest {};

// One failure case: a label for the trace, the action that must throw, the expected kind, and a
// text the message must contain.
struct Failure {
    const char* what;
    std::function<void()> act;
    ErrorKind kind;
    const char* message; // a part of the message
};

TEST_F(ErrorKindTest, EveryFailureTellsItsKind) {
    Table shared = historyWith({{"A", "20240101", 1}});
    Table::Create(folder(), "wylaczna.dbf", historySchema());
    Table exclusive;
    exclusive.Open(folder(), "wylaczna.dbf", {.exclusive = true});
    // This file is far shorter than any header, so opening it must fail as Damaged.
    WriteBytes(file("krotka.dbf"), std::string("\x03\x7c\x01\x01", 4));
    // A directory with a table's name exists, so opening it fails as Io rather than NotFound.
    ASSERT_EQ(::mkdir(file("katalog.dbf").c_str(), 0755), 0);
    Table other;
    const std::vector<Failure> failures = {
        {"exclusive opening refused",
         [&] { other.Open(folder(), "histoper.dbf", {.exclusive = true}); }, ErrorKind::InUse,
         "Tabela histoper.dbf jest używana przez innego użytkownika."},
        {"shared opening refused", [&] { other.Open(folder(), "wylaczna.dbf"); }, ErrorKind::InUse,
         "jest otwarta na wyłączność przez innego użytkownika"},
        {"row held by another handle",
         [&] {
             // `shared` takes row 1 first, so the Edit of the same row through `other` is refused
             // as InUse.
             shared.Edit();
             other.Open(folder(), "histoper.dbf");
             other.Edit();
         },
         ErrorKind::InUse, "Wiersz nr 1 tabeli histoper.dbf jest zmieniany"},
        {"damaged header", [&] { other.Open(folder(), "krotka.dbf"); }, ErrorKind::Damaged,
         "krotka.dbf jest uszkodzona: za krótki nagłówek."},
        {"missing table", [&] { other.Open(folder(), "brak.dbf"); }, ErrorKind::NotFound,
         "brak.dbf nie istnieje."},
        {"missing source text",
         [&] { exclusive.AppendFrom(file("brak.txt"), SourceType::Delimited); },
         ErrorKind::NotFound, "Nie można otworzyć pliku brak.txt."},
        {"a folder instead of a table", [&] { other.Open(folder(), "katalog.dbf"); }, ErrorKind::Io,
         "pliku katalog.dbf"},
        {"creating in a missing folder",
         [&] { Table::Create(file("brak"), "t.dbf", historySchema()); }, ErrorKind::Io,
         "Nie można utworzyć pliku t.dbf"},
        {"unknown column", [&] { shared.GetText("BRAK"); }, ErrorKind::Invalid,
         "nie ma kolumny BRAK"},
        {"whole-table work on a shared table", [&] { shared.Pack(); }, ErrorKind::Invalid,
         "musi być otwarta na wyłączność"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.what);
        try {
            f.act();
            // This line is reached only when the action returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), f.kind);
            EXPECT_THAT(e.what(), HasSubstr(f.message));
        }
        other.Close();
        // This ends the edit that the row-held case started on `shared`, so later cases start with
        // no row taken.
        shared.Cancel();
    }
}

} // namespace
