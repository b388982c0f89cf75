/*
 * Runs the dot-matrix settings dialog, or skips it when told to, and writes its codes back.
 */
#include "printing/okna/UstawWydrukTekstowy.h"

#include "platform/okna/ModalRunner.h"
#include "printing/okna/TFrmUstaw.h"

namespace kw {

bool UstawWydrukTekstowy(QString& drukarka, QString& polskieZnaki, bool& niePokazujDrukarka,
                         QWidget* rodzic) {
    TFrmUstaw okno(rodzic);
    okno.UstawEmulacje(drukarka);
    okno.UstawPolskieZnaki(polskieZnaki);
    // Even when the window is skipped, the codes still pass through the dialog: a stored emulation
    // "X" comes back as "I".
    if (!niePokazujDrukarka) {
        okno.UstawNiePokazuj(false);
        if (UruchomModalnie(okno) != QDialog::Accepted)
            return false;
    }
    drukarka = okno.Emulacja();
    polskieZnaki = okno.PolskieZnaki(polskieZnaki);
    niePokazujDrukarka = okno.NiePokazuj();
    return true;
}

} // namespace kw
