/*
 * Fills the payee account and the first title line from calculators. A tax micro-account is built
 * from the identifier type and number, a ZUS account from the payer NIP and DRA range, and a
 * split-payment title from the VAT amount, NIP, invoice number and description. A builder's error
 * message is shown before its result is written.
 */
#include "app/main/TFrmMain.h"

#include "platform/okna/MessageBox.h"
#include "przelew/okna/TRxCalcEdit.h"
#include "przelew/zasady/RachunkiPlatnicze.h"
#include "przelew/zasady/SplitPayment.h"

#include <QComboBox>
#include <QLineEdit>

namespace kw {
namespace {

// The payee account takes the built account, or is emptied after the message.
void wpiszRachunek(QLineEdit* kontoWierzyciela, const WygenerowanyRachunek& wynik,
                   QWidget* rodzic) {
    if (!wynik.blad.isEmpty())
        PokazBlad(wynik.blad, rodzic);
    // The text is set even after an error, with whatever the result holds.
    kontoWierzyciela->setText(wynik.rachunek);
}

// A plain box under the program's name, without an icon.
void pokazWiadomosc(const QString& tekst, QWidget* rodzic) {
    PokazKomunikat({tekst, QStringLiteral("Kwitarka"), Ikona::Brak, Przyciski::Ok, Odpowiedz::Ok},
                   rodzic);
}

} // namespace

void TFrmMain::SpeedButton3Click() {
    wpiszRachunek(Edit8, MikrorachunekPodatkowy(cbIdent_Podat->currentText(), edtNIP_Podat->text()),
                  this);
}

void TFrmMain::SpeedButton4Click() {
    wpiszRachunek(Edit8, RachunekZUS(edtNIP->text(), cbDRA->currentText()), this);
}

void TFrmMain::SpeedButton5Click() {
    PokazInformacje(QStringLiteral("Liczba uzupełniająca np. dla płatników, którzy rozliczają "
                                   "składki na deklaracjach z różnymi zakresami numerów"),
                    this);
}

void TFrmMain::sbSplitPaymentClick() {
    const TytulSplitPayment wynik =
        UtworzTytulSplitPayment({rxceSplitVAT->Value(), edtSplitNIP->text(),
                                 edtSplitNumerFaktury->text(), edtSplitTytulem->text()});
    // Focus goes to the NIP field when NIP is missing. Any other missing field sends it to the
    // invoice number.
    if (wynik.brakujace != BrakujacePole::Zadne) {
        pokazWiadomosc(wynik.blad, this);
        (wynik.brakujace == BrakujacePole::NIP ? edtSplitNIP : edtSplitNumerFaktury)->setFocus();
        return;
    }
    // wpiszTytul widens the line's limit when the built title is longer than 70 characters.
    wpiszTytul(ComboBox3, wynik.tytul);
}

} // namespace kw
