/*
 * Checks that PrzelewDoPonownegoUzycia builds a transfer from the current row of the history
 * table, starting from what the main window already holds. Each test first appends a printed
 * record through the fixture's zapisz. It then passes the table and a screen transfer made by
 * ekran() to the function. The expectations tie the ZUS and tax columns that come across to the
 * record's TYP_WYDRUK. They also show that the date and the split NIP stay as they were on the
 * screen.
 */
#include "history/PonowneUzycie.h"
#include "history/PrzegladHistoriiFixture.h"

namespace kw::test {
namespace {

// Both helpers return a new transfer on each call, so every pass of a loop compares against values
// no earlier pass has touched.
class PonowneUzycieTest : public PrzegladHistoriiTest {
protected:
    // What the main window holds before the take-over: its own ZUS, tax and split data.
    static TTransfer ekran() {
        // The screen has its own ZUS and tax data, different from the record's. This lets the
        // checks tell a field taken from the record from one that kept the screen's value or was
        // cleared.
        TTransfer t = PrzelewZDanymiZUSIPodatku(QStringLiteral("WZO"));
        t.NAZWADSKR2 = QStringLiteral("SKRÓT 2");
        t.TYP_WPLATY = QStringLiteral("S");
        t.NRDEKLARA = QStringLiteral("01");
        t.NR_DECYZJI = QStringLiteral("DEC/1");
        t.DEKLARACJA = QStringLiteral("102026");
        // The test expects only DATAP and SplitNIP back unchanged. Every other field set here is
        // expected to be replaced by the record's value or cleared, for example WALUTA PLN becomes
        // EUR and NAZWADSKR2 becomes empty.
        t.DATAP = QDate(2026, 12, 13);
        t.WALUTA = QStringLiteral("PLN");
        t.SplitNIP = QStringLiteral("1234563218");
        return t;
    }
    // The record as printed, with quotation marks in every name and its own ZUS and tax data.
    TTransfer zapisany(const QString& rodzaj) {
        // Every name holds double quotation marks, and the test expects them back exactly as
        // typed. Wherever both helpers set a field, the values differ.
        TTransfer t = PrzelewZDanymiZUSIPodatku(rodzaj);
        t.NAZWAD1 = QStringLiteral("Firma \"Dom\"");
        t.NAZWAD2 = QStringLiteral("\"Dwa\"");
        t.NAZWAW1 = QStringLiteral("Sklep \"Zet\"");
        t.NAZWAW2 = QStringLiteral("o\"o");
        t.ADRESW = QStringLiteral("ul. Nowa 1");
        t.WALUTA = QStringLiteral("EUR");
        t.TYTULEM1 = QStringLiteral("Tytuł 1");
        t.TYTULEM2 = QStringLiteral("Tytuł 2");
        t.KWOTA = Kwota::zGroszy(98765);
        t.NIPD = QStringLiteral("7010003456");
        t.NAZWADSKR1 = QStringLiteral("DOM");
        t.TYP_WPLATY = QStringLiteral("A");
        t.NRDEKLARA = QStringLiteral("40");
        t.NR_DECYZJI = QStringLiteral("D-77");
        t.TYP_IDENTD_ZUS = QStringLiteral("R");
        t.IDENTYFIKD_ZUS = QStringLiteral("123456785");
        t.DEKLARACJA = QStringLiteral("092026");
        // The tax identifier type is stored with its description, "N - NIP". For WZP the take-over
        // is expected to give only "N".
        t.TYP_IDENTD_PODAT = QStringLiteral("N - NIP");
        t.IDENTYFIKD_PODAT = QStringLiteral("7010003456");
        t.OKRES = QStringLiteral("26K03");
        t.SYMB_FORM = QStringLiteral("PIT4R");
        t.IDENT_ZOBO = QStringLiteral("ZOBO-1");
        t.DATAP = QDate(2026, 9, 30);
        return t;
    }
};

// One pass for each of the general, ZUS and tax kinds. SCOPED_TRACE names the kind in any failure
// from that pass.
TEST_F(PonowneUzycieTest, TakesTheRecordWithTypedNamesAndOnlyTheDataOfItsKind) {
    for (const QString& rodzaj :
         {QStringLiteral("WZO"), QStringLiteral("WZZ"), QStringLiteral("WZP")}) {
        SCOPED_TRACE(rodzaj.toStdString());
        // Appends this kind's record printed on 1 October 2026. The function is then expected to
        // read it as the current row.
        zapisz(zapisany(rodzaj), QDate(2026, 10, 1), QStringLiteral("P4"));
        // wzor is built again from the helper, not read from the table, so the expected values are
        // those of the transfer as written.
        const TTransfer wzor = zapisany(rodzaj);
        const TTransfer przed = ekran();
        const TTransfer t = PrzelewDoPonownegoUzycia(historia, przed);
        // Only WZZ carries its ZUS fields over and only WZP its tax fields. For the other kinds,
        // and for the other group, the expected value is an empty string, not the screen's value.
        const bool zus = rodzaj == QLatin1String("WZZ");
        const bool podatek = rodzaj == QLatin1String("WZP");

        EXPECT_EQ(t.NAZWAD1, QStringLiteral("Firma \"Dom\""));
        EXPECT_EQ(t.NAZWAD2, QStringLiteral("\"Dwa\""));
        EXPECT_EQ(t.NAZWAW1, QStringLiteral("Sklep \"Zet\""));
        EXPECT_EQ(t.NAZWAW2, QStringLiteral("o\"o"));
        // The first member of each tuple only labels the field; it is streamed into the failure
        // message so that a mismatch names its column.
        for (const auto& [pole, wartosc, oczekiwana] :
             {std::tuple{"ADRESD", t.ADRESD, wzor.ADRESD},
              {"BANKD", t.BANKD, wzor.BANKD},
              {"KONTOD", t.KONTOD, wzor.KONTOD},
              {"ADRESW", t.ADRESW, wzor.ADRESW},
              {"BANKW", t.BANKW, wzor.BANKW},
              {"KONTOW", t.KONTOW, wzor.KONTOW},
              {"TYTULEM1", t.TYTULEM1, wzor.TYTULEM1},
              {"TYTULEM2", t.TYTULEM2, wzor.TYTULEM2},
              {"WALUTA", t.WALUTA, QStringLiteral("EUR")},
              {"TYP_WYDRUK", t.TYP_WYDRUK, rodzaj},
              {"NIPD", t.NIPD, wzor.NIPD},
              {"NAZWADSKR1", t.NAZWADSKR1, zus ? wzor.NAZWADSKR1 : QString()},
              {"NAZWADSKR2", t.NAZWADSKR2, QString()},
              {"TYP_WPLATY", t.TYP_WPLATY, zus ? wzor.TYP_WPLATY : QString()},
              {"NRDEKLARA", t.NRDEKLARA, zus ? wzor.NRDEKLARA : QString()},
              {"NR_DECYZJI", t.NR_DECYZJI, zus ? wzor.NR_DECYZJI : QString()},
              {"TYP_IDENTD zus", t.TYP_IDENTD_ZUS, zus ? wzor.TYP_IDENTD_ZUS : QString()},
              {"IDENTYFIKD zus", t.IDENTYFIKD_ZUS, zus ? wzor.IDENTYFIKD_ZUS : QString()},
              {"DEKLARACJA", t.DEKLARACJA, zus ? wzor.DEKLARACJA : QString()},
              {"TYP_IDENTD podatku", t.TYP_IDENTD_PODAT, podatek ? QStringLiteral("N") : QString()},
              {"IDENTYFIKD podatku", t.IDENTYFIKD_PODAT,
               podatek ? wzor.IDENTYFIKD_PODAT : QString()},
              {"OKRES", t.OKRES, podatek ? wzor.OKRES : QString()},
              {"SYMB_FORM", t.SYMB_FORM, podatek ? wzor.SYMB_FORM : QString()},
              {"IDENT_ZOBO", t.IDENT_ZOBO, podatek ? wzor.IDENT_ZOBO : QString()}})
            EXPECT_EQ(wartosc, oczekiwana) << pole;
        EXPECT_EQ(t.KWOTA, wzor.KWOTA);
        EXPECT_EQ(t.DATAP, przed.DATAP) << "the date is not taken over";
        // SplitNIP is likewise expected to stay as the screen had it.
        EXPECT_EQ(t.SplitNIP, przed.SplitNIP);
    }
}

// A ZUS record with an empty DEKLARACJA is expected to leave the screen's proposed declaration,
// 102026. A lower-case kind is expected to bring over no ZUS data at all.
TEST_F(PonowneUzycieTest, AZusRecordWithoutDeclarationKeepsTheProposedOneAndSmallKindsClearAll) {
    TTransfer zus = zapisany(QStringLiteral("WZZ"));
    zus.DEKLARACJA.clear();
    // Uses the default code P4.
    zapisz(zus, QDate(2026, 10, 1));
    EXPECT_EQ(PrzelewDoPonownegoUzycia(historia, ekran()).DEKLARACJA, QStringLiteral("102026"));

    // popraw rewrites the current row as if another program had stored it. The kind is lower-case
    // "wzz" and the declaration 092026. The kind comes across as written, but NAZWADSKR1, the
    // declaration and the ZUS identifier are all expected empty.
    popraw({{"TYP_WYDRUK", QStringLiteral("wzz")}, {"DEKLARACJA", QStringLiteral("092026")}});
    const TTransfer t = PrzelewDoPonownegoUzycia(historia, ekran());
    EXPECT_EQ(t.TYP_WYDRUK, QStringLiteral("wzz"));
    EXPECT_TRUE(t.NAZWADSKR1.isEmpty());
    EXPECT_TRUE(t.DEKLARACJA.isEmpty());
    EXPECT_TRUE(t.IDENTYFIKD_ZUS.isEmpty());
}

} // namespace
} // namespace kw::test
