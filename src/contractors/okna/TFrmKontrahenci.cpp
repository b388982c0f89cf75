/*
 * Shows the contractor table in a grid, with role and group filters, two sort orders, search,
 * editing, export and printing. The dbf::Table apKontrahe holds the current record;
 * ModelKontrahentow reads it for the grid, and pokazBiezacy and biezacyZSiatki keep the grid's
 * current row and the table's record in step, guarded by synchronizuje_. A caller runs Przygotuj
 * to open the table, then shows the dialog (showEvent applies the view), then calls Zamknij, as
 * PokazKontrahentow does. Choices that outlive the window (group code, search text, schowek, sort
 * order) are written through the references in KontekstRejestru. Most table work behind buttons,
 * menus and keys runs inside wykonaj, so a thrown std::exception becomes an error box instead of
 * leaving the slot.
 */
#include "contractors/okna/TFrmKontrahenci.h"

#include "contractors/EksportDoArkusza.h"
#include "contractors/KontrahentWTabeli.h"
#include "contractors/ListyKontrahentow.h"
#include "contractors/PowrotDoWiersza.h"
#include "contractors/WidokKontrahentow.h"
#include "contractors/okna/ModelKontrahentow.h"
#include "contractors/okna/PoleWielkichLiter.h"
#include "contractors/okna/TFrmEditKontrahe.h"
#include "contractors/okna/TSzukajFrm.h"
#include "contractors/okna/TfrmWyborZestKont.h"
#include "platform/Paths.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "platform/okna/OknoPostepu.h"
#include "platform/okna/PrzechowalniaKolumn.h"
#include "platform/okna/PytaniaOkien.h"
#include "printing/DrukujZestawienie.h"
#include "printing/WierszeTabeli.h"
#include "printing/WierszeZPostepem.h"
#include "printing/okna/DrukarkaQt.h"
#include "printing/okna/TfrmKoperta.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace kw {
namespace {

// Section of the configuration file under which the grid's column layout is saved and restored.
const QString kSekcjaKolumn = QStringLiteral("Kolumny Kontrah");

// autoDefault is turned off so that a button with focus does not become the dialog's default and
// catch Enter; only bbtnWybierz is made default, explicitly.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis) {
    auto* b = new QPushButton(napis, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    return b;
}

QRadioButton* radio(QWidget* rodzic, const char* nazwa, const QString& napis) {
    auto* r = new QRadioButton(napis, rodzic);
    r->setObjectName(QString::fromLatin1(nazwa));
    return r;
}

// Built anew for each save or restore; it ties the configuration file and section to the model's
// column list, so Przygotuj and Zamknij read and write the same place.
PrzechowalniaKolumn przechowalnia(const QString& plikIni) {
    return PrzechowalniaKolumn(plikIni, kSekcjaKolumn, ModelKontrahentow::Kolumny());
}

} // namespace

