/*
 * Shows a pick-list dialog of a file's lines under a wait cursor and returns the chosen line. It
 * returns an empty string when the dialog is not accepted. WybierzKodDoPola cuts the code from
 * that line and puts it into a line edit.
 */
#include "dictionaries/PobierzOpis.h"

#include "dictionaries/TfrmGetOpis.h"
#include "platform/ModalRunner.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>

namespace kw {
namespace {

// The hourglass stays while the list is open, and goes whatever ends the call.
class Klepsydra {
public:
    Klepsydra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    // The destructor undoes the single override set by the constructor. Copying is deleted so that
    // no second object restores it again.
    ~Klepsydra() { QApplication::restoreOverrideCursor(); }
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

QStringList linieListy(const QString& folderProgramu, const QString& plik) {
    const QString sciezka = ZnajdzPlik(folderProgramu, plik);
    if (!QFileInfo(sciezka).isFile())
        return {};
    return CzytajLinie(sciezka).value_or(QStringList());
}

} // namespace

QString PobierzOpis(const QString& folderProgramu, const QString& plik, QWidget* rodzic) {
    const Klepsydra klepsydra;
    TfrmGetOpis okno(rodzic);
    okno.UstawLinie(linieListy(folderProgramu, plik));
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return {};
    return okno.WybranaLinia();
}

QString KodZOpisu(const QString& linia, int dlugosc) {
    return linia.left(dlugosc).trimmed();
}

void WybierzKodDoPola(QLineEdit& pole, const QString& folderProgramu, const QString& plik,
                      int dlugosc, QWidget* rodzic) {
    const QString kod = KodZOpisu(PobierzOpis(folderProgramu, plik, rodzic), dlugosc);
    // An empty code, from a cancelled dialog or a blank line, leaves the field as it was.
    if (!kod.isEmpty())
        pole.setText(kod);
}

} // namespace kw
