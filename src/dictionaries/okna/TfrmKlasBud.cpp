/*
 * Sets up the classification dictionary window, description column before code, and wraps it in a
 * function that returns only the chosen code.
 */
#include "dictionaries/okna/TfrmKlasBud.h"

#include "dictionaries/okna/TfrmEditKlasBud.h"

namespace kw {

TfrmKlasBud::TfrmKlasBud(Slownik& slownik, bool wybor, QWidget* parent)
    : TfrmSlownik(
          slownik, wybor, QStringLiteral(" Klasyfikacja budżetowa"),
          {{1, QStringLiteral("Opis"), 70}, {0, QStringLiteral("Oznaczenie"), 30}},
          [](QWidget* rodzic) { return std::make_unique<TfrmEditKlasBud>(rodzic); }, parent) {
    setObjectName(QStringLiteral("frmKlasBud"));
}

QString WybierzKlasyfikacje(bool wybor, const QString& folderDanych, QWidget* rodzic) {
    const std::optional<WpisSlownika> wpis =
        PokazSlownik<TfrmKlasBud>(SlownikKlasyfikacji(), wybor, folderDanych, rodzic);
    // Only the first value, the code, is returned; no choice or a table that failed to open gives
    // an empty text.
    return wpis ? wpis->pierwsze : QString();
}

} // namespace kw
