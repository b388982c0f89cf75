#pragma once

#include "batch/okna/ModelZbiorowki.h"
#include "dbf/Table.h"
#include "platform/okna/PytaniaOkien.h"
#include "printing/SeriaWydruku.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"

#include <QDialog>
#include <functional>

class QAction;
class QPrinter;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolBar;

namespace kw {

class UczestnikOkna;

// What the batch window takes from the main window.
struct OtoczenieZbiorowki {
    QString folderDanych, folderProgramu, sciezkaIni;
    Ustawienia& ustawienia;
    // The transfer on screen: a bare amount takes its payer, a printed record is loaded into it.
    EkranPrzelewu ekran;
    std::function<QPrinter&()> drukarka;
    // Appends the transfer on screen to the history with the form code.
    std::function<void(const QString& kod)> zapiszDoHistorii;
};

// "Zbiorówka": the batch table, open for the whole run, with its grid, the payer of the current
// record, the totals line and the commands on the batch.
class TZbiorowkaFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZbiorowkaFrm(OtoczenieZbiorowki otoczenie, QWidget* parent = nullptr);
    ~TZbiorowkaFrm() override;

    // The batch table, which the reorganisation of the main window's tables closes and reopens.
    dbf::Table& Tabela() { return tabela_; }

    QLabel *lblNazwaD1, *lblNazwaD2, *lblAdresD, *lblBankD, *lblKontoD;
    QDateEdit* dtpDataZbiorowki;
    QCheckBox* cbDrukujNazwy;
    QLabel* lblSzukaj;
    // The grid's search panel (F3): the text sought and whole-word matching.
    QWidget* pnlSzukaj;
    QLineEdit* edtSzukaj;
    QCheckBox* cbCaleSlowa;
    QTableView* DBGrid1;
    QLabel *lblTytul1, *lblTytul2, *lblRazem;
    QToolBar* ToolBar1;
    QAction *Dodaj, *KorektaDaty, *Scalaj, *Usun, *Wyczysc, *DrukujZbiorowke, *DrukujPrzelew,
        *DrukujWszystkie, *HBanking, *ZapiszZbiorowke, *OtworzZbiorowke, *Szukaj;

    void DodajExecute();
    void KorektaDatyExecute();
    void ScalajExecute();
    void UsunExecute();
    void WyczyscExecute();
    void DrukujZbiorowkeExecute();
    void DrukujPrzelewExecute();
    void DrukujWszystkieExecute();
    void HBankingExecute();
    void ZapiszZbiorowkeExecute();
    void OtworzZbiorowkeExecute();
    // F3: shows the search panel, or seeks the next row when it is shown.
    void SzukajExecute();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void done(int wynik) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    void zbuduj();
    QWidget* zbudujSzukanie();
    // Selects the first row from `od` on that holds the text sought, going round the grid.
    void szukajOd(int od);
    QAction* akcja(const char* nazwa, const QString& tytul, void (TZbiorowkaFrm::*obsluga)(),
                   QKeySequence klawisz = {});
    void otworzTabele();
    void odswiez();
    void pokazPlatnika(int wiersz);
    void pokazTytuly(int wiersz);
    // Moves the table to the grid's current record; false when there is none.
    bool naBiezacy();
    // Runs a command; an error of the table engine or the system is shown, and the window goes on.
    void wykonaj(const std::function<void()>& polecenie);
    // For commands that need the table file closed while they run.
    void bezTabeli(const std::function<bool()>& polecenie);
    // Printing a transfer of the batch: the print dialog without its batch box, and the history
    // row when the dialog asks for it.
    UczestnikOkna uczestnikWydruku();

    OtoczenieZbiorowki o_;
    dbf::Table tabela_;
    ModelZbiorowki model_;
    PytaniaOkien pytania_;
};

} // namespace kw
