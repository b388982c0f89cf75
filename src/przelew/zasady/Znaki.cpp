/*
 * Keeps only the ASCII digits, the ASCII letters or both of a text, tests whether a text is all
 * digits, and pads a number with zeros on the left. Each filter goes through zostaw, which copies
 * the characters its predicate accepts and keeps their order. Letters with diacritics and every
 * other character fall out.
 */
#include "przelew/zasady/Znaki.h"

#include <algorithm>

namespace kw {
namespace {

bool cyfra(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool litera(QChar c) {
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

// Reserving the input's length covers the longest possible result, which is every character kept.
template <typename Warunek> QString zostaw(const QString& tekst, Warunek warunek) {
    QString wynik;
    wynik.reserve(tekst.size());
    for (QChar c : tekst) {
        if (warunek(c))
            wynik.append(c);
    }
    return wynik;
}

} // namespace

QString TylkoCyfry(const QString& tekst) {
    return zostaw(tekst, cyfra);
}

QString TylkoLitery(const QString& tekst) {
    return zostaw(tekst, litera);
}

// For "PL 12-34" TylkoCyfry gives "1234" and this gives "PL1234".
QString LiteryICyfry(const QString& tekst) {
    return zostaw(tekst, [](QChar c) { return cyfra(c) || litera(c); });
}

bool CzySameCyfry(const QString& tekst) {
    return std::all_of(tekst.begin(), tekst.end(), cyfra);
}

QString UzupelnijZerami(long long liczba, int szerokosc) {
    QString wynik = QString::number(liczba);
    // For 7 and width 3 the result is "007"; for 12345 and width 3 it stays "12345", because
    // nothing is prepended when the text is already as wide.
    if (wynik.size() < szerokosc)
        wynik.prepend(QString(szerokosc - wynik.size(), QLatin1Char('0')));
    return wynik;
}

} // namespace kw
