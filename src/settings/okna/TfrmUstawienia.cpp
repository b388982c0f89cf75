/*
 * Builds the program settings window from the settings in memory, keeps the red and shadow boxes
 * enabled only when the colour ticks allow them, and returns the ticks and counters as a
 * WyborUstawien. The window itself never writes the print settings: UstawieniaProgramu applies
 * Wybor through ZastosujWybor only after OK. The password button is the exception, because it runs
 * the password window at once on the Ustawienia and Pytania held by reference, so the caller's
 * objects must outlive the window.
 */
#include "settings/okna/TfrmUstawienia.h"

#include "platform/okna/ModalRunner.h"
#include "platform/okna/PrzyciskiOkAnuluj.h"
#include "settings/okna/TfrmUstawHaslo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kw {

TfrmUstawienia::TfrmUstawienia(Ustawienia& ustawienia, Pytania& pytania, QWidget* parent)
    : QDialog(parent), ustawienia_(ustawienia), pytania_(pytania) {
    setObjectName(QStringLiteral("frmUstawienia"));
    setWindowTitle(QStringLiteral("Ustawienia programu"));
    // zbuduj must run before odswiezDostepnosc and the connections below, because both use the
    // widget pointers it fills.
    zbuduj(WyborZUstawien(ustawienia));
    odswiezDostepnosc();
    // clicked comes from user clicks and click(), not from setChecked, so only a user change of
    // colour or red refreshes the other boxes; for example, unticking colour disables both the red
    // and the shadow box.
    connect(CheckBox4, &QCheckBox::clicked, this, &TfrmUstawienia::odswiezDostepnosc);
    connect(CheckBox10, &QCheckBox::clicked, this, &TfrmUstawienia::odswiezDostepnosc);
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { UstawienieHasla(ustawienia_, pytania_, this); });
}

// The dialog owns the box through its parent; zbuduj places it in a layout later.
QCheckBox* TfrmUstawienia::poleWyboru(const QString& nazwa, const QString& opis, bool zaznaczone) {
    auto* pole = new QCheckBox(opis, this);
    pole->setObjectName(nazwa);
    pole->setChecked(zaznaczone);
    return pole;
}

QSpinBox* TfrmUstawienia::licznik(const QString& nazwa, int maks, int wartosc) {
    auto* pole = new QSpinBox(this);
    pole->setObjectName(nazwa);
    // The range is set before the value because a QSpinBox starts with a range of 0 to 99 and
    // clamps setValue to it: a stored offset of 500 set first would end up as 99. A value outside
    // 0 to maks is still clamped to the nearer end.
    pole->setRange(0, maks);
    pole->setValue(wartosc);
    return pole;
}

