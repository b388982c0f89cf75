/*
 * Spells an amount in Polish words. GrupaSlownie turns each three-digit group into words, together
 * with a form from 0 to 3 that picks the noun ending, as in Tysiąc, Tysiące or Tysięcy. calosc
 * joins the billion, million and thousand groups with their nouns, followed by the last group.
 * KwotaSlownie then adds the currency and the hundredths.
 */
#include "app/zmienne/Slownie.h"

#include <array>
#include <cstdlib>

namespace kw {
namespace {

using Slowa = std::array<const char*, 10>;

constexpr Slowa Jednosci = {"",     "Jeden", "Dwa",    "Trzy",  "Cztery",
                            "Pięć", "Sześć", "Siedem", "Osiem", "Dziewięć"};
// Indexed by the units digit when the tens digit is 1, covering 10 to 19.
constexpr Slowa Nascie = {"Dziesięć",    "Jedenaście",    "Dwanaście",  "Trzynaście",
                          "Czternaście", "Piętnaście",    "Szesnaście", "Siedemnaście",
                          "Osiemnaście", "Dziewiętnaście"};
// Entries 0 and 1 are empty: a tens digit of 1 goes through Nascie, and 0 has no word.
constexpr Slowa Dziesiatki = {"",
                              "",
                              "Dwadzieścia ",
                              "Trzydzieści ",
                              "Czterdzieści ",
                              "Pięćdziesiąt ",
                              "Sześćdziesiąt ",
                              "Siedemdziesiąt ",
                              "Osiemdziesiąt ",
                              "Dziewięćdziesiąt "};
constexpr Slowa Setki = {"",         "Sto ",      "Dwieście ",  "Trzysta ",  "Czterysta ",
                         "Pięćset ", "Sześćset ", "Siedemset ", "Osiemset ", "Dziewięćset "};

// Nouns by form 1, 2, 3; form 0 has none.
using Rzeczownik = std::array<const char*, 4>;
constexpr Rzeczownik Grosz = {"", " grosz ", " grosze ", " groszy "};
constexpr Rzeczownik Tysiac = {"", " Tysiąc ", " Tysiące ", " Tysięcy "};
constexpr Rzeczownik Milion = {"", " Milion ", " Miliony ", " Milionów "};
constexpr Rzeczownik Miliard = {"", " Miliard ", " Miliardy ", " Miliardów "};

constexpr long long NajwiekszaKwota = 2147483647;

QString slowo(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString rzeczownik(const Rzeczownik& odmiana, int forma) {
    return slowo(odmiana[static_cast<std::size_t>(forma)]);
}

// Form 0 is an empty group with no noun, form 1 is exactly one, and form 2 is units 2–4 outside
// the teens. Everything else is form 3: for example, 22 gives 2, while 12 and 101 give 3.
int forma(int setki, int dziesiatki, int jednosci) {
    if (setki == 0 && dziesiatki == 0 && jednosci == 0)
        return 0;
    if (setki == 0 && dziesiatki == 0 && jednosci == 1)
        return 1;
    if (dziesiatki != 1 && jednosci >= 2 && jednosci <= 4)
        return 2;
    return 3;
}

// n must lie in 0–999; for example, 345 splits into 3, 4 and 5.
GrupaSlow grupaLiczby(long long n) {
    return GrupaSlownie(static_cast<int>(n / 100), static_cast<int>(n / 10 % 10),
                        static_cast<int>(n % 10));
}

QString grupaZRzeczownikiem(long long n, const Rzeczownik& odmiana) {
    const GrupaSlow g = grupaLiczby(n);
    return g.tekst + rzeczownik(odmiana, g.forma);
}

// PLN gives " złotych " followed by the hundredths in words with the grosz noun. Any other code
// gives the code, then the hundredths in words, then " / 100 ". Zero hundredths yield no words,
// because group 0 is empty and form 0 has no noun.
QString waluta(const QString& kod, int setneCzesci) {
    const GrupaSlow setne = grupaLiczby(setneCzesci);
    if (kod == QLatin1String("PLN"))
        return QStringLiteral(" złotych ") + setne.tekst + rzeczownik(Grosz, setne.forma);
    return QLatin1Char(' ') + kod + QLatin1Char(' ') + setne.tekst + QStringLiteral(" / 100 ");
}

// Traced for 2001000: no billions, "Dwa Miliony " for form 2, "Jeden Tysiąc " for form 1, and an
// empty last group.
QString calosc(long long n) {
    if (n == 0)
        return QStringLiteral("Zero");
    return grupaZRzeczownikiem(n / 1000000000 % 1000, Miliard) +
           grupaZRzeczownikiem(n / 1000000 % 1000, Milion) +
           grupaZRzeczownikiem(n / 1000 % 1000, Tysiac) + grupaLiczby(n % 1000).tekst;
}

} // namespace

// Each digit must be 0–9. For example, (2, 1, 3) gives "Dwieście Trzynaście", with form 3.
GrupaSlow GrupaSlownie(int setki, int dziesiatki, int jednosci) {
    const auto i = [](int cyfra) { return static_cast<std::size_t>(cyfra); };
    QString tekst = dziesiatki == 1
                        ? slowo(Nascie[i(jednosci)])
                        : slowo(Dziesiatki[i(dziesiatki)]) + slowo(Jednosci[i(jednosci)]);
    return {slowo(Setki[i(setki)]) + tekst, forma(setki, dziesiatki, jednosci)};
}

KwotaWSlowach KwotaSlownie(Kwota kwota, const QString& kod) {
    // Whole grosze first: an amount such as 0.995 must not give a hundredths of 100.
    const long long grosze = std::llabs(kwota.grosze());
    // llabs drops the sign, so -5.00 is spelled as 5.00.
    const long long zlote = grosze / 100;
    const QString reszta = waluta(kod, static_cast<int>(grosze % 100));
    // Above NajwiekszaKwota whole units, only the currency part is returned, flagged true.
    // 2147483647.00 still passes, while 2147483647.01 gives 214748364701 grosze, which exceeds
    // 214748364700.
    if (grosze > NajwiekszaKwota * 100)
        return {reszta, true};
    return {calosc(zlote) + reszta, false};
}

} // namespace kw
