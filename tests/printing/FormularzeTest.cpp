/*
 * Draws the templates shipped in dist with the longest transfer the main window accepts and checks
 * the result, mostly through `RecordingCanvas` at 600 dpi with no margins, so template units equal
 * pixels. It covers the header format, that every character and framed text stays inside its box,
 * and that names and titles broken at words reach the paper whole. It also covers what happens
 * when text does not fit: cut content is asked about through scripted questions, an amount the
 * boxes cannot hold raises `BladWzoru`, and dot-matrix forms report their cuts. The remaining
 * tests check envelope placement and drawing the lower-right form alone. `Wzory()` leaves out
 * dot-matrix templates, and some tests name a specific file.
 */
#include "printing/BladWzoru.h"
#include "printing/DopasowanieWzoru.h"
#include "printing/ObrazStrony.h"
#include "printing/PlikWzoru.h"
#include "printing/PolaWzoru.h"
#include "printing/RecordingCanvas.h"
#include "printing/WartoscPola.h"
#include "printing/dialog/KontrolaWydruku.h"
#include "przelew/zasady/NumerKonta.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>

namespace kw {
namespace {

// The longest transfer the main window takes: names of 40, addresses of 50 and titles of 70
// characters, and 26-digit accounts.
TTransfer PelnyPrzelew() {
    TTransfer t;
    t.NAZWAW1 = QStringLiteral("PRZEDSIĘBIORSTWO PRODUKCYJNO-HANDLOWE ŻW");
    t.NAZWAW2 = QStringLiteral("SPÓŁKA KOMANDYTOWA ODDZIAŁ W ŁODZI ŻYTNA");
    t.ADRESW = QStringLiteral("ul. Wielkopolska 125 m 17, 00-950 Warszawa-Wawer W");
    // The account comes from `GenerujRachunek` applied to a digit string rather than being written
    // out whole.
    t.KONTOW = GenerujRachunek(QStringLiteral("101010230000261395100000"));
    t.NAZWAD1 = QStringLiteral("MAŁGORZATA WĘGRZYNOWSKA-ŁUKASZEWICZ FIRM");
    t.NAZWAD2 = QStringLiteral("USŁUGOWO-HANDLOWA MAŁGOSIA WĘGRZYNOWSKAW");
    t.ADRESD = QStringLiteral("ul. Długa 15 m 27, 30-001 Kraków-Nowa Huta Bieżanó");
    t.KONTOD = QStringLiteral("83 1010 1023 0000 2613 9510 0000");
    t.NIPD = QStringLiteral("123-456-32-18");
    // Given in grosze: 123456789012 is 1 234 567 890,12.
    t.KWOTA = Kwota::zGroszy(123456789012);
    t.DATAP = QDate(2026, 12, 12);
    t.TYTULEM1 =
        QStringLiteral("FAKTURA VAT NR 2026/12/0001 ZA DOSTAWĘ MLEKA I ŚMIETANY W GRUDNIU 2026");
    t.TYTULEM2 =
        QStringLiteral("ORAZ ZA TRANSPORT WŁASNY Z MAGAZYNU W ŁODZI DO SKLEPÓW ZGIERZU ŁĘCZYCY");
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
    // KW_SOURCE_DIR is a string macro, so the path is joined at compile time and points into the
    // source tree, not the build folder.
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    for (const QFileInfo& f :
         dist.entryInfoList({"*.wzo", "*.wzp", "*.wzz", "*.kop"}, QDir::Files, QDir::Name)) {
        // Dot-matrix templates are skipped here. `TheLargestAmountPrintsWholeOnEveryForm` and
        // `DotMatrixFormsTellWhatTheirFieldsCut` handle them.
        if (!CzyWzorIglowy(f.fileName()))
            wzory << f.absoluteFilePath();
    }
    return wzory;
}

// The boxes of the template's KRA lines in pixels at 600 dpi without margins.
std::vector<QRect> Kratki(const QStringList& linie) {
    std::vector<QRect> kratki;
    for (const QString& linia : linie) {
        if (KodKomendy(linia) != QLatin1String("KRA"))
            continue;
        const QStringList p = PodzielNaPola(linia);
        // Fields 1–5 are x, y, box width, box height and box count. For example,
        // "KRA,60,60,104,118,27" gives 27 boxes whose left edges run from 60 to 60 + 26 × 104 =
        // 2764.
        const int x = p[1].toInt(), y = p[2].toInt(), w = p[3].toInt(), h = p[4].toInt();
        for (int k = 0; k < p[5].toInt(); ++k)
            kratki.emplace_back(QPoint(x + k * w, y), QSize(w, h));
    }
    return kratki;
}

QFont CzcionkaNa600(const Czcionka& c) {
    QFont f(c.nazwa);
    // Points to pixels at 600 dpi with integer division: a 10-point font is 6000 / 72 = 83 pixels.
    f.setPixelSize(c.rozmiar * 600 / 72);
    f.setBold(c.pogrubiona);
    f.setItalic(c.kursywa);
    return f;
}

TEST(Formularze, HeaderIsThreeLinesOfDescriptionAndATwoCharacterCode) {
    // None of the four header lines may start with a command code, or it would be executed as a
    // command.
    const QStringList kody{"TEX", "TXT", "LIN", "REC", "RCW", "KRA", "ZNA", "CHM",
                           "EOP", "EOK", "EOF", "N_B", "N_E", "EOS", "PRT", "OKO"};
    // Requiring at least five templates stops an empty or wrongly placed dist folder from passing
    // every loop vacuously.
    ASSERT_GE(Wzory().size(), 5);
    for (const QString& wzor : Wzory()) {
        const QStringList linie = CzytajWzor(wzor);
        ASSERT_GE(linie.size(), 5) << wzor.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(kody.contains(KodKomendy(linie[i]))) << wzor.toStdString();
        EXPECT_FALSE(linie[0].trimmed().isEmpty()) << wzor.toStdString();
        // The fourth header line is the two-character code.
        EXPECT_EQ(linie[3].size(), 2) << wzor.toStdString();
    }
}

bool WKratce(const std::vector<QRect>& kratki, const QRect& znak) {
    // `QRect::contains` with a rectangle needs the whole character cell inside the box, with edges
    // allowed to touch.
    return std::any_of(kratki.begin(), kratki.end(),
                       [&znak](const QRect& k) { return k.contains(znak); });
}

// Every text drawn in a box fits the box; every character of a grid lies inside one box.
TEST(Formularze, TextsOfTheLongestTransferStayInsideTheirBoxes) {
    const TTransfer t = PelnyPrzelew();
    for (const QString& wzor : Wzory()) {
        const std::string nazwa = QFileInfo(wzor).fileName().toStdString();
        Ustawienia u = UstawieniaPelne();
        RecordingCanvas canvas(600, 600);
        ZrodloWydruku zrodlo{t, u, QString()};
        const QStringList linie = CzytajWzor(wzor);
        RysujPrzelew(canvas, linie, wzor, zrodlo, PolitykaWzoru::Wydruk());
        const std::vector<QRect> kratki = Kratki(linie);
        int znaki = 0;
        for (const OperacjaRysowania& op : canvas.operacje()) {
            // A `Tekst` operation is one grid character. Its cell, from `p1` with the advance
            // width and the full font height, must lie wholly inside one KRA box. Spaces are
            // exempt.
            if (op.rodzaj == OperacjaRysowania::Rodzaj::Tekst) {
                ++znaki;
                const QFontMetrics m(CzcionkaNa600(op.czcionka));
                const QRect znak(op.p1, QSize(m.horizontalAdvance(op.tekst), m.height()));
                EXPECT_TRUE(op.tekst == QLatin1String(" ") || WKratce(kratki, znak))
                    << nazwa << ": " << op.tekst.toStdString() << " at " << op.p1.x() << ","
                    << op.p1.y();
                continue;
            }
            if (op.rodzaj != OperacjaRysowania::Rodzaj::TekstWRamce)
                continue;
            const QFontMetrics m(CzcionkaNa600(op.czcionka));
            // QRect right() and bottom() are inclusive, hence the +1. The text must end within the
            // frame, and its baseline (top plus ascent) must fall within it.
            EXPECT_LE(op.p1.x() + m.horizontalAdvance(op.tekst), op.ramka.right() + 1)
                << QFileInfo(wzor).fileName().toStdString() << ": " << op.tekst.toStdString();
            EXPECT_LE(op.p1.y() + m.ascent(), op.ramka.bottom() + 1)
                << QFileInfo(wzor).fileName().toStdString() << ": " << op.tekst.toStdString();
        }
        // 27 × 4 + 26 = 134: at least four full rows of 27 plus a 26-digit account must have been
        // drawn as grid characters. Envelopes and short forms hold less.
        if (!wzor.endsWith(QLatin1String(".kop")) && !wzor.contains(QStringLiteral("skrócony"))) {
            EXPECT_GT(znaki, 27 * 4 + 26) << wzor.toStdString();
        }
    }
}

// Two lines of a name or title that fit two rows of 27 boxes only once broken at words reach
// paper whole on every form that has the field.
TEST(Formularze, BothLinesOfNamesAndTitlesFillTheTwoRowsOfBoxes) {
    TTransfer t = PelnyPrzelew();
    // Each pair fits two rows of 27 boxes only when broken at spaces. Broken by characters, a word
    // would straddle the rows and the tail would be lost.
    t.NAZWAW1 = QStringLiteral("DRUGI URZĄD SKARBOWY WARSZAWA-");
    t.NAZWAW2 = QStringLiteral("ŚRÓDMIEŚCIE");
    t.NAZWAD1 = QStringLiteral("PRZEDSIĘBIORSTWO HANDLOWE JAN");
    t.NAZWAD2 = QStringLiteral("KOWALSKI SPÓŁKA JAWNA");
    t.TYTULEM1 = QStringLiteral("FAKTURA VAT NR 2026/12/0001 ZA");
    t.TYTULEM2 = QStringLiteral("DOSTAWĘ MLEKA W GRUDNIU");
    // Spaces are removed from both sides because a line break at a word drops the space there.
    const auto bezSpacji = [](QString s) { return s.remove(QLatin1Char(' ')); };
    for (const QString& wzor : Wzory()) {
        if (wzor.endsWith(QLatin1String(".kop")))
            continue;
        const std::string nazwa = QFileInfo(wzor).fileName().toStdString();
        Ustawienia u = UstawieniaPelne();
        const ZrodloWydruku zrodlo{t, u, QString()};
        RecordingCanvas canvas(600, 600);
        RysujPrzelew(canvas, CzytajWzor(wzor), wzor, zrodlo, PolitykaWzoru::Wydruk());
        const QString wydruk = bezSpacji(canvas.teksty().join(QString()));
        QStringList pola{t.NAZWAW1 + t.NAZWAW2, t.NAZWAD1 + t.NAZWAD2};
        // Titles are not checked on .wzp templates.
        if (!wzor.endsWith(QLatin1String(".wzp")))
            pola << t.TYTULEM1 + t.TYTULEM2;
        for (const QString& pole : pola)
            EXPECT_TRUE(wydruk.contains(bezSpacji(pole))) << nazwa << ": " << pole.toStdString();
        // Once everything fits, nothing may be reported as cut.
        EXPECT_TRUE(ObcieteNazwyITytuly(wzor, zrodlo).empty()) << nazwa;
    }
}

TEST(Formularze, WhatDoesNotFitIsShownBeforePrintingAndNoGoesBack) {
    const TTransfer t = PelnyPrzelew();
    Ustawienia u = UstawieniaPelne();
    const ZrodloWydruku zrodlo{t, u, QString()};
    const QString wzor =
        QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny BR - 4 na stronie A4.wzo");
    // The question shows, for each cut field, the lines that will actually reach the form,
    // separated by CRLF, then asks whether to print anyway.
    const QString pytanie = QStringLiteral(
        "Tekst nie mieści się w polach formularza i zostanie obcięty.\r\n"
        "\r\nNazwa wierzyciela – na formularzu:\r\nPRZEDSIĘBIORSTWO\r\nPRODUKCYJNO-HANDLOWE ŻW\r\n"
        "\r\nNazwa dłużnika – na formularzu:\r\nMAŁGORZATA WĘGRZYNOWSKA-\r\n"
        "ŁUKASZEWICZ FIRM USŁUGOWO-\r\n"
        "\r\nTytułem – na formularzu:\r\nFAKTURA VAT NR 2026/12/0001\r\n"
        "ZA DOSTAWĘ MLEKA I ŚMIETANY\r\n"
        "\r\nCzy mimo to drukować przelew ?");
    // The same question is answered both ways. "Tak" must let printing go on and "Nie" must stop
    // it.
    for (const Odpowiedz odpowiedz : {Odpowiedz::Tak, Odpowiedz::Nie}) {
        test::ScriptedQuestions pytania;
        pytania.expect(pytanie, QStringLiteral("UWAGA !"), odpowiedz);
        EXPECT_EQ(PotwierdzObciecia(wzor, zrodlo, PytanieWydruku, pytania),
                  odpowiedz == Odpowiedz::Tak);
    }
    const QString skrocony =
        QStringLiteral(KW_SOURCE_DIR "/dist/Przelew skrócony BR - 4 na stronie A4.wzo");
    // Nothing is scripted here, and the short form must still be allowed to print with this
    // transfer.
    test::ScriptedQuestions zadnych;
    EXPECT_TRUE(PotwierdzObciecia(skrocony, zrodlo, PytanieWydruku, zadnych));
}

// The largest amount the window takes reaches paper with every digit and its grosze, with
// asterisks or without: asterisks give way where the amount needs their boxes.
TEST(Formularze, TheLargestAmountPrintsWholeOnEveryForm) {
    TTransfer t = PelnyPrzelew();
    // The largest amount, 999 999 999 999,99. The dereference relies on `Parsuj` accepting it.
    t.KWOTA = *Kwota::Parsuj(QStringLiteral("999999999999,99"));
    const QDir dist(QStringLiteral(KW_SOURCE_DIR "/dist"));
    for (const bool gwiazdki : {true, false}) {
        for (const QFileInfo& f :
             dist.entryInfoList({"*.wzo", "*.wzp", "*.wzz"}, QDir::Files, QDir::Name)) {
            const QString wzor = f.absoluteFilePath();
            Ustawienia u = UstawieniaPelne();
            u.CzyDrukowacGwiadki = gwiazdki;
            const ZrodloWydruku zrodlo{t, u, QString()};
            for (const ObcietaTresc& o : ObcieteNazwyITytuly(wzor, zrodlo))
                EXPECT_NE(o.nazwa, QStringLiteral("Kwota"))
                    << f.fileName().toStdString() << ": " << o.wydrukowane.join("|").toStdString();
            if (CzyWzorIglowy(wzor))
                continue;
            RecordingCanvas canvas(600, 600);
            RysujPrzelew(canvas, CzytajWzor(wzor), wzor, zrodlo, PolitykaWzoru::Wydruk());
            QString wydruk = canvas.teksty().join(QString());
            // Spaces and no-break spaces (U+00A0) are removed so that digits printed in groups or
            // spread over boxes still form one string.
            wydruk.remove(QLatin1Char(' ')).remove(QChar(0x00a0));
            EXPECT_TRUE(wydruk.contains(QStringLiteral("999999999999,99")))
                << f.fileName().toStdString();
        }
    }
}

// A form whose amount boxes are too few for the amount is refused before anything is printed,
// not asked about like a cut name.
TEST(Formularze, AnAmountTheBoxesCannotHoldIsRefused) {
    const test::TempProgramDir dir(false);
    // A TXT field with only 10 boxes for KWZ. "123456789,01" needs 12, and the message quotes the
    // 10 characters that would fit.
    dir.write(QStringLiteral("waska kwota.wzo"), "TXT,100,100,104,0,10,1,COU,BOL,11,KWZ\r\n");
    const QString wzor = dir.file(QStringLiteral("waska kwota.wzo"));
    TTransfer t = PelnyPrzelew();
    t.KWOTA = *Kwota::Parsuj(QStringLiteral("123456789,01"));
    Ustawienia u = UstawieniaPelne();
    const ZrodloWydruku zrodlo{t, u, QString()};
    test::ScriptedQuestions zadnych;
    // `PotwierdzObciecia` must throw rather than ask: `zadnych` has no answers, and `FAIL` is
    // reached only if the call returns.
    try {
        PotwierdzObciecia(wzor, zrodlo, PytanieWydruku, zadnych);
        FAIL() << "a cut amount was let through";
    } catch (const BladWzoru& e) {
        EXPECT_EQ(e.tekst(), QStringLiteral("Kwota nie mieści się w polu kwoty tego formularza – "
                                            "na formularzu byłoby: 123456789,\r\nWybierz inny "
                                            "formularz albo podziel przelew na mniejsze kwoty."));
    }
}

TEST(Formularze, DotMatrixFormsTellWhatTheirFieldsCut) {
    const TTransfer t = PelnyPrzelew();
    Ustawienia u = UstawieniaPelne();
    const std::vector<ObcietaTresc> obciete = ObcieteNazwyITytuly(
        QStringLiteral(KW_SOURCE_DIR "/dist/Przelew ogólny - drukarka igłowa.wzo"),
        ZrodloWydruku{t, u, QString()});
    // Dot-matrix forms cut each line to its first 27 characters instead of breaking at words, and
    // report the three fields in this order.
    ASSERT_EQ(obciete.size(), 3u);
    EXPECT_EQ(obciete[0].nazwa, QStringLiteral("Nazwa wierzyciela"));
    EXPECT_EQ(obciete[0].wydrukowane, (QStringList{t.NAZWAW1.left(27), t.NAZWAW2.left(27)}));
    EXPECT_EQ(obciete[1].nazwa, QStringLiteral("Nazwa dłużnika"));
    EXPECT_EQ(obciete[1].wydrukowane, (QStringList{t.NAZWAD1.left(27), t.NAZWAD2.left(27)}));
    EXPECT_EQ(obciete[2].nazwa, QStringLiteral("Tytułem"));
    EXPECT_EQ(obciete[2].wydrukowane, (QStringList{t.TYTULEM1.left(27), t.TYTULEM2.left(27)}));
}

TEST(Formularze, EachFormRendersToAPicture) {
    const TTransfer t = PelnyPrzelew();
    // The first page of every template is saved as a PNG under "formularze" in the working folder,
    // where it can be looked at after the run.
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

// Returns only the framed-text operations, which are the sender and addressee lines on the
// envelope.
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
    // At 600 dpi, 5 mm is 118.1 pixels, rounded to 118.
    u.MarginesLewy = 5;
    u.MarginesGorny = 5;
    const auto teksty = Narysuj(QStringLiteral("koperta.kop"), u);
    // Four sender lines followed by four addressee lines.
    ASSERT_EQ(teksty.size(), 8u);
    EXPECT_EQ(teksty[0].tekst, QStringLiteral("NADAWCA LINIA 1 Ż"));
    // The addressee below lands at 70 mm and 50 mm exactly (1653.5 → 1654, 1181.1 → 1181). Its
    // margins replace the 5 mm sender margins rather than adding to them.
    EXPECT_EQ(teksty[0].p1, QPoint(118, 118));
    EXPECT_EQ(teksty[4].tekst, QStringLiteral("ADRESAT LINIA 1 Ż"));
    EXPECT_EQ(teksty[4].p1, QPoint(1654, 1181)); // 70 mm, 50 mm
    EXPECT_FALSE(CzyWzorPionowy(CzytajWzor(QStringLiteral(KW_SOURCE_DIR "/dist/koperta.kop")), u));
    // With `OrientacjaKoperty` left at its value from `UstawieniaPelne` the envelope is not
    // upright; clearing it makes the template upright.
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
    // The four forms draw the same number of framed texts, so the lower right form's texts are the
    // last quarter of the full page's.
    ASSERT_EQ(prawyDolny.size() * 4, pelna.size());
    const OperacjaRysowania& oczekiwany = pelna[pelna.size() - prawyDolny.size()];
    EXPECT_EQ(prawyDolny[0].tekst, oczekiwany.tekst);
    // Printed alone with the smaller spacing, the form moves down by the 35-pixel block shift, the
    // same shift `BlockShiftOnlyWithSmallerSpacing` shows.
    EXPECT_EQ(prawyDolny[0].p1, oczekiwany.p1 + QPoint(0, 35));
}

} // namespace
} // namespace kw