// apKontrahe is declared before model_ in the class, so the table object already exists when the
// model is given it; keep that order.
TFrmKontrahenci::TFrmKontrahenci(const KontekstRejestru& kontekst, QWidget* parent)
    : QDialog(parent), kontekst_(kontekst), model_(new ModelKontrahentow(apKontrahe, this)) {
    setObjectName(QStringLiteral("FrmKontrahenci"));
    setWindowTitle(QStringLiteral("Kontrahenci"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // zbuduj must run before polacz, which connects to the widgets and to the grid's selection
    // model that exist only once zbuduj has set the model.
    zbuduj();
    polacz();
}

TFrmKontrahenci::~TFrmKontrahenci() = default;

void TFrmKontrahenci::zbuduj() {
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1->horizontalHeader()->setSectionsMovable(true);
    DBGrid1->verticalHeader()->hide();
    // Initial widths are given in characters, e.g. a column of 30 characters at an average width
    // of 7 px gets 210 px; a layout saved earlier replaces them in Przygotuj.
    const int znak = DBGrid1->fontMetrics().averageCharWidth();
    for (int i = 0; i < model_->columnCount(); ++i)
        DBGrid1->horizontalHeader()->resizeSection(i, ModelKontrahentow::SzerokoscZnakow(i) * znak);
    // Key presses on the grid go through eventFilter to klawiszSiatki first, for shortcuts and
    // quick search.
    DBGrid1->installEventFilter(this);

    edtPasekSzukania = new QLineEdit(this);
    edtPasekSzukania->setObjectName(QStringLiteral("edtPasekSzukania"));
    edtPasekSzukania->setPlaceholderText(QStringLiteral("Szukaj"));
    // Hidden until F3 or the pnlSzukaj button calls PokazPasekSzukania.
    edtPasekSzukania->hide();

    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zbudujGore());
    uklad->addWidget(edtPasekSzukania);
    uklad->addWidget(DBGrid1, 1);
    uklad->addWidget(zbudujDol());
    // Built last: it reads bbtnDrukuj's enabled state, set in zbudujDol, and attaches the menu bar
    // to the layout made above.
    zbudujMenu();
}

QWidget* TFrmKontrahenci::zbudujGore() {
    auto* gora = new QWidget(this);
    auto* pokaz = new QGroupBox(QStringLiteral("Pokaż"), gora);
    rbDluznikow = radio(pokaz, "rbDluznikow", QStringLiteral("Dłużników"));
    rbWierzycieli = radio(pokaz, "rbWierzycieli", QStringLiteral("Wierzycieli"));
    rbWszystkich = radio(pokaz, "rbWszystkich", QStringLiteral("Wszystkich"));
    edtFiltr = new QLineEdit(pokaz);
    edtFiltr->setObjectName(QStringLiteral("edtFiltr"));
    // The group code holds at most three characters, forced to upper case; the width leaves room
    // for about five average characters plus a margin.
    edtFiltr->setMaxLength(3);
    edtFiltr->setMaximumWidth(5 * edtFiltr->fontMetrics().averageCharWidth() + 12);
    PiszWielkimiLiterami(*edtFiltr);
    btnFiltr = przycisk(pokaz, "btnFiltr", QStringLiteral("Włącz"));
    auto* p = new QHBoxLayout(pokaz);
    for (QWidget* w : std::initializer_list<QWidget*>{rbDluznikow, rbWierzycieli, rbWszystkich})
        p->addWidget(w);
    p->addWidget(new QLabel(QStringLiteral("Filtr:"), pokaz));
    p->addWidget(edtFiltr);
    p->addWidget(btnFiltr);

    btnSzukaj = przycisk(gora, "btnSzukaj", QStringLiteral("Szukaj"));
    // Shows the letters typed so far for the quick search, set in szybkoSzukaj.
    Label1 = new QLabel(gora);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* sortowanie = new QGroupBox(QStringLiteral("Sortowanie:"), gora);
    rbNazwa = radio(sortowanie, "rbNazwa", QStringLiteral("NAZWA"));
    rbUwagi = radio(sortowanie, "rbUwagi", QStringLiteral("UWAGI"));
    // Only a starting choice; ZastosujWidok checks the button matching kontekst_.sortujWgNazw.
    rbUwagi->setChecked(true);
    auto* s = new QHBoxLayout(sortowanie);
    s->addWidget(rbNazwa);
    s->addWidget(rbUwagi);

    auto* g = new QHBoxLayout(gora);
    g->setContentsMargins(0, 0, 0, 0);
    g->addWidget(pokaz);
    g->addWidget(btnSzukaj);
    g->addWidget(Label1, 1);
    g->addWidget(sortowanie);
    return gora;
}

QWidget* TFrmKontrahenci::zbudujDol() {
    auto* dol = new QWidget(this);
    bbtnEksportuj = przycisk(dol, "bbtnEksportuj", QStringLiteral("Eksportuj"));
    bbtnNowy = przycisk(dol, "bbtnNowy", QStringLiteral("Nowy"));
    bbtnPopraw = przycisk(dol, "bbtnPopraw", QStringLiteral("Popraw"));
    bbtnPokaz = przycisk(dol, "bbtnPokaz", QStringLiteral("Pokaż"));
    bbtnUsun = przycisk(dol, "bbtnUsun", QStringLiteral("Usuń"));
    bbtnDrukuj = przycisk(dol, "bbtnDrukuj", QStringLiteral("Drukuj"));
    bbtnWybierz = przycisk(dol, "bbtnWybierz", QStringLiteral("Wybierz"));
    // Default so that it answers Enter in selection mode, but hidden until Przygotuj is called
    // with wybor true.
    bbtnWybierz->setDefault(true);
    bbtnWybierz->hide();
    bbtnZamknij = przycisk(dol, "bbtnZamknij", QStringLiteral("Zamknij"));
    pnlSzukaj = przycisk(dol, "pnlSzukaj", QStringLiteral("F3 - Szukaj"));
    pnlSzukaj->setFlat(true);
    pnlSzukaj->setToolTip(QStringLiteral("Pasek wyszukiwania w górnej części okna"));
    // Printing needs both settings and a printer; the menu entries copy this state in zbudujMenu.
    bbtnDrukuj->setEnabled(kontekst_.ustawienia && kontekst_.drukarka);
    auto* d = new QHBoxLayout(dol);
    d->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{bbtnEksportuj, bbtnNowy, bbtnPopraw, bbtnPokaz, bbtnUsun,
                                         bbtnDrukuj, bbtnWybierz, bbtnZamknij, pnlSzukaj})
        d->addWidget(w);
    d->addStretch();
    return dol;
}

