// The print command of the main window: checks, the print dialog, the printer, then the batch
// and the history.
#include "app/main/TFrmMain.h"

#include "app/tabele/KursorKlepsydry.h"
#include "batch/DodanieDoZbiorowki.h"
#include "platform/MessageBox.h"
#include "printing/BladWzoru.h"
#include "printing/DrukujPrzel.h"
#include "printing/TPodgladFrm.h"
#include "printing/dialog/KontrolaWydruku.h"
#include "printing/dialog/WybierzWzor.h"

#include <QFileInfo>
#include <QPrinter>
#include <QRadioButton>

namespace kw {

QPrinter& TFrmMain::Drukarka() {
    if (!drukarka_)
        drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drukarka_;
}

void TFrmMain::DrukujPrzel(const QString& wzor) {
    const TTransfer przelew = Przelew();
    kw::DrukujPrzel(wzor, ZrodloWydruku{przelew, ustawienia_, PlikKonfiguracji()}, Drukarka());
}

bool TFrmMain::wybierzWzor(const QString& rodzaj, OpcjeWydruku& opcje) {
    Ustawienia& u = ustawienia_;
    const TTransfer przelew = Przelew();
    KontekstDrukowania kontekst{
        u, srodowisko_.folderProgramu, PlikKonfiguracji(), rodzaj, uzyjPonownie_, &Drukarka(), [&] {
            PokazPodglad(u.WzorWydruku, przelew, u, this);
        }};
    opcje.dodawajDoZbiorowki = u.DodawajDoZbiorowki;
    opcje.jednaStrona = u.DrukujJednaStrona;
    opcje.tylkoDwie = u.DrukujTylkoDwie;
    opcje.tylkoJeden = u.DrukujTylkoJeden;
    if (!WybierzWzor(kontekst, opcje, false, false, this))
        return false;
    u.DodawajDoZbiorowki = opcje.dodawajDoZbiorowki;
    u.DrukujJednaStrona = opcje.jednaStrona;
    u.DrukujTylkoDwie = opcje.tylkoDwie;
    u.DrukujTylkoJeden = opcje.tylkoJeden;
    return true;
}

bool TFrmMain::DodajDoZbiorowkiPoWydruku() {
    try {
        return DodajDoZbiorowki(Przelew(), pamiecZbiorowki_, srodowisko_.folderDanych, this);
    } catch (const dbf::Error& e) {
        PokazBlad(QString::fromStdString(e.what()), this);
        return false;
    }
}

void TFrmMain::zapiszPoWydruku(const OpcjeWydruku& opcje) {
    if (opcje.dodawajDoZbiorowki)
        DodajDoZbiorowkiPoWydruku();
    if (opcje.doHistorii)
        ZapiszDoHistorii(opcje.kodFormularza);
}

void TFrmMain::bbtnDrukujClick() {
    if (!SprawdzPrzedWydrukiem(Przelew(), PytanieWydruku, this))
        return;
    pamiecZbiorowki_.monitoruj = false;
    // A ZUS transfer is printed on the general forms.
    rodzaj_ = rbPodatku->isChecked() ? RodzajPrzelewu::Podatek : RodzajPrzelewu::Ogolny;
    if (!QFileInfo(ustawienia_.WzorWydruku).isFile())
        ustawienia_.WzorWydruku.clear();
    OpcjeWydruku opcje;
    if (!wybierzWzor(rodzaj_, opcje))
        return;
    const QString wzor = ustawienia_.WzorWydruku;
    if (!QFileInfo(wzor).isFile()) {
        PokazKomunikat({QStringLiteral("Aby wydrukować dokument, należy wybrać formularz"),
                        QStringLiteral("BŁĄD - Nie wybrano formularza wydruku"), Ikona::Blad},
                       this);
        return;
    }
    KursorKlepsydry klepsydra;
    ZapamietajTytuly();
    try {
        DrukujPrzel(wzor);
    } catch (const BladWzoru& e) {
        PokazBlad(e.tekst(), this);
        return;
    }
    zapiszPoWydruku(opcje);
    uzyjPonownie_ = false;
}

} // namespace kw
