/*
 * Tests WartoscPola, which maps a three-letter field code to the text printed for it, using a
 * transfer and the print settings. Each case sets only the fields it needs on a fresh TTransfer
 * and Ustawienia, then compares the value for one code. The codes cover account parts, payer and
 * payee names and addresses, tax and ZUS fields, the amount in figures and in words, the date, and
 * the envelope lines. The last test checks the list returned by KodyPol.
 */
#include "printing/WartoscPola.h"
#include "przelew/zasady/Slownie.h"

#include <QSet>
#include <gtest/gtest.h>

namespace kw {
namespace {

const QString Nrb = QStringLiteral("83101010230000261395100000");
const QString NrbZeSpacjami = QStringLiteral("83 1010 1023 0000 2613 9510 0000");
// A no-break space, used between thousands in the KWO amount.
const QChar Nbsp(0x00A0);

struct Przypadek {
    const char* opis;
    std::function<void(TTransfer&, Ustawienia&)> ustaw;
    const char* kod;
    QString oczekiwana;
};

void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& c : przypadki) {
        // New objects for each case keep one case's settings from leaking into the next.
        TTransfer t;
        Ustawienia u;
        c.ustaw(t, u);
        EXPECT_EQ(WartoscPola(QString::fromLatin1(c.kod), t, u), c.oczekiwana)
            << c.opis << " / " << c.kod;
    }
}

// Sets the payer account and the dash setting together, since the dashed form depends on both.
auto KontoD(const QString& konto, bool kreski = false) {
    return [=](TTransfer& t, Ustawienia& u) {
        t.KONTOD = konto;
        u.DodajKreski = kreski;
    };
}

auto KontoW(const QString& konto) {
    return [=](TTransfer& t, Ustawienia&) { t.KONTOW = konto; };
}

TEST(WartoscPola, AccountParts) {
    // An account in the older dashed style, which is not an NRB.
    const QString old = QStringLiteral("10101023-26-139-51");
    // For the old style, DK8 is the part before the first dash and DKN the rest as typed, while
    // DK2 and DK4 stay empty. With the dash setting only the first two separators are doubled,
    // giving 10101023--26--139-51. A 26-digit number with wrong check digits is cut after eight
    // digits instead. W21 counts from the first character after the leading blanks, so "  " plus
    // Nrb gives "1".
    Sprawdz({
        {"NRB as digits", KontoD(Nrb), "DKO", "83-10101023-0000261395100000"},
        {"NRB as digits", KontoD(Nrb), "DK2", "83"},
        {"NRB as digits", KontoD(Nrb), "DK8", "10101023"},
        {"NRB as digits", KontoD(Nrb), "DKN", "0000261395100000"},
        {"NRB as digits", KontoD(Nrb), "DKK", ""},
        {"NRB as digits", KontoD(Nrb), "DK4", "83 1010 1023 0000 2613 9510 0000"},
        {"NRB as digits, surrounding blanks", KontoD(" " + Nrb + " "), "DKO",
         "83-10101023-0000261395100000"},
        {"NRB typed as digits", KontoD(Nrb), "DKX", Nrb},
        {"NRB in groups", KontoD(NrbZeSpacjami), "DKO", "83-10101023-0000261395100000"},
        {"NRB in groups", KontoD(NrbZeSpacjami), "DK8", "10101023"},
        {"NRB in groups", KontoD(NrbZeSpacjami), "DKN", "0000261395100000"},
        {"NRB in groups", KontoD(NrbZeSpacjami), "DK4", "83 1010 1023 0000 2613 9510 0000"},
        {"NRB in groups", KontoD(NrbZeSpacjami), "DKK", ""},
        {"old style", KontoD(old), "DK8", "10101023"},
        {"old style", KontoD(old), "DKN", "26-139-51"},
        {"old style", KontoD(old), "DK2", ""},
        {"old style", KontoD(old), "DK4", ""},
        {"old style payee", KontoW(old), "WKZ", "       51"},
        {"old style payee", KontoW(old), "WK8", "10101023"},
        {"NRB payee", KontoW(Nrb), "WKZ", "       39"},
        {"NRB payee", KontoW(Nrb), "WKO", "83-10101023-0000261395100000"},
        {"NRB payee", KontoW(Nrb), "WK4", "83 1010 1023 0000 2613 9510 0000"},
        {"double dashes", KontoD(Nrb, true), "DKO", "83--10101023--0000261395100000"},
        {"double dashes leave the parts", KontoD(Nrb, true), "DK8", "10101023"},
        {"double dashes, old style", KontoD(old, true), "DKO", "10101023--26--139-51"},
        {"double dashes leave the parts, old style", KontoD(old, true), "DKN", "26-139-51"},
        {"too long for an NRB keeps the shape by its separator", KontoD(NrbZeSpacjami + " 12"),
         "DKK", "00 12"},
        {"wrong check digits take the old shape", KontoD("12345678901234567890123456"), "DKO",
         "12345678-901234567890123456"},
        {"empty account", KontoD(""), "DKO", ""},
        {"empty account", KontoD(""), "DK8", ""},
        {"payee 21st character", KontoW("  " + Nrb), "W21", "1"},
        {"payee 21st character of a short number", KontoW("1234"), "W21", ""},
    });
}

