/*
 * Hosts the batch table in a maximised dialog: the grid, the payer panel, the totals line and
 * every batch command as a shared QAction in the toolbar, menus and grid context menu. The table
 * is opened once in the constructor, and each show or change re-reads it through odswiez into
 * model_. That same pass derives the enabled state, date, payer lines and totals. Grid rows map to
 * table records by position only: naBiezacy reaches row N by First plus Skip(N). This relies on
 * odswiez having filled the model in table order. Commands run through wykonaj, which shows
 * std::exception errors and keeps the window open. Commands that need the file closed go through
 * bezTabeli. On done, the print-names flag and the column layout are written back.
 */
#include "batch/okna/TZbiorowkaFrm.h"

#include "batch/CzyszczenieZbiorowki.h"
#include "batch/DrukowanieZestawienia.h"
#include "batch/EdycjaZbiorowki.h"
#include "batch/HBanking.h"
#include "batch/PlikiZbiorowki.h"
#include "batch/ScalanieZbiorowki.h"
#include "batch/StanZbiorowki.h"
#include "batch/okna/TDodajKwoteFrm.h"
#include "batch/okna/TfrmDoZbiorowkiQuery.h"
#include "platform/okna/AkcjaOkna.h"
#include "platform/okna/PrzechowalniaKolumn.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/WybierzWzor.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace kw {
namespace {

// Ini section holding the grid's column layout; the constructor restores it and done saves it, so
// both must use the same name.
const QString SekcjaKolumn = QStringLiteral("Kolumny Zbiorowka");

// Creates an empty label that carries the given object name; its text is set later by odswiez or
// pokazPlatnika.
QLabel* etykieta(const char* nazwa) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(nazwa));
    return l;
}

} // namespace

TZbiorowkaFrm::TZbiorowkaFrm(OtoczenieZbiorowki otoczenie, QWidget* parent)
    : QDialog(parent), lblNazwaD1(etykieta("lblNazwaD1")), lblNazwaD2(etykieta("lblNazwaD2")),
      lblAdresD(etykieta("lblAdresD")), lblBankD(etykieta("lblBankD")),
      lblKontoD(etykieta("lblKontoD")), dtpDataZbiorowki(new QDateEdit),
      cbDrukujNazwy(new QCheckBox(QStringLiteral("Drukuj nazwy wierzycieli"))),
      lblSzukaj(etykieta("lblSzukaj")), DBGrid1(new QTableView), lblTytul1(etykieta("lblTytul1")),
      lblTytul2(etykieta("lblTytul2")), lblRazem(etykieta("lblRazem")), ToolBar1(new QToolBar),
      o_(std::move(otoczenie)), pytania_(this) {
    // The column layout is restored after zbuduj has set the model, so the header already has its
    // sections. The table's records are not read here but in showEvent.
    zbuduj();
    otworzTabele();
    PrzechowalniaKolumn(o_.sciezkaIni, SekcjaKolumn, ModelZbiorowki::NazwyKolumn())
        .Przywroc(*DBGrid1->horizontalHeader());
}

TZbiorowkaFrm::~TZbiorowkaFrm() = default;

QAction* TZbiorowkaFrm::akcja(const char* nazwa, const QString& tytul,
                              void (TZbiorowkaFrm::*obsluga)(), QKeySequence klawisz) {
    // Routes the action's triggered signal to a member handler. The key sequence is empty unless
    // one is passed.
    QAction* a = AkcjaOkna(this, nazwa, tytul, klawisz);
    connect(a, &QAction::triggered, this, obsluga);
    return a;
}

