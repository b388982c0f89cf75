// The print command of the main window and its part in the print sequence: the print dialog,
// the dot-matrix settings, the titles, then the batch and the history.
#include "app/main/TFrmMain.h"

#include "batch/DodanieDoZbiorowki.h"
#include "batch/okna/TfrmDoZbiorowkiQuery.h"
#include "package/WydrukAutomatyczny.h"
#include "platform/okna/MessageBox.h"
#include "printing/BladWzoru.h"
#include "printing/SekwencjaWydruku.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/TPodgladFrm.h"
#include "printing/okna/TfrmKoperta.h"
#include "printing/okna/UstawWydrukTekstowy.h"
#include "printing/okna/WybierzWzor.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace kw {

// The printer is created on first use, in high resolution. The same object is then reused by every
// print, preview, envelope, history and package call in these files, so anything a dialog sets on
// it stays for later calls.
QPrinter& TFrmMain::Drukarka() {
    if (!drukarka_)
        drukarka_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *drukarka_;
}

bool TFrmMain::wybierzWzor(const QString& rodzaj, OpcjeWydruku& opcje) {
    Ustawienia& u = ustawienia_;
    // The transfer is read once, before the dialog opens. The preview lambda then shows these
    // fields with whatever template u.WzorWydruku holds at the moment the preview is asked for.
    const TTransfer przelew = Przelew();
    KontekstDrukowania kontekst{
        u, srodowisko_.folderProgramu, PlikKonfiguracji(), rodzaj, uzyjPonownie_, &Drukarka(), [&] {
            PokazPodglad(u.WzorWydruku, przelew, u, this);
        }};
    return WybierzWzorWydruku(kontekst, opcje, false, this);
}

// Returns the template path chosen in the dialog, or nullopt when the dialog reports failure or
// cancel.
std::optional<QString> TFrmMain::WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) {
    // "@" asks the dialog for GIF mode; printing alone resets the batch's monitoring and
    // forgets a template that is gone.
    if (!rodzaj.startsWith(QLatin1Char('@'))) {
        pamiecZbiorowki_.monitoruj = false;
        // A stored template path that no longer names an existing file is cleared before the
        // dialog opens.
        if (!QFileInfo(ustawienia_.WzorWydruku).isFile())
            ustawienia_.WzorWydruku.clear();
    }
    if (!wybierzWzor(rodzaj, opcje))
        return std::nullopt;
    // The path is read from the settings only after the dialog returns.
    return ustawienia_.WzorWydruku;
}

bool TFrmMain::UstawDrukarkeIglowa(Ustawienia& u) {
    return UstawWydrukTekstowy(u.Drukarka, u.PolskieZnaki, u.NiePokazujDrukarka, this);
}

void TFrmMain::PrzedRysowaniem() {
    ZapamietajTytuly();
}

// Returns what DodajDoZbiorowki reports, or false after showing a table error. The lambda lets the
// batch code ask its questions in a dialog parented to this window.
bool TFrmMain::DodajDoZbiorowkiPoWydruku() {
    const auto zapytaj = [this](const QString& tryb, const QString& nazwa, bool& monitoruj,
                                QDate& termin) {
        return DoZbiorowkiQuery(tryb, nazwa, monitoruj, termin, this);
    };
    try {
        return DodajDoZbiorowki(Przelew(), pamiecZbiorowki_, srodowisko_.folderDanych, zapytaj);
    } catch (const dbf::Error& e) {
        PokazBlad(QString::fromStdString(e.what()), this);
        return false;
    }
}

void TFrmMain::PoWydruku(const OpcjeWydruku& opcje) {
    // The batch is done first and the history second, each only when the print options ask for it.
    if (opcje.dodawajDoZbiorowki)
        DodajDoZbiorowkiPoWydruku();
    if (opcje.doHistorii)
        ZapiszDoHistorii(opcje.kodFormularza);
}

void TFrmMain::drukujPaczkeAutomatycznie() {
    // When import is disabled, nothing is printed and kodPaczki_ keeps its earlier value.
    if (!bbtnImportuj->isEnabled())
        return;
    DrukarkaQt drukarka(Drukarka());
    // The package run's exit code is kept for KodTrybuAutomatycznego.
    kodPaczki_ = DrukujPaczkeAutomatycznie(apPaczka, Przelew(), ustawienia_, PlikKonfiguracji(),
                                           drukarka, pytania_)
                     .KodWyjscia();
}

int TFrmMain::KodTrybuAutomatycznego() const {
    constexpr int Niepowodzenie = 1;
    // A nonzero package code wins. Otherwise the result is 1 when a windowless question recorded
    // an error, else 0. For example, kodPaczki_ 0 with one recorded error gives 1.
    if (kodPaczki_ != 0)
        return kodPaczki_;
    return pytaniaBezOkien_.BylBlad() ? Niepowodzenie : 0;
}

void TFrmMain::bbtnDrukujClick() {
    // A ZUS transfer is printed on the general forms.
    const QString rodzaj =
        rbPodatku->isChecked() ? RodzajPrzelewu::Podatek : RodzajPrzelewu::Ogolny;
    // The kind is stored so that BitBtn5Click can set it back after the history window.
    rodzaj_ = rodzaj;
    const TTransfer przelew = Przelew();
    DrukarkaQt drukarka(Drukarka());
    const WynikWydruku wynik =
        DrukujPrzelew({przelew, ustawienia_, PlikKonfiguracji()}, rodzaj, drukarka, *this);
    // uzyjPonownie_ is passed to the template dialog through wybierzWzor. It is cleared only after
    // a completed print, so a cancelled or failed print leaves it as it was.
    if (wynik.stan == StanWydruku::Wykonany)
        uzyjPonownie_ = false;
}

// The payee is the addressee and the payer the sender, proposed afresh from the transfer each time.
void TFrmMain::bbtnKopertaClick() {
    const TTransfer przelew = Przelew();
    Ustawienia& u = ustawienia_;
    // The fourth line of each address is always left empty.
    const QString nadawca[4] = {przelew.NAZWAD1, przelew.NAZWAD2, przelew.ADRESD, QString()};
    const QString adresat[4] = {przelew.NAZWAW1, przelew.NAZWAW2, przelew.ADRESW, QString()};
    std::copy(std::begin(nadawca), std::end(nadawca), u.Nadawca);
    std::copy(std::begin(adresat), std::end(adresat), u.Adresat);
    // A cancelled envelope dialog prints nothing, but the addresses proposed above are already
    // written into the settings.
    if (!UstawKoperte(u, &Drukarka(), this))
        return;
    DrukarkaQt drukarka(Drukarka());
    try {
        DrukujKoperte({przelew, u, PlikKonfiguracji()}, srodowisko_.folderProgramu, drukarka);
    } catch (const BladWzoru& blad) {
        PokazBlad(blad.tekst(), this);
    }
}

} // namespace kw
