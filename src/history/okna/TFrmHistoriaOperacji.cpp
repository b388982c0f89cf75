/*
 * Shows the history of operations as a dialog: a toolbar of commands, a hidden search bar, a grid
 * over a ModelHistorii on apHistOper, and labels with the current record's details below.
 * PokazHistorie drives its life: Przygotuj opens the table in DATA order and restores the column
 * layout, the modal run follows, and Zamknij saves the columns, lets the model go and closes the
 * table. The table's cursor is the current record: moving the grid's row moves it through
 * biezacyZSiatki, and after any change of order, filter or rows odswiezSiatke rebuilds the model
 * and pokazBiezacy puts the grid back on it. Table errors go through wykonaj, which shows them and
 * lets the window carry on.
 */
#include "history/okna/TFrmHistoriaOperacji.h"

#include "contractors/PowrotDoWiersza.h"
#include "contractors/okna/TSzukajFrm.h"
#include "history/GrupaSzczegolow.h"
#include "history/HistoriaDoZbiorowki.h"
#include "history/KopertaHistorii.h"
#include "history/PasekSzukania.h"
#include "history/PonowneUzycie.h"
#include "history/SortowanieHistorii.h"
#include "history/ZakresPoczatkowy.h"
#include "history/ZestawienieHistorii.h"
#include "history/okna/ModelHistorii.h"
#include "history/okna/PoleceniaHistorii.h"
#include "history/okna/TfrmFiltrHistOper.h"
#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/okna/AkcjaOkna.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "platform/okna/PrzechowalniaKolumn.h"
#include "platform/okna/PytaniaOkien.h"
#include "printing/DrukujZestawienie.h"
#include "printing/WierszeTabeli.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/TfrmKoperta.h"
#include "przelew/Srodowisko.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"
#include "przelew/zasady/Kwota.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace kw {
namespace {

// INI section under which the grid's column layout is saved on close and restored on open.
const QString kSekcjaKolumn = QStringLiteral("Kolumny HistOper");
// The filter button's caption is its state: bbtnFiltrClick compares it with kFiltruj to know
// whether a filter is on, so these two texts must stay different.
const QString kFiltruj = QStringLiteral("Filtruj");
const QString kWylaczFiltr = QStringLiteral("Wyłącz filtr");
constexpr int kSzerokoscPaska = 150;

// A label whose text the user can select with the mouse and copy, but not edit.
QLabel* etykieta(const char* nazwa) {
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(nazwa));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QPushButton* przycisk(const char* nazwa, const QString& napis) {
    auto* b = new QPushButton(napis);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Not auto-default, so a focused button does not become the dialog's default for Enter.
    b->setAutoDefault(false);
    return b;
}

// One form row per pair; an empty description leaves the row's caption blank, so the label reads
// as a continuation of the line above.
QGroupBox* grupaEtykiet(const QString& tytul, const char* nazwa,
                        std::initializer_list<std::pair<const char*, QLabel*>> wiersze) {
    auto* g = new QGroupBox(tytul);
    g->setObjectName(QString::fromLatin1(nazwa));
    auto* uklad = new QFormLayout(g);
    for (const auto& [opis, pole] : wiersze)
        uklad->addRow(QString::fromUtf8(opis), pole);
    return g;
}

// Przygotuj and Zamknij each build one the same way, so save and restore address the same section
// and the same column list.
PrzechowalniaKolumn przechowalnia(const QString& plikIni) {
    return PrzechowalniaKolumn(plikIni, kSekcjaKolumn, ModelHistorii::Kolumny());
}

} // namespace

