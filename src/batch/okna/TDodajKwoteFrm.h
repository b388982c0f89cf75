#pragma once

#include "przelew/zasady/Kwota.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kw {

class TRxCalcEdit;

// "Dodaj kwotę": a payee or payment name and an amount for the batch.
class TDodajKwoteFrm : public QDialog {
    Q_OBJECT
public:
    explicit TDodajKwoteFrm(QWidget* parent = nullptr);

    QLineEdit* edtNazwa;
    TRxCalcEdit* RxCalcEdit1;
    QPushButton *btnOK, *btnAnuluj;
};

// Shows the dialog; on OK the name and the amount take its values and the result is true.
bool DodajKwoteFrm(QString& nazwa, Kwota& kwota, QWidget* rodzic = nullptr);

} // namespace kw
