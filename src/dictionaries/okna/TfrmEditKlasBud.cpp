/*
 * Configures the shared entry editor for a budget classification: a 30-character code box and a
 * 70-character description box.
 */
#include "dictionaries/okna/TfrmEditKlasBud.h"

namespace kw {

TfrmEditKlasBud::TfrmEditKlasBud(QWidget* parent)
    : TfrmEdycjaWpisu(QStringLiteral("Edycja wpisu - klasyfikacja budżetowa"),
                      {PoleWpisu{"edtOznaczenie", QStringLiteral("Oznaczenie"), 30},
                       PoleWpisu{"edtOpis", QStringLiteral("Opis"), 70}},
                      parent) {
    setObjectName(QStringLiteral("frmEditKlasBud"));
}

} // namespace kw
