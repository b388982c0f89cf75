/*
 * Shows the text-print settings window unless the user chose not to see it, and then copies its
 * emulation, Polish-letter setting and "don't show" flag back into the caller's variables. The
 * hourglass covers only the window's setup. Cancelling returns false and leaves every argument
 * unchanged.
 */
#include "printing/tekst/UstawWydrukTekstowy.h"

#include "app/tabele/KursorKlepsydry.h"
#include "platform/ModalRunner.h"
#include "printing/tekst/TFrmUstaw.h"

#include <memory>

namespace kw {

bool UstawWydrukTekstowy(QString& drukarka, QString& polskieZnaki, bool& niePokazujDrukarka,
                         QWidget* rodzic) {
    auto klepsydra = std::make_unique<KursorKlepsydry>();
    TFrmUstaw okno(rodzic);
    okno.UstawEmulacje(drukarka);
    okno.UstawPolskieZnaki(polskieZnaki);
    // The user answers the window with the normal cursor.
    klepsydra.reset();
    if (!niePokazujDrukarka) {
        okno.UstawNiePokazuj(false);
        if (UruchomModalnie(okno) != QDialog::Accepted)
            return false;
    }
    drukarka = okno.Emulacja();
    // When the window is skipped, these values come from the window's initial setup, which was
    // filled from the same arguments.
    polskieZnaki = okno.PolskieZnaki(polskieZnaki);
    niePokazujDrukarka = okno.NiePokazuj();
    return true;
}

} // namespace kw
