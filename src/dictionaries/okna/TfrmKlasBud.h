#pragma once

#include "dictionaries/okna/TfrmSlownik.h"

namespace kw {

// The budget-classification dictionary " Klasyfikacja budżetowa".
class TfrmKlasBud : public TfrmSlownik {
    Q_OBJECT
public:
    TfrmKlasBud(Slownik& slownik, bool wybor, QWidget* parent = nullptr);
};

// In selection mode, the code (OZNACZENIE) of the chosen classification; empty otherwise.
QString WybierzKlasyfikacje(bool wybor, const QString& folderDanych, QWidget* rodzic = nullptr);

} // namespace kw
