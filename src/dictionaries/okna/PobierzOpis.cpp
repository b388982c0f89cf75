/*
 * Runs the pick-list window over the lines of a program-folder text file, and can turn the chosen
 * line into a code for a field.
 */
#include "dictionaries/okna/PobierzOpis.h"

#include "dictionaries/okna/TfrmGetOpis.h"
#include "platform/KursorKlepsydry.h"
#include "platform/okna/ModalRunner.h"

#include <QLineEdit>

namespace kw {

QString PobierzOpis(const QString& folderProgramu, const QString& plik, QWidget* rodzic) {
    // The hourglass stays while the list is open, and goes whatever ends the call.
    const KursorKlepsydry klepsydra;
    TfrmGetOpis okno(rodzic);
    okno.UstawLinie(LinieListyOpisow(folderProgramu, plik));
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return {};
    return okno.WybranaLinia();
}

void WybierzKodDoPola(QLineEdit& pole, const QString& folderProgramu, const QString& plik,
                      int dlugosc, QWidget* rodzic) {
    // A cancelled window gives an empty line. The field's text is overwritten only when KodZOpisu
    // returns a non-empty code.
    const QString kod = KodZOpisu(PobierzOpis(folderProgramu, plik, rodzic), dlugosc);
    if (!kod.isEmpty())
        pole.setText(kod);
}

} // namespace kw