// Builds the widgets only; the table is opened later by Przygotuj, so constructing the window
// reads no data.
TFrmHistoriaOperacji::TFrmHistoriaOperacji(OtoczenieHistorii otoczenie, QWidget* parent)
    : QDialog(parent), o_(std::move(otoczenie)), model_(new ModelHistorii(apHistOper, this)) {
    setObjectName(QStringLiteral("FrmHistoriaOperacji"));
    setWindowTitle(QStringLiteral("Historia operacji"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    zbuduj();
    polacz();
}

TFrmHistoriaOperacji::~TFrmHistoriaOperacji() = default;

QAction* TFrmHistoriaOperacji::akcja(const char* nazwa, const QString& tytul,
                                     void (TFrmHistoriaOperacji::*obsluga)(),
                                     QKeySequence klawisz) {
    // The action's trigger is wired to the given member handler; handlers also check isEnabled
    // themselves, since some are reached from buttons or double-click.
    QAction* a = AkcjaOkna(this, nazwa, tytul, klawisz);
    connect(a, &QAction::triggered, this, obsluga);
    return a;
}

void TFrmHistoriaOperacji::zbudujAkcje() {
    Eksportuj =
        akcja("Eksportuj", QStringLiteral("Eksportuj"), &TFrmHistoriaOperacji::EksportujExecute);
    // Delete in the grid triggers Usun.
    Usun = akcja("Usun", QStringLiteral("Usuń"), &TFrmHistoriaOperacji::UsunExecute,
                 QKeySequence(Qt::Key_Delete));
    Szukaj_ = akcja("Szukaj_", QStringLiteral("Szukaj"), &TFrmHistoriaOperacji::Szukaj_Execute);
    Uzyj = akcja("Uzyj", QStringLiteral("Użyj ponownie"), &TFrmHistoriaOperacji::UzyjExecute);
    Zbiorowka =
        akcja("Zbiorowka", QStringLiteral("Zbiorówka"), &TFrmHistoriaOperacji::ZbiorowkaExecute);
    Drukuj = akcja("Drukuj", QStringLiteral("Drukuj"), &TFrmHistoriaOperacji::DrukujExecute);
    // Printing needs a printer provider and the batch window needs its callback; OdswiezAkcje
    // never touches these two, so they keep this state for the window's whole life.
    Drukuj->setEnabled(static_cast<bool>(o_.drukarka));
    Zbiorowka->setEnabled(static_cast<bool>(o_.pokazZbiorowke));

    bbtnFiltr = przycisk("bbtnFiltr", kFiltruj);
    bbtnZamknij = przycisk("bbtnZamknij", QStringLiteral("&Zamknij"));
    pnlSzukaj = przycisk("pnlSzukaj", QStringLiteral("F3 - Szukaj"));
    // A flat button serving as a hint; clicking it opens the search bar, as F3 does.
    pnlSzukaj->setFlat(true);
    pnlSzukaj->setToolTip(QStringLiteral("Pasek wyszukiwania w górnej części okna"));

    ToolBar1 = new QToolBar;
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->addActions({Eksportuj, Usun, Szukaj_, Uzyj, Zbiorowka, Drukuj});
    ToolBar1->addWidget(bbtnFiltr);
    ToolBar1->addWidget(bbtnZamknij);
    ToolBar1->addWidget(pnlSzukaj);
}

void TFrmHistoriaOperacji::zbuduj() {
    zbudujAkcje();
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Right-click in the grid shows the same commands as the toolbar.
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addActions({Eksportuj, Usun, Szukaj_, Uzyj, Zbiorowka, Drukuj});
    DBGrid1->setToolTip(QStringLiteral("Wciśnij nagłówki kolumn w celu zmiany\r\n"
                                       "uporządkowania (sortowania) zestawienia."));
    DBGrid1->setWordWrap(false);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height of one text line plus 6 pixels keeps the view from sizing rows by their
    // content, in keeping with the model reading rows only as they are shown.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->horizontalHeader()->setSectionsMovable(true);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    // A width in characters holds that many digits, as dates and amounts need.
    const int znak = DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    constexpr int kMarginesKomorki = 8;
    for (int i = 0; i < model_->columnCount(); ++i)
        DBGrid1->horizontalHeader()->resizeSection(i, ModelHistorii::SzerokoscZnakow(i) * znak +
                                                          kMarginesKomorki);
    // The grid's key presses pass through eventFilter first, so F3 opens the search bar while the
    // grid has focus.
    DBGrid1->installEventFilter(this);

    sbDodaj = przycisk("sbDodaj", QStringLiteral("Do zbiorówki"));
    bbtnKoperta = przycisk("bbtnKoperta", QStringLiteral("Koperta"));
    auto* dol = new QHBoxLayout;
    // The two sides' panel takes the spare width; the details keep their natural width.
    dol->addWidget(zbudujStrony(), 1);
    dol->addWidget(zbudujSzczegoly());

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(ToolBar1);
    uklad->addWidget(zbudujPasekSzukania());
    uklad->addWidget(DBGrid1, 1);
    uklad->addLayout(dol);
}

QWidget* TFrmHistoriaOperacji::zbudujPasekSzukania() {
    pnlPasekSzukania = new QWidget;
    pnlPasekSzukania->setObjectName(QStringLiteral("pnlPasekSzukania"));
    edtPasekSzukania = new QLineEdit;
    edtPasekSzukania->setObjectName(QStringLiteral("edtPasekSzukania"));
    edtPasekSzukania->setFixedWidth(kSzerokoscPaska);
    edtPasekSzukania->setPlaceholderText(QStringLiteral("Szukaj"));
    cbCaleSlowa = new QCheckBox(QStringLiteral("Całe słowa"));
    cbCaleSlowa->setObjectName(QStringLiteral("cbCaleSlowa"));
    auto* uklad = new QHBoxLayout(pnlPasekSzukania);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(edtPasekSzukania);
    uklad->addWidget(cbCaleSlowa);
    uklad->addStretch();
    // Hidden until F3 or the pnlSzukaj button shows it; nothing hides it again.
    pnlPasekSzukania->hide();
    return pnlPasekSzukania;
}

QWidget* TFrmHistoriaOperacji::zbudujStrony() {
    lblNazwaD1 = etykieta("lblNazwaD1"), lblNazwaD2 = etykieta("lblNazwaD2");
    lblAdresD = etykieta("lblAdresD"), lblBankD = etykieta("lblBankD");
    lblKontoD = etykieta("lblKontoD");
    lblNazwaW1 = etykieta("lblNazwaW1"), lblNazwaW2 = etykieta("lblNazwaW2");
    lblAdresW = etykieta("lblAdresW"), lblBankW = etykieta("lblBankW");
    lblKontoW = etykieta("lblKontoW");
    lblKwota = etykieta("lblKwota"), lblData = etykieta("lblData");
    // A titled group with the labels stacked one under another.
    auto strona = [](const QString& tytul, const char* nazwa, std::initializer_list<QLabel*> pola) {
        auto* g = new QGroupBox(tytul);
        g->setObjectName(QString::fromLatin1(nazwa));
        auto* u = new QVBoxLayout(g);
        for (QLabel* l : pola)
            u->addWidget(l);
        return g;
    };
    auto* kwota = new QFormLayout;
    kwota->addRow(QStringLiteral("Kwota:"), lblKwota);
    kwota->addRow(QStringLiteral("Data:"), lblData);
    auto* przyciski = new QVBoxLayout;
    przyciski->addLayout(kwota);
    przyciski->addWidget(sbDodaj);
    przyciski->addWidget(bbtnKoperta);
    przyciski->addStretch();

    auto* strony = new QWidget;
    auto* uklad = new QHBoxLayout(strony);
    uklad->setContentsMargins(0, 0, 0, 0);
    // The debit side (D labels) on the left, the credit side (W labels) on the right, sharing the
    // width equally.
    uklad->addWidget(strona(QStringLiteral("w ciężar rachunku"), "pnlDluznik",
                            {lblNazwaD1, lblNazwaD2, lblAdresD, lblBankD, lblKontoD}),
                     1);
    uklad->addWidget(strona(QStringLiteral("na dobro rachunku"), "pnlWierzyciel",
                            {lblNazwaW1, lblNazwaW2, lblAdresW, lblBankW, lblKontoW}),
                     1);
    uklad->addLayout(przyciski);
    return strony;
}

QWidget* TFrmHistoriaOperacji::zbudujSzczegoly() {
    lblTytulem1 = etykieta("lblTytulem1"), lblTytulem2 = etykieta("lblTytulem2");
    gbOgolny = grupaEtykiet(QStringLiteral("Przelew ogólny"), "gbOgolny",
                            {{"Tytułem:", lblTytulem1}, {"", lblTytulem2}});
    lblNazwaSkr1 = etykieta("lblNazwaSkr1"), lblNazwaSkr2 = etykieta("lblNazwaSkr2");
    lblNIP = etykieta("lblNIP"), lblTypIdent = etykieta("lblTypIdent");
    lblIdent = etykieta("lblIdent"), lblTypWplaty = etykieta("lblTypWplaty");
    lblNrDeklaracji = etykieta("lblNrDeklaracji");
    gbZUS = grupaEtykiet(QStringLiteral("Przelew ZUS"), "gbZUS",
                         {{"", lblNazwaSkr1},
                          {"", lblNazwaSkr2},
                          {"NIP:", lblNIP},
                          {"", lblTypIdent},
                          {"", lblIdent},
                          {"Typ wpłaty:", lblTypWplaty},
                          {"Nr deklarac.:", lblNrDeklaracji}});
    lblSymbolFormularza = etykieta("lblSymbolFormularza");
    lblIdentZobowiazania = etykieta("lblIdentZobowiazania");
    lblOkres = etykieta("lblOkres"), lblIdentPodatku = etykieta("lblIdentPodatku");
    gbPodatek = grupaEtykiet(QStringLiteral("Przelew podatku"), "gbPodatek",
                             {{"Symbol formularza lub płatności:", lblSymbolFormularza},
                              {"Identyfikacja zobowiązannia:", lblIdentZobowiazania},
                              {"Okres:", lblOkres},
                              {"Ident.:", lblIdentPodatku}});
    auto* szczegoly = new QWidget;
    szczegoly->setObjectName(QStringLiteral("pnlSzczegoly"));
    auto* uklad = new QVBoxLayout(szczegoly);
    uklad->setContentsMargins(0, 0, 0, 0);
    for (QGroupBox* g : {gbOgolny, gbZUS, gbPodatek})
        uklad->addWidget(g);
    // Only the general group shows at first; pokazRekord later shows at most one of the three,
    // chosen by the record's group.
    gbZUS->hide();
    gbPodatek->hide();
    return szczegoly;
}

void TFrmHistoriaOperacji::polacz() {
    connect(bbtnFiltr, &QPushButton::clicked, this, &TFrmHistoriaOperacji::bbtnFiltrClick);
    connect(bbtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(pnlSzukaj, &QPushButton::clicked, this, &TFrmHistoriaOperacji::PokazPasekSzukania);
    connect(sbDodaj, &QPushButton::clicked, this, &TFrmHistoriaOperacji::sbDodajClick);
    connect(bbtnKoperta, &QPushButton::clicked, this, &TFrmHistoriaOperacji::bbtnKopertaClick);
    connect(edtPasekSzukania, &QLineEdit::returnPressed, this, &TFrmHistoriaOperacji::SzukajWPasku);
    // Double-click takes the record over, but only while that action is enabled, that is while
    // there is a record.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (Uzyj->isEnabled())
            UzyjExecute();
    });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TFrmHistoriaOperacji::SortujWedlugKolumny);
    // Moving the grid's current row moves the table's cursor to that row's record.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmHistoriaOperacji::biezacyZSiatki);
}

