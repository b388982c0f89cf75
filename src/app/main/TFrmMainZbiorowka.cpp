// The batch window of the main window and the overdue reminder at start.
#include "app/main/TFrmMain.h"
#include "batch/PrzypomnienieZbiorowki.h"
#include "batch/okna/TZbiorowkaFrm.h"
#include "dictionaries/okna/PobierzOpis.h"
#include "platform/okna/ModalRunner.h"

#include <QComboBox>
#include <QPushButton>

namespace kw {

// Builds the batch window with callbacks into this window: reading and setting the current
// transfer, the printer, and writing a code to the history. An exception from the construction or
// from the reminder is shown through pytania_ instead of stopping the main window.
void TFrmMain::utworzZbiorowke() {
    try {
        zbiorowka_ = std::make_unique<TZbiorowkaFrm>(
            OtoczenieZbiorowki{foldery_.dane,
                               srodowisko_.folderProgramu,
                               PlikKonfiguracji(),
                               ustawienia_,
                               {[this] { return Przelew(); },
                                [this](const TTransfer& przelew) { UstawPrzelew(przelew); }},
                               [this]() -> QPrinter& { return Drukarka(); },
                               [this](const QString& kod) { ZapiszDoHistorii(kod); }},
            this);
        // Only a positive count, with reminders switched on and outside automatic mode, shows the
        // monit.txt description.
        const int zalegle =
            ZapiszPrzypomnienie(foldery_.dane, srodowisko_.folderProgramu, QDate::currentDate());
        if (zalegle > 0 && ustawienia_.Przypominaj && !srodowisko_.TrybAutomatyczny())
            PobierzOpis(srodowisko_.folderProgramu, QStringLiteral("monit.txt"), this);
    } catch (const std::exception& blad) {
        pytania_.Blad(blad);
    }
    // Enabled whenever the window exists, which includes the case where construction succeeded and
    // the reminder then threw.
    BitBtn6->setEnabled(zbiorowka_ != nullptr);
}

// The button is enabled only when zbiorowka_ is set, so the dereference below has a window to run.
void TFrmMain::BitBtn6Click() {
    const QString waluta = cbWaluty->currentText();
    // The currency box is forced to PLN while the modal batch window runs, and the user's choice
    // is put back afterwards.
    cbWaluty->setCurrentText(QStringLiteral("PLN"));
    UruchomModalnie(*zbiorowka_);
    cbWaluty->setCurrentText(waluta);
}

} // namespace kw
