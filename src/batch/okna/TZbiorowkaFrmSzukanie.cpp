// The search panel of the batch grid: the text sought in the shown columns, going round.
#include "batch/SzukanieWZbiorowce.h"
#include "batch/okna/TZbiorowkaFrm.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>

namespace kw {

QWidget* TZbiorowkaFrm::zbudujSzukanie() {
    // The panel is parented to the dialog and starts hidden; zbuduj places it between the date row
    // and the grid.
    pnlSzukaj = new QWidget(this);
    pnlSzukaj->setObjectName(QStringLiteral("pnlSzukaj"));
    edtSzukaj = new QLineEdit(pnlSzukaj);
    edtSzukaj->setObjectName(QStringLiteral("edtSzukaj"));
    edtSzukaj->setPlaceholderText(QStringLiteral("Szukaj"));
    // Lets eventFilter close the panel on Esc.
    edtSzukaj->installEventFilter(this);
    cbCaleSlowa = new QCheckBox(QStringLiteral("Całe słowa"), pnlSzukaj);
    cbCaleSlowa->setObjectName(QStringLiteral("cbCaleSlowa"));
    auto* uklad = new QHBoxLayout(pnlSzukaj);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(edtSzukaj, 1);
    uklad->addWidget(cbCaleSlowa);
    pnlSzukaj->hide();
    // Typing seeks from the current row; Enter and F3 from the next one.
    connect(edtSzukaj, &QLineEdit::textEdited, this,
            [this] { szukajOd(std::max(DBGrid1->currentIndex().row(), 0)); });
    connect(edtSzukaj, &QLineEdit::returnPressed, this,
            [this] { szukajOd(DBGrid1->currentIndex().row() + 1); });
    // Switching whole-word matching re-seeks from the current row so the selection matches the new
    // rule.
    connect(cbCaleSlowa, &QCheckBox::toggled, this,
            [this] { szukajOd(std::max(DBGrid1->currentIndex().row(), 0)); });
    return pnlSzukaj;
}

void TZbiorowkaFrm::SzukajExecute() {
    if (pnlSzukaj->isHidden()) {
        pnlSzukaj->show();
        edtSzukaj->setFocus();
        return;
    }
    // With the panel shown, F3 acts like Enter and seeks from the row after the current one.
    szukajOd(DBGrid1->currentIndex().row() + 1);
}

void TZbiorowkaFrm::szukajOd(int od) {
    const QAbstractItemModel& model = *DBGrid1->model();
    // Copies the display text of every column of every row into a string list per row.
    // ZnajdzWiersz then searches these copies, not the table.
    std::vector<QStringList> wiersze(static_cast<std::size_t>(model.rowCount()));
    for (int w = 0; w < model.rowCount(); ++w)
        for (int k = 0; k < model.columnCount(); ++k)
            wiersze[static_cast<std::size_t>(w)] << model.index(w, k).data().toString();
    if (const auto znaleziony =
            ZnajdzWiersz(wiersze, od, edtSzukaj->text(), cbCaleSlowa->isChecked())) {
        // Moving the current index also updates the titles through currentRowChanged; the payer
        // panel needs the explicit call. When nothing matches, the selection stays put.
        DBGrid1->setCurrentIndex(model.index(*znaleziony, 0));
        pokazPlatnika(*znaleziony);
    }
}

} // namespace kw