void TFrmKontrahenci::zbudujMenu() {
    auto* pasek = new QMenuBar(this);
    QMenu* edycja = pasek->addMenu(QStringLiteral("Edycja"));
    edycja->addAction(QStringLiteral("Nowy"), this, &TFrmKontrahenci::NowyClick);
    edycja->addAction(QStringLiteral("Pokaż"), this, &TFrmKontrahenci::PokazClick);
    edycja->addAction(QStringLiteral("Popraw"), this, &TFrmKontrahenci::PoprawClick);
    edycja->addSeparator();
    edycja->addAction(QStringLiteral("Usuń"), this, &TFrmKontrahenci::UsunClick);
    pasek->addAction(QStringLiteral("Drukuj"), this, &TFrmKontrahenci::DrukujClick)
        ->setEnabled(bbtnDrukuj->isEnabled());
    layout()->setMenuBar(pasek);

    // Context menu of the grid, opened at the click point by the customContextMenuRequested
    // handler in polacz.
    pmKontrahenci = new QMenu(this);
    pmKontrahenci->setObjectName(QStringLiteral("pmKontrahenci"));
    pmKontrahenci->addAction(QStringLiteral("Nowy"), this, &TFrmKontrahenci::NowyClick);
    pmKontrahenci->addAction(QStringLiteral("Popraw"), this, &TFrmKontrahenci::PoprawClick);
    pmKontrahenci->addAction(QStringLiteral("Pokaż"), this, &TFrmKontrahenci::PokazClick);
    pmKontrahenci->addSeparator();
    pmKontrahenci->addAction(QStringLiteral("Usuń"), this, &TFrmKontrahenci::UsunClick);
    pmKontrahenci->addSeparator();
    pmKontrahenci->addAction(QStringLiteral("Eksportuj"), this, &TFrmKontrahenci::EksportujClick);
    pmKontrahenci->addAction(QStringLiteral("Drukuj"), this, &TFrmKontrahenci::DrukujClick)
        ->setEnabled(bbtnDrukuj->isEnabled());
    pmKontrahenci->addSeparator();
    pmKontrahenci->addAction(QStringLiteral("Kopiuj do schowka"), this,
                             &TFrmKontrahenci::KopiujDoSchowkaClick);
}

