/*
 * Builds the dictionary window around a read-only grid whose model reads the shared Slownik.
 * Commands from shortcuts, buttons, the context menu and grid keys are routed into Slownik calls.
 * Each command ends in AktualizujPolecenia, which resets the model, restores column widths,
 * enables the entry-dependent commands only when there are rows, and reselects the dictionary's
 * current row. Moving the grid's current row is pushed back into the dictionary. Editing goes
 * through the editor factory, which makes a fresh modal editor on every call.
 */
#include "dictionaries/okna/TfrmSlownik.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kw {

TfrmSlownik::TfrmSlownik(Slownik& slownik, bool wybor, const QString& tytul,
                         std::vector<KolumnaSlownika> kolumny, FabrykaEdytora edytor,
                         QWidget* parent)
    : QDialog(parent), slownik_(slownik), wybor_(wybor), edytor_(std::move(edytor)) {
    setWindowTitle(tytul);
    setSizeGripEnabled(true);
    setMinimumSize(700, 460);
    // The grid must exist before the commands are built, because zbudujPolecenia attaches the
    // context menu to it.
    zbudujSiatke(kolumny);
    zbudujPolecenia();
    // The Wybierz button shows only in selection mode; double-click and Enter still reach
    // WybierzExecute either way.
    bbtnWybierz->setVisible(wybor_);
    AktualizujPolecenia();
}

void TfrmSlownik::zbudujSiatke(const std::vector<KolumnaSlownika>& kolumny) {
    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    model_ = new ModelSlownika(slownik_, kolumny, this);
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    // Enter and the letter keys belong to the dictionary, not to the grid's own search.
    DBGrid1->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TfrmSlownik::WybierzExecute);
    // The dictionary's current entry follows the grid: each valid new current row is passed to
    // UstawBiezacy.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& biezacy) {
                if (biezacy.isValid())
                    slownik_.UstawBiezacy(biezacy.row());
            });
}

QAction* TfrmSlownik::akcja(const char* nazwa, const QString& tekst, const QKeySequence& klawisz) {
    auto* a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(nazwa));
    a->setShortcut(klawisz);
    // A window shortcut lets Insert, F5, Delete and Esc work wherever the focus is inside the
    // dialog.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    return a;
}

QPushButton* TfrmSlownik::przycisk(const char* nazwa, QAction* akcja) {
    auto* p = new QPushButton(akcja->text(), this);
    p->setObjectName(QString::fromLatin1(nazwa));
    // No button becomes the default, so Enter is never taken by a focused button press.
    p->setAutoDefault(false);
    // A click triggers the action, so button, shortcut and menu all share one handler.
    connect(p, &QPushButton::clicked, akcja, &QAction::trigger);
    return p;
}

void TfrmSlownik::zbudujPolecenia() {
    Nowy = akcja("Nowy", QStringLiteral("Nowy"), QKeySequence(Qt::Key_Insert));
    Popraw = akcja("Popraw", QStringLiteral("Popraw"), QKeySequence(Qt::Key_F5));
    Usun = akcja("Usun", QStringLiteral("Usuń"), QKeySequence(Qt::Key_Delete));
    // Wybierz has no shortcut; Enter reaches it through the grid's event filter instead.
    Wybierz = akcja("Wybierz", QStringLiteral("Wybierz"), QKeySequence());
    Wyjscie = akcja("Wyjscie", QStringLiteral("Wyjście"), QKeySequence(Qt::Key_Escape));
    connect(Nowy, &QAction::triggered, this, &TfrmSlownik::NowyExecute);
    connect(Popraw, &QAction::triggered, this, &TfrmSlownik::PoprawExecute);
    connect(Usun, &QAction::triggered, this, &TfrmSlownik::UsunExecute);
    connect(Wybierz, &QAction::triggered, this, &TfrmSlownik::WybierzExecute);
    connect(Wyjscie, &QAction::triggered, this, &QDialog::reject);

    bbtnNowy = przycisk("bbtnNowy", Nowy);
    bbtnPopraw = przycisk("bbtnPopraw", Popraw);
    bbtnUsun = przycisk("bbtnUsun", Usun);
    bbtnWybierz = przycisk("bbtnWybierz", Wybierz);
    bbtnWyjscie = przycisk("bbtnWyjscie", Wyjscie);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addActions({Nowy, Popraw, Usun});
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& miejsce) { PopupMenu1->popup(DBGrid1->mapToGlobal(miejsce)); });

    auto* panel = new QHBoxLayout;
    for (QPushButton* p : {bbtnNowy, bbtnPopraw, bbtnUsun, bbtnWybierz})
        panel->addWidget(p);
    panel->addStretch();
    panel->addWidget(bbtnWyjscie);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(DBGrid1);
    uklad->addLayout(panel);
}

