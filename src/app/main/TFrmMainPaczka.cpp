// "&Importuj": the package window, then the marked transfers printed as one series, each
// recorded in the history and added to the batch as the print dialog asked, without questions.
#include "app/main/TFrmMain.h"

#include "batch/DodanieDoZbiorowki.h"
#include "package/PrzelewZPaczki.h"
#include "package/WydrukPaczki.h"
#include "package/okna/TPaczkaFrm.h"
#include "printing/SeriaWydruku.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/UczestnikOkna.h"

namespace kw {

void TFrmMain::bbtnImportujClick() {
    // Nothing is done when the package window returns false.
    if (!PokazPaczke(apPaczka, pytania_, this))
        return;
    try {
        if (!JestZaznaczony(apPaczka)) {
            pytania_.Pokaz({QStringLiteral("Należy wybrać przynajmniej 1 przelew !"),
                            QStringLiteral("BŁĄD - Nie wybrano przelewu"), Ikona::Blad});
            return;
        }
        drukujPaczke();
    } catch (const std::exception& blad) {
        pytania_.Blad(blad);
    }
}

void TFrmMain::dodajPaczkeDoZbiorowki() {
    try {
        // No questions are asked; the transfer goes into the batch under foldery_.dane.
        DodajDoZbiorowkiBezPytania(Przelew(), pamiecZbiorowki_, foldery_.dane);
    } catch (const dbf::Error& blad) {
        pytania_.Blad(blad);
    }
}

void TFrmMain::drukujPaczke() {
    // Templates that no longer exist are forgotten before the series starts.
    ZapomnijBrakujaceWzory(ustawienia_);
    // Gives the series a way to read and to fill the window's transfer.
    const EkranPrzelewu ekran{[this] { return Przelew(); },
                              [this](const TTransfer& przelew) { UstawPrzelew(przelew); }};
    UczestnikOkna uczestnik({ustawienia_, srodowisko_.folderProgramu, PlikKonfiguracji(),
                             [this]() -> QPrinter& { return Drukarka(); }, ekran.przelew},
                            pytania_, this, false, [this](const OpcjeWydruku& opcje) {
                                if (opcje.doHistorii)
                                    ZapiszDoHistorii(opcje.kodFormularza);
                                if (opcje.dodawajDoZbiorowki)
                                    dodajPaczkeDoZbiorowki();
                            });
    DrukarkaQt drukarka(Drukarka());
    SeriaWydruku seria(ustawienia_, PlikKonfiguracji(), drukarka, uczestnik);
    DrukujZaznaczone(apPaczka, ustawienia_.OdznaczajWydrukowane, [&](const dbf::Table& wiersz) {
        // Each package row is built with the current on-screen transfer as its base.
        const WynikWydruku wynik = seria.Drukuj(ekran, PrzelewZPaczki(wiersz, Przelew()));
        // Zakonczona is checked before the row's own result, so once the series has ended the row
        // counts as interrupted even if it printed. Otherwise a completed print counts as printed
        // and anything else as skipped.
        if (seria.Zakonczona())
            return WydrukWiersza::Przerwany;
        return wynik.stan == StanWydruku::Wykonany ? WydrukWiersza::Wydrukowany
                                                   : WydrukWiersza::Pominiety;
    });
}

} // namespace kw
