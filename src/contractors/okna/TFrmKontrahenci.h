#pragma once

#include "contractors/PamiecKontrahentow.h"
#include "contractors/SzybkieSzukanie.h"
#include "dbf/Table.h"
#include "przelew/Ustawienia.h"

#include <QDialog>

class QAction;
class QPrinter;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;

namespace kw {

class ModelKontrahentow;

// Where the register finds its table and keeps its layout, and what outlives its window.
struct KontekstRejestru {
    QString folderProgramu;
    QString folderKontrahentow;
    QString plikKonfiguracji;
    PamiecKontrahentow& pamiec;
    bool& sortujWgNazw;
    Ustawienia* ustawienia; // lists and envelopes; none: "Drukuj" stays off
    QPrinter* drukarka;
};

// The contractor register ("Kontrahenci") over its own handle of kontrah.dbf.
class TFrmKontrahenci : public QDialog {
    Q_OBJECT
public:
    TFrmKontrahenci(const KontekstRejestru& kontekst, QWidget* parent = nullptr);
    ~TFrmKontrahenci() override;

    // Opens the table and shows the rows of kind "A", "D" or "W"; selection mode shows
    // "Wybierz". Throws kw::dbf::Error.
    void Przygotuj(QChar rodzaj, bool wybor);
    // The code of the current row, 0 when the list shows none.
    int BiezacyKod() const;
    // Keeps the column layout and the sort choice.
    void Zamknij();

    void ZastosujWidok();
    void btnFiltrClick();
    void btnSzukajClick();
    void NowyClick();
    void PoprawClick();
    void PokazClick();
    void UsunClick();
    void KopiujDoSchowkaClick();
    void EksportujClick();
    void DrukujClick();
    void DrukujKoperte();
    void PokazPasekSzukania();

    dbf::Table apKontrahe;
    QString KryterFiltr;
    bool WyjscieEnterem = false;

    QRadioButton *rbDluznikow, *rbWierzycieli, *rbWszystkich, *rbNazwa, *rbUwagi;
    QLineEdit *edtFiltr, *edtPasekSzukania;
    QPushButton *btnFiltr, *btnSzukaj;
    QLabel* Label1;
    QTableView* DBGrid1;
    QPushButton *bbtnEksportuj, *bbtnNowy, *bbtnPopraw, *bbtnPokaz, *bbtnUsun, *bbtnDrukuj;
    QPushButton *bbtnWybierz, *bbtnZamknij, *pnlSzukaj;
    QMenu* pmKontrahenci;

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
    void showEvent(QShowEvent* zdarzenie) override;

private:
    void zbuduj();
    QWidget* zbudujGore();
    QWidget* zbudujDol();
    void zbudujMenu();
    void polacz();
    void ustawRole(const QString& rola);
    void ustawSortowanie(bool wgNazw);
    void aktualizujPrzyciski();
    void odswiez();
    void pokazBiezacy();
    void biezacyZSiatki();
    void wykonaj(const std::function<void()>& dzialanie);
    bool klawiszSiatki(QKeyEvent& klawisz);
    void szybkoSzukaj(const std::function<void()>& krok);
    void pokazWlaczonyFiltr(bool wlaczony);

    KontekstRejestru kontekst_;
    ModelKontrahentow* model_;
    SzybkieSzukanie SzybkSzukMiej;
    bool synchronizuje_ = false;
    bool stosujeWidok_ = false;
};

// The register as the main window opens it; returns the chosen contractor's code when closed
// with OK in selection mode, else 0. Errors of the table are shown, and give 0.
int PokazKontrahentow(const KontekstRejestru& kontekst, QChar rodzaj, bool wybor,
                      QWidget* rodzic = nullptr);

} // namespace kw
