/*
 * A modal dialog that searches a table for typed text a slice of rows at a time, showing progress
 * and offering a way to stop. btnSzukajClick drives szukaj, which steps a SzukanieWTabeli and
 * turns the event loop between slices, so a click on Przerwij can set przerwano_ and the loop then
 * tells the search to stop. SzukajWTabeli wraps one run of the dialog and carries the remembered
 * text in and out.
 */
#include "contractors/okna/TSzukajFrm.h"

#include "contractors/SzukanieWTabeli.h"
#include "platform/KursorKlepsydry.h"
#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace kw {
namespace {

// Rows examined between two turns of the event loop: small enough for "Przerwij" to answer at
// once, large enough to keep the search near its full speed.
constexpr int kWierszyWPlastrze = 256;

// autoDefault is off so focus does not move the Enter default; ustawPrzyciski sets the default
// explicitly.
QPushButton* przycisk(QWidget* rodzic, const char* nazwa, const QString& napis) {
    auto* b = new QPushButton(napis, rodzic);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setAutoDefault(false);
    return b;
}

} // namespace

TSzukajFrm::TSzukajFrm(dbf::Table& tabela, bool odPoczatku, QWidget* parent)
    : QDialog(parent), tabela_(tabela), odPoczatku_(odPoczatku) {
    setObjectName(QStringLiteral("SzukajFrm"));
    setWindowTitle(QStringLiteral("Wyszukiwanie"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    btnSzukaj = przycisk(this, "btnSzukaj", QStringLiteral("Szukaj"));
    btnPrzerwij = przycisk(this, "btnPrzerwij", QStringLiteral("Przerwij"));
    btnAnuluj = przycisk(this, "btnAnuluj", QStringLiteral("&Anuluj"));
    pbPostep = new QProgressBar(this);
    pbPostep->setObjectName(QStringLiteral("pbPostep"));
    pbPostep->setTextVisible(false);
    // Idle state: Szukaj enabled and default, Przerwij disabled.
    ustawPrzyciski(false);

    auto* wiersz = new QHBoxLayout;
    auto* etykieta = new QLabel(QStringLiteral("Szukaj:"), this);
    etykieta->setBuddy(Edit1);
    wiersz->addWidget(etykieta);
    wiersz->addWidget(Edit1, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnSzukaj);
    przyciski->addWidget(btnPrzerwij);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(wiersz);
    uklad->addWidget(pbPostep);
    uklad->addLayout(przyciski);

    connect(btnSzukaj, &QPushButton::clicked, this, &TSzukajFrm::btnSzukajClick);
    connect(btnPrzerwij, &QPushButton::clicked, this, &TSzukajFrm::btnPrzerwijClick);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TSzukajFrm::ustawPrzyciski(bool szuka) {
    btnPrzerwij->setEnabled(szuka);
    btnSzukaj->setEnabled(!szuka);
    // Anuluj is off during a search, so only Przerwij can stop it from the buttons.
    btnAnuluj->setEnabled(!szuka);
    btnPrzerwij->setDefault(szuka);
    btnSzukaj->setDefault(!szuka);
}

void TSzukajFrm::btnSzukajClick() {
    ustawPrzyciski(true);
    przerwano_ = false;
    try {
        szukaj();
    } catch (const std::exception& blad) {
        // A row the engine cannot read ends the search; the slot must not let it through.
        PokazBlad(QString::fromUtf8(blad.what()), this);
    }
    ustawPrzyciski(false);
    // Closes with OK whether the search found a row, found none, was stopped or failed.
    accept();
}

void TSzukajFrm::szukaj() {
    SzukanieWTabeli szukanie(tabela_, Edit1->text(), odPoczatku_);
    // The bar runs from 0 to the row count reported by the search; Zbadane gives the position
    // after each slice.
    pbPostep->setRange(0, static_cast<int>(szukanie.Wszystkie()));
    {
        // The cursor object lives only for the loop, so it is gone before the message box below.
        const KursorKlepsydry klepsydra;
        while (szukanie.Krok(kWierszyWPlastrze) == SzukanieWTabeli::Stan::Trwa) {
            pbPostep->setValue(static_cast<int>(szukanie.Zbadane()));
            // Lets pending clicks run, which is how Przerwij sets przerwano_ in the middle of a
            // search.
            QApplication::processEvents();
            // Asks the search to stop; the loop ends once Krok no longer reports Trwa.
            if (przerwano_)
                szukanie.Przerwij();
        }
    }
    // No message when the search was stopped with Przerwij.
    if (szukanie.stan() == SzukanieWTabeli::Stan::NieZnaleziono && !przerwano_)
        PokazKomunikat({QStringLiteral("Niestety, nie znaleziono szukanej informacji"),
                        QStringLiteral("Szukanie zakończone"), Ikona::Informacja, Przyciski::Ok,
                        Odpowiedz::Ok},
                       this);
}

void TSzukajFrm::btnPrzerwijClick() {
    przerwano_ = true;
    ustawPrzyciski(false);
}

void SzukajWTabeli(dbf::Table& tabela, QString& zapamietanyTekst, bool odPoczatku,
                   QWidget* rodzic) {
    TSzukajFrm okno(tabela, odPoczatku, rodzic);
    okno.Edit1->setText(zapamietanyTekst);
    UruchomModalnie(okno);
    // The text is copied back whatever way the dialog closed.
    zapamietanyTekst = okno.Edit1->text();
}

} // namespace kw