void TFrmKontrahenci::polacz() {
    // Each handler acts only when its button becomes checked, not when it is unchecked, so a
    // change of role is applied once.
    const std::pair<QRadioButton*, QString> role[] = {{rbDluznikow, RolaKontrahenta::Dluznik},
                                                      {rbWierzycieli, RolaKontrahenta::Wierzyciel},
                                                      {rbWszystkich, RolaKontrahenta::Wszyscy}};
    for (const auto& [przyciskRoli, rola] : role)
        connect(przyciskRoli, &QRadioButton::toggled, this, [this, rola](bool zaznaczony) {
            if (zaznaczony)
                ustawRole(rola);
        });
    // NAZWA passes true to ustawSortowanie, UWAGI false.
    connect(rbNazwa, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony)
            ustawSortowanie(true);
    });
    connect(rbUwagi, &QRadioButton::toggled, this, [this](bool zaznaczony) {
        if (zaznaczony)
            ustawSortowanie(false);
    });
    connect(btnFiltr, &QPushButton::clicked, this, &TFrmKontrahenci::btnFiltrClick);
    connect(btnSzukaj, &QPushButton::clicked, this, &TFrmKontrahenci::btnSzukajClick);
    connect(bbtnNowy, &QPushButton::clicked, this, &TFrmKontrahenci::NowyClick);
    connect(bbtnPopraw, &QPushButton::clicked, this, &TFrmKontrahenci::PoprawClick);
    connect(bbtnPokaz, &QPushButton::clicked, this, &TFrmKontrahenci::PokazClick);
    connect(bbtnUsun, &QPushButton::clicked, this, &TFrmKontrahenci::UsunClick);
    connect(bbtnEksportuj, &QPushButton::clicked, this, &TFrmKontrahenci::EksportujClick);
    connect(bbtnDrukuj, &QPushButton::clicked, this, &TFrmKontrahenci::DrukujClick);
    connect(bbtnWybierz, &QPushButton::clicked, this, &QDialog::accept);
    connect(bbtnZamknij, &QPushButton::clicked, this, &QDialog::reject);
    connect(pnlSzukaj, &QPushButton::clicked, this, &TFrmKontrahenci::PokazPasekSzukania);
    // A double click picks the row only in selection mode; otherwise it does nothing.
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] {
        if (WyjscieEnterem)
            accept();
    });
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmKontrahenci->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    // Moving the grid's current row moves the table's record through biezacyZSiatki.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TFrmKontrahenci::biezacyZSiatki);
    // Each edit searches again for the whole text in the bar, not only the last letter typed.
    connect(edtPasekSzukania, &QLineEdit::textEdited, this, [this](const QString& tekst) {
        szybkoSzukaj([this, tekst] {
            // A text no key begins with leaves the row where it was.
            const std::uint32_t biezacy = apKontrahe.RecNo();
            if (!SzukajPoczatku(apKontrahe, tekst) && biezacy != 0)
                apKontrahe.Go(biezacy);
        });
    });
}

// The table must be open and indexed before the view or sort is applied, since both return at once
// on a closed table; the saved header layout overrides the default widths set in zbuduj.
void TFrmKontrahenci::Przygotuj(QChar rodzaj, bool wybor) {
    OtworzTabele(apKontrahe, kontekst_.folderKontrahentow, PlikTabeli::Kontrahenci);
    PrzygotujIndeksyRejestru(apKontrahe);
    apKontrahe.IndexName("INFO");
    przechowalnia(kontekst_.plikKonfiguracji).Przywroc(*DBGrid1->horizontalHeader());
    WyjscieEnterem = wybor;
    bbtnWybierz->setVisible(wybor);
    // The group code remembered in kontekst_.pamiec is shown and, when not empty, marked as on.
    edtFiltr->setText(kontekst_.pamiec.kodGrupy);
    pokazWlaczonyFiltr(!kontekst_.pamiec.kodGrupy.isEmpty());
    const QString rola = RolaZRodzaju(rodzaj);
    // Dluznik picks rbDluznikow, Wierzyciel rbWierzycieli, any other role rbWszystkich.
    QRadioButton* przyciskRoli = rola == RolaKontrahenta::Dluznik      ? rbDluznikow
                                 : rola == RolaKontrahenta::Wierzyciel ? rbWierzycieli
                                                                       : rbWszystkich;
    // toggled is emitted only on a change, so an already checked button needs the role applied
    // here; otherwise checking it applies the role through the handler from polacz.
    if (przyciskRoli->isChecked())
        ustawRole(rola);
    else
        przyciskRoli->setChecked(true);
}

