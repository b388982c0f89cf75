#pragma once

#include "history/FiltrNazw.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kw {

// "Filtrowanie historii operacji": the beginnings of the payer's and the payee's names.
class TfrmFiltrHistOper : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFiltrHistOper(const FiltrNazw& filtr, QWidget* parent = nullptr);

    QLineEdit *edtZleceniodawca, *edtOdbiorca;
    QPushButton *btnOK, *btnAnuluj;
};

// Shows the dialog with the prefixes; on OK they take its values and the result is true.
bool FiltrHistOper(FiltrNazw& filtr, QWidget* rodzic = nullptr);

} // namespace kw
