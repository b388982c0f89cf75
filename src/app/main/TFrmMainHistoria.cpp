// The history and the batch as the main window writes them, and the walk through the history.
#include "app/main/TFrmMain.h"

#include "platform/okna/MessageBox.h"
#include "przelew/WierszPrzelewu.h"
#include "przelew/zasady/KontrolaKont.h"

#include <QComboBox>

namespace kw {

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
    if (przelew.WALUTA != QLatin1String("PLN")) {
        PokazBlad(QStringLiteral("Przepraszamy, w bieżącej wersji do zbiorówki można dodawać "
                                 "tylko przelewy w PLN"),
                  this);
        return;
    }
    SprawdzKontaPrzelewu(przelew.KONTOD, przelew.KONTOW, pytania_);
    if (DodajDoZbiorowkiPoWydruku() && ustawienia_.PrzelewyZbiorowAutoDoHistorii)
        ZapiszDoHistorii(QStringLiteral("__"));
}

void TFrmMain::przesunHistorie(bool wstecz) {
    try {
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
        const TTransfer przelew = PrzelewZWiersza(apHistOper, Przelew());
        ComboBox1->clear();
        ComboBox2->clear();
        UstawPrzelew(przelew);
    } catch (const dbf::Error& e) {
        PokazBlad(QString::fromStdString(e.what()), this);
    }
}

void TFrmMain::sbPriorClick() {
    przesunHistorie(true);
}

void TFrmMain::sbNextClick() {
    przesunHistorie(false);
}

} // namespace kw
