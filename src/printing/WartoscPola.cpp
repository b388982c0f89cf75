/*
 * Turns a form field code into the text printed for a transfer under the given settings. The codes
 * sit in one static table built on first use. Most rules are written inline, and helpers append
 * the address parts, the account parts and four envelope lines for each side. WartoscPola
 * uppercases the code, scans the table in order and applies the first matching rule to a Dane over
 * the transfer and settings; an unknown code yields an empty string. KodyPol lists the codes in
 * table order.
 */
#include "printing/WartoscPola.h"

#include "printing/AdresWydruku.h"
#include "printing/KontoWydruku.h"
#include "printing/KwotaWydruku.h"
#include "printing/TekstyWydruku.h"
#include "przelew/zasady/KodQR.h"
#include "przelew/zasady/Znaki.h"

#include <functional>
#include <utility>
#include <vector>

namespace kw {

namespace {

// Holds references only; it is built for one lookup and must not outlive the transfer and settings
// given to WartoscPola.
struct Dane {
    const TTransfer& t;
    const Ustawienia& u;

    // Returns " NIP:" plus the trimmed NIPD only when the setting is on and the trimmed NIPD is
    // not empty; otherwise it returns an empty string.
    QString SufiksNIP() const {
        const QString nip = Przytnij(t.NIPD);
        return u.CzyDrukujNIP && !nip.isEmpty() ? QStringLiteral(" NIP:") + nip : QString();
    }
    KontoWydruku KontoD() const { return KontoWydruku(t.KONTOD, u.DodajKreski); }
    KontoWydruku KontoW() const { return KontoWydruku(t.KONTOW, u.DodajKreski); }
    QString Prefiks() const { return u.CzyDrukowacGwiadki ? QStringLiteral("**") : QString(); }
    QString N1() const { return Przytnij(t.NAZWAD1); }
    // A leading space lets N2 follow N1 directly; for a blank NAZWAD2 the lone space is trimmed
    // away and nothing is added.
    QString N2() const { return PrzytnijPrawo(QLatin1Char(' ') + Przytnij(t.NAZWAD2)); }
    QString W1() const { return Przytnij(t.NAZWAW1); }
    QString W2() const { return Przytnij(t.NAZWAW2); }

