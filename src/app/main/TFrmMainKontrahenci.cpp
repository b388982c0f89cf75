/*
 * Opens the contractor window, either to browse ('A') or to pick a payer ('D') or payee ('W'). A
 * picked contractor's code is stored first, then it is looked up and poured into that side's
 * fields through the member function passed in. A zero result means nothing was picked, and then
 * the stored code is left unchanged. Lookup errors are reported after the code is already stored.
 */
#include "app/main/TFrmMain.h"

#include "contractors/KontrahentWTabeli.h"
#include "contractors/okna/TFrmKontrahenci.h"

namespace kw {

int TFrmMain::PokazKontrahentow(QChar rodzaj, bool wybor) {
    return kw::PokazKontrahentow({srodowisko_.folderProgramu, srodowisko_.folderKontrahentow,
                                  PlikKonfiguracji(), pamiecKontrahentow_, ustawienia_.SortujWgNazw,
                                  &ustawienia_, &Drukarka()},
                                 rodzaj, wybor, this);
}

void TFrmMain::wybierzKontrahenta(QChar rodzaj, int& kod,
                                  void (TFrmMain::*wypelnij)(const Kontrahent&)) {
    const int wybrany = PokazKontrahentow(rodzaj, true);
    if (wybrany == 0)
        return;
    kod = wybrany;
    try {
        if (const std::optional<Kontrahent> k = ZnajdzKontrahenta(apKontrahe, wybrany))
            (this->*wypelnij)(*k);
    } catch (const std::exception& blad) {
        pytania_.Blad(blad);
    }
}

void TFrmMain::Button1Click() {
    wybierzKontrahenta(QLatin1Char('D'), kodDluznika_, &TFrmMain::WypelnijDluznika);
}

void TFrmMain::Button2Click() {
    wybierzKontrahenta(QLatin1Char('W'), kodWierzyciela_, &TFrmMain::WypelnijWierzyciela);
}

void TFrmMain::BitBtn2Click() {
    PokazKontrahentow(QLatin1Char('A'), false);
}

} // namespace kw
