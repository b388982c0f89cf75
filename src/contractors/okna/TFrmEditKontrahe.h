#pragma once

#include "przelew/Kontrahent.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kw {

// One contractor's values typed in, corrected or only looked at (browse mode).
class TFrmEditKontrahe : public QDialog {
    Q_OBJECT
public:
    TFrmEditKontrahe(const Kontrahent& kontrahent, bool tylkoDoOdczytu, const Kontrahent& schowek,
                     QWidget* parent = nullptr);

    // The values as the controls hold them (the code is the one given).
    Kontrahent Wartosci() const;

    void btnSchowekClick();
    // Leaving an account field: a wrong number is reported and stays as typed.
    void SprawdzKonto(QLineEdit* pole);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QCheckBox *CheckBox1, *CheckBox2;
    QLineEdit *edtFiltr, *edtNazwSkr1, *edtNazwSkr2, *edtIdent, *edtNIP;
    QComboBox* cbIdent;
    QPushButton *btnOK, *btnAnuluj, *btnSchowek;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbuduj();
    void pokaz(const Kontrahent& k);
    void ustawTylkoDoOdczytu();

    int kod_;
    Kontrahent schowek_;
};

// Opens the editor; true when closed with OK. In edit mode `kontrahent` then holds the edited
// values; browse mode never changes them.
bool EdytujKontrahenta(Kontrahent& kontrahent, bool tylkoDoOdczytu, const Kontrahent& schowek,
                       QWidget* rodzic = nullptr);

} // namespace kw
