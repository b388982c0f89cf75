/*
 * Builds the package dialog: a checkable list of the package's transfers, with the current
 * transfer's debtor, creditor, title and amount beside it. Each list item carries its record
 * number in Qt::UserRole, and the detail view, deletion and saving of ticks use it to find the row
 * in the table. Deletions ask first through `pytania`, report table errors there and then refill
 * the list from the table. Ticks live only in the list until "Drukuj" writes them back. The dialog
 * is shown through UruchomModalnie.
 */
#include "package/okna/TPaczkaFrm.h"

#include "platform/okna/ModalRunner.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {
namespace {

// Wraps a label named `nazwa` in a group box captioned `tytul`, adds the group to `uklad` and
// returns the label so the caller can fill it later.
QLabel* panel(const QString& tytul, const QString& nazwa, QWidget* rodzic, QLayout* uklad) {
    auto* grupa = new QGroupBox(tytul, rodzic);
    auto* etykieta = new QLabel(grupa);
    etykieta->setObjectName(nazwa);
    (new QVBoxLayout(grupa))->addWidget(etykieta);
    uklad->addWidget(grupa);
    return etykieta;
}

QPushButton* przycisk(const QString& nazwa, const QString& tekst, QWidget* rodzic) {
    auto* b = new QPushButton(tekst, rodzic);
    b->setObjectName(nazwa);
    return b;
}

} // namespace

// zbuduj must run first, because WypelnijListe writes into rxclbPrzelewy and lbLiczba, which only
// exist once the widgets are built.
TPaczkaFrm::TPaczkaFrm(dbf::Table& paczka, Pytania& pytania, QWidget* parent)
    : QDialog(parent), paczka_(paczka), pytania_(pytania) {
    setObjectName(QStringLiteral("PaczkaFrm"));
    setWindowTitle(QStringLiteral("Wydruk paczki przelewów"));
    zbuduj();
    WypelnijListe();
}

