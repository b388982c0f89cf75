// kwitarka-cli's banking commands, run as a script would run them.
#include "support/Cli.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

// Exit codes: 0 for a valid number, 1 for an invalid one, 2 for bad usage, such as a missing
// subcommand, the unknown verb "sprawdz" or "make" given non-digits. An empty NIP checks as 0,
// while an empty account checks as 1.
TEST(BankCli, ChecksExitWithTheVerdict) {
    struct Przypadek {
        QStringList argumenty;
        int kod;
    } przypadki[] = {
        {{"nrb", "check", "PL 83 1010 1023 0000 2613 9510 0000"}, 0},
        {{"nrb", "check", "84101010230000261395100000"}, 1},
        {{"nrb", "check", "brak"}, 1},
        {{"nrb", "check", ""}, 1},
        {{"nrb", "check", "0000000000000000000000000000000000000"}, 1},
        {{"nip", "check", "123-456-32-18"}, 0},
        {{"nip", "check", "PL1234563218"}, 0},
        {{"nip", "check", "PL1234563219"}, 1},
        {{"nip", "check", ""}, 0},
        {{"nrb"}, 2},
        {{"nip", "sprawdz", "1"}, 2},
        {{"nrb", "make", "12ab"}, 2},
    };
    // The joined command line names the failing case.
    for (const auto& p : przypadki)
        EXPECT_EQ(test::runCli(p.argumenty).exitCode, p.kod) << p.argumenty.join(' ').toStdString();
}

// Results go to standard output, messages to standard error.
TEST(BankCli, PrintsAccountsWordsAndMessages) {
    // Usage text printed to standard error with code 2 when the contribution range is not one of
    // those listed, e.g. 60-69.
    const char* UzycieZus = "Użycie: kwitarka-cli zus-account NIP 01-39|40-49|50-59|70-79|80-89|"
                            "\"płatnik zagraniczny\"\n";
    // Output and errors are compared whole, trailing newline included, so the double spaces and
    // the space before the closing bracket in "slownie" results are part of the format. An amount
    // too large still prints "[ złotych ]" yet exits with 1. "nrb make" prints two digits, 83,
    // before the 24 given.
    struct Przypadek {
        QStringList argumenty;
        int kod;
        const char* wyjscie;
        const char* bledy;
    } przypadki[] = {
        {{"nrb", "make", "101010230000261395100000"}, 0, "83101010230000261395100000\n", ""},
        {{"nrb", "make", "12345678901234567890123456789012345"},
         1,
         "",
         "Za długi numer: rachunek ma najwyżej 34 cyfry bez cyfr kontrolnych\n"},
        {{"slownie", "100,00"}, 0, "[Sto  złotych ]\n", ""},
        {{"slownie", "1234.56"},
         0,
         "[Jeden Tysiąc Dwieście Trzydzieści Cztery złotych Pięćdziesiąt Sześć groszy ]\n",
         ""},
        {{"slownie", "12,5", "EUR"}, 0, "[Dwanaście EUR Pięćdziesiąt  / 100 ]\n", ""},
        {{"slownie", "3000000000"}, 1, "[ złotych ]\n", "Kwota za duża, aby zapisać ją słownie\n"},
        {{"slownie", "dużo"}, 2, "", "Niepoprawna kwota: dużo\n"},
        {{"zus-account", "1234563218", "40-49"}, 0, "75600000020260401234563218\n", ""},
        {{"zus-account", "1234563218", "płatnik zagraniczny"},
         0,
         "33600000020260001234563218\n",
         ""},
        {{"zus-account", "1234563219", "01-39"}, 1, "", "Niepoprawny numer NIP\n"},
        {{"zus-account", "", "01-39"}, 1, "", "Brak numeru NIP\n"},
        {{"zus-account", "abcdefghij", "01-39"}, 1, "", "Niepoprawny numer NIP\n"},
        {{"zus-account", "1234563218", "60-69"}, 2, "", UzycieZus},
        {{"micro-account", "N", "123-456-32-18"}, 0, "88101000712222123456321800\n", ""},
        {{"micro-account", "N", ""}, 1, "", "Brak numeru NIP\n"},
        {{"micro-account", "N", "  "}, 1, "", "Brak numeru NIP\n"},
        {{"micro-account", "N", "NIPNIPNIPN"}, 1, "", "Niepoprawny numer NIP\n"},
        {{"micro-account", "P", "44051401359"}, 0, "27101000712221440514013590\n", ""},
        {{"micro-account", "P", "4405140135"}, 1, "", "Numer PESEL musi mieć 11 cyfr\n"},
        {{"micro-account", "P", ""}, 1, "", "Brak numeru PESEL\n"},
        {{"micro-account", "R", "123456785"}, 1, "", "Koniecznie jest wybranie NIP lub Pesel\n"},
    };
    // SCOPED_TRACE tags each of the three expectations below with the command line.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const test::CliResult w = test::runCli(p.argumenty);
        EXPECT_EQ(w.exitCode, p.kod);
        EXPECT_EQ(w.out.toStdString(), p.wyjscie);
        EXPECT_EQ(w.err.toStdString(), p.bledy);
    }
}

} // namespace
} // namespace kw
