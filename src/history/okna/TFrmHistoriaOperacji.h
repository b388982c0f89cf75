#pragma once

#include "dbf/Table.h"
#include "history/FiltrNazw.h"
#include "history/StanHistorii.h"
#include "history/okna/OtoczenieHistorii.h"

#include <QDialog>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolBar;

namespace kw {

class ModelHistorii;

// "Historia operacji": the printed transfers over the window's own handle of histoper.dbf,
// sorted, searched and filtered, reused in the main window, put into the batch, and their
// envelopes printed.
class TFrmHistoriaOperacji : public QDialog {
    Q_OBJECT
public:
    explicit TFrmHistoriaOperacji(OtoczenieHistorii otoczenie, QWidget* parent = nullptr);
    ~TFrmHistoriaOperacji() override;

    // Opens the history by DATA on its newest record. Throws kw::dbf::Error.
    void Przygotuj();
    // Keeps the column layout and lets the table go.
    void Zamknij();

    // Enabled while the history shows a record.
    void OdswiezAkcje();
    void SortujWedlugKolumny(int kolumna);
    void Szukaj_Execute();
    void bbtnFiltrClick();
    void UzyjExecute();
    void ZbiorowkaExecute();
    void sbDodajClick();
    void bbtnKopertaClick();
    void EksportujExecute();
    void UsunExecute();
    void DrukujExecute();
    void PokazPasekSzukania();
    void SzukajWPasku();

    const StanHistorii& Stan() const { return stan_; }

    dbf::Table apHistOper;
    QToolBar* ToolBar1;
    QAction *Eksportuj, *Usun, *Szukaj_, *Uzyj, *Zbiorowka, *Drukuj;
    QPushButton *bbtnFiltr, *bbtnZamknij, *pnlSzukaj;
    QWidget* pnlPasekSzukania;
    QLineEdit* edtPasekSzukania;
    QCheckBox* cbCaleSlowa;
    QTableView* DBGrid1;
    QLabel *lblNazwaD1, *lblNazwaD2, *lblAdresD, *lblBankD, *lblKontoD;
    QLabel *lblNazwaW1, *lblNazwaW2, *lblAdresW, *lblBankW, *lblKontoW;
    QLabel *lblKwota, *lblData;
    QGroupBox *gbOgolny, *gbZUS, *gbPodatek;
    QLabel *lblTytulem1, *lblTytulem2;
    QLabel *lblNazwaSkr1, *lblNazwaSkr2, *lblNIP, *lblTypIdent, *lblIdent, *lblTypWplaty,
        *lblNrDeklaracji;
    QLabel *lblSymbolFormularza, *lblIdentZobowiazania, *lblOkres, *lblIdentPodatku;
    QPushButton *sbDodaj, *bbtnKoperta;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbuduj();
    QWidget* zbudujPasekSzukania();
    QWidget* zbudujStrony();
    QWidget* zbudujSzczegoly();
    void zbudujAkcje();
    void polacz();
    QAction* akcja(const char* nazwa, const QString& tytul, void (TFrmHistoriaOperacji::*obsluga)(),
                   QKeySequence klawisz = {});
    void odswiezSiatke();
    void pokazBiezacy();
    void biezacyZSiatki();
    void pokazRekord();
    bool jestRekord() const;
    void wykonaj(const std::function<void()>& dzialanie);
    void naZakresie(const std::function<void()>& polecenie);

    OtoczenieHistorii o_;
    StanHistorii stan_;
    FiltrNazw wlasnyFiltr_;
    QString wlasnyTekst_;
    ModelHistorii* model_;
    bool synchronizuje_ = false;
};

// The history window as the main window opens it: modal, maximised; Accepted when a record was
// taken over into the main window. Errors of the table are shown.
int PokazHistorie(const OtoczenieHistorii& otoczenie, QWidget* rodzic = nullptr);

} // namespace kw
