// Cross-checks the account and NIP rules against python-stdnum, an independent implementation.
#include "przelew/zasady/NIP.h"
#include "przelew/zasady/NumerKonta.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>
#include <random>

namespace kw {
namespace {

// Each line "kind value"; prints one answer a line: 1/0 for the checks, the account for "gen".
constexpr char Skrypt[] = R"(
import sys
from stdnum import iban
from stdnum.pl import nip
for line in open(sys.argv[1]):
    kind, value = line.split()
    if kind == 'iban':
        print(1 if iban.is_valid('PL' + value) else 0)
    elif kind == 'nip':
        print(1 if nip.is_valid(value) else 0)
    else:
        print(iban.calc_check_digits('PL00' + value) + value)
)";

// One input line for the script: the kind ("iban", "nip" or "gen") followed by the value. The
// value must hold no spaces, because the script splits each line on whitespace.
struct Zapytanie {
    QString rodzaj;
    QString wartosc;
};

// Uses the system interpreter when that path exists. Otherwise it leaves python3 to be found on
// the search path.
QString python() {
    const QString systemowy = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(systemowy) ? systemowy : QStringLiteral("python3");
}

// Writes one query per line to a temporary file, runs the script on it, and returns one output
// line per query in the same order. The file is flushed before the process starts because the
// script opens it by name. Failures here are only EXPECTs, so a broken run returns fewer lines,
// and the caller's size ASSERT then stops the test.
QStringList zapytajStdnum(const std::vector<Zapytanie>& zapytania) {
    QTemporaryFile plik;
    EXPECT_TRUE(plik.open());
    for (const auto& z : zapytania)
        plik.write((z.rodzaj + QLatin1Char(' ') + z.wartosc + QLatin1Char('\n')).toLatin1());
    plik.flush();
    QProcess proces;
    proces.start(python(), {QStringLiteral("-c"), QString::fromLatin1(Skrypt), plik.fileName()});
    // Waits up to 120 seconds for the script to finish.
    EXPECT_TRUE(proces.waitForFinished(120000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    return QString::fromLatin1(proces.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Digits come from a fixed-seed generator, so every run asks the same questions and any failure
// repeats.
class Losowe {
public:
    QString cyfry(int ile) {
        QString s;
        for (int i = 0; i < ile; ++i)
            s += QLatin1Char(static_cast<char>('0' + cyfra_(silnik_)));
        return s;
    }
    int cyfra() { return cyfra_(silnik_); }

private:
    std::mt19937 silnik_{20261213};
    std::uniform_int_distribution<int> cyfra_{0, 9};
};

TEST(Stdnum, AccountChecksAgreeWithIban) {
    Losowe los;
    std::vector<Zapytanie> zapytania;
    // Each iteration adds three queries: 26 random digits, a generated account, and that account
    // with one digit changed, 12000 queries in all.
    for (int i = 0; i < 4000; ++i) {
        // Random numbers (nearly all wrong), generated ones, and generated ones with a digit
        // changed.
        zapytania.push_back({QStringLiteral("iban"), los.cyfry(26)});
        const QString dobry = GenerujRachunek(los.cyfry(24));
        zapytania.push_back({QStringLiteral("iban"), dobry});
        QString zmieniony = dobry;
        // Cycles through all 26 positions in turn.
        const int gdzie = i % 26;
        zmieniony[gdzie] = QLatin1Char(
            static_cast<char>('0' + (dobry[gdzie].unicode() - '0' + 1 + los.cyfra() % 9) % 10));
        zapytania.push_back({QStringLiteral("iban"), zmieniony});
    }
    const QStringList odpowiedzi = zapytajStdnum(zapytania);
    ASSERT_EQ(odpowiedzi.size(), static_cast<qsizetype>(zapytania.size()));
    int poprawnych = 0;
    for (std::size_t i = 0; i < zapytania.size(); ++i) {
        const bool nasz = SprawdzNumerKonta(zapytania[i].wartosc);
        poprawnych += nasz;
        EXPECT_EQ(nasz, odpowiedzi[static_cast<qsizetype>(i)] == QLatin1String("1"))
            << zapytania[i].wartosc.toStdString();
    }
    // The 4000 generated accounts should pass, so this catches both sides rejecting everything
    // while still agreeing.
    EXPECT_GT(poprawnych, 3900);
}

// For "gen", stdnum computes the two check digits for the 24-digit body and prepends them, and the
// result must match GenerujRachunek's output exactly.
TEST(Stdnum, GeneratedCheckDigitsAgreeWithIban) {
    Losowe los;
    std::vector<Zapytanie> zapytania;
    for (int i = 0; i < 3000; ++i)
        zapytania.push_back({QStringLiteral("gen"), los.cyfry(24)});
    const QStringList odpowiedzi = zapytajStdnum(zapytania);
    ASSERT_EQ(odpowiedzi.size(), static_cast<qsizetype>(zapytania.size()));
    for (std::size_t i = 0; i < zapytania.size(); ++i)
        EXPECT_EQ(GenerujRachunek(zapytania[i].wartosc), odpowiedzi[static_cast<qsizetype>(i)]);
}

// Only texts of digits are compared: a text with letters or without digits passes here
// unchecked, where stdnum rejects it.
TEST(Stdnum, NipCheckAgreesWithPlNip) {
    Losowe los;
    std::vector<Zapytanie> zapytania;
    // 600 random nine-digit starts are each paired with every possible last digit. This covers
    // each check-digit outcome, including any start whose remainder leaves no passing digit.
    for (int i = 0; i < 600; ++i) {
        const QString poczatek = los.cyfry(9);
        for (char ostatnia = '0'; ostatnia <= '9'; ++ostatnia)
            zapytania.push_back({QStringLiteral("nip"), poczatek + QLatin1Char(ostatnia)});
    }
    // Wrong lengths and a hyphenated form must also be judged the same by both checks.
    for (int dlugosc : {1, 9, 11, 13})
        zapytania.push_back({QStringLiteral("nip"), los.cyfry(dlugosc)});
    zapytania.push_back({QStringLiteral("nip"), QStringLiteral("123-456-32-18")});
    const QStringList odpowiedzi = zapytajStdnum(zapytania);
    ASSERT_EQ(odpowiedzi.size(), static_cast<qsizetype>(zapytania.size()));
    int poprawnych = 0;
    for (std::size_t i = 0; i < zapytania.size(); ++i) {
        const bool nasz = SprawdzNIP(zapytania[i].wartosc);
        poprawnych += nasz;
        EXPECT_EQ(nasz, odpowiedzi[static_cast<qsizetype>(i)] == QLatin1String("1"))
            << zapytania[i].wartosc.toStdString();
    }
    // The roughly one valid number per start keeps this comparison from passing only because both
    // sides reject everything.
    EXPECT_GT(poprawnych, 400);
}

} // namespace
} // namespace kw
