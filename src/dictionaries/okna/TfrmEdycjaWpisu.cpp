/*
 * Builds a two-box entry dialog from a pair of field descriptions and moves a dictionary entry in
 * and out of the boxes. UstawWpis fills them in order, and Wpis reads them back after the dialog
 * closes.
 */
#include "dictionaries/okna/TfrmEdycjaWpisu.h"

#include "platform/okna/PrzyciskiOkAnuluj.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kw {

TfrmEdycjaWpisu::TfrmEdycjaWpisu(const QString& tytul, const std::array<PoleWpisu, 2>& pola,
                                 QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tytul);
    auto* formularz = new QFormLayout;
    for (size_t i = 0; i < pola.size(); ++i) {
        auto* pole = new QLineEdit(this);
        pole->setObjectName(QString::fromLatin1(pola[i].nazwa));
        // The limit both caps the typed length and sets the box's minimum width; for example, 70
        // means 70 average characters wide.
        pole->setMaxLength(pola[i].limit);
        pole->setMinimumWidth(pole->fontMetrics().averageCharWidth() * pola[i].limit);
        formularz->addRow(pola[i].etykieta, pole);
        pola_[i] = pole;
    }
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(formularz);
    uklad->addWidget(PrzyciskiOkAnuluj(this));
}

void TfrmEdycjaWpisu::UstawWpis(const WpisSlownika& wpis) {
    pola_[0]->setText(wpis.pierwsze);
    pola_[1]->setText(wpis.drugie);
}

WpisSlownika TfrmEdycjaWpisu::Wpis() const {
    return {pola_[0]->text(), pola_[1]->text()};
}

} // namespace kw