void TZbiorowkaFrm::zbuduj() {
    setObjectName(QStringLiteral("ZbiorowkaFrm"));
    setWindowTitle(QStringLiteral("Zbiorówka"));
    setMinimumSize(800, 400);
    setWindowState(Qt::WindowMaximized);

    Dodaj = akcja("Dodaj", QStringLiteral("Dodaj kwotę"), &TZbiorowkaFrm::DodajExecute,
                  QKeySequence(Qt::Key_Insert));
    KorektaDaty =
        akcja("KorektaDaty", QStringLiteral("Korekta daty"), &TZbiorowkaFrm::KorektaDatyExecute);
    Scalaj = akcja("Scalaj", QStringLiteral("Scalaj"), &TZbiorowkaFrm::ScalajExecute);
    Usun = akcja("Usun", QStringLiteral("Usuń przelew"), &TZbiorowkaFrm::UsunExecute,
                 QKeySequence(Qt::Key_Delete));
    Wyczysc = akcja("Wyczysc", QStringLiteral("Wyczyść zbiorówkę"), &TZbiorowkaFrm::WyczyscExecute);
    DrukujZbiorowke = akcja("DrukujZbiorowke", QStringLiteral("Drukuj zbiorówkę"),
                            &TZbiorowkaFrm::DrukujZbiorowkeExecute);
    DrukujPrzelew = akcja("DrukujPrzelew", QStringLiteral("Drukuj przelew"),
                          &TZbiorowkaFrm::DrukujPrzelewExecute);
    DrukujWszystkie = akcja("DrukujWszystkie", QStringLiteral("Drukuj wszystkie"),
                            &TZbiorowkaFrm::DrukujWszystkieExecute);
    HBanking = akcja("HBanking", QStringLiteral("H-Banking"), &TZbiorowkaFrm::HBankingExecute);
    ZapiszZbiorowke = akcja("ZapiszZbiorowke", QStringLiteral("Zapisz zbiorówkę"),
                            &TZbiorowkaFrm::ZapiszZbiorowkeExecute);
    OtworzZbiorowke = akcja("OtworzZbiorowke", QStringLiteral("Otwórz zbiorówkę"),
                            &TZbiorowkaFrm::OtworzZbiorowkeExecute);
    Szukaj = akcja("Szukaj", QStringLiteral("Szukaj"), &TZbiorowkaFrm::SzukajExecute,
                   QKeySequence(Qt::Key_F3));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // Scalaj, ZapiszZbiorowke, OtworzZbiorowke and Szukaj are not on the toolbar. Szukaj is placed
    // in no bar or menu at all; a click on lblSzukaj also calls its handler.
    ToolBar1->addActions({Dodaj, KorektaDaty, Usun, Wyczysc, DrukujZbiorowke, DrukujPrzelew,
                          DrukujWszystkie, HBanking});
    QAction* zamknij = ToolBar1->addAction(QStringLiteral("Zamknij"));
    // Zamknij rejects, so done still runs and saves the flag and columns.
    connect(zamknij, &QAction::triggered, this, &QDialog::reject);

    auto* menu = new QMenuBar;
    menu->setObjectName(QStringLiteral("MainMenu1"));
    menu->addMenu(QStringLiteral("Plik"))->addActions({ZapiszZbiorowke, OtworzZbiorowke});
    menu->addMenu(QStringLiteral("Edycja"))
        ->addActions({Dodaj, KorektaDaty, Scalaj, Usun, Wyczysc});
    menu->addMenu(QStringLiteral("Drukuj"))
        ->addActions({DrukujZbiorowke, DrukujPrzelew, DrukujWszystkie});
    menu->addAction(HBanking);
    // ActionsContextMenu makes the right-click menu list exactly the actions added to the grid
    // below.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addActions({Dodaj, KorektaDaty, DrukujZbiorowke, DrukujPrzelew, DrukujWszystkie,
                         ZapiszZbiorowke, OtworzZbiorowke});

    auto* platnik = new QGroupBox(QStringLiteral("w ciężar rachunku"));
    auto* ukladPlatnika = new QVBoxLayout(platnik);
    for (QLabel* l : {lblNazwaD1, lblNazwaD2, lblAdresD, lblBankD, lblKontoD})
        ukladPlatnika->addWidget(l);

    dtpDataZbiorowki->setObjectName(QStringLiteral("dtpDataZbiorowki"));
    dtpDataZbiorowki->setCalendarPopup(true);
    dtpDataZbiorowki->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    cbDrukujNazwy->setObjectName(QStringLiteral("cbDrukujNazwy"));
    auto* wierszDaty = new QHBoxLayout;
    wierszDaty->addWidget(new QLabel(QStringLiteral("Data zbiorówki (lub przelewu)")));
    wierszDaty->addWidget(dtpDataZbiorowki);
    wierszDaty->addWidget(cbDrukujNazwy);
    wierszDaty->addStretch();
    lblSzukaj->setText(QStringLiteral("F3 - SZUKAJ"));
    // The event filter turns a mouse release on this label into SzukajExecute.
    lblSzukaj->installEventFilter(this);
    wierszDaty->addWidget(lblSzukaj);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(&model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // One read-only row at a time: the current index's row is the only record that commands such
    // as Usun and DrukujPrzelew act on.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setSectionsMovable(true);
    // The filter catches key releases on the grid to move the payer panel.
    DBGrid1->installEventFilter(this);
    // A change of current row only updates the two title lines. The payer panel follows keys and
    // search, not mouse clicks.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) { pokazTytuly(biezacy.row()); });

    auto* stan = new QGridLayout;
    stan->addWidget(lblTytul1, 0, 0);
    stan->addWidget(lblTytul2, 1, 0);
    stan->addWidget(lblRazem, 0, 1, Qt::AlignRight);

    auto* uklad = new QVBoxLayout(this);
    uklad->setMenuBar(menu);
    uklad->addWidget(ToolBar1);
    uklad->addWidget(platnik);
    uklad->addLayout(wierszDaty);
    uklad->addWidget(zbudujSzukanie());
    // Stretch factor 1 gives the grid all spare height.
    uklad->addWidget(DBGrid1, 1);
    uklad->addLayout(stan);
}

