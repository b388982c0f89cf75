#pragma once

#include "dictionaries/okna/TfrmSlownik.h"

namespace kw {

// The payment-title dictionary " Tytuły płatności".
class TfrmTytulem : public TfrmSlownik {
    Q_OBJECT
public:
    TfrmTytulem(Slownik& slownik, bool wybor, QWidget* parent = nullptr);
};

// In selection mode, the two lines of the chosen title; nothing when none was chosen.
std::optional<WpisSlownika> WybierzTytul(bool wybor, const QString& folderDanych,
                                         QWidget* rodzic = nullptr);

} // namespace kw