void TFrmKontrahenci::ustawRole(const QString& rola) {
    KryterFiltr = rola;
    ZastosujWidok();
}

// Applies the role and group filter, then checks the remembered sort button. stosujeWidok_ keeps
// ustawSortowanie, reached through that button's toggled signal, from refreshing part way, so the
// grid is refreshed once at the end; a button already checked emits nothing and leaves the index
// as it is.
void TFrmKontrahenci::ZastosujWidok() {
    // Returns while the table is closed, as when the window is shown before Przygotuj.
    if (!apKontrahe.Active())
        return;
    stosujeWidok_ = true;
    wykonaj([this] {
        ZastosujFiltrKontrahentow(apKontrahe, KryterFiltr, kontekst_.pamiec.kodGrupy);
        (kontekst_.sortujWgNazw ? rbNazwa : rbUwagi)->setChecked(true);
    });
    stosujeWidok_ = false;
    wykonaj([this] { odswiez(); });
}

void TFrmKontrahenci::ustawSortowanie(bool wgNazw) {
    if (!apKontrahe.Active())
        return;
    // Written through the reference in the context, so the order survives the window; Zamknij
    // writes it again from the button.
    kontekst_.sortujWgNazw = wgNazw;
    wykonaj([this, wgNazw] {
        // The record number is kept across the index change so the same contractor stays current;
        // 0 means no record and is not gone back to.
        const std::uint32_t biezacy = apKontrahe.RecNo();
        apKontrahe.IndexName(TagSortowania(wgNazw));
        if (biezacy != 0)
            apKontrahe.Go(biezacy);
        // Within the view being applied, the list is read once, at its end.
        if (!stosujeWidok_)
            odswiez();
    });
}

// The model reloads first, so pokazBiezacy can find the current record's row and the buttons see
// the new state.
void TFrmKontrahenci::odswiez() {
    model_->Odswiez();
    pokazBiezacy();
    aktualizujPrzyciski();
}

void TFrmKontrahenci::aktualizujPrzyciski() {
    // Row actions, search included, are enabled only when there is a current record with a
    // positive code.
    const bool jest = BiezacyKod() > 0;
    for (QPushButton* b : {bbtnPopraw, bbtnPokaz, btnSzukaj, bbtnUsun, bbtnWybierz})
        b->setEnabled(jest);
}

int TFrmKontrahenci::BiezacyKod() const {
    // A closed table, record number 0 or end of file each count as no current row.
    if (!apKontrahe.Active() || apKontrahe.RecNo() == 0 || apKontrahe.Eof())
        return 0;
    return static_cast<int>(apKontrahe.GetNumber("KOD"));
}

void TFrmKontrahenci::pokazBiezacy() {
    // Raised while the grid is moved to the table's record, so biezacyZSiatki does not move the
    // table in turn.
    synchronizuje_ = true;
    // Wiersz gives a negative row when the current record has no row in the list; the selection is
    // then cleared. The column in use is kept, with 0 when the grid has no current index (column
    // -1).
    const int wiersz = model_->Wiersz(apKontrahe.RecNo());
    if (wiersz >= 0)
        DBGrid1->setCurrentIndex(
            model_->index(wiersz, std::max(0, DBGrid1->currentIndex().column())));
    else
        DBGrid1->clearSelection();
    synchronizuje_ = false;
}

void TFrmKontrahenci::biezacyZSiatki() {
    // 0 from the model stands for no record and leaves the table where it is.
    const std::uint32_t recNo = model_->RecNo(DBGrid1->currentIndex().row());
    if (!synchronizuje_ && recNo != 0)
        wykonaj([this, recNo] { apKontrahe.Go(recNo); });
}

// Only std::exception is caught; the message is shown over this window and the action stops where
// it threw.
void TFrmKontrahenci::wykonaj(const std::function<void()>& dzialanie) {
    try {
        dzialanie();
    } catch (const std::exception& blad) {
        PokazBlad(QString::fromUtf8(blad.what()), this);
    }
}