void TZbiorowkaFrm::otworzTabele() {
    OtworzTabele(tabela_, o_.folderDanych, PlikTabeli::Zbiorowka);
}

// Refresh re-reads the file; the walk from First to Eof makes model row i the i-th table record,
// which naBiezacy depends on.
void TZbiorowkaFrm::odswiez() {
    tabela_.Refresh();
    std::vector<RekordZbiorowki> rekordy;
    for (tabela_.First(); !tabela_.Eof(); tabela_.Next())
        rekordy.push_back(CzytajRekord(tabela_));
    const StanZbiorowki stan = StanZRekordow(rekordy, QDate::currentDate());
    model_.Ustaw(std::move(rekordy));
    // With no transfers, every command that needs a record is disabled. Dodaj, Zapisz, Otworz and
    // Szukaj stay enabled.
    for (QAction* a : {Wyczysc, DrukujZbiorowke, Scalaj, Usun, DrukujWszystkie, DrukujPrzelew,
                       HBanking, KorektaDaty})
        a->setEnabled(stan.saPrzelewy);
    dtpDataZbiorowki->setDate(stan.dataZbiorowki);
    const QList<QLabel*> etykiety{lblNazwaD1, lblNazwaD2, lblAdresD, lblBankD, lblKontoD};
    // value(i) yields an empty string past the end of the payer lines, so a shorter list clears
    // the remaining labels.
    for (qsizetype i = 0; i < etykiety.size(); ++i)
        etykiety[i]->setText(stan.platnik.value(i));
    lblRazem->setText(stan.podsumowanie);
    // Selects the first row; on an empty model the index is invalid, and -1 passed to pokazTytuly
    // clears both titles.
    DBGrid1->setCurrentIndex(model_.index(0, 0));
    pokazTytuly(stan.saPrzelewy ? 0 : -1);
}

void TZbiorowkaFrm::pokazPlatnika(int wiersz) {
    if (wiersz < 0 || wiersz >= model_.rowCount())
        return;
    // Replaces the summary payer from odswiez with the lines built from this row's record.
    const QStringList linie = PanelPlatnika(model_.rekordy()[static_cast<size_t>(wiersz)]);
    const QList<QLabel*> etykiety{lblNazwaD1, lblNazwaD2, lblAdresD, lblBankD, lblKontoD};
    for (qsizetype i = 0; i < etykiety.size(); ++i)
        etykiety[i]->setText(linie.value(i));
}

