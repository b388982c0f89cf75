// Printing the transfers of the batch: the current one, or all of them as one series.
#include "batch/WydrukZbiorowki.h"
#include "batch/okna/TZbiorowkaFrm.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/UczestnikOkna.h"

#include <QDateEdit>
#include <QFileInfo>

namespace kw {

// Bundles settings, paths, printer getter and screen transfer with pytania_ and this window. When
// the chosen options ask for history, the callback passes the form code to zapiszDoHistorii.
UczestnikOkna TZbiorowkaFrm::uczestnikWydruku() {
    return UczestnikOkna(
        {o_.ustawienia, o_.folderProgramu, o_.sciezkaIni, o_.drukarka, o_.ekran.przelew}, pytania_,
        this, true, [this](const OpcjeWydruku& opcje) {
            if (opcje.doHistorii)
                o_.zapiszDoHistorii(opcje.kodFormularza);
        });
}

void TZbiorowkaFrm::DrukujPrzelewExecute() {
    wykonaj([this] {
        if (!naBiezacy())
            return;
        Ustawienia& u = o_.ustawienia;
        // A template path that no longer names a file is cleared in the shared settings, so it
        // stays cleared after this print.
        if (!QFileInfo(u.WzorWydruku).isFile())
            u.WzorWydruku.clear();
        // Loads the current table record, with the batch date from the date field, onto the screen
        // transfer. The copy that follows is what gets printed.
        o_.ekran.ustaw(PrzelewZeZbiorowki(tabela_, o_.ekran.przelew(), dtpDataZbiorowki->date()));
        const TTransfer przelew = o_.ekran.przelew();
        UczestnikOkna uczestnik = uczestnikWydruku();
        DrukarkaQt drukarka(o_.drukarka());
        kw::DrukujPrzelew({przelew, u, o_.sciezkaIni},
                          RodzajDoDruku(przelew.TYP_WYDRUK).value_or(przelew.TYP_WYDRUK), drukarka,
                          uczestnik);
    });
}

void TZbiorowkaFrm::DrukujWszystkieExecute() {
    wykonaj([this] {
        ZapomnijBrakujaceWzory(o_.ustawienia);
        UczestnikOkna uczestnik = uczestnikWydruku();
        DrukarkaQt drukarka(o_.drukarka());
        SeriaWydruku seria(o_.ustawienia, o_.sciezkaIni, drukarka, uczestnik);
        // kw:: reaches the free function that the member action DrukujWszystkie hides. The whole
        // table goes out as one series.
        kw::DrukujWszystkie(tabela_, dtpDataZbiorowki->date(), o_.ekran, seria);
    });
}

} // namespace kw
