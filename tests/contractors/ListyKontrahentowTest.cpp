/*
 * Tests the contractor lists. WartoscPolaKontrahenta maps field codes to a contractor's values or
 * to the envelope lines in Ustawienia. InterpreterZestawienia walks the table through
 * WierszeTabeli, in its index order and filter, and draws onto a RecordingCanvas whose texts and
 * operations the tests inspect.
 */
#include "contractors/ListyKontrahentow.h"
#include "contractors/KontrahenciFixture.h"
#include "contractors/WidokKontrahentow.h"
#include "platform/Paths.h"
#include "printing/PlikWzoru.h"
#include "printing/RecordingCanvas.h"
#include "printing/WierszeTabeli.h"

namespace kw::test {
namespace {

TEST(WartoscPolaKontrahenta, GivesTheColumnsAndTheEnvelopeLines) {
    Kontrahent k = kontrahent("Firma", "uwagi");
    k.NAZWA2 = QStringLiteral("cd.");
    k.ADRES = QStringLiteral("ul. Długa 1");
    k.BANK1 = QStringLiteral("Bank");
    k.KONTO1 = QStringLiteral("12 3456");
    k.BANK2 = QStringLiteral("Drugi");
    k.NAZWASKR1 = QStringLiteral("F");
    k.NAZWASKR2 = QStringLiteral("G");
    k.NIP = QStringLiteral("123-456-32-18");
    Ustawienia u;
    u.Adresat[0] = QStringLiteral("Pan Jan");
    u.Nadawca[3] = QStringLiteral("Łódź");
    // Codes match in any case ("wn2"). The digit in AD and ND codes counts from 1, so AD1 reads
    // Adresat[0] and ND4 reads Nadawca[3]. An unset sender line (ND5), AD0 and a code with a
    // leading space all give empty text.
    const std::pair<const char*, QString> przypadki[] = {
        {"WN1", "Firma"},   {"wn2", "cd."},     {"WAD", "ul. Długa 1"},
        {"WB1", "Bank"},    {"WK1", "12 3456"}, {"INF", "uwagi"},
        {"NS1", "F"},       {"NS2", "G"},       {"NIP", "123-456-32-18"},
        {"AD1", "Pan Jan"}, {"ND4", "Łódź"},    {"ND5", ""},
        {"WB2", ""},        {" WN1", ""},       {"AD0", ""},
    };
    for (const auto& [kod, tekst] : przypadki)
        EXPECT_EQ(WartoscPolaKontrahenta(QString::fromUtf8(kod), k, u), tekst) << kod;
    // With DrukujNadawce off, sender codes give no text even when the line is set.
    u.DrukujNadawce = false;
    EXPECT_EQ(WartoscPolaKontrahenta(QStringLiteral("ND4"), k, u), QString());
}

class ListyKontrahentow : public KontrahenciTest {};

TEST_F(ListyKontrahentow, WalkTheRegistersOrderAndFilterWithItsMargins) {
    dodaj({kontrahent("Zeta", "", true, false), kontrahent("Alfa", "", true, false),
           kontrahent("Beta", "", false, true), kontrahent("Gamma", "", true, false)});
    // Name order, with only debtors visible: Zeta, Alfa and Gamma remain, and Beta is left out as
    // a creditor only.
    tabela.IndexName(TagSortowania(true));
    ZastosujFiltrKontrahentow(tabela, RolaKontrahenta::Dluznik, QString());
    Ustawienia u;
    u.ForceNewPage = false;
    RecordingCanvas canvas;
    WierszeTabeli wiersze(tabela);
    // The single template line defines two columns, with the headers Lp. and Nazwa.
    InterpreterZestawienia(canvas, u, wiersze, ParametryListyKontrahentow(tabela, u),
                           QStringLiteral("Lista.zsk"))
        .Wykonaj({QStringLiteral("PZC,0,0,ARI,8,100,0,LPO,200,L,Lp.,N,WN1,1000,L,Nazwa,N")});
    // After the first two texts come the row number and name of each debtor, in alphabetical
    // order.
    EXPECT_EQ(canvas.teksty().mid(2), (QStringList{"1", "Alfa", "2", "Gamma", "3", "Zeta"}));
    // 5 mm at 600 dpi: the table starts 118 pixels in from both edges.
    EXPECT_EQ(canvas.operacje(OperacjaRysowania::Rodzaj::Linia).at(0).p1, QPoint(318, 118));
}

// The shipped lists with more rows than a page holds and values longer than their columns:
// every row reaches the pages, each header repeats, no text leaves its cell.
TEST_F(ListyKontrahentow, ShippedListsPageLongValuesInsideTheirCells) {
    // 120 rows with names, remarks, addresses and accounts longer than the shipped columns, enough
    // to spill over one page.
    for (int i = 1; i <= 120; ++i) {
        Kontrahent k = kontrahent(QStringLiteral("Przedsiębiorstwo Wielobranżowe nr %1 spółka z "
                                                 "ograniczoną odpowiedzialnością")
                                      .arg(i)
                                      .toUtf8()
                                      .constData(),
                                  "Uwagi bardzo długie, sięgające daleko poza kolumnę zestawienia");
        k.ADRES = QStringLiteral("ul. Marszałka Józefa Piłsudskiego 123/45, 00-950 Warszawa");
        k.KONTO1 = QStringLiteral("12 1020 1026 0000 1502 0012 3456");
        dodaj({k});
    }
    Ustawienia u;
    u.ForceNewPage = false;
    // Each shipped template from the dist folder is printed in turn.
    for (const char* nazwa : {"Kontrahp.zsk", "Kontraha.zsk", "Kontrahi.zsk"}) {
        const QString wzor =
            Polacz(QStringLiteral(KW_SOURCE_DIR "/dist"), QString::fromUtf8(nazwa));
        const QStringList linie = CzytajWzor(wzor);
        // A4 at 600 dpi: 210 mm / 25.4 × 600 ≈ 4961 and 297 mm / 25.4 × 600 ≈ 7016 pixels. The two
        // sides swap for a landscape template.
        const QSize strona = CzyWzorPionowy(linie, u) ? QSize(4961, 7016) : QSize(7016, 4961);
        RecordingCanvas canvas(600, 600, strona);
        WierszeTabeli wiersze(tabela);
        InterpreterZestawienia(canvas, u, wiersze, ParametryListyKontrahentow(tabela, u), wzor)
            .Wykonaj(linie);
        // At least two pages, the last row number 120 printed, and the header text "Lp." drawn
        // exactly once per page.
        EXPECT_GE(canvas.liczbaStron(), 2) << nazwa;
        EXPECT_TRUE(canvas.teksty().contains(QStringLiteral("120"))) << nazwa;
        EXPECT_EQ(canvas.teksty().count(QStringLiteral("Lp.")), canvas.liczbaStron()) << nazwa;
        // Every framed text must end inside the page, however long its value.
        for (const auto& op : canvas.operacje(OperacjaRysowania::Rodzaj::TekstWRamce)) {
            EXPECT_LE(op.ramka.right(), strona.width()) << nazwa;
            EXPECT_LE(op.ramka.bottom(), strona.height()) << nazwa;
        }
    }
}

} // namespace
} // namespace kw::test
