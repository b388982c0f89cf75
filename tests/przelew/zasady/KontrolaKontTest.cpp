/*
 * Checks account validation and the error boxes it raises. Blank accounts pass unchecked, while a
 * bad payer or payee account each gets its own box titled " BŁĄD !". Contractor accounts are
 * reported by the slot number passed in. Old ZUS accounts are recognised only by their exact text.
 */
#include "przelew/zasady/KontrolaKont.h"

#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Blad = QStringLiteral(" BŁĄD !");
const QString Dobre = QStringLiteral("83 1010 1023 0000 2613 9510 0000");
// Zle differs from Dobre only in the check digits, 84 instead of 83, so it fails only the
// checksum.
const QString Zle = QStringLiteral("84 1010 1023 0000 2613 9510 0000");

TEST(KontrolaKont, EmptyOrBlankAccountsAreNotChecked) {
    for (const char* konto : {"", "   ", "\t"})
        EXPECT_TRUE(KontoPoprawneLubPuste(QString::fromLatin1(konto))) << konto;
    EXPECT_TRUE(KontoPoprawneLubPuste(Dobre));
    EXPECT_FALSE(KontoPoprawneLubPuste(Zle));
    // Letters alone leave no digits: not empty, so checked, and wrong.
    EXPECT_FALSE(KontoPoprawneLubPuste(QStringLiteral("brak")));
}

TEST(KontrolaKont, TransferReportsPayerThenPayee) {
    test::ScriptedQuestions boxes;
    boxes.expect(QStringLiteral("Niepoprawny numer konta dłużnika"), Blad)
        .expect(QStringLiteral("Niepoprawny numer konta wierzyciela"), Blad);
    // The payee is an old-format ZUS number and is reported as invalid too; the payer box comes
    // first.
    SprawdzKontaPrzelewu(Zle, QStringLiteral("10101023-26-139-51"), boxes);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].ikona, Ikona::Blad);
}

TEST(KontrolaKont, TransferWithGoodOrEmptyAccountsIsQuiet) {
    test::ScriptedQuestions boxes;
    SprawdzKontaPrzelewu(Dobre, QStringLiteral("  "), boxes);
    // A "PL" prefix without spaces is accepted, and a payee of spaces alone is not checked.
    SprawdzKontaPrzelewu(QString(), QStringLiteral("PL83101010230000261395100000"), boxes);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(KontrolaKont, ContractorAccountsByNumber) {
    test::ScriptedQuestions boxes;
    boxes.expect(QStringLiteral("Niepoprawny numer konta 1"), Blad)
        .expect(QStringLiteral("Niepoprawny numer konta 2"), Blad);
    // Only the two wrong accounts produce boxes; the valid one in slot 1 and the blank one in slot
    // 2 stay quiet, and each box names the slot it was given.
    SprawdzKontoKontrahenta(Zle, 1, boxes);
    SprawdzKontoKontrahenta(Dobre, 1, boxes);
    SprawdzKontoKontrahenta(QStringLiteral(" "), 2, boxes);
    SprawdzKontoKontrahenta(Zle, 2, boxes);
}

TEST(KontrolaKont, OldZusAccountsByExactText) {
    for (const char* konto : {"10101023-26-139-51", "10101023-26-139-52", "10101023-26-139-53"})
        EXPECT_TRUE(CzyStareKontoZUS(QString::fromLatin1(konto))) << konto;
    // No trimming here: a trailing space, another suffix, spaces instead of dashes and the empty
    // text are all rejected.
    for (const char* konto : {"10101023-26-139-51 ", "10101023-26-139-54", "1010102326139 51", ""})
        EXPECT_FALSE(CzyStareKontoZUS(QString::fromLatin1(konto))) << konto;
}

} // namespace
} // namespace kw
