// Banking rules for scripts: account and NIP checks, amounts in words, built accounts.
#include "cli/Command.h"
#include "przelew/zasady/NIP.h"
#include "przelew/zasady/NumerKonta.h"
#include "przelew/zasady/RachunkiPlatnicze.h"
#include "przelew/zasady/Slownie.h"
#include "przelew/zasady/Znaki.h"

namespace kw::cli {
namespace {

// Checks report only through the exit status: 0 when valid, Zle otherwise, with nothing printed.
int wynikSprawdzenia(bool poprawny) {
    return poprawny ? 0 : Zle;
}

// A non-empty error text wins; it goes to standard error and no account is printed.
int wypiszRachunek(const WygenerowanyRachunek& wynik) {
    if (!wynik.blad.isEmpty()) {
        err(wynik.blad + QLatin1Char('\n'));
        return Zle;
    }
    out(wynik.rachunek + QLatin1Char('\n'));
    return 0;
}

int nrb(const QStringList& a) {
    if (a.size() == 2 && a[0] == QLatin1String("check"))
        return wynikSprawdzenia(SprawdzNumerKonta(TylkoCyfry(a[1])));
    if (a.size() == 2 && a[0] == QLatin1String("make")) {
        const QString cialo = a[1].trimmed();
        // After trimming, the body must be digits only, with no check digits.
        if (!CzySameCyfry(cialo))
            return uzycie("nrb", "make CYFRY (bez cyfr kontrolnych)");
        const QString rachunek = GenerujRachunek(cialo);
        // An empty result is reported as too long, beyond 34 digits without check digits.
        if (rachunek.isEmpty()) {
            err(QStringLiteral("Za długi numer: rachunek ma najwyżej 34 cyfry bez cyfr "
                               "kontrolnych\n"));
            return Zle;
        }
        out(rachunek + QLatin1Char('\n'));
        return 0;
    }
    return uzycie("nrb", "check TEKST | make CYFRY");
}

int nip(const QStringList& a) {
    if (a.size() != 2 || a[0] != QLatin1String("check"))
        return uzycie("nip", "check TEKST");
    return wynikSprawdzenia(SprawdzNIP(TylkoCyfry(a[1])));
}

int slownie(const QStringList& a) {
    // One or two arguments are accepted; the currency defaults to PLN when the second is missing.
    if (a.isEmpty() || a.size() > 2)
        return uzycie("slownie", "KWOTA [WALUTA]");
    const std::optional<Kwota> kwota = Kwota::Parsuj(a[0]);
    if (!kwota) {
        err(QStringLiteral("Niepoprawna kwota: %1\n").arg(a[0]));
        // An unparsable amount is a usage error (ZleUzycie), distinct from the overflow case
        // below, which returns Zle.
        return ZleUzycie;
    }
    const KwotaWSlowach w = KwotaSlownie(*kwota, a.value(1, QStringLiteral("PLN")));
    // The bracketed words are printed even on overflow; the error line and Zle follow.
    out(QLatin1Char('[') + w.tekst + QStringLiteral("]\n"));
    if (w.przepelnienie)
        err(QStringLiteral("Kwota za duża, aby zapisać ją słownie\n"));
    return w.przepelnienie ? Zle : 0;
}

int rachunekZUS(const QStringList& a) {
    const QStringList zakresy = {QStringLiteral("01-39"), QStringLiteral("40-49"),
                                 QStringLiteral("50-59"), QStringLiteral("70-79"),
                                 QStringLiteral("80-89"), QStringLiteral("płatnik zagraniczny")};
    // The range must equal one of the listed strings exactly, so "płatnik zagraniczny" must arrive
    // as a single quoted argument.
    if (a.size() != 2 || !zakresy.contains(a[1]))
        return uzycie("zus-account", "NIP 01-39|40-49|50-59|70-79|80-89|\"płatnik zagraniczny\"");
    return wypiszRachunek(RachunekZUS(a[0], a[1]));
}

int mikrorachunek(const QStringList& a) {
    // Only an empty first argument is rejected here. MikrorachunekPodatkowy judges the rest, and
    // its error text is printed by wypiszRachunek.
    if (a.size() != 2 || a[0].isEmpty())
        return uzycie("micro-account", "N|P IDENTYFIKATOR");
    return wypiszRachunek(MikrorachunekPodatkowy(a[0], a[1]));
}

const Registration RejestracjaNrb("nrb", "check TEKST | make CYFRY", nrb);
const Registration RejestracjaNip("nip", "check TEKST", nip);
const Registration RejestracjaSlownie("slownie", "KWOTA [WALUTA]", slownie);
const Registration RejestracjaZus("zus-account", "NIP ZAKRES", rachunekZUS);
const Registration RejestracjaMikro("micro-account", "N|P IDENTYFIKATOR", mikrorachunek);

} // namespace
} // namespace kw::cli