auto Dluznik(bool nip) {
    return [=](TTransfer& t, Ustawienia& u) {
        // Blanks around the name lines show that names are trimmed.
        t.NAZWAD1 = QStringLiteral(" Firma ");
        t.NAZWAD2 = QStringLiteral("Sp. z o.o. ");
        t.ADRESD = QStringLiteral("ul. Długa 5, 00-950 Warszawa");
        t.NIPD = QStringLiteral("123-456-32-18");
        t.KONTOD = Nrb;
        // The NIP flag decides whether the NIP goes into the DNA and DD2 lines.
        u.CzyDrukujNIP = nip;
    };
}

TEST(WartoscPola, PayerNamesAddressAndNip) {
    // With no second name line and no comma or dash in the address, the address parts come out
    // empty.
    const auto bezDrugiejNazwy = [](TTransfer& t, Ustawienia&) {
        t.NAZWAD1 = QStringLiteral("Jan");
        t.ADRESD = QStringLiteral("Kraków");
    };
    // The payer account has a group past a full NRB and continuation is on, so DNK and DDK start
    // with the account tail.
    const auto zOgonem = [](TTransfer& t, Ustawienia& u) {
        t.NAZWAD1 = QStringLiteral("Jan");
        t.KONTOD = NrbZeSpacjami + QStringLiteral(" 12");
        t.ADRESD = QStringLiteral("Kraków");
        u.KontynuacjaNumeruKonta = true;
    };
    // The address "ul. Długa 5, 00-950 Warszawa" splits at the comma into the street DAU, then at
    // the postal code's dash into DA1 "00" and DA2 "950", with the rest as the city DAM. DNK adds
    // the tail "00 12" and three spaces only when continuation is on. NIP keeps only the letters
    // and digits, here 1234563218.
    Sprawdz({
        {"names", Dluznik(false), "DN1", "Firma"},
        {"names", Dluznik(false), "DN2", "Sp. z o.o."},
        {"names", Dluznik(false), "DDA", "Firma Sp. z o.o."},
        {"with NIP", Dluznik(true), "DNA",
         "Firma Sp. z o.o. NIP:123-456-32-18 ul. Długa 5, 00-950 Warszawa"},
        {"without NIP", Dluznik(false), "DNA", "Firma Sp. z o.o. ul. Długa 5, 00-950 Warszawa"},
        {"with NIP", Dluznik(true), "DD2", "ul. Długa 5, 00-950 Warszawa NIP:123-456-32-18"},
        {"without NIP DD2 is DAD", Dluznik(false), "DD2", "ul. Długa 5, 00-950 Warszawa"},
        {"address parts", Dluznik(false), "DAU", "ul. Długa 5"},
        {"address parts", Dluznik(false), "DA1", "00"},
        {"address parts", Dluznik(false), "DA2", "950"},
        {"address parts", Dluznik(false), "DAM", "Warszawa"},
        {"address without comma or dash", bezDrugiejNazwy, "DAU", ""},
        {"address without comma or dash", bezDrugiejNazwy, "DA1", ""},
        {"address without comma or dash", bezDrugiejNazwy, "DAM", ""},
        {"no second name line", bezDrugiejNazwy, "DNA", "Jan Kraków"},
        {"no second name line", bezDrugiejNazwy, "DDA", "Jan "},
        {"name with account tail", zOgonem, "DNK", "00 12   Jan Kraków"},
        {"name with account tail", zOgonem, "DDK", "00 12   Jan"},
        {"tail only when continuing", Dluznik(true), "DNK",
         "Firma Sp. z o.o. NIP:123-456-32-18 ul. Długa 5, 00-950 Warszawa"},
        {"NIP reduced to letters and digits", Dluznik(false), "NIP", "1234563218"},
    });
}