// Must run before the window is shown; errors here are not caught by wykonaj and reach
// PokazHistorie, which then skips the modal run.
void TFrmHistoriaOperacji::Przygotuj() {
    OtworzTabele(apHistOper, o_.folderDanych, PlikTabeli::Historia);
    apHistOper.IndexName("DATA");
    stan_ = StanPoOtwarciu(apHistOper);
    // The saved layout is put on the header before the first fill of the grid.
    przechowalnia(o_.sciezkaIni).Przywroc(*DBGrid1->horizontalHeader());
    // OdswiezAkcje first puts the cursor on a record, so odswiezSiatke can select that record's
    // row.
    OdswiezAkcje();
    odswiezSiatke();
}

void TFrmHistoriaOperacji::Zamknij() {
    // The layout is saved, then the model lets go of the table before the table is closed, so the
    // grid shows no rows of a closed table.
    przechowalnia(o_.sciezkaIni).Zapisz(*DBGrid1->horizontalHeader());
    model_->Zamknij();
    // Indexes are closed only on an open table; Close runs either way.
    if (apHistOper.Active())
        apHistOper.CloseIndexes();
    apHistOper.Close();
}

bool TFrmHistoriaOperacji::jestRekord() const {
    // RecNo 0 is taken as no current record.
    return apHistOper.Active() && apHistOper.RecNo() != 0;
}

