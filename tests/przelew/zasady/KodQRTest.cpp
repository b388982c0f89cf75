/*
 * Checks the text for a payment QR code and the reason given when no code can be made. Przelew
 * starts from the shared sample transfer, fixes the payee account, name, title and 12,00 zł, then
 * applies one case's change. Cases in the first table expect a pipe-separated text: PL, the
 * 26-digit account, grosze in six digits, name and title. Those cases expect no reason and at most
 * 160 characters. Cases in the second table expect an empty text and one fixed reason.
 */
#include "przelew/zasady/KodQR.h"

#include "support/Przelewy.h"

#include <functional>
#include <gtest/gtest.h>

namespace kw {
namespace {

using Zmiana = std::function<void(TTransfer&)>;

TTransfer Przelew(const Zmiana& zmiana) {
    TTransfer t = test::PrzykladowyPrzelew();
    t.KONTOW = QStringLiteral("61 1090 1014 0000 0712 1981 2874");
    t.NAZWAW1 = QStringLiteral("Jan Nowak");
    // Second lines are cleared, so only cases that set them test joining.
    t.NAZWAW2.clear();
    t.TYTULEM1 = QStringLiteral("FV 1234/34/2012");
    t.TYTULEM2.clear();
    t.KWOTA = Kwota::zGroszy(1200);
    zmiana(t);
    return t;
}

TEST(KodQR, FieldsFollowTheBanksLayout) {
    const QString rachunek = QStringLiteral("61109010140000071219812874");
    struct Przypadek {
        const char* nazwa;
        Zmiana zmiana;
        QString tekst;
    } przypadki[] = {
        {"as documented: no NIP, grosze in six digits", [](TTransfer&) {},
         "|PL|" + rachunek + "|001200|Jan Nowak|FV 1234/34/2012|||"},
        {"largest amount", [](TTransfer& t) { t.KWOTA = Kwota::zGroszy(999999); },
         "|PL|" + rachunek + "|999999|Jan Nowak|FV 1234/34/2012|||"},
        {"zero lets the payer type the amount", [](TTransfer& t) { t.KWOTA = Kwota(); },
         "|PL|" + rachunek + "|000000|Jan Nowak|FV 1234/34/2012|||"},
        {"amount rounded to grosze, halves to even",
         [](TTransfer& t) { t.KWOTA = Kwota::zDziesieciotysiecznych(123450); },
         "|PL|" + rachunek + "|001234|Jan Nowak|FV 1234/34/2012|||"},
        {"both name lines, cut to 20 characters with Polish letters counted once",
         [](TTransfer& t) {
             t.NAZWAW1 = QStringLiteral("  Zakład Energetyczny ");
             t.NAZWAW2 = QStringLiteral("Spółka Akcyjna");
         },
         "|PL|" + rachunek + "|001200|Zakład Energetyczny|FV 1234/34/2012|||"},
        {"both title lines, cut to 32 characters",
         [](TTransfer& t) {
             t.TYTULEM1 = QStringLiteral("Faktura VAT 12/2026/ŁÓDŹ");
             t.TYTULEM2 = QStringLiteral("za grudzień i styczeń");
         },
         "|PL|" + rachunek + "|001200|Jan Nowak|Faktura VAT 12/2026/ŁÓDŹ za grud|||"},
        {"a separator in a text parts words with one space",
         [](TTransfer& t) {
             t.NAZWAW1 = QStringLiteral("Usługi|Handel");
             t.TYTULEM1 = QStringLiteral("a | b||c");
         },
         "|PL|" + rachunek + "|001200|Usługi Handel|a b c|||"},
        {"account typed with dashes and PL",
         [](TTransfer& t) { t.KONTOW = "PL61-1090-1014-0000-0712-1981-2874"; },
         "|PL|" + rachunek + "|001200|Jan Nowak|FV 1234/34/2012|||"},
    };
    for (const Przypadek& p : przypadki) {
        const TTransfer t = Przelew(p.zmiana);
        EXPECT_EQ(TrescKoduQR(t), p.tekst) << p.nazwa;
        EXPECT_EQ(PowodBrakuKoduQR(t), QString()) << p.nazwa;
        // The 160-character bound holds for every case, including the longest name and title.
        EXPECT_LE(TrescKoduQR(t).size(), 160) << p.nazwa;
    }
}

TEST(KodQR, TransfersTheCodeCannotCarryHaveNoneAndSayWhy) {
    const QString rachunek =
        QStringLiteral("Rachunek odbiorcy nie jest poprawnym 26-cyfrowym numerem NRB.");
    const QString kwota =
        QStringLiteral("Kwota nie mieści się w kodzie QR (od 0,00 do 9 999,99 zł).");
    struct Przypadek {
        const char* nazwa;
        Zmiana zmiana;
        QString powod;
    } przypadki[] = {
        {"10 000,00 zł", [](TTransfer& t) { t.KWOTA = Kwota::zGroszy(1000000); }, kwota},
        {"9 999,995 zł rounds up past the field",
         [](TTransfer& t) { t.KWOTA = Kwota::zDziesieciotysiecznych(99999950); }, kwota},
        {"negative", [](TTransfer& t) { t.KWOTA = Kwota::zGroszy(-1); }, kwota},
        {"wrong check digits", [](TTransfer& t) { t.KONTOW = "62109010140000071219812874"; },
         rachunek},
        {"old account", [](TTransfer& t) { t.KONTOW = "10101023-26-139-51"; }, rachunek},
        {"empty account", [](TTransfer& t) { t.KONTOW.clear(); }, rachunek},
        {"foreign currency", [](TTransfer& t) { t.WALUTA = "EUR"; },
         QStringLiteral("Kod QR niesie tylko przelewy w złotych (PLN).")},
    };
    for (const Przypadek& p : przypadki) {
        const TTransfer t = Przelew(p.zmiana);
        EXPECT_EQ(TrescKoduQR(t), QString()) << p.nazwa;
        EXPECT_EQ(PowodBrakuKoduQR(t), p.powod) << p.nazwa;
    }
}

} // namespace
} // namespace kw