// The button text doubles as the filter's on/off state, read back by btnFiltrClick.
void TFrmKontrahenci::pokazWlaczonyFiltr(bool wlaczony) {
    btnFiltr->setText(wlaczony ? QStringLiteral("Wyłącz") : QStringLiteral("Włącz"));
    QFont czcionka = edtFiltr->font();
    czcionka.setBold(wlaczony);
    edtFiltr->setFont(czcionka);
}

void TFrmKontrahenci::btnFiltrClick() {
    // Example: with ABC typed and the button showing Włącz, the group code becomes ABC, the view
    // is reapplied and the button turns to Wyłącz with the text bold; the next click clears the
    // code and the view shows every group again.
    const bool wlacz = btnFiltr->text() == QStringLiteral("Włącz");
    kontekst_.pamiec.kodGrupy = wlacz ? edtFiltr->text() : QString();
    ZastosujWidok();
    pokazWlaczonyFiltr(wlacz);
}

void TFrmKontrahenci::btnSzukajClick() {
    // Tak starts from the first record; any other answer from the current one.
    const bool odPoczatku =
        PokazKomunikat(
            KomunikatPytania(
                QStringLiteral("Czy chcesz rozpocząć przeszukiwanie od pierwszego "
                               "kontrahenta (TAK),\r\nczy od tego na którym się "
                               "znajdujesz (NIE) ?\r\n\r\nCzy ustawić się na początku ?"),
                QStringLiteral("Opcje wyszukiwania")),
            this) == Odpowiedz::Tak;
    wykonaj([this, odPoczatku] {
        // The dialog edits the remembered search text in place and leaves a found record current,
        // so only the grid needs to follow.
        SzukajWTabeli(apKontrahe, kontekst_.pamiec.szukanyTekst, odPoczatku, this);
        pokazBiezacy();
    });
}

void TFrmKontrahenci::NowyClick() {
    // A new contractor starts with DLUZNIK and WIERZYCIEL set and TYP_IDENTY "1"; cancelling the
    // editor adds nothing.
    Kontrahent nowy;
    nowy.DLUZNIK = nowy.WIERZYCIEL = true;
    nowy.TYP_IDENTY = QStringLiteral("1");
    if (!EdytujKontrahenta(nowy, false, kontekst_.pamiec.schowek, this))
        return;
    // nowy is captured by reference; wykonaj runs the lambda before returning, while nowy still
    // exists.
    wykonaj([this, &nowy] {
        DodajKontrahenta(apKontrahe, nowy);
        odswiez();
    });
}

void TFrmKontrahenci::PoprawClick() {
    if (BiezacyKod() <= 0)
        return;
    wykonaj([this] {
        // The editor works on a copy read from the current record; cancelling leaves the table
        // untouched.
        Kontrahent k = CzytajKontrahenta(apKontrahe);
        if (!EdytujKontrahenta(k, false, kontekst_.pamiec.schowek, this))
            return;
        // The record number taken before writing is gone back to afterwards, so the edited
        // contractor is current whatever position the write leaves.
        const std::uint32_t biezacy = apKontrahe.RecNo();
        PoprawKontrahenta(apKontrahe, k);
        apKontrahe.Go(biezacy);
        odswiez();
    });
}

void TFrmKontrahenci::PokazClick() {
    if (BiezacyKod() <= 0)
        return;
    wykonaj([this] {
        Kontrahent k = CzytajKontrahenta(apKontrahe);
        // Browse mode: the return value and whatever k holds afterwards are not used.
        EdytujKontrahenta(k, true, kontekst_.pamiec.schowek, this);
    });
}

void TFrmKontrahenci::UsunClick() {
    if (BiezacyKod() <= 0)
        return;
    // The record deleted is the table's current one, which the grid's selection follows.
    if (!Zapytaj(QStringLiteral("Czy chcesz usunąć zaznaczonego kontrahenta ?"),
                 QStringLiteral("Usuwanie !"), this))
        return;
    wykonaj([this] {
        apKontrahe.Delete();
        odswiez();
    });
}