void TFrmHistoriaOperacji::OdswiezAkcje() {
    wykonaj([this] {
        apHistOper.Refresh();
        // After Refresh, a cursor on no record or on a deleted one moves to the last record of the
        // current order.
        if (apHistOper.RecNo() == 0 || apHistOper.Deleted())
            apHistOper.Last();
    });
    const bool sa = jestRekord();
    // Export, delete, search, take-over and add-to-batch need a record; print, batch and envelope
    // are not changed here.
    for (QAction* a : {Eksportuj, Usun, Szukaj_, Uzyj})
        a->setEnabled(sa);
    sbDodaj->setEnabled(sa);
    pokazRekord();
}

void TFrmHistoriaOperacji::odswiezSiatke() {
    // The re-read runs inside wykonaj, so after an error the grid is still put on the current
    // record.
    wykonaj([this] { model_->Odswiez(); });
    pokazBiezacy();
}

void TFrmHistoriaOperacji::pokazBiezacy() {
    // While the grid is set from the table, currentRowChanged fires; the flag makes biezacyZSiatki
    // ignore that echo instead of moving the table back.
    synchronizuje_ = true;
    const int wiersz = model_->WierszBiezacego();
    if (wiersz >= 0) {
        const QModelIndex indeks =
            model_->index(wiersz, std::max(0, DBGrid1->currentIndex().column()));
        DBGrid1->setCurrentIndex(indeks);
        DBGrid1->scrollTo(indeks);
    } else {
        // The current record has no row, for example because it is hidden, so nothing is selected.
        DBGrid1->clearSelection();
    }
    synchronizuje_ = false;
    pokazRekord();
}

