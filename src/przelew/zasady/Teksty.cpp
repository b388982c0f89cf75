/*
 * Small QString transforms for quoting, separators and formatted numbers. Each function works on
 * its own copy of the text, and the functions share only the character constants below.
 */
#include "przelew/zasady/Teksty.h"

namespace kw {
namespace {

constexpr QChar Cudzyslow = QLatin1Char('"');
constexpr QChar Apostrof = QLatin1Char('\'');
constexpr QChar Kreska = QLatin1Char('|');
constexpr QChar Myslnik = QLatin1Char('-');
constexpr qsizetype ZasiegMyslnikow = 13;

bool literaLubCyfraAscii(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// The text is taken by value, so replace changes this copy and leaves the caller's string
// untouched.
QString zamienZnak(QString tekst, QChar znak, const QString& na) {
    return tekst.replace(znak, na);
}

} // namespace

QString CudzyslowNaApostrofy(const QString& tekst) {
    return zamienZnak(tekst, Cudzyslow, QStringLiteral("''"));
}

QString ApostrofyNaCudzyslow(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // Pairs are matched from left to right: three apostrophes give a quote pair followed by
        // one apostrophe.
        if (tekst[i] == Apostrof && i + 1 < tekst.size() && tekst[i + 1] == Apostrof) {
            wynik += QStringLiteral("\"\"");
            ++i;
        } else {
            wynik += tekst[i];
        }
    }
    const QString podwojny = QStringLiteral("\"\"");
    // Every run of quotes, including any already in the text, is cut down to one, one character at
    // a time: "a''b" becomes "a\"\"b" and then "a\"b".
    while (wynik.contains(podwojny))
        wynik.remove(wynik.indexOf(podwojny), 1);
    return wynik;
}

QString PodwojCudzyslow(const QString& tekst) {
    return zamienZnak(tekst, Cudzyslow, QStringLiteral("\"\""));
}

QString UsunCudzyslowIKreski(const QString& tekst) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst[i];
        if (c == Cudzyslow)
            continue;
        // A bar is dropped when it is last or followed by another bar, so "a||b|" gives "a|b".
        if (c == Kreska && (i + 1 >= tekst.size() || tekst[i + 1] == Kreska))
            continue;
        wynik += c;
    }
    return wynik;
}

QString PrzecinekNaKropke(const QString& tekst) {
    return zamienZnak(tekst, QLatin1Char(','), QStringLiteral("."));
}

QString PierwszeLitery(const QString& tekst) {
    QString wynik;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        // A word starts at position 0 or after a space or a quote. For example, Jan "Nowak" 2
        // gives "JN2", because the opening quote itself is not a letter.
        const bool poczatekSlowa =
            i == 0 || tekst[i - 1] == QLatin1Char(' ') || tekst[i - 1] == Cudzyslow;
        if (poczatekSlowa && literaLubCyfraAscii(tekst[i]))
            wynik += tekst[i];
    }
    return wynik;
}

QString PodwojMyslniki(const QString& tekst) {
    // Only the first 13 characters are doubled; a dash at position 13 or later stays single.
    return zamienZnak(tekst.left(ZasiegMyslnikow), Myslnik, QStringLiteral("--")) +
           tekst.mid(ZasiegMyslnikow);
}

QString UsunSpacje(const QString& tekst) {
    return zamienZnak(tekst, QChar(0x00A0), QString());
}

PodzielonyTekst PodzielTekst(const QString& tekst, QChar separator) {
    qsizetype poczatek = 0;
    // Only ordinary spaces are skipped at the start; spaces around the separator stay, so " a : b"
    // gives "a " and " b".
    while (poczatek < tekst.size() && tekst[poczatek] == QLatin1Char(' '))
        ++poczatek;
    const QString s = tekst.mid(poczatek);
    const qsizetype i = s.indexOf(separator);
    if (i < 0)
        return {s, {}};
    return {s.left(i), s.mid(i + 1)};
}

} // namespace kw
