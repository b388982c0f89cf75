/*
 * Runs dialogs and file choices through hooks that tests can install. Without them it falls back
 * to QDialog::exec and QFileDialog. A dialog handler is looked up on each call by the dialog's
 * class name, while the file hook replaces every file dialog. Both hooks are process-wide statics.
 */
#include "platform/okna/ModalRunner.h"

#include <QDialog>
#include <QFileDialog>

namespace kw {
namespace {

std::function<ObslugaOkna(const QString&)>& wyszukiwarkaOkien() {
    static std::function<ObslugaOkna(const QString&)> instance;
    return instance;
}

ObslugaPlikow& obslugaPlikow() {
    static ObslugaPlikow instance;
    return instance;
}

// A filter text not found in the list maps to index 0 rather than -1.
int wybranyIndeks(const QStringList& filtry, const QString& filtr) {
    const int i = static_cast<int>(filtry.indexOf(filtr));
    return i < 0 ? 0 : i;
}

} // namespace

int UruchomModalnie(QDialog& okno) {
    if (wyszukiwarkaOkien()) {
        const ObslugaOkna obsluga = wyszukiwarkaOkien()(okno.metaObject()->className());
        // With a finder installed, a class it has no handler for is rejected instead of shown, so
        // no real window blocks a test.
        return obsluga ? obsluga(okno) : QDialog::Rejected;
    }
    return okno.exec();
}

void UstawObslugeOkien(std::function<ObslugaOkna(const QString&)> w) {
    wyszukiwarkaOkien() = std::move(w);
}

WyborPliku WybierzPlik(const ZapytanieOPlik& z, QWidget* rodzic) {
    if (obslugaPlikow())
        return obslugaPlikow()(z);
    const QString filtr = z.filtry.join(QStringLiteral(";;"));
    // value() gives an empty string for an out-of-range index instead of failing.
    QString wybrany = z.filtry.value(z.wybranyFiltr);
    QString sciezka;
    if (z.rodzaj == QLatin1String("save"))
        sciezka = QFileDialog::getSaveFileName(rodzic, z.tytul, z.katalog, filtr, &wybrany);
    else if (z.rodzaj == QLatin1String("dir"))
        sciezka = QFileDialog::getExistingDirectory(rodzic, z.tytul, z.katalog);
    else
        sciezka = QFileDialog::getOpenFileName(rodzic, z.tytul, z.katalog, filtr, &wybrany);
    return {sciezka, wybranyIndeks(z.filtry, wybrany)};
}

void UstawObslugePlikow(ObslugaPlikow o) {
    obslugaPlikow() = std::move(o);
}

} // namespace kw