void TFrmHistoriaOperacji::biezacyZSiatki() {
    const std::uint32_t recNo = model_->RecNo(DBGrid1->currentIndex().row());
    // Skips the echo from pokazBiezacy, a grid row with no record (row -1 gives RecNo 0), and the
    // record already current.
    if (synchronizuje_ || recNo == 0 || recNo == apHistOper.RecNo())
        return;
    wykonaj([this, recNo] { apHistOper.Go(recNo); });
    pokazRekord();
}

void TFrmHistoriaOperacji::pokazRekord() {
    const bool jest = jestRekord();
    // With no record every field reads as empty text, which clears the labels.
    auto pole = [&](const char* nazwa) {
        return jest ? CzytajTekst(apHistOper, nazwa) : QString();
    };
    // lblIdent and lblIdentPodatku both show IDENTYFIKD, one in the ZUS group and one in the tax
    // group.
    const std::pair<QLabel*, const char*> pola[] = {
        {lblNazwaD1, "NAZWAD1"},
        {lblNazwaD2, "NAZWAD2"},
        {lblAdresD, "ADRESD"},
        {lblBankD, "BANKD"},
        {lblKontoD, "KONTOD"},
        {lblNazwaW1, "NAZWAW1"},
        {lblNazwaW2, "NAZWAW2"},
        {lblAdresW, "ADRESW"},
        {lblBankW, "BANKW"},
        {lblKontoW, "KONTOW"},
        {lblTytulem1, "TYTULEM1"},
        {lblTytulem2, "TYTULEM2"},
        {lblNazwaSkr1, "NAZWADSKR1"},
        {lblNazwaSkr2, "NAZWADSKR2"},
        {lblNIP, "NIPD"},
        {lblTypIdent, "TYP_IDENTD"},
        {lblIdent, "IDENTYFIKD"},
        {lblTypWplaty, "TYP_WPLATY"},
        {lblNrDeklaracji, "NRDEKLARA"},
        {lblSymbolFormularza, "SYMB_FORM"},
        {lblIdentZobowiazania, "IDENT_ZOBO"},
        {lblOkres, "OKRES"},
        {lblIdentPodatku, "IDENTYFIKD"},
    };
    // All reads share one wykonaj: a failing field shows one error, labels before it have their
    // new text and those after it keep the old.
    wykonaj([&] {
        for (const auto& [etykietaPola, nazwa] : pola)
            etykietaPola->setText(pole(nazwa));
        lblKwota->setText(
            jest ? Kwota::zDziesieciotysiecznych(apHistOper.GetScaled("KWOTA", 4)).Sformatowana()
                 : QString());
        lblData->setText(jest ? CzytajDate(apHistOper, "DATAP").toString(FormatDaty) : QString());
    });
    // The group to show is chosen from TYP_WYDRUK and RODZAJ; with no record both are empty.
    const GrupaSzczegolow grupa = GrupaRekordu(pole("TYP_WYDRUK"), pole("RODZAJ"));
    gbOgolny->setVisible(grupa == GrupaSzczegolow::Ogolny);
    gbZUS->setVisible(grupa == GrupaSzczegolow::ZUS);
    gbPodatek->setVisible(grupa == GrupaSzczegolow::Podatek);
}