void TFrmKontrahenci::KopiujDoSchowkaClick() {
    if (BiezacyKod() > 0)
        wykonaj([this] { kontekst_.pamiec.schowek = CzytajKontrahenta(apKontrahe); });
}

void TFrmKontrahenci::EksportujClick() {
    wykonaj([this] {
        PytaniaOkien pytania(this);
        OknoPostepu postep(QStringLiteral("Eksport kontrahentów"), this);
        // Questions and progress go through helpers bound to this window; afterwards the grid is
        // brought back to the table's current record.
        EksportujDoArkusza(apKontrahe, kontekst_.folderProgramu, kontekst_.pamiec.plikEksportu,
                           pytania, postep);
        pokazBiezacy();
    });
}

// The list walks the register as it is shown, then the register shows the row it showed.
void TFrmKontrahenci::DrukujClick() {
    // The same condition disables the button and both menu entries.
    if (!kontekst_.ustawienia || !kontekst_.drukarka)
        return;
    const Ustawienia& ustawienia = *kontekst_.ustawienia;
    const QChar rodzaj = WybierzZestawienie(ustawienia.InneZestKontrah, this);
    // K from the chooser prints an envelope for the current contractor instead of a list.
    if (rodzaj == QLatin1Char('K')) {
        DrukujKoperte();
        return;
    }
    const QString wzor = WzorListyKontrahentow(rodzaj);
    // An empty template name prints nothing.
    if (wzor.isEmpty())
        return;
    wykonaj([&] {
        {
            // The inner block ends before pokazBiezacy, so PowrotDoWiersza has restored the record
            // the list walk moved away from before the grid is synced. The progress window cannot
            // be interrupted.
            PowrotDoWiersza powrot(apKontrahe);
            WierszeTabeli tabela(apKontrahe);
            OknoPostepu okno(QStringLiteral("Zestawienie kontrahentów"), this,
                             Przerywanie::Niemozliwe);
            WierszeZPostepem wiersze(tabela, okno, QStringLiteral("Drukowanie zestawienia"));
            DrukarkaQt drukarka(*kontekst_.drukarka);
            DrukujZestawienie(ZnajdzPlik(kontekst_.folderProgramu, wzor), wiersze,
                              ParametryListyKontrahentow(apKontrahe, ustawienia), ustawienia,
                              drukarka);
        }
        pokazBiezacy();
    });
}

// The envelope goes to the current contractor; its margins are the sender's, for this print
// only, so the transfer margins stay.
void TFrmKontrahenci::DrukujKoperte() {
    if (BiezacyKod() <= 0)
        return;
    // Dereferenced without a check: DrukujClick returns before calling this when ustawienia or the
    // printer is missing.
    Ustawienia& ustawienia = *kontekst_.ustawienia;
    wykonaj([&] {
        const Kontrahent k = CzytajKontrahenta(apKontrahe);
        // The recipient lines go into the shared settings and stay there after printing: two name
        // lines, the address, and an empty fourth line.
        ustawienia.Adresat[0] = k.NAZWA1;
        ustawienia.Adresat[1] = k.NAZWA2;
        ustawienia.Adresat[2] = k.ADRES;
        ustawienia.Adresat[3].clear();
        // A false answer from UstawKoperte stops the print.
        if (!UstawKoperte(ustawienia, kontekst_.drukarka, this))
            return;
        ParametryZestawienia parametry = ParametryListyKontrahentow(apKontrahe, ustawienia);
        // The sender margins go into this print's parameters only; the margins kept in ustawienia
        // are not changed.
        parametry.marginesGorny = ustawienia.NadGornyMarg;
        parametry.marginesLewy = ustawienia.NadLewyMarg;
        // Restores the current record when the print ends, including when it throws.
        PowrotDoWiersza powrot(apKontrahe);
        WierszeTabeli wiersze(apKontrahe);
        DrukarkaQt drukarka(*kontekst_.drukarka);
        DrukujZestawienie(ZnajdzPlik(kontekst_.folderProgramu, QStringLiteral("koperta.kop")),
                          wiersze, parametry, ustawienia, drukarka);
    });
}