TEST(WartoscPola, AddressPartsWithoutAComma) {
    // A postal code with no street before it still splits into its first part and the city.
    Sprawdz({{"postal code first",
              [](TTransfer& t, Ustawienia&) { t.ADRESW = QStringLiteral("00-950 Warszawa"); },
              "WAM", "Warszawa"},
             {"postal code first",
              [](TTransfer& t, Ustawienia&) { t.ADRESW = QStringLiteral("00-950 Warszawa"); },
              "WA1", "00"}});
}

auto Wierzyciel() {
    return [](TTransfer& t, Ustawienia&) {
        t.NAZWAW1 = QStringLiteral("Urząd Skarbowy");
        t.NAZWAW2 = QStringLiteral(" Kraków ");
        t.ADRESW = QStringLiteral("ul. Krótka 1, 30-001 Kraków");
        // Blanks around the bank and the currency show that both are trimmed.
        t.BANKW = QStringLiteral(" NBP ");
        t.WALUTA = QStringLiteral(" EUR");
    };
}

TEST(WartoscPola, PayeeAndOtherTexts) {
    // Tax and ZUS fields with stray blanks: the tax fields print trimmed, while TIU and TWP print
    // exactly as entered.
    const auto podatek = [](TTransfer& t, Ustawienia&) {
        t.TYP_IDENTD_PODAT = QStringLiteral(" N - NIP");
        t.IDENTYFIKD_PODAT = QStringLiteral("123-456-32-18");
        t.OKRES = QStringLiteral(" 24M02 ");
        t.SYMB_FORM = QStringLiteral("VAT7 ");
        t.IDENT_ZOBO = QStringLiteral(" zobowiązanie ");
        t.TYP_IDENTD_ZUS = QStringLiteral("P ");
        t.TYP_WPLATY = QStringLiteral(" S");
        t.TYTULEM1 = QStringLiteral(" Faktura 1 ");
        t.TYTULEM2 = QStringLiteral("z dnia ");
    };
    // TIP keeps only the part before " - ", so " N - NIP" prints "N". Codes match in any letter
    // case, an unknown code prints nothing, and TYT joins the trimmed title lines with one space.
    Sprawdz({
        {"payee", Wierzyciel(), "WN1", "Urząd Skarbowy"},
        {"payee", Wierzyciel(), "WNA", "Urząd Skarbowy Kraków ul. Krótka 1, 30-001 Kraków"},
        {"payee", Wierzyciel(), "WNN", "Urząd Skarbowy Kraków"},
        {"payee", Wierzyciel(), "WDA", "Kraków ul. Krótka 1, 30-001 Kraków"},
        {"payee", Wierzyciel(), "WAU", "ul. Krótka 1"},
        {"payee", Wierzyciel(), "WA2", "001"},
        {"payee", Wierzyciel(), "WBA", "NBP"},
        {"payee", Wierzyciel(), "WAL", "EUR"},
        {"unknown code", Wierzyciel(), "XYZ", ""},
        {"lower case code", Wierzyciel(), "wn1", "Urząd Skarbowy"},
        {"tax", podatek, "TIP", "N"},
        {"tax", podatek, "IUP", "1234563218"},
        {"tax", podatek, "OKR", "24M02"},
        {"tax", podatek, "SFR", "VAT7"},
        {"tax", podatek, "IZO", "zobowiązanie"},
        {"ZUS as entered", podatek, "TIU", "P "},
        {"ZUS as entered", podatek, "TWP", " S"},
        {"title", podatek, "TYT", "Faktura 1 z dnia"},
        {"title", podatek, "TY1", "Faktura 1"},
    });
}

auto Kwota_(const char* kwota, bool gwiazdki = true) {
    return [=](TTransfer& t, Ustawienia& u) {
        // The amount text must parse, since the optional is dereferenced without a check.
        t.KWOTA = *Kwota::Parsuj(QString::fromLatin1(kwota));
        u.CzyDrukowacGwiadki = gwiazdki;
    };
}

