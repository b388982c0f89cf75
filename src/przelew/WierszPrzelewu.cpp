/*
 * Moves a transfer to and from a dbf table row, using the column list from KolumnyPrzelewu.
 * TekstyWiersza collects the text columns that the kind stores. DopiszWiersz appends a row with
 * the dates, the amount and those texts. PrzelewZWiersza reads them back into a TTransfer and
 * clears the text members that the row's kind does not store.
 */
#include "przelew/WierszPrzelewu.h"

#include "przelew/KolumnyPrzelewu.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Teksty.h"

namespace kw {
namespace {

dbf::Date DataTabeli(const QDate& d) {
    // An invalid date is written as an empty dbf::Date.
    if (!d.isValid())
        return {};
    return {d.year(), d.month(), d.day()};
}

} // namespace

KolumnyWiersza TekstyWiersza(const TTransfer& t, const OpcjeWiersza& o) {
    // RODZAJ comes first, and its value comes from the options, not from the transfer.
    KolumnyWiersza k{{"RODZAJ", o.kod}};
    for (const KolumnaPrzelewu& kolumna : KolumnyPrzelewu()) {
        QString TTransfer::*czlonek = CzlonekTekstu(kolumna);
        if (czlonek == nullptr || !KolumnaRodzaju(kolumna, t.TYP_WYDRUK) ||
            (czlonek == &TTransfer::WALUTA && !o.zWaluta))
            continue;
        const QString& tekst = t.*czlonek;
        k.emplace_back(kolumna.pole.name,
                       kolumna.nazwa && o.apostrofy ? CudzyslowNaApostrofy(tekst) : tekst);
    }
    return k;
}

void DopiszWiersz(dbf::Table& tabela, const TTransfer& t, const OpcjeWiersza& o) {
    tabela.Append();
    // Any failure while filling cancels the appended row and rethrows, so no half-filled row is
    // posted; Commit runs only after a successful Post.
    try {
        tabela.SetDate("DATA", DataTabeli(o.dzis));
        tabela.SetDate("DATAP", DataTabeli(o.dataPrzelewu));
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

TTransfer PrzelewZWiersza(const dbf::Table& tabela, TTransfer t) {
    // Rows written by other programs may carry the kind in small letters.
    return PrzelewZWiersza(tabela, std::move(t), CzytajTekst(tabela, "TYP_WYDRUK").toUpper());
}

TTransfer PrzelewZWiersza(const dbf::Table& tabela, TTransfer t, const QString& rodzaj) {
    for (const KolumnaPrzelewu& kolumna : KolumnyPrzelewu()) {
        QString TTransfer::*czlonek = CzlonekTekstu(kolumna);
        // The currency stays as on screen.
        if (czlonek == nullptr || czlonek == &TTransfer::WALUTA)
            continue;
        if (!KolumnaRodzaju(kolumna, rodzaj)) {
            (t.*czlonek).clear();
            continue;
        }
        const QString tekst = CzytajTekst(tabela, kolumna.pole.name);
        // An empty declaration month keeps the one the window proposed.
        if (czlonek == &TTransfer::DEKLARACJA && tekst.isEmpty())
            continue;
        t.*czlonek = tekst;
    }
    // The amount is read back at scale 4, the same scale SetScaled uses in DopiszWiersz.
    t.KWOTA = Kwota::zDziesieciotysiecznych(tabela.GetScaled("KWOTA", 4));
    return t;
}

} // namespace kw
