#pragma once

#include "dbf/Table.h"
#include "package/ListaPaczki.h"
#include "platform/Pytania.h"

#include <QDialog>

class QLabel;
class QListWidget;

namespace kw {

// "Wydruk paczki przelewów": the package's transfers with their ticks. "Drukuj" writes the ticks
// back and closes with OK; "Anuluj" writes nothing.
class TPaczkaFrm : public QDialog {
    Q_OBJECT
public:
    TPaczkaFrm(dbf::Table& paczka, Pytania& pytania, QWidget* parent = nullptr);

    void WypelnijListe();
    void rxclbPrzelewyClick();
    void KasujZaznaczoneClick();
    void KasujWszystkieClick();
    void DrukujClick();

private:
    void zbuduj();
    std::vector<PozycjaPaczki> pozycje() const;

    dbf::Table& paczka_;
    Pytania& pytania_;
    QListWidget* rxclbPrzelewy;
    QLabel* lbLiczba;
    QLabel *lbDluznik, *lbWierzyciel, *lbTytul, *lbKwota;
};

// The package window; true when closed with "Drukuj".
bool PokazPaczke(dbf::Table& paczka, Pytania& pytania, QWidget* rodzic = nullptr);

} // namespace kw