TEST(WartoscPola, AmountTexts) {
    // KWO groups thousands with no-break spaces and uses a decimal comma; KWZ and KWI print the
    // same digits ungrouped, and the asterisk setting adds two leading asterisks. Zero blanks
    // every amount field, and -0.009, within a grosz of zero, blanks KWO too. A negative amount
    // prints in figures but not in words. KSG spells each digit by its first three letters joined
    // by asterisks, then PLN and the grosze over 100, so 1050.07 gives jed*zer*pię*zer*PLN*07/100.
    Sprawdz({
        {"thousands", Kwota_("1234567.8"), "KWO",
         QStringLiteral("**1") + Nbsp + "234" + Nbsp + "567,80"},
        {"thousands", Kwota_("1234567.8"), "KWZ", "**1234567,80"},
        {"thousands", Kwota_("1234567.8"), "KWI", "**1234567,80"},
        {"no asterisks", Kwota_("12.5", false), "KWO", "12,50"},
        {"zero", Kwota_("0"), "KWO", ""},
        {"zero", Kwota_("0"), "KWZ", ""},
        {"zero", Kwota_("0"), "KSL", ""},
        {"zero", Kwota_("0"), "KS1", ""},
        {"zero", Kwota_("0"), "KS2", ""},
        {"zero", Kwota_("0"), "KSG", ""},
        {"within a grosz of zero", Kwota_("-0.009"), "KWO", ""},
        {"negative", Kwota_("-5", false), "KWO", "-5,00"},
        {"negative", Kwota_("-5", false), "KWZ", "-5,00"},
        {"negative", Kwota_("-5"), "KSL", ""},
        {"negative", Kwota_("-5"), "KSG", ""},
        {"digit words", Kwota_("123.45"), "KSG", "jed*dwa*trz*PLN*45/100"},
        {"digit words", Kwota_("1050.07"), "KSG", "jed*zer*pię*zer*PLN*07/100"},
    });
}

TEST(WartoscPola, AmountInWordsBreaksAtTheLastSpaceWithinForty) {
    for (const char* kwota : {"1.00", "123.45", "987654.32", "1234567.89"}) {
        TTransfer t;
        t.KWOTA = *Kwota::Parsuj(QString::fromLatin1(kwota));
        const Ustawienia u;
        // The words come from KwotaSlownie with the transfer's currency, which is left unset here.
        const QString slowa = KwotaSlownie(t.KWOTA, t.WALUTA).tekst;
        const QString ks1 = WartoscPola(QStringLiteral("KS1"), t, u);
        const QString ks2 = WartoscPola(QStringLiteral("KS2"), t, u);
        EXPECT_EQ(WartoscPola(QStringLiteral("KSL"), t, u), slowa);
        EXPECT_LE(ks1.size(), 40) << kwota;
        // Words of up to forty characters fit KS1 whole and leave KS2 empty.
        if (slowa.size() <= 40) {
            EXPECT_EQ(ks1, slowa);
            EXPECT_TRUE(ks2.isEmpty());
            continue;
        }
        EXPECT_EQ(ks1 + QLatin1Char(' ') + ks2, slowa) << kwota;
        // lastIndexOf searches backwards from index 39, so KS1 ends at the last space within the
        // first forty characters. If that space is at index 35, KS1 holds 35 characters and KS2
        // starts after the space.
        EXPECT_EQ(slowa.lastIndexOf(QLatin1Char(' '), 39), ks1.size()) << kwota;
    }
}

TEST(WartoscPola, DateAndEnvelopeLines) {
    // One switch sets both the sender flag and the date flag, so each line appears or goes blank
    // together with the other.
    const auto koperta = [](bool nadawca) {
        return [=](TTransfer& t, Ustawienia& u) {
            t.DATAP = QDate(2026, 12, 2);
            // Nadawca[0] feeds ND1 and Adresat[3] feeds AD4, so the arrays count from 0 while the
            // codes count from 1.
            u.Nadawca[0] = QStringLiteral("Jan Nowak");
            u.Adresat[3] = QStringLiteral(" 00-950 Warszawa");
            u.DrukujNadawce = nadawca;
            u.DrukowanieDaty = nadawca;
        };
    };
    Sprawdz({
        {"date printed", koperta(true), "DAP", "02.12.2026"},
        {"date not printed", koperta(false), "DAP", ""},
        {"sender printed", koperta(true), "ND1", "Jan Nowak"},
        {"sender not printed", koperta(false), "ND1", ""},
        {"addressee as entered", koperta(false), "AD4", " 00-950 Warszawa"},
        {"empty line", koperta(true), "ND2", ""},
    });
}

TEST(WartoscPola, EveryListedCodeIsThreeCharactersAndUnique) {
    const QStringList& kody = KodyPol();
    // Equal sizes of the list and the set show that no code appears twice.
    EXPECT_EQ(kody.size(), QSet<QString>(kody.begin(), kody.end()).size());
    for (const QString& kod : kody)
        EXPECT_EQ(kod.size(), 3) << kod.toStdString();
    EXPECT_TRUE(kody.contains(QStringLiteral("WKZ")));
    EXPECT_TRUE(kody.contains(QStringLiteral("ND4")));
}

} // namespace
} // namespace kw
