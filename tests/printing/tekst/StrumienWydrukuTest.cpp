/*
 * Checks StrumienWydruku, which turns a template's bytes into the stream sent to a dot-matrix
 * printer: an initialisation chosen by emulation and pitch, the template's lines with placeholders
 * filled in, and a final feed set by Przesuw. The Strumien helper builds default TTransfer and
 * Ustawienia, lets a case change them, and resolves each placeholder code through WartoscPola.
 * Line cases compare only the bytes between PoczatekEpson and Koniec, which untouched settings
 * produce. A width that is not a number throws BladWzoru, naming the template, the line number and
 * the line's text.
 */
#include "printing/tekst/StrumienWydruku.h"

#include "platform/Cp1250.h"
#include "printing/BladWzoru.h"
#include "printing/WartoscPola.h"

#include <functional>
#include <gtest/gtest.h>

namespace kw {
namespace {

// This name appears in the error messages that the width test expects.
const QString NazwaWzoru = QStringLiteral("Przelew igłowa.wzo");
// EPSON FX, 10 cpi, the default paper feed.
const QByteArray PoczatekEpson = QByteArray::fromHex("1b45 1b4f 1b7000 1b50 1b32");
const QByteArray Koniec = QByteArray::fromHex("1b46 1b33d8 0d0a");

using Ustaw = std::function<void(TTransfer&, Ustawienia&)>;

QByteArray Strumien(const QByteArray& wzor, const Ustaw& ustaw = {}) {
    TTransfer t;
    Ustawienia u;
    if (ustaw)
        ustaw(t, u);
    // The lambda captures t and u by reference, so it sees whatever values the case's setter gave
    // them.
    return StrumienWydruku(
        wzor, NazwaWzoru, [&](const QString& kod) { return WartoscPola(kod, t, u); }, u);
}

// The template's text is written in Windows-1250, as the files are.
QByteArray Wzor(const char* utf8) {
    return toCp1250(QString::fromUtf8(utf8));
}

QByteArray Hex(const QByteArray& bajty) {
    return bajty.toHex(' ');
}

struct Przypadek {
    const char* opis;
    Ustaw ustaw;
    const char* bajty; // the whole stream, hex
};

// With przesuw 216 the final feed equals Koniec, the ending that untouched Ustawienia produce.
Ustaw Drukarka(const char* drukarka, bool dwanascieCpi = false, int przesuw = 216) {
    return [=](TTransfer&, Ustawienia& u) {
        u.Drukarka = QString::fromLatin1(drukarka);
        u.Czcionka12CPI = dwanascieCpi;
        u.Przesuw = przesuw;
    };
}

TEST(StrumienWydruku, InitialisationAndFinalFeedOfEachEmulation) {
    const Przypadek przypadki[] = {
        {"IBM, 12 cpi", Drukarka("I", true), "1b45 1b4f 1b5000 1b3a 1b3324 1b46 1b33d8 0d0a"},
        {"IBM, 10 cpi", Drukarka("I"), "1b45 1b4f 1b5000 12 1b3324 1b46 1b33d8 0d0a"},
        {"EPSON, 10 cpi", Drukarka("E"), "1b45 1b4f 1b7000 1b50 1b32 1b46 1b33d8 0d0a"},
        {"EPSON, 12 cpi", Drukarka("E", true), "1b45 1b4f 1b7000 1b4d 1b32 1b46 1b33d8 0d0a"},
        {"IBM only for an upper-case I", Drukarka("i"),
         "1b45 1b4f 1b7000 1b50 1b32 1b46 1b33d8 0d0a"},
        {"no paper feed", Drukarka("E", false, 0), "1b45 1b4f 1b7000 1b50 1b32 1b46 1b3300 0d0a"},
        {"largest paper feed", Drukarka("E", false, 255),
         "1b45 1b4f 1b7000 1b50 1b32 1b46 1b33ff 0d0a"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Hex(Strumien({}, p.ustaw)), Hex(QByteArray::fromHex(p.bajty))) << p.opis;
}

struct PrzypadekLinii {
    const char* opis;
    Ustaw ustaw;
    QByteArray wzor;
    QByteArray linie; // what stands between the initialisation and the final feed
};

TEST(StrumienWydruku, LinesOfTheTemplate) {
    // Each call gives a setter that fills NAZWAD1 with Polish letters and picks the coding, so one
    // name can be shown under each coding.
    const auto imie = [](const char* znaki) {
        return [znaki](TTransfer& t, Ustawienia& u) {
            t.NAZWAD1 = QStringLiteral("Józef Żółć");
            u.PolskieZnaki = QString::fromLatin1(znaki);
        };
    };
    const PrzypadekLinii przypadki[] = {
        {"margin 10 mm is 4 spaces on every printed line",
         [](TTransfer&, Ustawienia& u) { u.MarginesLewy = 10; }, Wzor("a\r\n\r\nb\r\n"),
         "    a\r\n    \r\n    b\r\n"},
        {"margin 53 mm is exactly 25 spaces",
         [](TTransfer&, Ustawienia& u) { u.MarginesLewy = 53; }, Wzor("a\r\n"),
         QByteArray(25, ' ') + "a\r\n"},
        {"a negative margin adds nothing", [](TTransfer&, Ustawienia& u) { u.MarginesLewy = -10; },
         Wzor("a\r\n"), "a\r\n"},
        {"a comment prints nothing, not even a line end",
         {},
         Wzor("; EPSON FX, 10 cpi\r\na\r\n;\r\n"),
         "a\r\n"},
        {"a last line without its line end", {}, Wzor("a\r\nb"), "a\r\nb\r\n"},
        {"lines ended by LF alone", {}, Wzor("a\nb\n"), "a\r\nb\r\n"},
        {"literal Polish letters keep the template's bytes", imie("G"), Wzor("Łódź\r\n"),
         "\xa3\xf3\x64\x9f\r\n"},
        {"value shorter than the width is not padded", imie("M"), Wzor("Pan <DN1 20> zapłaci\r\n"),
         "Pan J\xa2zef \xa1\xa2\x92\x8d zap\xb3\x61\x63i\r\n"},
        {"width cuts characters before the conversion", imie("G"), Wzor("[<DN1 08>]\r\n"),
         "[Jo\b'zef Z\b-o\b']\r\n"},
        {"Latin II", imie("L"), Wzor("<DN1 40>\r\n"), "J\xa2zef \xbd\xa2\x88\x86\r\n"},
        {"another PolskieZnaki prints no placeholder", imie("X"), Wzor("[<DN1 40>]<DN2 10>|\r\n"),
         "[]|\r\n"},
        {"the separator and closing characters are not checked", imie("M"), Wzor("<DN1-05)x\r\n"),
         "J\xa2zefx\r\n"},
        {"a code in lower case", imie("M"), Wzor("<dn1 03>\r\n"), "J\xa2z\r\n"},
        {"an unknown code prints nothing", imie("M"), Wzor("a<XYZ 10>b\r\n"), "ab\r\n"},
        {"a width of one digit at the end of the line", imie("M"), Wzor("<DN1 2"), "J\xa2\r\n"},
        {"amount with its thousands separator",
         [](TTransfer& t, Ustawienia& u) {
             // 12345600 ten-thousandths is 1234.56, which is printed as "1 234,56", with the
             // thousands separator as a plain space.
             t.KWOTA = Kwota::zDziesieciotysiecznych(12345600);
             u.CzyDrukowacGwiadki = false;
         },
         Wzor("<KWO 20>\r\n"), "1 234,56\r\n"},
    };
    for (const PrzypadekLinii& p : przypadki) {
        const QByteArray strumien = Strumien(p.wzor, p.ustaw);
        // With no Drukarka set, the stream must open with the EPSON, 10 cpi initialisation and
        // close with the default feed. Otherwise the slice below would be meaningless, so these
        // are ASSERTs.
        ASSERT_TRUE(strumien.startsWith(PoczatekEpson)) << p.opis;
        ASSERT_TRUE(strumien.endsWith(Koniec)) << p.opis;
        EXPECT_EQ(Hex(strumien.mid(PoczatekEpson.size(),
                                   strumien.size() - PoczatekEpson.size() - Koniec.size())),
                  Hex(p.linie))
            << p.opis;
    }
}

TEST(StrumienWydruku, WidthThatIsNotANumberStopsNamingTheLine) {
    const char* wzory[] = {"a\r\nb <DN1 ab> c\r\n", "a\r\n<DN1\r\n", "a\r\n<DN1 4 \r\n",
                           "a\r\n; <DN1>\r\n"};
    for (const char* wzor : wzory) {
        try {
            Strumien(Wzor(wzor));
            ADD_FAILURE() << wzor;
        } catch (const BladWzoru& e) {
            // The expected message repeats the offending second line without its CR LF.
            const QString linia = QString::fromUtf8(wzor).split(QStringLiteral("\r\n")).at(1);
            EXPECT_EQ(e.tekst(), QStringLiteral("Błąd w pliku formularza \"Przelew igłowa.wzo\", "
                                                "wiersz 2: szerokość pola nie jest liczbą:\r\n") +
                                     linia + QStringLiteral("\r\nNic nie wysłano do drukarki."));
        }
    }
}

} // namespace
} // namespace kw
