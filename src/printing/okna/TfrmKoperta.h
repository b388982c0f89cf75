#pragma once

#include "przelew/Ustawienia.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kw {

// "Drukowanie koperty": the sender and addressee lines, their margins and the orientation.
class TfrmKoperta : public QDialog {
    Q_OBJECT
public:
    TfrmKoperta(const Ustawienia& ustawienia, QPrinter* drukarka, QWidget* parent = nullptr);

    // The dialog's values into the envelope settings.
    void Zapisz(Ustawienia& ustawienia) const;
    void bbtnZamienClick();
    bool Zamknieto() const { return zamknieto_; }

    QLineEdit *edtNadawca[4], *edtAdresat[4];
    QSpinBox *seNadLewyMarg, *seNadGornyMarg, *seAdrLewyMarg, *seAdrGornyMarg;
    QRadioButton *rbPionowa, *rbPozioma;
    QCheckBox* cbDrukujNadawce;
    QPushButton *bbtnZamien, *BitBtn1, *BitBtn2, *BitBtn3;

private:
    void pokazNadawce(bool widoczny);

    QWidget* nadawca_;
    bool zamknieto_ = false;
};

// Shows the envelope dialog over the settings. "&Drukuj" and "&Zamknij" store what the dialog
// holds; true for "&Drukuj". Closing the window otherwise stores nothing.
bool UstawKoperte(Ustawienia& ustawienia, QPrinter* drukarka, QWidget* rodzic = nullptr);

} // namespace kw
