// The history and the batch as the main window writes them, and the walk through the history.
#include "app/main/TFrmMain.h"

#include "batch/okna/TZbiorowkaFrm.h"
#include "history/okna/TFrmHistoriaOperacji.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "przelew/WierszPrzelewu.h"
#include "przelew/zasady/KontrolaKont.h"

#include <QComboBox>

namespace kw {

// Appends the on-screen transfer with the given form code and its own date. A table error is
// shown, not thrown.
void TFrmMain::ZapiszDoHistorii(const QString& kod) {
    const TTransfer przelew = Przelew();
    OpcjeWiersza opcje;
    opcje.kod = kod;
    opcje.dataPrzelewu = przelew.DATAP;
    try {
        DopiszWiersz(apHistOper, przelew, opcje);
    } catch (const dbf::Error& e) {
        PokazBlad(QString::fromStdString(e.what()), this);
    }
}

void TFrmMain::sbDodajClick() {
    const TTransfer przelew = Przelew();
    // Only PLN transfers can go into the batch; anything else ends with a message.
    if (przelew.WALUTA != QLatin1String("PLN")) {
        PokazBlad(QStringLiteral("Przepraszamy, w bieżącej wersji do zbiorówki można dodawać "
                                 "tylko przelewy w PLN"),
                  this);
        return;
    }
    // The account check's return value is not used, so the add goes ahead whatever it returns.
    SprawdzKontaPrzelewu(przelew.KONTOD, przelew.KONTOW, pytania_);
    // The history entry, under the code "__", is written only when the add succeeded and the
    // setting asks for it.
    if (DodajDoZbiorowkiPoWydruku() && ustawienia_.PrzelewyZbiorowAutoDoHistorii)
        ZapiszDoHistorii(QStringLiteral("__"));
}

void TFrmMain::przesunHistorie(bool wstecz) {
    try {
        // The cursor moves first and is checked afterwards. Forward into Eof or into an empty
        // table gives the end message, backward into Bof gives the start message, and in both
        // cases the fields are left unchanged.
        wstecz ? apHistOper.Prior() : apHistOper.Next();
        // An empty history is past its end whichever way the user moves.
        if (apHistOper.IsEmpty() || (!wstecz && apHistOper.Eof())) {
            PokazUwage(QStringLiteral("Jesteś na końcu rejestru historii przelewów"),
                       QStringLiteral("STOP !"), this);
            return;
        }
        if (wstecz && apHistOper.Bof()) {
            PokazUwage(QStringLiteral("Jesteś na początku rejestru historii przelewów"),
                       QStringLiteral("STOP !"), this);
            return;
        }
        // The row is read with the on-screen transfer as its base.
        const TTransfer przelew = PrzelewZWiersza(apHistOper, Przelew());
        // The bank lists are cleared before the new transfer fills the fields.
        ComboBox1->clear();
        ComboBox2->clear();
        UstawPrzelew(przelew);
    } catch (const dbf::Error& e) {
        PokazBlad(QString::fromStdString(e.what()), this);
    }
}

void TFrmMain::BitBtn5Click() {
    const auto uzyj = [this](const TTransfer& przelew) {
        ComboBox1->clear();
        ComboBox2->clear();
        UstawPrzelew(przelew);
        // Filling the fields counts as editing them; the take-over is marked after it.
        uzyjPonownie_ = true;
    };
    std::function<void()> zbiorowka;
    // The history window gets a batch command only when a batch window exists.
    if (zbiorowka_)
        zbiorowka = [this] { UruchomModalnie(*zbiorowka_); };
    PokazHistorie({foldery_.dane, srodowisko_.folderProgramu, PlikKonfiguracji(), ustawienia_,
                   [this]() -> QPrinter& { return Drukarka(); }, [this] { return Przelew(); }, uzyj,
                   zbiorowka, &filtrHistorii_, &pamiecKontrahentow_.szukanyTekst},
                  this);
    // The history window may change the kind, so the one stored by the last print or file command
    // is restored.
    UstawRodzaj(rodzaj_);
}

void TFrmMain::sbPriorClick() {
    przesunHistorie(true);
}

void TFrmMain::sbNextClick() {
    przesunHistorie(false);
}

} // namespace kw