void TfrmUstawienia::zbuduj(const WyborUstawien& w) {
    CheckBox9 = poleWyboru(QStringLiteral("CheckBox9"),
                           QStringLiteral("mniejszy odstęp w pionie między formularzami BR"),
                           w.MniejszyOdstepBR);
    CheckBox4 =
        poleWyboru(QStringLiteral("CheckBox4"),
                   QStringLiteral("wydruk kolorowy (dla niektórych formularzy)"), w.DrukujKolor);
    CheckBox10 = poleWyboru(QStringLiteral("CheckBox10"),
                            QStringLiteral("wszystkie formularze czerwone"), w.TylkoCzerwony);
    cbCieniowanie = poleWyboru(QStringLiteral("cbCieniowanie"),
                               QStringLiteral("wydruk z cieniami wokół ramek"), w.Cieniowanie);
    CheckBox6 = poleWyboru(QStringLiteral("CheckBox6"), QStringLiteral("drukuj kwotę z gwiazdkami"),
                           w.CzyDrukowacGwiadki);
    CheckBox7 = poleWyboru(QStringLiteral("CheckBox7"), QStringLiteral("drukuj numer NIP dłużnika"),
                           w.CzyDrukujNIP);
    CheckBox8 = poleWyboru(QStringLiteral("CheckBox8"),
                           QStringLiteral("przelewy ze zbiorówki automatycznie do historii"),
                           w.PrzelewyZbiorowAutoDoHistorii);
    cbSplitPayment =
        poleWyboru(QStringLiteral("cbSplitPayment"),
                   QStringLiteral("płatność podzielona (split payment)"), w.SplitPayment);
    cbRePrintInHistory = poleWyboru(QStringLiteral("cbRePrintInHistory"),
                                    QStringLiteral("wydruki po UŻYJ PONOWNIE dodawaj do historii"),
                                    w.RePrintInHistory);
    cbDrukujKodQR =
        poleWyboru(QStringLiteral("cbDrukujKodQR"),
                   QStringLiteral("drukuj kod QR dla aplikacji bankowych"), w.DrukujKodQR);
    cbPrzypominaj =
        poleWyboru(QStringLiteral("cbPrzypominaj"),
                   QStringLiteral("przypominanie przelewów do zrealizowania"), w.Przypominaj);
    rxseZnakiIgnorowane =
        licznik(QStringLiteral("rxseZnakiIgnorowane"), MaksZnakowIgnorowanych, w.ZnakiIgnorowane);
    rxseTytulOgolnyLeft =
        licznik(QStringLiteral("rxseTytulOgolnyLeft"), MaksPrzesunieciaTytulu, w.TytulOgolnyLeft);
    BitBtn3 = new QPushButton(QStringLiteral("Ustawienie hasła wejściowego do programu"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));

    auto* wydruki = new QGroupBox(QStringLiteral("Parametry wydruków"), this);
    auto* wWydrukach = new QVBoxLayout(wydruki);
    // The list order is the order of the boxes on screen; cbPrzypominaj sits in the other group.
    for (QCheckBox* pole : {CheckBox9, CheckBox4, CheckBox10, cbCieniowanie, CheckBox6, CheckBox7,
                            CheckBox8, cbSplitPayment, cbRePrintInHistory, cbDrukujKodQR})
        wWydrukach->addWidget(pole);
    auto* inne = new QGroupBox(QStringLiteral("Inne"), this);
    auto* wInnych = new QGridLayout(inne);
    // The reminder box and the password button span both columns, and each counter has its label
    // to its right.
    wInnych->addWidget(cbPrzypominaj, 0, 0, 1, 2);
    wInnych->addWidget(rxseZnakiIgnorowane, 1, 0);
    wInnych->addWidget(new QLabel(QStringLiteral("pierwszych znaków nazwy - ignorowane,\n"
                                                 "w celu wprowadzenia indeksu kontrahenta."),
                                  inne),
                       1, 1);
    wInnych->addWidget(rxseTytulOgolnyLeft, 2, 0);
    wInnych->addWidget(new QLabel(QStringLiteral("przesunięcie panelu TYTUŁ PRZELEWU\n"
                                                 "w formatce PRZELEW OGÓLNY"),
                                  inne),
                       2, 1);
    wInnych->addWidget(BitBtn3, 3, 0, 1, 2);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(wydruki);
    uklad->addWidget(inne);
    uklad->addWidget(PrzyciskiOkAnuluj(this));
}

void TfrmUstawienia::odswiezDostepnosc() {
    // Reads the whole choice, including ticks of disabled boxes; CzerwoneDostepne and
    // CienieDostepne look only at the colour and red ticks.
    const WyborUstawien w = Wybor();
    CheckBox10->setEnabled(CzerwoneDostepne(w));
    cbCieniowanie->setEnabled(CienieDostepne(w));
}

WyborUstawien TfrmUstawienia::Wybor() const {
    // The aggregate order must follow the fields of WyborUstawien, so cbPrzypominaj comes before
    // cbDrukujKodQR here, unlike in the layout.
    return {
        CheckBox9->isChecked(),      CheckBox4->isChecked(),      CheckBox10->isChecked(),
        cbCieniowanie->isChecked(),  CheckBox6->isChecked(),      CheckBox7->isChecked(),
        CheckBox8->isChecked(),      cbSplitPayment->isChecked(), cbRePrintInHistory->isChecked(),
        cbPrzypominaj->isChecked(),  cbDrukujKodQR->isChecked(),  rxseZnakiIgnorowane->value(),
        rxseTytulOgolnyLeft->value()};
}

bool UstawieniaProgramu(Ustawienia& ustawienia, Pytania& pytania, QWidget* rodzic) {
    TfrmUstawienia okno(ustawienia, pytania, rodzic);
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    // ZastosujWybor sets only the window's fields, so a password stored meanwhile through BitBtn3
    // is not overwritten.
    ZastosujWybor(ustawienia, okno.Wybor());
    return true;
}

} // namespace kw
