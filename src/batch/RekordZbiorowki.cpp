/*
 * Converts rows of a batch table to RekordZbiorowki and back. One table pairs column names with
 * member pointers, so reading, appending and the schema check all walk the same 28 text columns.
 * The amount column sits outside that table and goes through the scaled accessors with four
 * decimal places. CzytajZbiorowke opens the file read-only and refuses it unless
 * CzyTabelaZbiorowki finds every column, then reads each row from the first to the end.
 * DopiszRekord appends one row, fills it, posts it and commits it.
 */
#include "batch/RekordZbiorowki.h"

#include "przelew/tabele/TabelaQt.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace kw {
namespace {

using Tekst = QString RekordZbiorowki::*;

// A function-local static, so the array is built once on first use and then shared by reading,
// writing and the column check. The order of entries is the order in which DopiszRekord writes the
// columns.
const std::array<std::pair<std::string_view, Tekst>, 28>& kolumnyTekstowe() {
    using R = RekordZbiorowki;
    static const std::array<std::pair<std::string_view, Tekst>, 28> k{{
        {"RODZAJ", &R::RODZAJ},
        {"DATA", &R::DATA},
        {"DATAP", &R::DATAP},
        {"TYP_WYDRUK", &R::TYP_WYDRUK},
        {"NAZWAD1", &R::NAZWAD1},
        {"NAZWAD2", &R::NAZWAD2},
        {"ADRESD", &R::ADRESD},
        {"BANKD", &R::BANKD},
        {"KONTOD", &R::KONTOD},
        {"NAZWAW1", &R::NAZWAW1},
        {"NAZWAW2", &R::NAZWAW2},
        {"ADRESW", &R::ADRESW},
        {"BANKW", &R::BANKW},
        {"KONTOW", &R::KONTOW},
        {"TYTULEM1", &R::TYTULEM1},
        {"TYTULEM2", &R::TYTULEM2},
        {"NAZWADSKR1", &R::NAZWADSKR1},
        {"NAZWADSKR2", &R::NAZWADSKR2},
        {"NIPD", &R::NIPD},
        {"TYP_IDENTD", &R::TYP_IDENTD},
        {"IDENTYFIKD", &R::IDENTYFIKD},
        {"TYP_WPLATY", &R::TYP_WPLATY},
        {"DEKLARACJA", &R::DEKLARACJA},
        {"NRDEKLARA", &R::NRDEKLARA},
        {"NR_DECYZJI", &R::NR_DECYZJI},
        {"OKRES", &R::OKRES},
        {"SYMB_FORM", &R::SYMB_FORM},
        {"IDENT_ZOBO", &R::IDENT_ZOBO},
    }};
    return k;
}

constexpr std::string_view KolumnaKwoty = "KWOTA";
// KWOTA always moves as an integer with four decimal places, which matches the ten-thousandths
// that Kwota is built from and gives back.
constexpr int MiejscaKwoty = 4;

} // namespace

RekordZbiorowki CzytajRekord(const dbf::Table& tabela) {
    RekordZbiorowki r;
    for (const auto& [kolumna, czlonek] : kolumnyTekstowe())
        r.*czlonek = CzytajTekst(tabela, kolumna);
    r.KWOTA = Kwota::zDziesieciotysiecznych(tabela.GetScaled(KolumnaKwoty, MiejscaKwoty));
    return r;
}

void DopiszRekord(dbf::Table& tabela, const RekordZbiorowki& r) {
    // The row is appended before the try block; once it exists, any throw from the writes or from
    // Post reaches Cancel, so no half-filled row is left pending.
    tabela.Append();
    try {
        for (const auto& [kolumna, czlonek] : kolumnyTekstowe())
            PiszTekst(tabela, kolumna, r.*czlonek);
        tabela.SetScaled(KolumnaKwoty, r.KWOTA.dziesieciotysieczne(), MiejscaKwoty);
        tabela.Post();
    } catch (...) {
        tabela.Cancel();
        // The exception is rethrown after Cancel, so callers still see the failure and Commit is
        // never reached for a failed row.
        throw;
    }
    tabela.Commit();
}

std::vector<RekordZbiorowki> CzytajZbiorowke(const QString& sciezka) {
    const QFileInfo plik(sciezka);
    dbf::Table tabela;
    OtworzTabele(tabela, plik.absolutePath(), plik.fileName(), {.readOnly = true});
    if (!CzyTabelaZbiorowki(tabela))
        throw dbf::Error(
            dbf::ErrorKind::Damaged,
            QStringLiteral("Plik %1 nie jest tabelą zbiorówki.").arg(sciezka).toStdString());
    std::vector<RekordZbiorowki> rekordy;
    // Records come in the order First and Next visit them; an empty table gives an empty vector.
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        rekordy.push_back(CzytajRekord(tabela));
    return rekordy;
}

bool CzyTabelaZbiorowki(const dbf::Table& tabela) {
    // KWOTA is checked apart because it is not in the text table. Extra columns do not matter,
    // only missing ones.
    return tabela.HasField(KolumnaKwoty) &&
           std::all_of(kolumnyTekstowe().begin(), kolumnyTekstowe().end(),
                       [&](const auto& k) { return tabela.HasField(k.first); });
}

} // namespace kw
