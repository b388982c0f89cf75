#pragma once

#include <QString>

class QWidget;

namespace kw {

// Hands the file to the printer as one raw job with this title, bytes unchanged; an empty
// printer name means the system's default printer. A failure is shown to the user; then false.
bool WyslijDoDrukarki(const QString& plik, const QString& drukarka, const QString& tytul,
                      QWidget* rodzic = nullptr);

} // namespace kw
