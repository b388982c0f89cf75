#pragma once

#include "platform/Komunikat.h"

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
WyborPliku WybierzPlik(const ZapytanieOPlik& zapytanie, QWidget* rodzic = nullptr);
using ObslugaPlikow = std::function<WyborPliku(const ZapytanieOPlik&)>;
void UstawObslugePlikow(ObslugaPlikow obsluga);

} // namespace kw
