#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace kw {

// Every modal window of the program is shown here. Tests register a handler per window
// class (its meta-object class name) that sets the controls and returns the dialog's result
// (QDialog::Accepted or Rejected) without an event loop.
int UruchomModalnie(QDialog& okno);

using ObslugaOkna = std::function<int(QDialog&)>;
void UstawObslugeOkien(std::function<ObslugaOkna(const QString& klasa)> wyszukiwarka);

// File dialogs are modal windows too; tests answer them by their kind ("open", "save", "dir").
struct ZapytanieOPlik {
    QString rodzaj;
    QString tytul;
    QString katalog;
    QStringList filtry;
    int wybranyFiltr = 0;
};
struct WyborPliku {
    QString sciezka; // empty when the user cancelled
    int wybranyFiltr = 0;
};
WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie, QWidget* rodzic = nullptr);
using ObslugaPlikow = std::function<WyborPliku(const ZapytanieOPlik&)>;
void UstawObslugePlikow(ObslugaPlikow obsluga);

} // namespace kw