// Only std::exception is caught; its message is taken as UTF-8 and shown over this window.
void TFrmHistoriaOperacji::wykonaj(const std::function<void()>& dzialanie) {
    try {
        dzialanie();
    } catch (const std::exception& blad) {
        PokazBlad(QString::fromUtf8(blad.what()), this);
    }
}

void TFrmHistoriaOperacji::SortujWedlugKolumny(int kolumna) {
    // A column without a sort order gives no SortowaniePola and the click does nothing; an
    // out-of-range column yields an empty name through value().
    const std::optional<SortowanieHistorii> sortowanie =
        SortowaniePola(ModelHistorii::Kolumny().value(kolumna));
    if (!sortowanie || !apHistOper.Active())
        return;
    wykonaj([&] {
        // The record is remembered so that after the order changes the same record stays current;
        // RecNo 0 means none to return to.
        const std::uint32_t biezacy = apHistOper.RecNo();
        apHistOper.IndexName(sortowanie->tag.toStdString());
        if (biezacy != 0)
            apHistOper.Go(biezacy);
    });
    odswiezSiatke();
    // Every successful switch is announced with the order's own message.
    PokazKomunikat(
        {sortowanie->komunikat, TytulSortowania, Ikona::Informacja, Przyciski::Ok, Odpowiedz::Ok},
        this);
}

