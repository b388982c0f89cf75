/*
 * Builds the "Dodaj kwotę" dialog, with a name field and an amount calculator edit in a form and
 * OK and Anuluj buttons wired to accept and reject. DodajKwoteFrm runs it modally and copies both
 * values out only when the result is Accepted. On cancel or close, the caller's name and amount
 * stay as they were.
 */
#include "batch/okna/TDodajKwoteFrm.h"

#include "platform/okna/ModalRunner.h"
#include "przelew/okna/TRxCalcEdit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

TDodajKwoteFrm::TDodajKwoteFrm(QWidget* parent)
    : QDialog(parent), edtNazwa(new QLineEdit), RxCalcEdit1(new TRxCalcEdit),
      btnOK(new QPushButton(QStringLiteral("OK"))),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"))) {
    setObjectName(QStringLiteral("DodajKwoteFrm"));
    setWindowTitle(QStringLiteral("Dodaj kwotę"));
    edtNazwa->setObjectName(QStringLiteral("edtNazwa"));
    RxCalcEdit1->setObjectName(QStringLiteral("RxCalcEdit1"));
    // The amount editor starts at a default-constructed Kwota, so every new entry begins from that
    // value rather than the last one typed.
    RxCalcEdit1->setValue(Kwota());
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the default button, OK is pressed by Enter in the name field.
    btnOK->setDefault(true);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));

    auto* pola = new QFormLayout;
    pola->addRow(QStringLiteral("Nazwa wierzyciela/płatności"), edtNazwa);
    pola->addRow(QStringLiteral("Kwota"), RxCalcEdit1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(pola);
    uklad->addLayout(przyciski);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool DodajKwoteFrm(QString& nazwa, Kwota& kwota, QWidget* rodzic) {
    // The dialog lives on the stack, so its widgets are read after the modal run and before it is
    // destroyed at the end of the call.
    TDodajKwoteFrm okno(rodzic);
    // Any result other than Accepted, closing the window included, returns false with nazwa and
    // kwota untouched.
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    nazwa = okno.edtNazwa->text();
    kwota = okno.RxCalcEdit1->Value();
    return true;
}

} // namespace kw
