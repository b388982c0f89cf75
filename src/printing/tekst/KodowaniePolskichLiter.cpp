/*
 * Turns text into bytes for the dot-matrix printer: each of the 18 Polish letters becomes its
 * entry in the chosen table. ASCII passes as is, a no-break space becomes a space, and any other
 * character goes through toCp1250. KodujDlaDrukarki picks the table by the code "M", "L" or "G";
 * any other code, the empty one included, yields an empty array.
 */
#include "printing/tekst/KodowaniePolskichLiter.h"

#include "platform/Cp1250.h"

#include <array>

namespace kw {

namespace {

constexpr int IloscLiter = 18;
// The tables are indexed by position in this string, so their order must match it.
const QString PolskieLitery = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");

// The printer's bytes of each letter of PolskieLitery, in the same order.
using Tablica = std::array<const char*, IloscLiter>;

const Tablica Mazowia = {"\x86", "\x8D", "\x91", "\x92", "\xA4", "\xA2", "\x9E", "\xA6", "\xA7",
                         "\x8F", "\x95", "\x90", "\x9C", "\xA5", "\xA3", "\x98", "\xA0", "\xA1"};
const Tablica Latin2 = {"\xA5", "\x86", "\xA9", "\x88", "\xE4", "\xA2", "\x98", "\xAB", "\xBE",
                        "\xA4", "\x8F", "\xA8", "\x9D", "\xE3", "\xE0", "\x97", "\x8D", "\xBD"};
const Tablica Generowane = {"a\b,", "c\b'", "e\b,", "l\b/", "n\b'", "o\b'", "s\b'", "z\b'", "z\b-",
                            "A\b,", "C\b'", "E\b,", "L\b/", "N\b'", "O\b'", "S\b'", "Z\b'", "Z\b-"};

QByteArray Koduj(const QString& tekst, const Tablica& tablica) {
    QByteArray wynik;
    // Entries in Generowane are three bytes each, so the output can outgrow this reservation.
    wynik.reserve(tekst.size());
    for (const QChar znak : tekst) {
        // The search is case-sensitive; "ó" is at index 5, so it takes entry 5 of the table.
        const qsizetype litera = PolskieLitery.indexOf(znak);
        if (litera >= 0)
            wynik += tablica[static_cast<std::size_t>(litera)];
        else if (znak.unicode() < 0x80)
            wynik += static_cast<char>(znak.unicode());
        else if (znak == QChar(0x00A0))
            wynik += ' ';
        else
            wynik += toCp1250(QString(znak));
    }
    return wynik;
}

} // namespace

QByteArray NaMazowie(const QString& tekst) {
    return Koduj(tekst, Mazowia);
}

QByteArray NaLatin2(const QString& tekst) {
    return Koduj(tekst, Latin2);
}

QByteArray ZnakiGenerowane(const QString& tekst) {
    return Koduj(tekst, Generowane);
}

QByteArray KodujDlaDrukarki(const QString& tekst, const QString& polskieZnaki) {
    if (polskieZnaki == QLatin1String("M"))
        return NaMazowie(tekst);
    if (polskieZnaki == QLatin1String("L"))
        return NaLatin2(tekst);
    if (polskieZnaki == QLatin1String("G"))
        return ZnakiGenerowane(tekst);
    return {};
}

} // namespace kw