void TFrmKontrahenci::PokazPasekSzukania() {
    edtPasekSzukania->show();
    // Focus moves to the bar so typing goes there rather than to the grid's quick search.
    edtPasekSzukania->setFocus();
}

// Common tail of each quick-search step: the label shows the typed text, the grid follows the
// record, and the buttons follow whether one is current. krok runs inside wykonaj before this
// returns, so capturing it by reference stays valid.
void TFrmKontrahenci::szybkoSzukaj(const std::function<void()>& krok) {
    wykonaj([this, &krok] {
        krok();
        Label1->setText(SzybkSzukMiej.Tekst());
        pokazBiezacy();
        aktualizujPrzyciski();
    });
}

// Returns true for keys it consumed, which eventFilter then keeps from the grid.
bool TFrmKontrahenci::klawiszSiatki(QKeyEvent& klawisz) {
    switch (klawisz.key()) {
    case Qt::Key_Insert:
        NowyClick();
        return true;
    case Qt::Key_Delete:
        UsunClick();
        return true;
    case Qt::Key_F3:
        PokazPasekSzukania();
        return true;
    case Qt::Key_Backspace:
        // Backspace is always consumed here, so the grid never receives it.
        szybkoSzukaj([this] { SzybkSzukMiej.Cofnij(apKontrahe); });
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is consumed in every mode; it closes with OK only in selection mode with a current
        // row, the only time bbtnWybierz is enabled and shown.
        if (WyjscieEnterem && bbtnWybierz->isEnabled())
            accept();
        return true;
    default:
        break;
    }
    // Any other key becomes a quick-search letter when ZnakSzybkiegoSzukania gives one; Shift
    // counts only when it is the sole modifier. A null character lets the key reach the grid.
    const QChar znak =
        ZnakSzybkiegoSzukania(klawisz.text(), klawisz.modifiers() == Qt::ShiftModifier);
    if (znak.isNull())
        return false;
    szybkoSzukaj([this, znak] { SzybkSzukMiej.Dodaj(apKontrahe, znak); });
    return true;
}

bool TFrmKontrahenci::eventFilter(QObject* obiekt, QEvent* zdarzenie) {
    // Only key presses on the grid are intercepted; everything else goes to the base filter.
    if (obiekt == DBGrid1 && zdarzenie->type() == QEvent::KeyPress &&
        klawiszSiatki(*static_cast<QKeyEvent*>(zdarzenie)))
        return true;
    return QDialog::eventFilter(obiekt, zdarzenie);
}

void TFrmKontrahenci::showEvent(QShowEvent* zdarzenie) {
    QDialog::showEvent(zdarzenie);
    // The view is applied each time the window is shown, once Przygotuj has opened the table.
    ZastosujWidok();
}

void TFrmKontrahenci::Zamknij() {
    // The sort choice and header layout are saved first, then the model is closed while the table
    // it reads is still open.
    kontekst_.sortujWgNazw = rbNazwa->isChecked();
    przechowalnia(kontekst_.plikKonfiguracji).Zapisz(*DBGrid1->horizontalHeader());
    model_->Zamknij();
    apKontrahe.Close();
}

int PokazKontrahentow(const KontekstRejestru& kontekst, QChar rodzaj, bool wybor, QWidget* rodzic) {
    // The window lives on the stack; Przygotuj may throw, and Zamknij runs on both paths so the
    // layout is saved and the table closed.
    TFrmKontrahenci okno(kontekst, rodzic);
    int kod = 0;
    try {
        okno.Przygotuj(rodzaj, wybor);
        okno.setWindowState(Qt::WindowMaximized);
        // The code is read while the accepted row is still current; Zamknij, Esc or an error
        // leaves 0.
        if (UruchomModalnie(okno) == QDialog::Accepted)
            kod = okno.BiezacyKod();
    } catch (const std::exception& blad) {
        PokazBlad(QString::fromUtf8(blad.what()), rodzic);
    }
    okno.Zamknij();
    return kod;
}

} // namespace kw
