#pragma once

#include "platform/Pytania.h"
#include "przelew/Ustawienia.h"
#include "settings/UstawieniaProgramu.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace kw {

// "Ustawienia programu": printing options and a few others; BitBtn3 sets the entry password.
class TfrmUstawienia : public QDialog {
    Q_OBJECT
public:
    TfrmUstawienia(Ustawienia& ustawienia, Pytania& pytania, QWidget* parent = nullptr);
    WyborUstawien Wybor() const;

private:
    QCheckBox* poleWyboru(const QString& nazwa, const QString& opis, bool zaznaczone);
    QSpinBox* licznik(const QString& nazwa, int maks, int wartosc);
    void zbuduj(const WyborUstawien& w);
    // A disabled box keeps its tick; what it means is decided on OK.
    void odswiezDostepnosc();

    Ustawienia& ustawienia_;
    Pytania& pytania_;
    QCheckBox *CheckBox9, *CheckBox4, *CheckBox10, *cbCieniowanie, *CheckBox6, *CheckBox7,
        *CheckBox8, *cbSplitPayment, *cbRePrintInHistory, *cbDrukujKodQR, *cbPrzypominaj;
    QSpinBox *rxseZnakiIgnorowane, *rxseTytulOgolnyLeft;
    QPushButton* BitBtn3;
};

// True when closed with OK; the settings changed in memory. A password set meanwhile stays set
// either way.
bool UstawieniaProgramu(Ustawienia& ustawienia, Pytania& pytania, QWidget* rodzic = nullptr);

} // namespace kw
