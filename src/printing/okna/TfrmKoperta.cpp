/*
 * Builds the envelope dialog from the settings: four sender and four addressee lines with a left
 * and a top margin each, the orientation and whether to print the sender. Zapisz copies every
 * field back, and UstawKoperte decides whether it runs. It uses zamknieto_ to tell the "&Zamknij"
 * button apart from other ways of rejecting. The sender block is one widget, so unticking "Drukuj
 * nadawcę" hides its lines, its margins and the swap button together.
 */
#include "printing/okna/TfrmKoperta.h"

#include "platform/okna/ModalRunner.h"
#include "printing/Koperta.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace kw {
namespace {

// QSpinBox clamps to its range, so a stored margin of 350 shows, and is saved back, as 300 mm.
QSpinBox* margines(QWidget* rodzic, const char* nazwa, int wartosc) {
    auto* s = new QSpinBox(rodzic);
    s->setObjectName(QString::fromLatin1(nazwa));
    s->setRange(0, 300);
    s->setSuffix(QStringLiteral(" mm"));
    s->setValue(wartosc);
    return s;
}

QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis) {
    auto* b = new QPushButton(napis, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    // Without auto-default a focused button does not take over Enter, which stays with the default
    // "&Drukuj".
    b->setAutoDefault(false);
    return b;
}

// Four line fields under their heading, filled with the proposal.
QWidget* blokLinii(QWidget* rodzic, const QString& naglowek, const char* nazwa,
                   const LinieKoperty& linie, QLineEdit* (&pola)[4]) {
    // Needs four entries in linie. The fields get names such as "edtAdresat1" to "edtAdresat4" and
    // are written into the caller's array, which Zapisz and bbtnZamienClick later read.
    auto* blok = new QWidget(rodzic);
    auto* uklad = new QVBoxLayout(blok);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(new QLabel(naglowek, blok));
    for (int i = 0; i < 4; ++i) {
        pola[i] = new QLineEdit(linie.at(i), blok);
        pola[i]->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nazwa)).arg(i + 1));
        uklad->addWidget(pola[i]);
    }
    return blok;
}

} // namespace