void TFrmHistoriaOperacji::Szukaj_Execute() {
    if (!Szukaj_->isEnabled())
        return;
    // Yes means search from the start, No means from the current position.
    const bool odPoczatku =
        PokazKomunikat(KomunikatPytania(QStringLiteral("Czy rozpocząć szukanie od początku -> "
                                                       "TAK\r\nczy od aktualnej pozycji -> NIE "
                                                       "?\r\n\r\nCzy ustawić się na początku ?"),
                                        QStringLiteral("Opcje wyszukiwania")),
                       this) == Odpowiedz::Tak;
    // The text shared with the contractor register when the main window gives one, otherwise the
    // window's own, which lasts only while the window is open.
    QString& tekst = o_.szukanyTekst ? *o_.szukanyTekst : wlasnyTekst_;
    wykonaj([&] {
        // From the start, the cursor first goes to the first record in the current order.
        if (odPoczatku)
            apHistOper.First();
        SzukajWTabeli(apHistOper, tekst, odPoczatku, this);
    });
    // The grid follows wherever the search left the cursor.
    pokazBiezacy();
}

void TFrmHistoriaOperacji::bbtnFiltrClick() {
    if (bbtnFiltr->text() == kFiltruj) {
        FiltrNazw& filtr = o_.filtrNazw ? *o_.filtrNazw : wlasnyFiltr_;
        // Cancel leaves the filter off and the caption as it was.
        if (!FiltrHistOper(filtr, this))
            return;
        bbtnFiltr->setText(kWylaczFiltr);
        wykonaj([&] { WlaczFiltrNazw(apHistOper, filtr); });
    } else {
        wykonaj([this] { WylaczFiltrNazw(apHistOper); });
        bbtnFiltr->setText(kFiltruj);
    }
    // A filter change can hide the current record, so the cursor is put on a record and the grid
    // is read again.
    OdswiezAkcje();
    odswiezSiatke();
}

void TFrmHistoriaOperacji::UzyjExecute() {
    // Checked here as well, because double-click and the shortcut also reach this handler.
    if (!Uzyj->isEnabled() || !jestRekord())
        return;
    if (!Zapytaj(QStringLiteral("Czy chcesz ponownie utworzyć dokument\r\n"
                                "wzorując się na podświetlonej operacji ?"),
                 QStringLiteral("Użyj ponownie"), this))
        return;
    bool przejety = false;
    wykonaj([&] {
        const TTransfer przelew =
            PrzelewDoPonownegoUzycia(apHistOper, o_.przelew ? o_.przelew() : TTransfer{});
        if (o_.uzyjPonownie)
            o_.uzyjPonownie(przelew);
        // Set only when nothing threw, so a failed take-over keeps the window open while a
        // successful one closes it with accept.
        przejety = true;
    });
    if (przejety)
        accept();
}

void TFrmHistoriaOperacji::ZbiorowkaExecute() {
    if (o_.pokazZbiorowke)
        o_.pokazZbiorowke();
}

void TFrmHistoriaOperacji::sbDodajClick() {
    if (!sbDodaj->isEnabled() || !jestRekord())
        return;
    PytaniaOkien pytania(this);
    wykonaj([&] {
        // Today's date is passed along with the record and the data folder.
        DodajDoZbiorowkiZHistorii(apHistOper, o_.folderDanych, pytania, QDate::currentDate());
    });
}

// The envelope's margins are the sender's for this print only; the transfer margins stay.
void TFrmHistoriaOperacji::bbtnKopertaClick() {
    // Without a record or a printer provider nothing happens.
    if (!jestRekord() || !o_.drukarka)
        return;
    Ustawienia& u = o_.ustawienia;
    UstawLinieKoperty(apHistOper, u);
    // UstawLinieKoperty fills the settings from the record before the envelope dialog opens;
    // Cancel there prints nothing.
    if (!UstawKoperte(u, &o_.drukarka(), this))
        return;
    wykonaj([&] {
        ParametryZestawienia parametry = ParametryZestawieniaHistorii(apHistOper, stan_, u);
        // The statement's margins are replaced by the envelope's Nad* margins from the settings.
        parametry.marginesGorny = u.NadGornyMarg;
        parametry.marginesLewy = u.NadLewyMarg;
        PowrotDoWiersza powrot(apHistOper);
        WierszeTabeli wiersze(apHistOper);
        DrukarkaQt drukarka(o_.drukarka());
        // The envelope layout koperta.kop is looked up in the program folder and printed over the
        // table's rows.
        DrukujZestawienie(ZnajdzPlik(o_.folderProgramu, QStringLiteral("koperta.kop")), wiersze,
                          parametry, u, drukarka);
    });
}

