/*
 * Checks how one batch record becomes a line of the two bank export formats, VideoTel and Elixir,
 * and which records RekordKompletny lets into each. VideoTel quotes every text, doubles inner
 * quotes and cuts long texts into pieces of 34 characters. WierszElixir gives nothing for kinds
 * other than WZO and WZZ, and writes accounts as bare digits and amounts in grosze.
 */
#include "batch/WierszeBankowe.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

Kwota kwota(const char* tekst) {
    return *Kwota::Parsuj(QString::fromUtf8(tekst));
}

RekordZbiorowki ogolny() {
    RekordZbiorowki r;
    r.DATA = "20240315";
    r.TYP_WYDRUK = "WZO";
    r.KWOTA = kwota("1234,56");
    r.NAZWAD1 = "Jan Kowalski";
    r.ADRESD = "Długa 1 Kraków";
    r.BANKD = "PKO BP";
    r.KONTOD = "61 1090 1014 0000 0712 1981 2874";
    r.NAZWAW1 = "Firma \"Zet\" Sp. z o.o.";
    r.NAZWAW2 = "Oddział|Łódź";
    r.ADRESW = "ul. Krótka 2";
    r.BANKW = "mBank";
    r.KONTOW = "27 1140 2004 0000 3002 0135 5387";
    r.TYTULEM1 = "Faktura 12/2024";
    return r;
}

// A ZUS transfer built on the general one, adding the short payer name, tax number, identifier and
// declaration fields.
RekordZbiorowki zus() {
    RekordZbiorowki r = ogolny();
    r.TYP_WYDRUK = "WZZ";
    r.NAZWADSKR1 = "KOWALSKI";
    r.NAZWADSKR2 = "\"JAN\"";
    r.NIPD = "1234563218";
    r.TYP_IDENTD = "P";
    r.IDENTYFIKD = "80010112345";
    r.TYP_WPLATY = "S";
    r.DEKLARACJA = "032024";
    r.NRDEKLARA = "01";
    return r;
}

TEST(VideoTel, ALineQuotesEveryTextAndDoublesItsQuotes) {
    EXPECT_EQ(WierszVideoTel(ogolny()),
              "\"mBank\" \"Firma \"\"Zet\"\" Sp. z o.o. Oddział|Łód???ź\" "
              "\"27 1140 2004 0000 3002 0135 5387\" 1 1234.56 \"PKO BP\" \"Jan Kowalski \" "
              "\"61 1090 1014 0000 0712 1981 2874\" \"Faktura 12/2024 \" \"PLN\" \"FZSzoO\" "
              "\"Firma \"\"Zet\"\" Sp. z o.o. Oddział|Łód???ź\" \"N\" \"\" \"N\" \"\"");
}

TEST(VideoTel, LongTextsGoInThreePiecesOf34AndTheRestIsDropped) {
    RekordZbiorowki r = ogolny();
    r.NAZWAW1 = QString(40, 'a');
    r.NAZWAW2 = QString(40, 'b');
    r.TYTULEM1 = QString(70, 'c');
    r.TYTULEM2 = QString(70, 'd');
    r.BANKW = QString(34, 'e') + "\"xyz";
    const QString linia = WierszVideoTel(r);
    const QString nazwa = "\"" + QString(34, 'a') + "???" + QString(6, 'a') + " " +
                          QString(27, 'b') + "???" + QString(13, 'b') + "\"";
    EXPECT_TRUE(linia.contains(" " + nazwa + " \"27 1140")) << linia.toStdString();
    EXPECT_TRUE(linia.startsWith("\"" + QString(34, 'e') + "\"\"\" ")) << linia.toStdString();
    // The title follows the same count: 34, 34, then 2 of TYTULEM1, the space and 31 of TYTULEM2.
    // The remaining 39 characters are dropped.
    const QString tytul = "\"" + QString(34, 'c') + "???" + QString(34, 'c') + "???" +
                          QString(2, 'c') + " " + QString(31, 'd') + "\"";
    EXPECT_TRUE(linia.contains(" " + tytul + " \"PLN\"")) << linia.toStdString();
}

TEST(VideoTel, AmountsInTheShortestDecimalForm) {
    // The amount is written with a dot and no trailing zeros, so 100,00 becomes 100 and 0,10
    // becomes 0.1.
    const std::vector<std::pair<const char*, const char*>> przypadki = {
        {"1234,50", "1234.5"}, {"100,00", "100"},      {"0,05", "0.05"},
        {"0,10", "0.1"},       {"1234,56", "1234.56"}, {"1000000,01", "1000000.01"},
    };
    for (const auto& [kwotaPrzelewu, tekst] : przypadki) {
        RekordZbiorowki r = ogolny();
        r.KWOTA = kwota(kwotaPrzelewu);
        EXPECT_TRUE(WierszVideoTel(r).contains(QString(" 1 ") + tekst + " \"PKO BP\""))
            << kwotaPrzelewu;
    }
}

TEST(Elixir, AGeneralTransferStripsQuotesAndTrailingBars) {
    RekordZbiorowki r = ogolny();
    r.TYTULEM2 = "A||B|";
    // The payer text joins NAZWAD1, NAZWAD2 and ADRESD with single spaces, hence the double space
    // for the empty second line. Quotes are removed, and the title part "A||B|" ends up as "A|B".
    EXPECT_EQ(*WierszElixir(r), "110,20240315,123456,10901014,0,\"61109010140000071219812874\","
                                "\"27114020040000300201355387\",\"Jan Kowalski  Długa 1 Kraków\","
                                "\"Firma Zet Sp. z o.o. Oddział|Łódź ul. Krótka 2\",0,11402004,"
                                "\"Faktura 12/2024 A|B\",\"\",\"\",\"51\"");
}

