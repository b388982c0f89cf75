/*
 * Spells amounts in Polish words. The whole part is split into groups of three digits; each group
 * is written from the word tables and returns its grammatical form, and that form picks the noun
 * that follows (Tysiąc, Tysiące or Tysięcy). For PLN the hundredths are written as words with a
 * grosz noun; for other codes they are written after the code, followed by "/ 100".
 */
#include "przelew/zasady/Slownie.h"

#include <array>
#include <cstdlib>

namespace kw {
namespace {

using Slowa = std::array<QStringView, 10>;

// Index 0 is empty so a zero digit adds nothing. These words have no trailing space, unlike
// Dziesiatki and Setki, so "Dwadzieścia " + "Jeden" joins correctly.
constexpr Slowa Jednosci = {u"",     u"Jeden", u"Dwa",    u"Trzy",  u"Cztery",
                            u"Pięć", u"Sześć", u"Siedem", u"Osiem", u"Dziewięć"};
// Used when the tens digit is 1 and indexed by the units digit: 13 gives Trzynaście.
constexpr Slowa Nascie = {u"Dziesięć",    u"Jedenaście",    u"Dwanaście",  u"Trzynaście",
                          u"Czternaście", u"Piętnaście",    u"Szesnaście", u"Siedemnaście",
                          u"Osiemnaście", u"Dziewiętnaście"};
constexpr Slowa Dziesiatki = {u"",
                              u"",
                              u"Dwadzieścia ",
                              u"Trzydzieści ",
                              u"Czterdzieści ",
                              u"Pięćdziesiąt ",
                              u"Sześćdziesiąt ",
                              u"Siedemdziesiąt ",
                              u"Osiemdziesiąt ",
                              u"Dziewięćdziesiąt "};
constexpr Slowa Setki = {u"",         u"Sto ",      u"Dwieście ",  u"Trzysta ",  u"Czterysta ",
                         u"Pięćset ", u"Sześćset ", u"Siedemset ", u"Osiemset ", u"Dziewięćset "};

// Nouns by form 1, 2, 3; form 0 has none.
using Rzeczownik = std::array<QStringView, 4>;
// The nouns carry their own spaces, and form 0 adds nothing, so an all-zero group prints neither
// words nor noun.
constexpr Rzeczownik Grosz = {u"", u" grosz ", u" grosze ", u" groszy "};
constexpr Rzeczownik Tysiac = {u"", u" Tysiąc ", u" Tysiące ", u" Tysięcy "};
constexpr Rzeczownik Milion = {u"", u" Milion ", u" Miliony ", u" Milionów "};
constexpr Rzeczownik Miliard = {u"", u" Miliard ", u" Miliardy ", u" Miliardów "};

// The largest whole-złoty count that is spelled; anything above it sets przepelnienie.
constexpr long long NajwiekszaKwota = 2147483647;

constexpr std::size_t i(long long cyfra) {
    return static_cast<std::size_t>(cyfra);
}

// Only n == 1 gives form 1, so 21 and 101 get form 3. The tens test keeps 12 to 14 out of form 2:
// 22 gives 2, but 12 gives 3.
int forma(long long n) {
    const long long dziesiatki = n / 10 % 10;
    const long long jednosci = n % 10;
    if (n == 0)
        return 0;
    if (n == 1)
        return 1;
    if (dziesiatki != 1 && jednosci >= 2 && jednosci <= 4)
        return 2;
    return 3;
}

// Appends the words of a number 0 to 999 and returns its form.
int dopiszGrupe(QString& wynik, long long n) {
    const long long dziesiatki = n / 10 % 10;
    const long long jednosci = n % 10;
    // With n from 0 to 999 every index stays within 0 to 9.
    wynik += Setki[i(n / 100)];
    if (dziesiatki == 1) {
        wynik += Nascie[i(jednosci)];
    } else {
        wynik += Dziesiatki[i(dziesiatki)];
        wynik += Jednosci[i(jednosci)];
    }
    return forma(n);
}

void dopiszGrupeZRzeczownikiem(QString& wynik, long long n, const Rzeczownik& odmiana) {
    wynik += odmiana[i(dopiszGrupe(wynik, n))];
}

void dopiszCalosc(QString& wynik, long long n) {
    if (n == 0) {
        wynik += u"Zero";
        return;
    }
    // With the whole part at most 2147483647, the billions group is 0 to 2.
    dopiszGrupeZRzeczownikiem(wynik, n / 1000000000 % 1000, Miliard);
    dopiszGrupeZRzeczownikiem(wynik, n / 1000000 % 1000, Milion);
    dopiszGrupeZRzeczownikiem(wynik, n / 1000 % 1000, Tysiac);
    // The last group gets no noun. For example 2005 gives "Dwa Tysiące Pięć".
    dopiszGrupe(wynik, n % 1000);
}

void dopiszWalute(QString& wynik, const QString& kod, long long setne) {
    if (kod == QLatin1String("PLN")) {
        wynik += u" złotych ";
        // The word "złotych" is always used whatever the number. Zero grosze add nothing after it,
        // since form 0 and Jednosci[0] are both empty.
        dopiszGrupeZRzeczownikiem(wynik, setne, Grosz);
        return;
    }
    wynik += u' ';
    wynik += kod;
    wynik += u' ';
    // Zero hundredths write nothing before " / 100 ".
    dopiszGrupe(wynik, setne);
    wynik += u" / 100 ";
}

} // namespace

GrupaSlow GrupaSlownie(int setki, int dziesiatki, int jednosci) {
    GrupaSlow g;
    g.forma = dopiszGrupe(g.tekst, setki * 100 + dziesiatki * 10 + jednosci);
    return g;
}

KwotaWSlowach KwotaSlownie(Kwota kwota, const QString& kod) {
    // Whole grosze first: an amount such as 0.995 must not give a hundredths of 100.
    const long long grosze = std::llabs(kwota.grosze());
    // llabs drops the sign. The limit is compared in grosze, so 2147483647,00 passes but
    // 2147483647,01 overflows.
    const bool przepelnienie = grosze > NajwiekszaKwota * 100;
    KwotaWSlowach w{{}, przepelnienie};
    w.tekst.reserve(160);
    // On overflow the whole part is skipped, but the currency and hundredths below are still
    // written.
    if (!przepelnienie)
        dopiszCalosc(w.tekst, grosze / 100);
    // For example 1,05 PLN gives "Jeden złotych Pięć groszy ".
    dopiszWalute(w.tekst, kod, grosze % 100);
    return w;
}

} // namespace kw