void TZbiorowkaFrm::pokazTytuly(int wiersz) {
    // A negative or past-end row, such as -1 for an empty batch, blanks both title labels.
    const bool jest = wiersz >= 0 && wiersz < model_.rowCount();
    lblTytul1->setText(jest ? model_.rekordy()[static_cast<size_t>(wiersz)].TYTULEM1 : QString());
    lblTytul2->setText(jest ? model_.rekordy()[static_cast<size_t>(wiersz)].TYTULEM2 : QString());
}

// Example: current row 3 gives First then Skip(3), landing on the fourth record. Eof means the
// file holds fewer records than the grid shows.
bool TZbiorowkaFrm::naBiezacy() {
    const int wiersz = DBGrid1->currentIndex().row();
    if (wiersz < 0 || wiersz >= model_.rowCount())
        return false;
    tabela_.First();
    tabela_.Skip(wiersz);
    return !tabela_.Eof();
}

void TZbiorowkaFrm::wykonaj(const std::function<void()>& polecenie) {
    // Only std::exception is caught and shown; any other exception propagates out of the command.
    try {
        polecenie();
    } catch (const std::exception& blad) {
        pytania_.Blad(blad);
    }
}

// The table is reopened on both the normal and the throwing path, and the rethrow reaches
// wykonaj's message. The grid is refreshed only when the command reports a change.
void TZbiorowkaFrm::bezTabeli(const std::function<bool()>& polecenie) {
    wykonaj([&] {
        tabela_.Close();
        bool zmiana = false;
        try {
            zmiana = polecenie();
        } catch (...) {
            otworzTabele();
            throw;
        }
        otworzTabele();
        if (zmiana)
            odswiez();
    });
}

void TZbiorowkaFrm::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    // The checkbox and the records are reloaded on every show, not once, so changes made while the
    // window was hidden appear.
    cbDrukujNazwy->setChecked(o_.ustawienia.DrukujNazwyNaZbiorowce);
    wykonaj([this] { odswiez(); });
}

void TZbiorowkaFrm::done(int wynik) {
    // Runs for accept, reject and Zamknij alike; the flag is written into the shared Ustawienia
    // reference.
    o_.ustawienia.DrukujNazwyNaZbiorowce = cbDrukujNazwy->isChecked();
    PrzechowalniaKolumn(o_.sciezkaIni, SekcjaKolumn, ModelZbiorowki::NazwyKolumn())
        .Zapisz(*DBGrid1->horizontalHeader());
    QDialog::done(wynik);
}