TEST(Elixir, AZusTransferCarriesTheShortNameAndTheCodedData) {
    // The ZUS title is NIPD, then TYP_IDENTD with IDENTYFIKD, then TYP_WPLATY with the
    // declaration. "032024" and number "01" are written as year, month and number, 20240301, and
    // NR_DECYZJI, when set, follows after a space.
    EXPECT_EQ(*WierszElixir(zus()),
              "120,20240315,123456,10901014,0,\"61109010140000071219812874\","
              "\"27114020040000300201355387\",\"Jan Kowalski  Długa 1 Kraków\","
              "\"KOWALSKI JAN\",0,11402004,\"1234563218 P80010112345 S20240301\","
              "\"\",\"\",\"51\"");
    RekordZbiorowki zDecyzja = zus();
    zDecyzja.NR_DECYZJI = "DEC/7";
    EXPECT_TRUE(WierszElixir(zDecyzja)->contains(",\"1234563218 P80010112345 S20240301 DEC/7\","));
}

TEST(Elixir, ACountryPrefixBeforeAnNrbIsDroppedSoTheSortCodeIsRight) {
    RekordZbiorowki r = ogolny();
    // A 26-digit account still counts when led by a country code in either case or written with
    // dashes, so the sort code is 10901014 as before. VideoTel keeps the account as typed, and
    // other accounts lose only their spaces.
    r.KONTOD = "PL61 1090 1014 0000 0712 1981 2874";
    r.KONTOW = "pl27-1140-2004-0000-3002-0135-5387";
    EXPECT_TRUE(
        WierszElixir(r)->startsWith("110,20240315,123456,10901014,0,\"61109010140000071219812874\","
                                    "\"27114020040000300201355387\","));
    EXPECT_TRUE(WierszVideoTel(r).contains(" \"PL61 1090 1014 0000 0712 1981 2874\" "));
    r.KONTOW = "DE12 3456";
    EXPECT_TRUE(WierszElixir(r)->contains(",\"DE123456\",")) << "not an NRB: kept as written";
}

TEST(Elixir, AmountsInGroszeHalvesToEven) {
    // Ten-thousandths are rounded half to even. 10.0050 is 1000.5 grosze and rounds down to 1000,
    // while 10.0150 is 1001.5 and rounds up to 1002.
    const std::vector<std::pair<Kwota, const char*>> przypadki = {
        {kwota("1234,50"), "123450"},
        {kwota("0,05"), "5"},
        {Kwota::zDziesieciotysiecznych(100050), "1000"},
        {Kwota::zDziesieciotysiecznych(100150), "1002"},
    };
    for (const auto& [kwotaPrzelewu, grosze] : przypadki) {
        RekordZbiorowki r = ogolny();
        r.KWOTA = kwotaPrzelewu;
        EXPECT_TRUE(WierszElixir(r)->startsWith(QString("110,20240315,") + grosze + ",")) << grosze;
    }
}

TEST(Elixir, OnlyGeneralAndZusKindsWrittenExactly) {
    // Kinds must match exactly: lower case, a near miss or an empty kind give no Elixir line at
    // all.
    for (const char* rodzaj : {"WZP", "", "wzo", "WZ_"}) {
        RekordZbiorowki r = ogolny();
        r.TYP_WYDRUK = rodzaj;
        EXPECT_FALSE(WierszElixir(r)) << rodzaj;
    }
}

TEST(Kontrola, ARecordNeedsPayeeAccountsAPositiveAmountAndForVideoTelATitle) {
    struct Przypadek {
        const char* opis;
        std::function<void(RekordZbiorowki&)> zmiana;
        bool videoTel, elixir;
    };
    // Both formats need a payee name in one of its two lines, a payee account, a payer account and
    // an amount above zero. Only VideoTel also needs TYTULEM1.
    const std::vector<Przypadek> przypadki = {
        {"complete", [](RekordZbiorowki&) {}, true, true},
        {"payee in line 2 only", [](RekordZbiorowki& r) { r.NAZWAW1.clear(); }, true, true},
        {"no payee",
         [](RekordZbiorowki& r) {
             r.NAZWAW1.clear();
             r.NAZWAW2.clear();
         },
         false, false},
        {"no payee account (Dodaj kwotę)", [](RekordZbiorowki& r) { r.KONTOW.clear(); }, false,
         false},
        {"zero", [](RekordZbiorowki& r) { r.KWOTA = Kwota(); }, false, false},
        {"negative", [](RekordZbiorowki& r) { r.KWOTA = kwota("-1"); }, false, false},
        {"no payer account", [](RekordZbiorowki& r) { r.KONTOD.clear(); }, false, false},
        {"no title", [](RekordZbiorowki& r) { r.TYTULEM1.clear(); }, false, true},
    };
    for (const Przypadek& p : przypadki) {
        RekordZbiorowki r = ogolny();
        p.zmiana(r);
        EXPECT_EQ(RekordKompletny(r, FormatBankowy::VideoTel), p.videoTel) << p.opis;
        EXPECT_EQ(RekordKompletny(r, FormatBankowy::Elixir0), p.elixir) << p.opis;
    }
}

TEST(Elixir, AnEmptyTitleLeavesOnlyTheJoiningSpace) {
    RekordZbiorowki r = ogolny();
    r.TYTULEM1.clear();
    EXPECT_TRUE(WierszElixir(r)->contains(",11402004,\" \",\"\",\"\",\"51\""));
}

} // namespace
} // namespace kw::test