// A reset grid forgets its column widths.
void TfrmSlownik::ustawSzerokosciKolumn() {
    // Widths are counted in average characters; for example, 70 becomes 70 times the font's
    // average character width.
    const int znak = DBGrid1->fontMetrics().averageCharWidth();
    const std::vector<KolumnaSlownika>& kolumny = model_->Kolumny();
    for (size_t i = 0; i < kolumny.size(); ++i)
        DBGrid1->setColumnWidth(static_cast<int>(i), znak * kolumny[i].szerokosc);
}

void TfrmSlownik::AktualizujPolecenia() {
    model_->Przeladuj();
    ustawSzerokosciKolumn();
    const bool rekordy = slownik_.Rekordy();
    for (QAction* a : {Popraw, Usun, Wybierz})
        a->setEnabled(rekordy);
    for (QPushButton* p : {bbtnPopraw, bbtnUsun, bbtnWybierz})
        p->setEnabled(rekordy);
    // With rows present, the dictionary's current row is selected again after the reset.
    if (rekordy)
        DBGrid1->selectRow(slownik_.Biezacy());
}

std::optional<WpisSlownika> TfrmSlownik::edytuj(const WpisSlownika& wpis) {
    // A new editor is made for each call, owned here and destroyed on return.
    const std::unique_ptr<TfrmEdycjaWpisu> edytor = edytor_(this);
    edytor->UstawWpis(wpis);
    if (UruchomModalnie(*edytor) != QDialog::Accepted)
        return std::nullopt;
    return edytor->Wpis();
}

void TfrmSlownik::NowyExecute() {
    // The dictionary gets edytuj as a callback; edytuj returns nothing when the editor is
    // cancelled.
    slownik_.Nowy([this](const WpisSlownika& wpis) { return edytuj(wpis); });
    AktualizujPolecenia();
}

void TfrmSlownik::PoprawExecute() {
    slownik_.Popraw([this](const WpisSlownika& wpis) { return edytuj(wpis); });
    AktualizujPolecenia();
}

void TfrmSlownik::UsunExecute() {
    slownik_.Usun();
    AktualizujPolecenia();
}

void TfrmSlownik::WybierzExecute() {
    // This guards the double-click and Enter paths, which stay live even while the commands are
    // disabled.
    if (!slownik_.Rekordy())
        return;
    if (!wybor_) {
        PoprawExecute();
        return;
    }
    // The result is stored before accept, so Wynik is already set when the caller sees Accepted.
    wynik_ = slownik_.BiezacyWpis();
    accept();
}

bool TfrmSlownik::klawiszSiatki(int klawisz, Qt::KeyboardModifiers modyfikatory) {
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
        WybierzExecute();
        return true;
    }
    // Keys with Ctrl, Alt or Meta are left to the grid and the window shortcuts.
    if (modyfikatory & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Other keys go to the dictionary's letter search; a key it rejects goes on to the grid.
    if (!slownik_.SzukajLitery(klawisz))
        return false;
    // After a search the grid is reloaded and reselects the dictionary's current row.
    AktualizujPolecenia();
    return true;
}

bool TfrmSlownik::eventFilter(QObject* obiekt, QEvent* event) {
    if (obiekt == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto* klawisz = static_cast<QKeyEvent*>(event);
        if (klawiszSiatki(klawisz->key(), klawisz->modifiers()))
            return true;
    }
    return QDialog::eventFilter(obiekt, event);
}

} // namespace kw
