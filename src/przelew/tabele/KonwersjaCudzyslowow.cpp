/*
 * Rewrites the history table once so that no name column holds a double quotation mark.
 * KonwersjaCudzyslowow checks for the marker in the program folder and warns the user.
 * konwertujHistorie then drops the index, opens the table exclusively and walks every row, editing
 * only rows where maCudzyslow finds a quote. The marker is written only after the walk and the
 * commit succeed.
 */
#include "przelew/tabele/KonwersjaCudzyslowow.h"

#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Postep.h"
#include "platform/Pytania.h"
#include "platform/TextFile.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <array>

namespace kw {
namespace {

const QString Znacznik = QStringLiteral("QuoteHist");
const QString KrokKonwersji = QStringLiteral("Konwersja historii operacji");
constexpr std::array<std::string_view, 4> KolumnyNazw{"NAZWAD1", "NAZWAD2", "NAZWAW1", "NAZWAW2"};

bool maCudzyslow(const dbf::Table& tabela) {
    for (std::string_view pole : KolumnyNazw) {
        if (tabela.GetText(pole).find('"') != std::string::npos)
            return true;
    }
    return false;
}

void zamienCudzyslowy(dbf::Table& tabela) {
    tabela.Edit();
    for (std::string_view pole : KolumnyNazw)
        PiszTekst(tabela, pole,
                  CzytajTekst(tabela, pole).replace(QLatin1Char('"'), QStringLiteral("''")));
    tabela.Post();
}

constexpr int WierszyNaKrok = 500;

void konwertujHistorie(const Foldery& foldery, Postep& postep) {
    // With the .nsx file gone, OtworzHistorie builds a fresh index on its next open.
    UsunIndeks(foldery.dane, PlikTabeli::Historia);
    dbf::Table tabela;
    OtworzTabele(tabela, foldery.dane, PlikTabeli::Historia, {.exclusive = true});
    const int razem = static_cast<int>(tabela.GetRecCount());
    int wiersz = 0;
    for (tabela.First(); !tabela.Eof(); tabela.Next(), ++wiersz) {
        // Progress is reported every 500 rows. With 1234 rows the calls come at 0, 500 and 1000,
        // followed by a final 1234 of 1234 after the commit.
        if (wiersz % WierszyNaKrok == 0)
            postep.Krok(KrokKonwersji, wiersz, razem);
        if (maCudzyslow(tabela))
            zamienCudzyslowy(tabela);
    }
    tabela.Commit();
    postep.Krok(KrokKonwersji, razem, razem);
}

} // namespace

void KonwersjaCudzyslowow(const Foldery& foldery, Pytania& pytania, Postep& postep) {
    if (PlikIstnieje(foldery.program, Znacznik))
        return;
    pytania.Informacja(QStringLiteral("Zostanie przeprowadzona konwersja pliku HISTORII OPERACJI - "
                                      "może potrwać kilkadziesiąt sekund."));
    try {
        KursorKlepsydry klepsydra;
        konwertujHistorie(foldery, postep);
    } catch (const dbf::Error& blad) {
        pytania.Blad(blad);
        return;
    }
    ZapiszLinie(
        ZnajdzPlik(foldery.program, Znacznik),
        {QStringLiteral("Przeprowadzono konwersję pliku HistOper.DBF - znaki cudzysłowia")});
}

} // namespace kw
