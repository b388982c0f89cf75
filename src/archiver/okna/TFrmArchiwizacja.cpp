/*
 * The window of the archive module. Step 1 searches the data folder and shows the file list, and
 * step 2 copies that list to a removable medium, a chosen folder or a CD. A third group backs up
 * to a ZIP file or restores from one. The environment is fixed when the window is built, so the
 * medium and writer offered are those present at start. stan_ records that a search has run and is
 * cleared only by a complete copy, and closing the window asks while a copy is pending. Timer1
 * runs only during a search and makes the waiting note blink.
 */
#include "archiver/okna/TFrmArchiwizacja.h"

#include "archiver/KopiaDoFolderu.h"
#include "archiver/Nosniki.h"
#include "archiver/PlikiDanych.h"
#include "archiver/PoleceniaZip.h"
#include "platform/KursorKlepsydry.h"
#include "platform/okna/KlawiszPomocy.h"
#include "platform/okna/OknoPostepu.h"
#include "przelew/tabele/Foldery.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kw {
namespace {

QPushButton* przycisk(const QString& nazwa, const QString& tekst, QWidget* rodzic) {
    auto* p = new QPushButton(tekst, rodzic);
    p->setObjectName(nazwa);
    return p;
}

// The radio button says when no medium was found, because it is then disabled.
QString opisNosnika(const QString& nosnik) {
    return nosnik.isEmpty() ? QStringLiteral("na nośnik wymienny (nie podłączono żadnego)")
                            : QStringLiteral("na nośnik wymienny %1").arg(nosnik);
}

} // namespace