TfrmKoperta::TfrmKoperta(const Ustawienia& u, QPrinter* drukarka, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmKoperta"));
    setWindowTitle(QStringLiteral("Drukowanie koperty"));
    auto* koperta = new QWidget(this);
    koperta->setAutoFillBackground(true);
    koperta->setPalette(QPalette(Qt::white));
    nadawca_ = new QWidget(koperta);
    auto* n = new QGridLayout(nadawca_);
    seNadLewyMarg = margines(nadawca_, "seNadLewyMarg", u.NadLewyMarg);
    seNadGornyMarg = margines(nadawca_, "seNadGornyMarg", u.NadGornyMarg);
    // The top margin sits above the lines and the left one beside them, so each spin box stands at
    // the edge it measures.
    n->addWidget(seNadGornyMarg, 0, 1);
    n->addWidget(seNadLewyMarg, 1, 0);
    n->addWidget(blokLinii(nadawca_, QStringLiteral("Nadawca:"), "edtNadawca",
                           RozdzielAdres(u.Nadawca), edtNadawca),
                 1, 1);
    bbtnZamien = przycisk(nadawca_, "bbtnZamien", QStringLiteral("Zamiana ADRESAT <---> NADAWCA"));
    n->addWidget(bbtnZamien, 2, 1);
    auto* adresat = new QWidget(koperta);
    auto* a = new QGridLayout(adresat);
    seAdrLewyMarg = margines(adresat, "seAdrLewyMarg", u.AdrLewyMarg);
    seAdrGornyMarg = margines(adresat, "seAdrGornyMarg", u.AdrGornyMarg);
    a->addWidget(seAdrGornyMarg, 0, 1);
    a->addWidget(seAdrLewyMarg, 1, 0);
    a->addWidget(blokLinii(adresat, QStringLiteral("Adresat:"), "edtAdresat",
                           RozdzielAdres(u.Adresat), edtAdresat),
                 1, 1);
    auto* orientacja = new QGroupBox(QStringLiteral("Orientacja wydruku"), koperta);
    rbPionowa = new QRadioButton(QStringLiteral("Pionowa"), orientacja);
    rbPionowa->setObjectName(QStringLiteral("rbPionowa"));
    rbPozioma = new QRadioButton(QStringLiteral("Pozioma"), orientacja);
    rbPozioma->setObjectName(QStringLiteral("rbPozioma"));
    (u.OrientacjaKoperty ? rbPionowa : rbPozioma)->setChecked(true);
    auto* o = new QHBoxLayout(orientacja);
    o->addWidget(rbPionowa);
    o->addWidget(rbPozioma);
    cbDrukujNadawce = new QCheckBox(QStringLiteral("Drukuj nadawcę"), koperta);
    cbDrukujNadawce->setObjectName(QStringLiteral("cbDrukujNadawce"));
    cbDrukujNadawce->setChecked(u.DrukujNadawce);
    auto* k = new QGridLayout(koperta);
    k->addWidget(nadawca_, 0, 0);
    k->addWidget(orientacja, 0, 1);
    k->addWidget(cbDrukujNadawce, 1, 1);
    k->addWidget(adresat, 2, 1);

    BitBtn1 = przycisk(this, "BitBtn1", QStringLiteral("&Drukuj"));
    BitBtn1->setDefault(true);
    BitBtn2 = przycisk(this, "BitBtn2", QStringLiteral("&Zamknij"));
    BitBtn3 = przycisk(this, "BitBtn3", QStringLiteral("&Ustawienia drukarki"));
    // With no printer the settings button stays disabled; the lambda below holds the same pointer,
    // which must live as long as the dialog.
    BitBtn3->setEnabled(drukarka != nullptr);
    auto* dol = new QHBoxLayout;
    dol->addWidget(BitBtn1);
    dol->addWidget(BitBtn2);
    dol->addWidget(BitBtn3);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(koperta);
    uklad->addLayout(dol);

    // The toggled connection is made after the initial tick, so it never fires for the start
    // value; the visibility is set here instead.
    pokazNadawce(u.DrukujNadawce);
    connect(cbDrukujNadawce, &QCheckBox::toggled, this, &TfrmKoperta::pokazNadawce);
    connect(bbtnZamien, &QPushButton::clicked, this, &TfrmKoperta::bbtnZamienClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // "&Zamknij" rejects like Esc or the close box, but the flag lets UstawKoperte save the edits
    // anyway.
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        zamknieto_ = true;
        reject();
    });
    connect(BitBtn3, &QPushButton::clicked, this, [this, drukarka] {
        QPrintDialog ustawienia(drukarka, this);
        UruchomModalnie(ustawienia);
    });
}

void TfrmKoperta::pokazNadawce(bool widoczny) {
    nadawca_->setVisible(widoczny);
}

// Only the four text pairs swap; the margins stay with their blocks.
void TfrmKoperta::bbtnZamienClick() {
    for (int i = 0; i < 4; ++i) {
        const QString nadawca = edtNadawca[i]->text();
        edtNadawca[i]->setText(edtAdresat[i]->text());
        edtAdresat[i]->setText(nadawca);
    }
}

void TfrmKoperta::Zapisz(Ustawienia& u) const {
    for (int i = 0; i < 4; ++i) {
        u.Nadawca[i] = edtNadawca[i]->text();
        u.Adresat[i] = edtAdresat[i]->text();
    }
    u.NadLewyMarg = seNadLewyMarg->value();
    u.NadGornyMarg = seNadGornyMarg->value();
    u.AdrLewyMarg = seAdrLewyMarg->value();
    u.AdrGornyMarg = seAdrGornyMarg->value();
    u.OrientacjaKoperty = rbPionowa->isChecked();
    u.DrukujNadawce = cbDrukujNadawce->isChecked();
}

bool UstawKoperte(Ustawienia& ustawienia, QPrinter* drukarka, QWidget* rodzic) {
    TfrmKoperta okno(ustawienia, drukarka, rodzic);
    // Example: "&Zamknij" gives Rejected with Zamknieto true, so the edits are stored and false is
    // returned; Esc stores nothing.
    const bool drukuj = UruchomModalnie(okno) == QDialog::Accepted;
    if (drukuj || okno.Zamknieto())
        okno.Zapisz(ustawienia);
    return drukuj;
}

} // namespace kw
