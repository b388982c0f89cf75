#include "printing/ObrazStrony.h"
#include "printing/PlikWzoru.h"
#include "printing/PolaWzoru.h"
#include "printing/RecordingCanvas.h"
#include "printing/WartoscPola.h"
#include "przelew/zasady/NumerKonta.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace kw {
namespace {

// The widest transfer a form has to hold: 27-character names and 26-digit accounts.
TTransfer PelnyPrzelew() {
    TTransfer t;
    t.NAZWAW1 = QStringLiteral("SPÓŁDZIELNIA MLECZARSKA WWW");
    t.NAZWAW2 = QStringLiteral("ŻÓŁTE ŁĄKI MMMMMMMMMMMMMMMM");
    t.ADRESW = QStringLiteral("ul. Wielkopolska 125, 00-950 Warszawa");
    t.KONTOW = GenerujRachunek(QStringLiteral("101010230000261395100000"));
    t.NAZWAD1 = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE W");
    t.NAZWAD2 = QStringLiteral("MAŁGORZATA WĘGRZYNOWSKA-MMM");
    t.ADRESD = QStringLiteral("ul. Długa 15 m 27, 30-001 Kraków");
    t.KONTOD = QStringLiteral("83 1010 1023 0000 2613 9510 0000");
    t.NIPD = QStringLiteral("123-456-32-18");
    t.KWOTA = Kwota::zGroszy(123456789012);
    t.DATAP = QDate(2026, 12, 12);
    t.TYTULEM1 = QStringLiteral("FAKTURA VAT NR 2026/12/0001");
    t.TYTULEM2 = QStringLiteral("ZA DOSTAWĘ MLEKA W GRUDNIUW");
    t.TYP_IDENTD_PODAT = QStringLiteral("N - NIP");
    t.IDENTYFIKD_PODAT = QStringLiteral("12345678901234");
    t.OKRES = QStringLiteral("26D0205");
    t.SYMB_FORM = QStringLiteral("VAT7K");
    t.IDENT_ZOBO = QStringLiteral("ZOBOWIĄZANIE 2026 WWWW");
    return t;
}

Ustawienia UstawieniaPelne() {
    Ustawienia u;
    u.DrukujKolor = true;
    u.Cieniowanie = true;
    u.CzyDrukujNIP = true;
    for (int i = 0; i < 4; ++i) {
        u.Nadawca[i] = QStringLiteral("NADAWCA LINIA %1 Ż").arg(i + 1);
        u.Adresat[i] = QStringLiteral("ADRESAT LINIA %1 Ż").arg(i + 1);
    }
    return u;
}

// The graphic templates shipped in the program folder.
QStringList Wzory() {
    QStringList wzory;
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    for (const QFileInfo& f :
         dist.entryInfoList({"*.wzo", "*.wzp", "*.wzz", "*.kop"}, QDir::Files, QDir::Name)) {
        if (!CzyWzorIglowy(f.fileName()))
            wzory << f.absoluteFilePath();
    }
    return wzory;
}

QFont CzcionkaNa600(const Czcionka& c) {
    QFont f(c.nazwa);
    f.setPixelSize(c.rozmiar * 600 / 72);
    f.setBold(c.pogrubiona);
    f.setItalic(c.kursywa);
    return f;
}

TEST(Formularze, HeaderIsThreeLinesOfDescriptionAndATwoCharacterCode) {
    const QStringList kody{"TEX", "TXT", "LIN", "REC", "RCW", "KRA", "ZNA", "CHM",
                           "EOP", "EOK", "EOF", "N_B", "N_E", "EOS", "PRT", "OKO"};
    ASSERT_GE(Wzory().size(), 5);
    for (const QString& wzor : Wzory()) {
        const QStringList linie = CzytajWzor(wzor);
        ASSERT_GE(linie.size(), 5) << wzor.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(kody.contains(KodKomendy(linie[i]))) << wzor.toStdString();
        EXPECT_FALSE(linie[0].trimmed().isEmpty()) << wzor.toStdString();
        EXPECT_EQ(linie[3].size(), 2) << wzor.toStdString();
    }
}

// Every text drawn in a box fits the box; one character per box never leaves the form.
TEST(Formularze, TextsOfTheWidestTransferStayInsideTheirBoxes) {
    const TTransfer t = PelnyPrzelew();
    for (const QString& wzor : Wzory()) {
        Ustawienia u = UstawieniaPelne();
        RecordingCanvas canvas(600, 600);
        ZrodloWydruku zrodlo{t, u, QString()};
        RysujPrzelew(canvas, CzytajWzor(wzor), wzor, zrodlo, PolitykaWzoru::Wydruk());
        int znaki = 0;
        for (const OperacjaRysowania& op : canvas.operacje()) {
            if (op.rodzaj == OperacjaRysowania::Rodzaj::Tekst) {
                ++znaki;
                continue;
            }
            if (op.rodzaj != OperacjaRysowania::Rodzaj::TekstWRamce)
                continue;
            const QFontMetrics m(CzcionkaNa600(op.czcionka));
            EXPECT_LE(op.p1.x() + m.horizontalAdvance(op.tekst), op.ramka.right() + 1)
                << QFileInfo(wzor).fileName().toStdString() << ": " << op.tekst.toStdString();
            EXPECT_LE(op.p1.y() + m.ascent(), op.ramka.bottom() + 1)
                << QFileInfo(wzor).fileName().toStdString() << ": " << op.tekst.toStdString();
        }
        if (!wzor.endsWith(QLatin1String(".kop")) && !wzor.contains(QStringLiteral("skrócony"))) {
            EXPECT_GT(znaki, 27 * 4 + 26) << wzor.toStdString();
        }
    }
}

TEST(Formularze, EachFormRendersToAPicture) {
    const TTransfer t = PelnyPrzelew();
    const QString folder = QDir::current().absoluteFilePath(QStringLiteral("formularze"));
    QDir().mkpath(folder);
    for (const QString& wzor : Wzory()) {
        Ustawienia u = UstawieniaPelne();
        ZrodloWydruku zrodlo{t, u, QString()};
        const std::vector<QImage> strony = RysujObrazyStron(wzor, zrodlo);
        ASSERT_FALSE(strony.empty());
        const QString png = folder + QLatin1Char('/') + QFileInfo(wzor).completeBaseName() + ".png";
        EXPECT_TRUE(strony[0].save(png, "PNG")) << png.toStdString();
    }
}

std::vector<OperacjaRysowania> Narysuj(const QString& nazwa, Ustawienia& u) {
    const TTransfer t = PelnyPrzelew();
    const QString wzor = QStringLiteral(KW_SOURCE_DIR "/dist/") + nazwa;
    RecordingCanvas canvas(600, 600);
    RysujPrzelew(canvas, CzytajWzor(wzor), wzor, ZrodloWydruku{t, u, QString()},
                 PolitykaWzoru::Wydruk());
    return canvas.operacje(OperacjaRysowania::Rodzaj::TekstWRamce);
}

TEST(Formularze, EnvelopePutsTheSenderAtItsMarginsAndTheAddresseeAfterChm) {
    Ustawienia u = UstawieniaPelne();
    u.MarginesLewy = 5;
    u.MarginesGorny = 5;
    const auto teksty = Narysuj(QStringLiteral("koperta.kop"), u);
    ASSERT_EQ(teksty.size(), 8u);
    EXPECT_EQ(teksty[0].tekst, QStringLiteral("NADAWCA LINIA 1 Ż"));
    EXPECT_EQ(teksty[0].p1, QPoint(118, 118));
    EXPECT_EQ(teksty[4].tekst, QStringLiteral("ADRESAT LINIA 1 Ż"));
    EXPECT_EQ(teksty[4].p1, QPoint(1654, 1181)); // 70 mm, 50 mm
    EXPECT_FALSE(CzyWzorPionowy(CzytajWzor(QStringLiteral(KW_SOURCE_DIR "/dist/koperta.kop")), u));
    u.OrientacjaKoperty = false;
    EXPECT_TRUE(CzyWzorPionowy(CzytajWzor(QStringLiteral(KW_SOURCE_DIR "/dist/koperta.kop")), u));

    u.DrukujNadawce = false;
    const auto bezNadawcy = Narysuj(QStringLiteral("koperta.kop"), u);
    ASSERT_EQ(bezNadawcy.size(), 4u);
    EXPECT_EQ(bezNadawcy[0].tekst, QStringLiteral("ADRESAT LINIA 1 Ż"));
}

// The lower right form alone, with the smaller spacing, lies where it lies on the full page,
// moved by the block shift.
TEST(Formularze, LowerRightFormAloneKeepsItsPlaceAndTheBlockShift) {
    const QString nazwa = QStringLiteral("Przelew ogólny BR - 4 na stronie A4.wzo");
    Ustawienia wszystkie = UstawieniaPelne();
    const auto pelna = Narysuj(nazwa, wszystkie);
    Ustawienia jeden = UstawieniaPelne();
    jeden.DrukujTylkoDwie = jeden.DrukujTylkoJeden = true;
    jeden.DrukujTylkoGorne = jeden.DrukujTylkoLewy = false;
    jeden.MniejszyOdstepBR = true;
    const auto prawyDolny = Narysuj(nazwa, jeden);
    ASSERT_EQ(prawyDolny.size() * 4, pelna.size());
    const OperacjaRysowania& oczekiwany = pelna[pelna.size() - prawyDolny.size()];
    EXPECT_EQ(prawyDolny[0].tekst, oczekiwany.tekst);
    EXPECT_EQ(prawyDolny[0].p1, oczekiwany.p1 + QPoint(0, 35));
}

} // namespace
} // namespace kw