// The commands walk a range of the table under a filter of their own; meanwhile the grid is not
// painted, so that it never reads the table in their order, and then it reads it afresh.
void TFrmHistoriaOperacji::naZakresie(const std::function<void()>& polecenie) {
    DBGrid1->setUpdatesEnabled(false);
    polecenie();
    // The grid is read again before painting resumes, so its first paint shows the table in the
    // window's own filter and order.
    odswiezSiatke();
    DBGrid1->setUpdatesEnabled(true);
}

void TFrmHistoriaOperacji::EksportujExecute() {
    if (Eksportuj->isEnabled())
        naZakresie([this] { EksportujZapisyHistorii(this, o_, apHistOper, stan_); });
}

void TFrmHistoriaOperacji::UsunExecute() {
    if (!Usun->isEnabled())
        return;
    naZakresie([this] {
        // A deletion can remove the current record, so the actions and cursor are refreshed only
        // when rows were deleted.
        if (UsunZapisyHistorii(this, o_, apHistOper, stan_))
            OdswiezAkcje();
    });
}

void TFrmHistoriaOperacji::DrukujExecute() {
    naZakresie([this] { DrukujZestawienieHistorii(this, o_, apHistOper, stan_); });
}

void TFrmHistoriaOperacji::PokazPasekSzukania() {
    pnlPasekSzukania->show();
    edtPasekSzukania->setFocus();
}

// From the row after the current one round to the current one.
void TFrmHistoriaOperacji::SzukajWPasku() {
    const int wierszy = model_->rowCount();
    const QString szukany = edtPasekSzukania->text();
    if (wierszy == 0 || szukany.isEmpty())
        return;
    // With no current row (-1) the search starts as if on row 0. Example: 5 rows with row 3
    // current are checked in the order 4, 0, 1, 2, 3.
    const int start = std::max(0, DBGrid1->currentIndex().row());
    // Each checked row is read through the model, so the walk can take time on a large history.
    KursorKlepsydry klepsydra;
    for (int krok = 1; krok <= wierszy; ++krok) {
        const int wiersz = (start + krok) % wierszy;
        if (WierszPasuje(model_->TekstyWiersza(wiersz), szukany, cbCaleSlowa->isChecked())) {
            // Setting the current row fires currentRowChanged, which moves the table's cursor to
            // the found record.
            DBGrid1->setCurrentIndex(
                model_->index(wiersz, std::max(0, DBGrid1->currentIndex().column())));
            DBGrid1->scrollTo(DBGrid1->currentIndex());
            return;
        }
    }
}

bool TFrmHistoriaOperacji::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    if (obiekt == DBGrid1 && zdarzenie->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
        // F3 in the grid is consumed here; every other event goes on to the default handling.
        if (klawisz->key() == Qt::Key_F3) {
            PokazPasekSzukania();
            return true;
        }
    }
    return QDialog::eventFilter(obiekt, zdarzenie);
}

int PokazHistorie(const OtoczenieHistorii& otoczenie, QWidget* rodzic) {
    TFrmHistoriaOperacji okno(otoczenie, rodzic);
    // Stays Rejected when Przygotuj throws and the window never runs.
    int wynik = QDialog::Rejected;
    try {
        okno.Przygotuj();
        okno.setWindowState(Qt::WindowMaximized);
        wynik = UruchomModalnie(okno);
    } catch (const std::exception& blad) {
        PokazBlad(QString::fromUtf8(blad.what()), rodzic);
    }
    // Runs on both paths, so the columns are saved and the table closed even after an error in
    // Przygotuj.
    okno.Zamknij();
    return wynik;
}

} // namespace kw
