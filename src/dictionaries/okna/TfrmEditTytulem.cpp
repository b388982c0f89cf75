/*
 * Configures the shared entry editor for a payment title: two 70-character lines, the second with
 * no label.
 */
#include "dictionaries/okna/TfrmEditTytulem.h"

namespace kw {

TfrmEditTytulem::TfrmEditTytulem(QWidget* parent)
    : TfrmEdycjaWpisu(QStringLiteral("Edycja wpisu - tytułem"),
                      {PoleWpisu{"edtTytulem1", QStringLiteral("tytułem"), 70},
                       PoleWpisu{"edtTytulem2", QString(), 70}},
                      parent) {
    setObjectName(QStringLiteral("frmEditTytulem"));
}

} // namespace kw