void TPaczkaFrm::zbuduj() {
    auto* lista = new QGroupBox(QStringLiteral("Dłużnik ----> Wierzyciel"), this);
    rxclbPrzelewy = new QListWidget(lista);
    rxclbPrzelewy->setObjectName(QStringLiteral("rxclbPrzelewy"));
    lbLiczba = new QLabel(lista);
    lbLiczba->setObjectName(QStringLiteral("lbLiczba"));
    auto* wLiscie = new QVBoxLayout(lista);
    wLiscie->addWidget(rxclbPrzelewy);
    wLiscie->addWidget(lbLiczba);
    // Details follow the current row, whether it is moved by mouse or keyboard; ticking an item
    // alone does not refresh them.
    connect(rxclbPrzelewy, &QListWidget::currentRowChanged, this, &TPaczkaFrm::rxclbPrzelewyClick);

    auto* szczegoly = new QVBoxLayout;
    lbDluznik =
        panel(QStringLiteral("Dane dłużnika"), QStringLiteral("lbDluznik"), this, szczegoly);
    lbWierzyciel =
        panel(QStringLiteral("Dane wierzyciela"), QStringLiteral("lbWierzyciel"), this, szczegoly);
    // The title group has no caption; only its label text shows.
    lbTytul = panel(QString(), QStringLiteral("lbTytul"), this, szczegoly);
    lbKwota = new QLabel(this);
    lbKwota->setObjectName(QStringLiteral("lbKwota"));
    szczegoly->addWidget(lbKwota);

    auto* drukuj = przycisk(QStringLiteral("bbtnDrukuj"), QStringLiteral("Drukuj"), this);
    // As the default button, Enter in the dialog triggers printing.
    drukuj->setDefault(true);
    auto* anuluj = przycisk(QStringLiteral("bbtnAnuluj"), QStringLiteral("Anuluj"), this);
    auto* zaznaczone =
        przycisk(QStringLiteral("bbtnKasujZaznaczone"), QStringLiteral("Kasuj zaznaczone"), this);
    auto* wszystkie =
        przycisk(QStringLiteral("bbtnKasujWszystkie"), QStringLiteral("Kasuj wszystkie"), this);
    connect(drukuj, &QPushButton::clicked, this, &TPaczkaFrm::DrukujClick);
    // Closing with "Anuluj" skips ZapiszZaznaczenia, so ticks changed in the list are lost.
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(zaznaczone, &QPushButton::clicked, this, &TPaczkaFrm::KasujZaznaczoneClick);
    connect(wszystkie, &QPushButton::clicked, this, &TPaczkaFrm::KasujWszystkieClick);
    auto* przyciski = new QHBoxLayout;
    for (QPushButton* b : {drukuj, anuluj, zaznaczone, wszystkie})
        przyciski->addWidget(b);

    auto* gora = new QHBoxLayout;
    // Equal stretch factors give the list and the details half of the width each.
    gora->addWidget(lista, 1);
    gora->addLayout(szczegoly, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(gora);
    uklad->addLayout(przyciski);
}

void TPaczkaFrm::WypelnijListe() {
    // Clearing first keeps a refill after a deletion from showing items of removed rows.
    rxclbPrzelewy->clear();
    const std::vector<PozycjaPaczki> lista = PozycjePaczki(paczka_);
    for (const PozycjaPaczki& p : lista) {
        auto* element = new QListWidgetItem(p.opis, rxclbPrzelewy);
        // This flag gives each item its tick box; the initial state comes from the table's mark.
        element->setFlags(element->flags() | Qt::ItemIsUserCheckable);
        element->setCheckState(p.zaznaczony ? Qt::Checked : Qt::Unchecked);
        // The record number travels with the item, so later lookups do not depend on the item's
        // position.
        element->setData(Qt::UserRole, p.rekord);
    }
    lbLiczba->setText(LiczbaPrzelewow(lista.size()));
}

// Rebuilds the positions from what the list shows now: record number, text and the tick as the
// user left it, in list order.
std::vector<PozycjaPaczki> TPaczkaFrm::pozycje() const {
    std::vector<PozycjaPaczki> lista;
    for (int i = 0; i < rxclbPrzelewy->count(); ++i) {
        const QListWidgetItem* e = rxclbPrzelewy->item(i);
        lista.push_back(
            {e->data(Qt::UserRole).toUInt(), e->text(), e->checkState() == Qt::Checked});
    }
    return lista;
}

void TPaczkaFrm::rxclbPrzelewyClick() {
    const QListWidgetItem* e = rxclbPrzelewy->currentItem();
    // There is no current item when the list is empty or has just been cleared.
    if (e == nullptr)
        return;
    const SzczegolyPaczki s = Szczegoly(paczka_, e->data(Qt::UserRole).toUInt());
    lbDluznik->setText(s.dluznik.join(QLatin1Char('\n')));
    lbWierzyciel->setText(s.wierzyciel.join(QLatin1Char('\n')));
    lbTytul->setText(s.tytul.join(QLatin1Char('\n')));
    lbKwota->setText(s.kwota);
}

void TPaczkaFrm::KasujZaznaczoneClick() {
    if (!pytania_.Zapytaj(QStringLiteral("Czy na pewno chcesz usunąć zaznaczone przelewy ?"),
                          QStringLiteral("Usuwanie zaznaczonych przelewów")))
        return;
    // The record numbers come from the ticks on screen, so ticks not yet saved still choose what
    // is deleted.
    std::vector<std::uint32_t> rekordy;
    for (const PozycjaPaczki& p : pozycje())
        if (p.zaznaczony)
            rekordy.push_back(p.rekord);
    // An error is reported, but the list is still refilled so it shows whatever the table now
    // holds.
    try {
        UsunRekordy(paczka_, rekordy);
    } catch (const dbf::Error& blad) {
        pytania_.Blad(blad);
    }
    WypelnijListe();
}

void TPaczkaFrm::KasujWszystkieClick() {
    if (!pytania_.Zapytaj(QStringLiteral("Czy na pewno chcesz usunąć wszystkie przelewy ?"),
                          QStringLiteral("Usuwanie wszystkich przelewów")))
        return;
    try {
        UsunWszystkie(paczka_);
    } catch (const dbf::Error& blad) {
        pytania_.Blad(blad);
    }
    WypelnijListe();
}

void TPaczkaFrm::DrukujClick() {
    try {
        // Ticks are written before accept(). On a table error the method returns without
        // accepting, so the dialog stays open and PokazPaczke cannot report OK.
        ZapiszZaznaczenia(paczka_, pozycje());
    } catch (const dbf::Error& blad) {
        pytania_.Blad(blad);
        return;
    }
    accept();
}

bool PokazPaczke(dbf::Table& paczka, Pytania& pytania, QWidget* rodzic) {
    TPaczkaFrm okno(paczka, pytania, rodzic);
    // Only DrukujClick accepts, so true means the ticks were saved.
    return UruchomModalnie(okno) == QDialog::Accepted;
}

} // namespace kw
