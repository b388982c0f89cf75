#pragma once

#include "dictionaries/ListaOpisow.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace kw {

// Shows the lines of a text file of the program folder and returns the chosen line whole, or
// an empty text when the window was cancelled. A missing file shows an empty list.
QString PobierzOpis(const QString& folderProgramu, const QString& plik, QWidget* rodzic = nullptr);

// A pick button of a coded field: the field takes the code of the chosen line and keeps its
// text when nothing or a blank code was chosen.
void WybierzKodDoPola(QLineEdit& pole, const QString& folderProgramu, const QString& plik,
                      int dlugosc, QWidget* rodzic = nullptr);

} // namespace kw