// Keys move the payer panel along with the grid; a mouse click does not. The label of the search
// key opens the search panel too, and Esc there closes the panel, not the window.
bool TZbiorowkaFrm::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // On key release the press has already moved the current index, so the panel shows the row
    // just reached.
    if (obiekt == DBGrid1 && zdarzenie->type() == QEvent::KeyRelease)
        pokazPlatnika(DBGrid1->currentIndex().row());
    if (obiekt == lblSzukaj && zdarzenie->type() == QEvent::MouseButtonRelease)
        SzukajExecute();
    if (obiekt == edtSzukaj && zdarzenie->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(zdarzenie)->key() == Qt::Key_Escape) {
        pnlSzukaj->hide();
        DBGrid1->setFocus();
        // Consuming Esc stops the dialog from treating it as reject and closing the whole window.
        return true;
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TZbiorowkaFrm::DodajExecute() {
    QString nazwa;
    Kwota kwota;
    // The amount dialog runs outside wykonaj; cancelling leaves the table unchanged.
    if (!DodajKwoteFrm(nazwa, kwota, this))
        return;
    wykonaj([&] {
        // The new record is built from the transfer on screen and today's date.
        DodajKwote(tabela_, nazwa, kwota, o_.ekran.przelew(), QDate::currentDate());
        odswiez();
    });
}

void TZbiorowkaFrm::KorektaDatyExecute() {
    wykonaj([this] {
        if (!naBiezacy())
            return;
        // Adapts DoZbiorowkiQuery to the callback KorygujDate expects, with this window as parent.
        // KorygujDate works on the record naBiezacy just selected.
        const auto zapytaj = [this](const QString& tryb, const QString& nazwa, bool& monitoruj,
                                    QDate& termin) {
            return DoZbiorowkiQuery(tryb, nazwa, monitoruj, termin, this);
        };
        if (KorygujDate(tabela_, zapytaj, QDate::currentDate()))
            odswiez();
    });
}

void TZbiorowkaFrm::ScalajExecute() {
    wykonaj([this] {
        if (ScalajPrzelewy(tabela_, pytania_))
            odswiez();
    });
}

void TZbiorowkaFrm::UsunExecute() {
    const int wiersz = DBGrid1->currentIndex().row();
    if (wiersz < 0 || wiersz >= model_.rowCount())
        return;
    // The confirmation text is built from the model's copy of the row. The table is then
    // repositioned inside wykonaj before Delete, and Commit follows.
    if (!pytania_.Zapytaj(PytanieOUsuniecie(model_.rekordy()[static_cast<size_t>(wiersz)]),
                          QStringLiteral("Usuwanie pojedynczego zapisu")))
        return;
    wykonaj([this] {
        if (!naBiezacy())
            return;
        tabela_.Delete();
        tabela_.Commit();
        odswiez();
    });
}

void TZbiorowkaFrm::WyczyscExecute() {
    // Clearing works on the files in the data folder, so the table must be closed while it runs.
    bezTabeli([this] { return WyczyscZbiorowke(o_.folderDanych, pytania_); });
}

void TZbiorowkaFrm::DrukujZbiorowkeExecute() {
    KontekstDrukowania kontekst{
        o_.ustawienia, o_.folderProgramu, o_.sciezkaIni, QString(), false, &o_.drukarka(), {}};
    OpcjeWydruku opcje;
    // When the template choice is cancelled, nothing is printed.
    if (!WybierzWzor(kontekst, opcje, true, true, this))
        return;
    // The header copies the labels as shown, so after a key move or search it carries that row's
    // payer rather than the summary from odswiez.
    NaglowekZestawienia n;
    n.data = dtpDataZbiorowki->date();
    n.nazwa1 = lblNazwaD1->text();
    n.nazwa2 = lblNazwaD2->text();
    n.adres = lblAdresD->text();
    n.bank = lblBankD->text();
    n.konto = lblKontoD->text();
    n.podsumowanie = lblRazem->text();
    n.nazwyWierzycieli = cbDrukujNazwy->isChecked();
    n.marginesGorny = o_.ustawienia.MarginesGorny;
    n.marginesLewy = o_.ustawienia.MarginesLewy;
    wykonaj([&] {
        DrukarkaQt drukarka(o_.drukarka());
        DrukujZestawienie(drukarka, n, model_.rekordy(), pytania_);
    });
}

void TZbiorowkaFrm::HBankingExecute() {
    // kw:: is needed because the member QAction named HBanking hides the free function inside
    // member code.
    wykonaj([this] { kw::HBanking(o_.folderDanych, o_.ustawienia.TypHomeBank, pytania_); });
}

void TZbiorowkaFrm::ZapiszZbiorowkeExecute() {
    wykonaj([this] { ZapiszZbiorowkeWPliku(o_.folderDanych, pytania_); });
}

void TZbiorowkaFrm::OtworzZbiorowkeExecute() {
    // Loading a batch from a file replaces the table file, so it runs closed. Its result decides
    // whether the grid is refreshed.
    bezTabeli([this] { return OtworzZbiorowkeZPliku(o_.folderDanych, pytania_); });
}

} // namespace kw
