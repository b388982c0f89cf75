#pragma once

#include "history/StanHistorii.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kw {

// "Drukuj zestawienie przelewów": the date range and the payer and payee words of the history
// statement.
class TfrmZestawHistorii : public QDialog {
    Q_OBJECT
public:
    explicit TfrmZestawHistorii(const StanHistorii& stan, QWidget* parent = nullptr);

    // The selection with the dialog's dates and words; the rest of `stan` as it was.
    StanHistorii Wybor(StanHistorii stan) const;

    QDateEdit *dtpOD, *dtpDO;
    QRadioButton *rbWszyscyZlec, *rbWybraniZlec, *rbWszyscyOdb, *rbWybraniOdb;
    QLineEdit *edtZleceniodawca, *edtOdbiorca;
    QPushButton *bbtnOK, *bbtnAnuluj;

private:
    QWidget* Grupa(const QString& tytul, QRadioButton*& wszyscy, QRadioButton*& wybrani,
                   QLineEdit*& wyrazy, const char* nazwa, bool czyWszyscy, const QString& tekst);
    void bbtnOKClick();
};

// Shows the dialog preset from `stan`; on OK writes the selection back and returns true.
bool ZestawHistorii(StanHistorii& stan, QWidget* rodzic = nullptr);

} // namespace kw
