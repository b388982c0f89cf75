/*
 * Builds tax-office micro-accounts and individual ZUS accounts. The identifier is first cleaned
 * and validated into digits or an error message. A fixed base and type digits are then put around
 * it, and GenerujRachunek puts the two check digits in front. A validation error is passed back in
 * blad with an empty account.
 */
#include "przelew/zasady/RachunkiPlatnicze.h"

#include "przelew/zasady/NIP.h"
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/Znaki.h"

namespace kw {
namespace {

const QString PodstawaUrzeduSkarbowego = QStringLiteral("10100071222");
const QString PodstawaZUS = QStringLiteral("60000002026");
const QString BrakNIP = QStringLiteral("Brak numeru NIP");
const QString BlednyNIP = QStringLiteral("Niepoprawny numer NIP");
const QString BrakPESEL = QStringLiteral("Brak numeru PESEL");
const QString BlednyPESEL = QStringLiteral("Numer PESEL musi mieć 11 cyfr");

// The digits an account is built from, or why there are none.
struct Identyfikator {
    QString cyfry;
    QString blad;
};

// An account needs a Polish NIP: ten digits, typed with spaces, dashes or the PL prefix.
Identyfikator nipDoRachunku(const QString& nip) {
    // Trimming first lets a leading space stand before the PL prefix. The prefix is stripped
    // before spaces and dashes, so "pl 123-456-..." works because the comparison ignores case.
    QString t = nip.trimmed();
    if (t.isEmpty())
        return {{}, BrakNIP};
    if (t.startsWith(QLatin1String("PL"), Qt::CaseInsensitive))
        t.remove(0, 2);
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
    // SprawdzNIP here only ever sees ten digits, so its passes for letters and empty text never
    // apply.
    if (t.size() != 10 || !CzySameCyfry(t) || !SprawdzNIP(t))
        return {{}, BlednyNIP};
    return {t, {}};
}

Identyfikator peselDoRachunku(const QString& pesel) {
    const QString t = pesel.trimmed();
    if (t.isEmpty())
        return {{}, BrakPESEL};
    // For PESEL only the length and the digits are checked, with no check digit. Inner spaces are
    // not removed, so "900101 12345" fails.
    if (t.size() != 11 || !CzySameCyfry(t))
        return {{}, BlednyPESEL};
    return {t, {}};
}

WygenerowanyRachunek zCiala(const QString& cialo) {
    return {GenerujRachunek(cialo), {}};
}

// "01-39" gives 001, "40-49" 040 ...; the foreign payer's item has no digits and gives 000.
QString zakresZUS(const QString& pozycja) {
    // Only the first two characters count: "40-49" gives 40 and then "040", and "płatnik
    // zagraniczny" has no digits and gives "000".
    const QString cyfry = TylkoCyfry(pozycja.left(2));
    return UzupelnijZerami(cyfry.isEmpty() ? 0 : cyfry.toInt(), 3);
}

} // namespace

WygenerowanyRachunek MikrorachunekPodatkowy(const QString& typIdentyfikatora,
                                            const QString& identyfikator) {
    // Only the first character is compared, so "N - NIP" and "N" both select NIP; an empty or
    // other type gives the error below.
    const QString kod = typIdentyfikatora.left(1);
    if (kod == QLatin1String("N")) {
        const Identyfikator nip = nipDoRachunku(identyfikator);
        if (!nip.blad.isEmpty())
            return {{}, nip.blad};
        // The body is base (11) + '2' + NIP (10) + "00" = 24 digits, which the check pair brings
        // to the 26 of an NRB.
        return zCiala(PodstawaUrzeduSkarbowego + QLatin1Char('2') + nip.cyfry +
                      QStringLiteral("00"));
    }
    if (kod == QLatin1String("P")) {
        const Identyfikator pesel = peselDoRachunku(identyfikator);
        if (!pesel.blad.isEmpty())
            return {{}, pesel.blad};
        // The body is base (11) + '1' + PESEL (11) + '0' = 24 digits, again 26 with the check
        // digits.
        return zCiala(PodstawaUrzeduSkarbowego + QLatin1Char('1') + pesel.cyfry + QLatin1Char('0'));
    }
    return {{}, QStringLiteral("Koniecznie jest wybranie NIP lub Pesel")};
}

WygenerowanyRachunek RachunekZUS(const QString& nip, const QString& zakresDeklaracji) {
    const Identyfikator n = nipDoRachunku(nip);
    if (!n.blad.isEmpty())
        return {{}, n.blad};
    // The body is base (11) + range (3) + NIP (10) = 24 digits.
    return zCiala(PodstawaZUS + zakresZUS(zakresDeklaracji) + n.cyfry);
}

} // namespace kw
