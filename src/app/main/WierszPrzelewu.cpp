/*
 * Maps a transfer to and from a row of a dbf table. TekstyWiersza builds the ordered list of text
 * columns, adding the currency when asked and the ZUS or tax columns by the print type.
 * DopiszWiersz appends a row with both dates, the amount and those texts, and PrzelewZWiersza
 * reads a row back into a transfer. ZUS and tax rows share the column names TYP_IDENTD and
 * IDENTYFIKD, which map to different fields of the transfer depending on the type.
 */
#include "app/main/WierszPrzelewu.h"

#include "app/tabele/TabelaQt.h"
#include "app/zmienne/Teksty.h"

namespace kw {
namespace {

// An invalid QDate, such as a null one, becomes a default-constructed dbf::Date rather than the
// parts of a bad date.
dbf::Date DataTabeli(const QDate& d) {
    if (!d.isValid())
        return {};
    return {d.year(), d.month(), d.day()};
}

// The shared columns TYP_IDENTD and IDENTYFIKD take the ZUS variants of the fields.
void DopiszZUS(KolumnyWiersza& k, const TTransfer& t) {
    k.insert(k.end(), {{"NAZWADSKR1", t.NAZWADSKR1},
                       {"NAZWADSKR2", t.NAZWADSKR2},
                       {"TYP_WPLATY", t.TYP_WPLATY},
                       {"NRDEKLARA", t.NRDEKLARA},
                       {"NR_DECYZJI", t.NR_DECYZJI},
                       {"TYP_IDENTD", t.TYP_IDENTD_ZUS},
                       {"IDENTYFIKD", t.IDENTYFIKD_ZUS},
                       {"DEKLARACJA", t.DEKLARACJA}});
}

void DopiszPodatek(KolumnyWiersza& k, const TTransfer& t) {
    k.insert(k.end(), {{"OKRES", t.OKRES},
                       {"SYMB_FORM", t.SYMB_FORM},
                       {"IDENT_ZOBO", t.IDENT_ZOBO},
                       {"TYP_IDENTD", t.TYP_IDENTD_PODAT},
                       {"IDENTYFIKD", t.IDENTYFIKD_PODAT}});
}

// DEKLARACJA replaces the value already in t only when the column is not empty, so a blank column
// keeps the value of the transfer passed in.
void WczytajZUS(const dbf::Table& tabela, TTransfer& t) {
    t.NAZWADSKR1 = CzytajTekst(tabela, "NAZWADSKR1");
    t.NAZWADSKR2 = CzytajTekst(tabela, "NAZWADSKR2");
    t.TYP_IDENTD_ZUS = CzytajTekst(tabela, "TYP_IDENTD");
    t.IDENTYFIKD_ZUS = CzytajTekst(tabela, "IDENTYFIKD");
    t.TYP_WPLATY = CzytajTekst(tabela, "TYP_WPLATY");
    t.NRDEKLARA = CzytajTekst(tabela, "NRDEKLARA");
    t.NR_DECYZJI = CzytajTekst(tabela, "NR_DECYZJI");
    if (const QString deklaracja = CzytajTekst(tabela, "DEKLARACJA"); !deklaracja.isEmpty())
        t.DEKLARACJA = deklaracja;
}

// Clears every ZUS field, so a non-ZUS row does not carry values over from the transfer passed in.
void WyczyscZUS(TTransfer& t) {
    for (QString* pole : {&t.NAZWADSKR1, &t.NAZWADSKR2, &t.TYP_IDENTD_ZUS, &t.IDENTYFIKD_ZUS,
                          &t.TYP_WPLATY, &t.NRDEKLARA, &t.NR_DECYZJI, &t.DEKLARACJA})
        pole->clear();
}

// Here the shared columns TYP_IDENTD and IDENTYFIKD fill the tax variants of the fields.
void WczytajPodatek(const dbf::Table& tabela, TTransfer& t) {
    t.OKRES = CzytajTekst(tabela, "OKRES");
    t.SYMB_FORM = CzytajTekst(tabela, "SYMB_FORM");
    t.IDENT_ZOBO = CzytajTekst(tabela, "IDENT_ZOBO");
    t.IDENTYFIKD_PODAT = CzytajTekst(tabela, "IDENTYFIKD");
    t.TYP_IDENTD_PODAT = CzytajTekst(tabela, "TYP_IDENTD");
}

void WyczyscPodatek(TTransfer& t) {
    for (QString* pole :
         {&t.OKRES, &t.SYMB_FORM, &t.IDENT_ZOBO, &t.IDENTYFIKD_PODAT, &t.TYP_IDENTD_PODAT})
        pole->clear();
}

} // namespace

// The columns come in a fixed order: the common ones, then WALUTA when o.zWaluta, then the ZUS or
// tax group. Only the four name fields get quotes changed to apostrophes when o.apostrofy is set.
KolumnyWiersza TekstyWiersza(const TTransfer& t, const OpcjeWiersza& o) {
    auto nazwa = [&o](const QString& tekst) {
        return o.apostrofy ? CudzyslowNaApostrofy(tekst) : tekst;
    };
    KolumnyWiersza k{
        {"RODZAJ", o.kod},
        {"NAZWAD1", nazwa(t.NAZWAD1)},
        {"NAZWAD2", nazwa(t.NAZWAD2)},
        {"ADRESD", t.ADRESD},
        {"BANKD", t.BANKD},
        {"KONTOD", t.KONTOD},
        {"NAZWAW1", nazwa(t.NAZWAW1)},
        {"NAZWAW2", nazwa(t.NAZWAW2)},
        {"ADRESW", t.ADRESW},
        {"BANKW", t.BANKW},
        {"KONTOW", t.KONTOW},
        {"TYTULEM1", t.TYTULEM1},
        {"TYTULEM2", t.TYTULEM2},
        {"NIPD", t.NIPD},
        {"TYP_WYDRUK", t.TYP_WYDRUK},
    };
    if (o.zWaluta)
        k.emplace_back("WALUTA", t.WALUTA);
    // The comparison is exact. A type stored in another case adds neither group here, while
    // PrzelewZWiersza upper-cases it before it compares.
    if (t.TYP_WYDRUK == RodzajPrzelewu::ZUS)
        DopiszZUS(k, t);
    else if (t.TYP_WYDRUK == RodzajPrzelewu::Podatek)
        DopiszPodatek(k, t);
    return k;
}

// The row is appended, filled and posted. Any failure cancels the pending row and rethrows, so no
// half-filled row is posted, and Commit is reached only after a successful Post.
void DopiszWiersz(dbf::Table& tabela, const TTransfer& t, const OpcjeWiersza& o) {
    tabela.Append();
    try {
        tabela.SetDate("DATA", DataTabeli(o.dzis));
        tabela.SetDate("DATAP", DataTabeli(o.dataPrzelewu));
        // The amount is stored as an integer of ten-thousandths with scale 4; for example, 12.34
        // becomes 123400.
        tabela.SetScaled("KWOTA", t.KWOTA.dziesieciotysieczne(), 4);
        for (const auto& [pole, wartosc] : TekstyWiersza(t, o))
            PiszTekst(tabela, pole, wartosc);
        tabela.Post();
    } catch (...) {
        tabela.Cancel();
        throw;
    }
    tabela.Commit();
}

// t is taken by value, so fields not read here, such as WALUTA, keep the values of the transfer
// passed in.
TTransfer PrzelewZWiersza(const dbf::Table& tabela, TTransfer t) {
    t.NAZWAD1 = CzytajTekst(tabela, "NAZWAD1");
    t.NAZWAD2 = CzytajTekst(tabela, "NAZWAD2");
    t.ADRESD = CzytajTekst(tabela, "ADRESD");
    t.KONTOD = CzytajTekst(tabela, "KONTOD");
    t.BANKD = CzytajTekst(tabela, "BANKD");
    t.NAZWAW1 = CzytajTekst(tabela, "NAZWAW1");
    t.NAZWAW2 = CzytajTekst(tabela, "NAZWAW2");
    t.ADRESW = CzytajTekst(tabela, "ADRESW");
    t.KONTOW = CzytajTekst(tabela, "KONTOW");
    t.BANKW = CzytajTekst(tabela, "BANKW");
    t.TYTULEM1 = CzytajTekst(tabela, "TYTULEM1");
    t.TYTULEM2 = CzytajTekst(tabela, "TYTULEM2");
    t.NIPD = CzytajTekst(tabela, "NIPD");
    t.TYP_WYDRUK = CzytajTekst(tabela, "TYP_WYDRUK");
    // The upper-cased copy is used only for the comparisons; t.TYP_WYDRUK keeps the case stored in
    // the table.
    const QString rodzaj = t.TYP_WYDRUK.toUpper();
    if (rodzaj == RodzajPrzelewu::ZUS)
        WczytajZUS(tabela, t);
    else
        WyczyscZUS(t);
    if (rodzaj == RodzajPrzelewu::Podatek)
        WczytajPodatek(tabela, t);
    else
        WyczyscPodatek(t);
    // This is the inverse of the scaled write in DopiszWiersz: 123400 at scale 4 gives back 12.34.
    t.KWOTA = Kwota::zDziesieciotysiecznych(tabela.GetScaled("KWOTA", 4));
    return t;
}

} // namespace kw