TFrmArchiwizacja::TFrmArchiwizacja(const OtoczenieArchiwum& otoczenie, QWidget* parent)
    : QWidget(parent), otoczenie_(otoczenie) {
    setObjectName(QStringLiteral("frmArchiwizacja"));
    setWindowTitle(QStringLiteral("Moduł archiwizacji programu KWITARKA"));
    auto* zakladki = new QTabWidget(this);
    auto* archiwizacja = new QWidget(zakladki);
    auto* kroki = new QVBoxLayout(archiwizacja);
    kroki->addWidget(krok1());
    kroki->addWidget(krok2());
    kroki->addWidget(kopiaZip());
    zakladki->addTab(archiwizacja, QStringLiteral("Archiwizacja"));
    auto* bbtnZamknij = przycisk(QStringLiteral("bbtnZamknij"), QStringLiteral("&Zamknij"), this);
    // Goes through close(), so the pending-copy question in closeEvent applies to this button too.
    connect(bbtnZamknij, &QPushButton::clicked, this, &QWidget::close);
    auto* przyciski = new QHBoxLayout;
    przyciski->addWidget(PrzyciskPomocy(otoczenie_.folderProgramu, this));
    przyciski->addStretch();
    przyciski->addWidget(bbtnZamknij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(zakladki);
    uklad->addLayout(przyciski);

    // Every 500 ms mrugnij switches the note's text between red and black while a search runs.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &TFrmArchiwizacja::mrugnij);
}

QWidget* TFrmArchiwizacja::krok1() {
    auto* krok = new QGroupBox(QStringLiteral("KROK 1"), this);
    bbtnSzukaj = przycisk(QStringLiteral("bbtnSzukaj"), QStringLiteral("Szukaj danych"), krok);
    connect(bbtnSzukaj, &QPushButton::clicked, this, &TFrmArchiwizacja::bbtnSzukajClick);
    lblUwaga = new QLabel(QStringLiteral("UWAGA: W celu dokonania prawidłowego kopiowania danych\n"
                                         "proszę pamietać o wcześniejszym wyłączeniu głównego\n"
                                         "programu KWITARKA"),
                          krok);
    lblUwaga->setObjectName(QStringLiteral("lblUwaga"));
    lblCzekaj = new QLabel(QStringLiteral("Proszę czekać trwa wyszukiwanie danych !!!"), krok);
    lblCzekaj->setObjectName(QStringLiteral("lblCzekaj"));
    // Auto-fill is needed for the yellow window colour set by pokolorujNotke to be painted behind
    // the label.
    lblCzekaj->setAutoFillBackground(true);
    QFont gruba = lblCzekaj->font();
    gruba.setBold(true);
    lblCzekaj->setFont(gruba);
    // Coloured once here, so the note looks right the first time it is shown.
    pokolorujNotke();
    // Shown only while a search runs, in place of the warning.
    lblCzekaj->hide();
    Memo1 = new QPlainTextEdit(krok);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    auto* uklad = new QVBoxLayout(krok);
    uklad->addWidget(bbtnSzukaj, 0, Qt::AlignLeft);
    uklad->addWidget(lblUwaga);
    uklad->addWidget(lblCzekaj);
    uklad->addWidget(Memo1);
    return krok;
}

QWidget* TFrmArchiwizacja::krok2() {
    auto* krok = new QGroupBox(QStringLiteral("KROK 2"), this);
    bbtnKopiuj =
        przycisk(QStringLiteral("bbtnKopiuj"), QStringLiteral("Kopiuj powyższe dane"), krok);
    // Enabled only after a search has filled the list.
    bbtnKopiuj->setEnabled(false);
    connect(bbtnKopiuj, &QPushButton::clicked, this, &TFrmArchiwizacja::bbtnKopiujClick);
    rbNosnik = new QRadioButton(opisNosnika(otoczenie_.nosnikWymienny), krok);
    rbNosnik->setObjectName(QStringLiteral("rbNosnik"));
    // With no medium found this option cannot be chosen, and the next line then checks the folder
    // option.
    rbNosnik->setEnabled(!otoczenie_.nosnikWymienny.isEmpty());
    rbFolder = new QRadioButton(QStringLiteral("na twardy dysk do folderu"), krok);
    rbFolder->setObjectName(QStringLiteral("rbFolder"));
    (rbNosnik->isEnabled() ? rbNosnik : rbFolder)->setChecked(true);
    // Starts at the documents folder; the user may edit it or pick another folder.
    DirectoryEdit1 = new QLineEdit(otoczenie_.folderDokumentow, krok);
    DirectoryEdit1->setObjectName(QStringLiteral("DirectoryEdit1"));
    auto* wybor = new QToolButton(krok);
    wybor->setText(QStringLiteral("…"));
    connect(wybor, &QToolButton::clicked, this, &TFrmArchiwizacja::wybierzFolder);
    rbCD = new QRadioButton(QStringLiteral("na płytę CD"), krok);
    rbCD->setObjectName(QStringLiteral("rbCD"));
    // Hidden when there is no writer or burning program, which is why bbtnKopiujClick also checks
    // whether it is visible.
    rbCD->setVisible(!otoczenie_.nagrywarka.isEmpty());

    auto* folder = new QHBoxLayout;
    folder->addWidget(DirectoryEdit1);
    folder->addWidget(wybor);
    auto* uklad = new QVBoxLayout(krok);
    uklad->addWidget(bbtnKopiuj, 0, Qt::AlignLeft);
    uklad->addWidget(rbNosnik);
    uklad->addWidget(rbFolder);
    uklad->addLayout(folder);
    uklad->addWidget(rbCD);
    return krok;
}

QWidget* TFrmArchiwizacja::kopiaZip() {
    auto* ramka = new QGroupBox(QStringLiteral("Plik ZIP"), this);
    auto* kopia =
        przycisk(QStringLiteral("bbtnKopiaZip"), QStringLiteral("Kopia do pliku ZIP"), ramka);
    auto* odtworz =
        przycisk(QStringLiteral("bbtnOdtworzZip"), QStringLiteral("Odtwórz z pliku ZIP"), ramka);
    connect(kopia, &QPushButton::clicked, this, &TFrmArchiwizacja::bbtnKopiaZipClick);
    connect(odtworz, &QPushButton::clicked, this, &TFrmArchiwizacja::bbtnOdtworzZipClick);
    auto* uklad = new QHBoxLayout(ramka);
    uklad->addWidget(kopia);
    uklad->addWidget(odtworz);
    uklad->addStretch();
    return ramka;
}

QString TFrmArchiwizacja::folderDanych() const {
    return UstalFoldery(otoczenie_.folderProgramu).dane;
}

void TFrmArchiwizacja::mrugnij() {
    // Each tick inverts the colour, so one full blink takes two ticks.
    czerwony_ = !czerwony_;
    pokolorujNotke();
}

void TFrmArchiwizacja::pokolorujNotke() {
    QPalette paleta = lblCzekaj->palette();
    paleta.setColor(QPalette::Window, Qt::yellow);
    paleta.setColor(QPalette::WindowText, czerwony_ ? Qt::red : Qt::black);
    lblCzekaj->setPalette(paleta);
}

void TFrmArchiwizacja::wybierzFolder() {
    const WyborPliku wybor = pytania_.WybierzPlik(
        {QStringLiteral("dir"), QStringLiteral("Folder kopii"), DirectoryEdit1->text(), {}});
    // An empty path from the folder dialog means cancel, and the edit keeps its text.
    if (!wybor.sciezka.isEmpty())
        DirectoryEdit1->setText(wybor.sciezka);
}

void TFrmArchiwizacja::bbtnSzukajClick() {
    // Disabled while the list is rebuilt, so a copy cannot start from a half-filled list.
    bbtnKopiuj->setEnabled(false);
    lblUwaga->hide();
    lblCzekaj->show();
    // The timer can only fire during the search because the search callback processes events.
    Timer1->start();
    {
        const KursorKlepsydry klepsydra;
        // Processing events after each file keeps the window repainting and the note blinking
        // during a long search.
        const QStringList lista =
            SzukajDanych(folderDanych(), [] { QCoreApplication::processEvents(); });
        // This text, heading and closing line included, is what step 2 copies when it reads the
        // text back.
        Memo1->setPlainText(lista.join(QLatin1Char('\n')));
    }
    bbtnKopiuj->setEnabled(true);
    Timer1->stop();
    lblCzekaj->hide();
    pytania_.Informacja(QStringLiteral(
        "Przeszukiwanie zakończone. Proszę wybrać nośnik i wcisnąć przycisk KOPIUJ POWYŻSZE.."));
    // A copy is marked as pending only after the search has completed.
    stan_.PoWyszukaniu();
}

void TFrmArchiwizacja::bbtnKopiujClick() {
    // The list is read back from the text box, so any edits made to it there change what is
    // copied.
    const QStringList lista = Memo1->toPlainText().split(QLatin1Char('\n'));
    // The progress window lives for the whole copy and closes when this method returns.
    OknoPostepu postep(QStringLiteral("Kopiowanie danych"), this);
    // The CD option counts only when it is visible; otherwise the medium option, and failing that
    // the folder typed in the edit. Each branch passes whether the copy was complete to stan_.
    if (rbCD->isVisible() && rbCD->isChecked())
        stan_.PoKopii(kopiujNaPlyte(lista, postep));
    else if (rbNosnik->isChecked())
        stan_.PoKopii(kopiujNaNosnik(lista, postep));
    else
        stan_.PoKopii(
            KopiujPowyzsze(lista, folderDanych(), DirectoryEdit1->text(), pytania_, true, postep));
}

bool TFrmArchiwizacja::kopiujNaNosnik(const QStringList& lista, Postep& postep) {
    // The copy is refused with an error, and counts as incomplete, when the medium is no longer
    // mounted at the folder found at start.
    if (!NadalZamontowany(otoczenie_.nosnikWymienny)) {
        pytania_.Blad(
            QStringLiteral("Nie znaleziono nośnika wymiennego %1.").arg(otoczenie_.nosnikWymienny));
        return false;
    }
    return KopiujPowyzsze(lista, folderDanych(), otoczenie_.nosnikWymienny, pytania_, true, postep);
}

bool TFrmArchiwizacja::kopiujNaPlyte(const QStringList& lista, Postep& postep) {
    // Emptied first, so files gathered for an earlier disc are not burned with this one.
    QDir(otoczenie_.folderPlyty).removeRecursively();
    QDir().mkpath(otoczenie_.folderPlyty);
    const bool kompletna =
        KopiujPowyzsze(lista, folderDanych(), otoczenie_.folderPlyty, pytania_, false, postep);
    // What was copied goes onto the disc even when a file is missing; the user has been told.
    if (!QFileInfo::exists(otoczenie_.folderPlyty + QLatin1Char('/') + NazwaArchiwum))
        return false;
    // Burning runs detached, so true here only means it started; the result is then whether every
    // file was copied.
    if (NagrajPlyte(otoczenie_.folderPlyty, otoczenie_.nagrywarka))
        return kompletna;
    pytania_.Blad(QStringLiteral("Nie można uruchomić nagrywania płyty CD."));
    return false;
}

void TFrmArchiwizacja::bbtnKopiaZipClick() {
    OknoPostepu postep(QStringLiteral("Kopia do pliku ZIP"), this);
    // Proposes a file name dated today in the documents folder.
    KopiaDoPlikuZip(otoczenie_.folderProgramu, otoczenie_.folderDokumentow, QDate::currentDate(),
                    pytania_, postep);
}

void TFrmArchiwizacja::bbtnOdtworzZipClick() {
    OknoPostepu postep(QStringLiteral("Odtwarzanie z pliku ZIP"), this);
    // The file dialog opens in the documents folder.
    OdtworzZPlikuZip(otoczenie_.folderProgramu, otoczenie_.folderDokumentow, pytania_, postep);
}

void TFrmArchiwizacja::closeEvent(QCloseEvent* event) {
    // MoznaZamknac's answer decides whether the event is accepted, so a declined question keeps
    // the window open.
    if (stan_.MoznaZamknac(pytania_))
        event->accept();
    else
        event->ignore();
}

} // namespace kw