    // Digits that do not fit the account boxes continue in the payer's name field.
    QString OgonKonta() const {
        if (!u.KontynuacjaNumeruKonta)
            return {};
        const KontoWydruku a = KontoD();
        // With no overflow the three spaces trim away to an empty string; an overflow of "12"
        // gives "12   ", which separates the digits from the name after them.
        return PrzytnijLewo(a.Nadmiar() + QStringLiteral("   "));
    }
    QString AdresDNaKoncu() const {
        const QString adres = QLatin1Char(' ') + Przytnij(t.ADRESD);
        // When nrb() is true, a blank address adds nothing; otherwise a single space remains.
        return KontoD().nrb() ? PrzytnijPrawo(adres) : adres;
    }
};

using Regula = std::function<QString(const Dane&)>;
using Reguly = std::vector<std::pair<QString, Regula>>;

// Each part rule parses the whole address again on every lookup and returns one member; codes are
// the side letter plus AU, A1, A2 or AM, such as "DAU".
void DodajCzesciAdresu(Reguly& r, QChar strona, QString TTransfer::*adres) {
    const auto czesc = [adres](QString AdresWydruku::*pole) {
        return [adres, pole](const Dane& d) { return AdresWydruku::Rozbierz(d.t.*adres).*pole; };
    };
    r.emplace_back(strona + QStringLiteral("AU"), czesc(&AdresWydruku::ulica));
    r.emplace_back(strona + QStringLiteral("A1"), czesc(&AdresWydruku::kod1));
    r.emplace_back(strona + QStringLiteral("A2"), czesc(&AdresWydruku::kod2));
    r.emplace_back(strona + QStringLiteral("AM"), czesc(&AdresWydruku::miasto));
}

// konto is a Dane member function, so each part comes from an account built with the DodajKreski
// setting; codes look like "WK8" or "DKN".
void DodajCzesciKonta(Reguly& r, QChar strona, KontoWydruku (Dane::*konto)() const) {
    const auto czesc = [konto](QString (KontoWydruku::*pole)() const) {
        return [konto, pole](const Dane& d) { return ((d.*konto)().*pole)(); };
    };
    r.emplace_back(strona + QStringLiteral("K2"), czesc(&KontoWydruku::CyfryKontrolne));
    r.emplace_back(strona + QStringLiteral("K8"), czesc(&KontoWydruku::NumerBanku));
    r.emplace_back(strona + QStringLiteral("KN"), czesc(&KontoWydruku::NumerRachunku));
    r.emplace_back(strona + QStringLiteral("KK"), czesc(&KontoWydruku::Nadmiar));
    r.emplace_back(strona + QStringLiteral("K4"), czesc(&KontoWydruku::GrupyCzterocyfrowe));
}

QString Kopertowa(const QString* linie, int i, bool drukuj) {
    return drukuj ? linie[i] : QString();
}

const Reguly& WszystkieReguly() {
    static const Reguly reguly = [] {
        // Lookup takes the first match, so order decides between equal codes. KWZ and KWI share
        // one rule. W21 yields the 21st character of the trimmed KONTOW, or an empty string when
        // the number is shorter.
        Reguly r{
            {"DN1", [](const Dane& d) { return d.N1(); }},
            {"DN2", [](const Dane& d) { return Przytnij(d.t.NAZWAD2); }},
            {"DNA",
             [](const Dane& d) {
                 // With N1 "Jan", a blank NAZWAD2, printing of the NIP off and the address "ul.
                 // Polna 1", this gives "Jan ul. Polna 1".
                 return d.N1() + d.N2() + d.SufiksNIP() + QLatin1Char(' ') + Przytnij(d.t.ADRESD);
             }},
            {"DDA",
             [](const Dane& d) { return d.N1() + QLatin1Char(' ') + Przytnij(d.t.NAZWAD2); }},
            {"DD2", [](const Dane& d) { return Przytnij(d.t.ADRESD) + d.SufiksNIP(); }},
            {"DAD", [](const Dane& d) { return Przytnij(d.t.ADRESD); }},
            {"DBA", [](const Dane& d) { return Przytnij(d.t.BANKD); }},
            {"DKX", [](const Dane& d) { return Przytnij(d.t.KONTOD); }},
            {"DKO", [](const Dane& d) { return d.KontoD().tekst(); }},
            {"DNK",
             [](const Dane& d) {
                 // The account overflow comes first, then the name, the optional NIP and the
                 // address.
                 return d.OgonKonta() + d.N1() + d.N2() + d.SufiksNIP() + d.AdresDNaKoncu();
             }},
            {"DDK", [](const Dane& d) { return d.OgonKonta() + d.N1() + d.N2(); }},

            {"WN1", [](const Dane& d) { return d.W1(); }},
            {"WN2", [](const Dane& d) { return d.W2(); }},
            {"WNA",
             [](const Dane& d) {
                 // A blank W2 adds nothing, because its leading space is trimmed away before the
                 // separator and the address.
                 return d.W1() + PrzytnijPrawo(QLatin1Char(' ') + d.W2()) + QLatin1Char(' ') +
                        Przytnij(d.t.ADRESW);
             }},
            {"WNN", [](const Dane& d) { return d.W1() + QLatin1Char(' ') + d.W2(); }},
            {"WDA",
             [](const Dane& d) {
                 // A blank W2 gives just the address; otherwise W2 and one space come before it.
                 return PrzytnijLewo(d.W2() + QLatin1Char(' ')) + Przytnij(d.t.ADRESW);
             }},
            {"WAD", [](const Dane& d) { return Przytnij(d.t.ADRESW); }},
            {"WBA", [](const Dane& d) { return Przytnij(d.t.BANKW); }},
            {"WKX", [](const Dane& d) { return Przytnij(d.t.KONTOW); }},
            {"WKO", [](const Dane& d) { return d.KontoW().tekst(); }},
            {"WKZ", [](const Dane& d) { return d.KontoW().KoncowkaZUS(); }},
            {"W21", [](const Dane& d) { return Wytnij(Przytnij(d.t.KONTOW), 21, 1); }},
            {"WAL", [](const Dane& d) { return Przytnij(d.t.WALUTA); }},

            {"NS1", [](const Dane& d) { return Przytnij(d.t.NAZWADSKR1); }},
            {"NS2", [](const Dane& d) { return Przytnij(d.t.NAZWADSKR2); }},
            {"NIP", [](const Dane& d) { return LiteryICyfry(d.t.NIPD); }},
            {"TIU", [](const Dane& d) { return d.t.TYP_IDENTD_ZUS; }},
            {"IUZ", [](const Dane& d) { return Przytnij(d.t.IDENTYFIKD_ZUS); }},
            {"TWP", [](const Dane& d) { return d.t.TYP_WPLATY; }},
            {"DEK", [](const Dane& d) { return d.t.DEKLARACJA; }},
            {"NDE", [](const Dane& d) { return d.t.NRDEKLARA; }},
            {"NRD", [](const Dane& d) { return Przytnij(d.t.NR_DECYZJI); }},
            {"IUP", [](const Dane& d) { return LiteryICyfry(d.t.IDENTYFIKD_PODAT); }},
            {"TIP", [](const Dane& d) { return Przytnij(d.t.TYP_IDENTD_PODAT).left(1); }},
            {"OKR", [](const Dane& d) { return Przytnij(d.t.OKRES); }},
            {"SFR", [](const Dane& d) { return Przytnij(d.t.SYMB_FORM); }},
            {"IZO", [](const Dane& d) { return Przytnij(d.t.IDENT_ZOBO); }},

            {"TY1", [](const Dane& d) { return Przytnij(d.t.TYTULEM1); }},
            {"TY2", [](const Dane& d) { return Przytnij(d.t.TYTULEM2); }},
            {"TYT",
             [](const Dane& d) {
                 return Przytnij(d.t.TYTULEM1) + QLatin1Char(' ') + Przytnij(d.t.TYTULEM2);
             }},
            {"KWO", [](const Dane& d) { return KwotaZSeparatorami(d.t.KWOTA, d.Prefiks()); }},
            {"KWZ", [](const Dane& d) { return KwotaBezSeparatorow(d.t.KWOTA, d.Prefiks()); }},
            {"KWI", [](const Dane& d) { return KwotaBezSeparatorow(d.t.KWOTA, d.Prefiks()); }},
            {"KSL",
             [](const Dane& d) { return KwotaSlowniePodzielona(d.t.KWOTA, d.t.WALUTA).calosc; }},
            {"KS1",
             [](const Dane& d) { return KwotaSlowniePodzielona(d.t.KWOTA, d.t.WALUTA).linia1; }},
            {"KS2",
             [](const Dane& d) { return KwotaSlowniePodzielona(d.t.KWOTA, d.t.WALUTA).linia2; }},
            {"KSG", [](const Dane& d) { return KwotaCyframiSlownie(d.t.KWOTA, d.t.WALUTA); }},
            {"QRT", [](const Dane& d) { return TrescKoduQR(d.t); }},
            {"DAP",
             [](const Dane& d) {
                 // The date prints as dd.MM.yyyy only when DrukowanieDaty is set; otherwise the
                 // field is empty.
                 return d.u.DrukowanieDaty ? d.t.DATAP.toString(QStringLiteral("dd.MM.yyyy"))
                                           : QString();
             }},
        };
        DodajCzesciAdresu(r, QLatin1Char('D'), &TTransfer::ADRESD);
        DodajCzesciKonta(r, QLatin1Char('D'), &Dane::KontoD);
        DodajCzesciAdresu(r, QLatin1Char('W'), &TTransfer::ADRESW);
        DodajCzesciKonta(r, QLatin1Char('W'), &Dane::KontoW);
        // AD1 to AD4 always come from Adresat, indexes 0 to 3.
        for (int i = 0; i < 4; ++i) {
            r.emplace_back(QStringLiteral("AD%1").arg(i + 1),
                           [i](const Dane& d) { return Kopertowa(d.u.Adresat, i, true); });
        }
        // ND1 to ND4 are empty unless DrukujNadawce is set.
        for (int i = 0; i < 4; ++i) {
            r.emplace_back(QStringLiteral("ND%1").arg(i + 1), [i](const Dane& d) {
                return Kopertowa(d.u.Nadawca, i, d.u.DrukujNadawce);
            });
        }
        return r;
    }();
    return reguly;
}

} // namespace

QString WartoscPola(const QString& kod, const TTransfer& przelew, const Ustawienia& ustawienia) {
    // Matching is case-insensitive on the requested code only, and the table holds uppercase
    // codes, so "dn1" finds "DN1".
    const QString szukany = kod.toUpper();
    for (const auto& [k, regula] : WszystkieReguly()) {
        if (k == szukany)
            return regula(Dane{przelew, ustawienia});
    }
    return {};
}

const QStringList& KodyPol() {
    // Built once from the table, in the same order as the rules.
    static const QStringList kody = [] {
        QStringList k;
        for (const auto& para : WszystkieReguly())
            k << para.first;
        return k;
    }();
    return kody;
}

} // namespace kw
