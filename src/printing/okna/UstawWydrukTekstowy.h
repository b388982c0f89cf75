#pragma once

#include <QString>

class QWidget;

namespace kw {

// Asks for the dot-matrix printer's settings in "Wydruk tekstowy" unless `niePokazujDrukarka`
// is set. False when the user cancelled; then nothing changes.
bool UstawWydrukTekstowy(QString& drukarka, QString& polskieZnaki, bool& niePokazujDrukarka,
                         QWidget* rodzic = nullptr);

} // namespace kw
