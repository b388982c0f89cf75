/*
 * Sets up the payment-title dictionary window with both title lines as columns, the second under a
 * blank heading, and opens it through PokazSlownik returning the whole entry.
 */
#include "dictionaries/okna/TfrmTytulem.h"

#include "dictionaries/okna/TfrmEditTytulem.h"

namespace kw {

TfrmTytulem::TfrmTytulem(Slownik& slownik, bool wybor, QWidget* parent)
    : TfrmSlownik(
          slownik, wybor, QStringLiteral(" Tytuły płatności"),
          {{0, QStringLiteral("Tytułem"), 73}, {1, QStringLiteral("  "), 70}},
          [](QWidget* rodzic) { return std::make_unique<TfrmEditTytulem>(rodzic); }, parent) {
    setObjectName(QStringLiteral("frmTytulem"));
}

std::optional<WpisSlownika> WybierzTytul(bool wybor, const QString& folderDanych, QWidget* rodzic) {
    return PokazSlownik<TfrmTytulem>(SlownikTytulow(), wybor, folderDanych, rodzic);
}

} // namespace kw
