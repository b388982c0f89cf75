/*
 * Builds the print dialog: template files are listed on the left, and the chosen template's
 * description, print options and margins are shown on the right. Choosing a row runs
 * FileListBox1Change, which reloads the description labels and the CONFIG.INI margins and calls
 * ZastosujWlaczenie to decide which radio buttons are enabled; the two option boxes rerun
 * ZastosujWlaczenie. The caller fills the list with UstawFolder, can preselect a file with
 * ZaznaczPlik, and reads WybranyPlik after accept. Preview writes into the shared settings in
 * KontekstDrukowania, and Print saves the margins before closing.
 */
#include "printing/okna/TFrmDrukuj.h"

#include "platform/okna/MessageBox.h"
#include "platform/okna/ModalRunner.h"
#include "printing/PlikWzoru.h"
#include "printing/dialog/OpisWzoru.h"
#include "printing/dialog/RegulyDialogu.h"
#include "przelew/config/Marginesy.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace kw {
namespace {

// Upper bound of both margin spin boxes, in millimetres as their labels show.
constexpr int NajwiekszyMargines = 300;

// The longest name of the shipped templates: the list is never narrower than it.
const QString NajdluzszaNazwaWzoru =
    QStringLiteral("Przelew do urzędu skarbowego BR - 4 na stronie A4.wzp");

// Returns the same widget, so creating and naming it fit in one expression.
template <typename T> T* nazwany(T* widget, const char* nazwa) {
    widget->setObjectName(QString::fromLatin1(nazwa));
    return widget;
}

QCheckBox* poleWyboru(const char* nazwa, const QString& tekst) {
    return nazwany(new QCheckBox(tekst), nazwa);
}

QSpinBox* poleMarginesu(const char* nazwa) {
    auto* pole = nazwany(new QSpinBox, nazwa);
    pole->setRange(0, NajwiekszyMargines);
    return pole;
}

void komunikatBezIkony(const QString& tekst, QWidget* rodzic) {
    PokazKomunikat({tekst, QStringLiteral("Kwitarka"), Ikona::Brak}, rodzic);
}

} // namespace

TFrmDrukuj::TFrmDrukuj(KontekstDrukowania& kontekst, QWidget* parent)
    : QDialog(parent), kontekst_(kontekst) {
    setObjectName(QStringLiteral("FrmDrukuj"));
    setWindowTitle(QStringLiteral("Drukowanie - wybierz właściwy formularz przelewu "));
    resize(602, 464);
    zbudujWidoki();
    connect(FileListBox1, &QListWidget::currentRowChanged, this, &TFrmDrukuj::FileListBox1Change);
    // A double click takes the file as it is, without remembering the margins.
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(CheckBox8, &QCheckBox::toggled, this, &TFrmDrukuj::ZastosujWlaczenie);
    connect(CheckBox12, &QCheckBox::toggled, this, &TFrmDrukuj::ZastosujWlaczenie);
    connect(BitBtn1, &QPushButton::clicked, this, &TFrmDrukuj::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn4, &QPushButton::clicked, this, &TFrmDrukuj::BitBtn4Click);
    connect(bbtnWybDruk, &QPushButton::clicked, this, &TFrmDrukuj::bbtnWybDrukClick);
    // Runs once at start: no row is chosen yet, so all four radio buttons and CheckBox12 start
    // disabled.
    ZastosujWlaczenie();
}

void TFrmDrukuj::zbudujWidoki() {
    FileListBox1 = nazwany(new QListWidget, "FileListBox1");
    Label1 = nazwany(new QLabel, "Label1");
    Label2 = nazwany(new QLabel, "Label2");
    Label3 = nazwany(new QLabel, "Label3");
    // A long description wraps instead of pushing the list aside.
    for (QLabel* opis : {Label1, Label2, Label3})
        opis->setWordWrap(true);
    Label5 = nazwany(new QLabel(QStringLiteral("Kod formularza:")), "Label5");
    Label4 = nazwany(new QLabel, "Label4");
    Label6 = nazwany(new QLabel(QStringLiteral("Po 28 lutym 2005 formularze \"2004\" znikną")),
                     "Label6");
    Label6->setStyleSheet(QStringLiteral("color: red; background-color: white;"));
    // Shown by FileListBox1Change only while a 2004 form is chosen.
    Label6->setVisible(false);

    CheckBox1 = poleWyboru("CheckBox1", QStringLiteral("wpisz dokument do historii operacji"));
    CheckBox2 = poleWyboru("CheckBox2", QStringLiteral("drukuj datę na dokumencie"));
    CheckBox3 = poleWyboru("CheckBox3",
                           QStringLiteral("po wydruku dodaj przelew do zbiorówki - tylko PLN"));
    CheckBox5 = poleWyboru("CheckBox5", QStringLiteral("drukuj tylko pierwszą stronę"));
    CheckBox11 = poleWyboru("CheckBox11", QStringLiteral("podgląd wydruku - w całości"));
    CheckBox8 =
        poleWyboru("CheckBox8", QStringLiteral("drukuj tylko niektóre (jeden lub dwa) formularze"));
    CheckBox12 = poleWyboru("CheckBox12", QStringLiteral("drukuj tylko 1 formularz:"));
    rbGorne = nazwany(new QRadioButton(QStringLiteral("Górne")), "rbGorne");
    rbDolne = nazwany(new QRadioButton(QStringLiteral("Dolne")), "rbDolne");
    rbLewy = nazwany(new QRadioButton(QStringLiteral("Lewy")), "rbLewy");
    rbPrawy = nazwany(new QRadioButton(QStringLiteral("Prawy")), "rbPrawy");
    // Two button groups make each pair exclusive on its own. Without them, Qt's auto-exclusivity
    // would tie all four radio buttons, which are siblings in pnlOpcje, into one choice.
    for (auto [a, b] : {std::pair{rbGorne, rbDolne}, std::pair{rbLewy, rbPrawy}}) {
        auto* grupa = new QButtonGroup(this);
        grupa->addButton(a);
        grupa->addButton(b);
    }

    SpinEdit1 = poleMarginesu("SpinEdit1");
    SpinEdit2 = poleMarginesu("SpinEdit2");
    gbMarginesy = nazwany(new QGroupBox(QStringLiteral("marginesy wydruku")), "gbMarginesy");
    auto* marginesy = new QGridLayout(gbMarginesy);
    marginesy->addWidget(new QLabel(QStringLiteral("górny:")), 0, 0);
    marginesy->addWidget(SpinEdit1, 0, 1);
    marginesy->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
    marginesy->addWidget(new QLabel(QStringLiteral("lewy:")), 1, 0);
    marginesy->addWidget(SpinEdit2, 1, 1);
    marginesy->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);

    BitBtn1 = nazwany(new QPushButton(QStringLiteral("&Drukuj")), "BitBtn1");
    BitBtn1->setDefault(true);
    BitBtn2 = nazwany(new QPushButton(QStringLiteral("&Anuluj")), "BitBtn2");
    bbtnWybDruk = nazwany(new QPushButton(QStringLiteral("&Wybór drukarki")), "bbtnWybDruk");
    BitBtn4 = nazwany(new QPushButton(QStringLiteral("&Podgląd")), "BitBtn4");

    pnlOpcje = nazwany(new QWidget, "pnlOpcje");
    auto* opcje = new QGridLayout(pnlOpcje);
    int wiersz = 0;
    // Description lines span all three columns; the radio pairs sit in columns 1 and 2 below the
    // option boxes.
    for (QLabel* l : {Label1, Label2, Label3})
        opcje->addWidget(l, wiersz++, 0, 1, 3);
    opcje->addWidget(Label5, wiersz, 0);
    opcje->addWidget(Label4, wiersz++, 1, 1, 2);
    opcje->addWidget(Label6, wiersz++, 0, 1, 3);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox5, CheckBox11, CheckBox8})
        opcje->addWidget(c, wiersz++, 0, 1, 3);
    opcje->addWidget(rbGorne, wiersz, 1);
    opcje->addWidget(rbDolne, wiersz++, 2);
    opcje->addWidget(CheckBox12, wiersz, 0);
    opcje->addWidget(rbLewy, wiersz, 1);
    opcje->addWidget(rbPrawy, wiersz++, 2);

    auto* przyciski = new QHBoxLayout;
    for (QPushButton* p : {BitBtn1, BitBtn2, bbtnWybDruk, BitBtn4})
        przyciski->addWidget(p);

    auto* prawa = new QVBoxLayout;
    prawa->addWidget(pnlOpcje);
    prawa->addWidget(gbMarginesy);
    prawa->addStretch();
    auto* srodek = new QHBoxLayout;
    // The stretch factors are equal, but dopasujSzerokoscListy fixes the list's width, so any
    // extra room goes to the options.
    srodek->addWidget(FileListBox1, 1);
    srodek->addLayout(prawa, 1);
    auto* uklad = new QVBoxLayout(this);
    uklad->addLayout(srodek, 1);
    uklad->addLayout(przyciski);
}

void TFrmDrukuj::UstawFolder(const QString& folder, const QStringList& maski) {
    folder_ = folder;
    maski_ = maski;
    // Blocks currentRowChanged while the list is refilled, so FileListBox1Change does not run for
    // passing rows.
    const QSignalBlocker blokada(FileListBox1);
    FileListBox1->clear();
    // Lists only readable files, sorted by name without regard to case.
    FileListBox1->addItems(
        QDir(folder).entryList(maski, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase));
    // Leaves no template chosen after the folder changes.
    FileListBox1->setCurrentRow(-1);
    dopasujSzerokoscListy();
}

// Whole names, and one width whatever the description beside says; room for the scroll bar is
// kept whether it shows or not.
void TFrmDrukuj::dopasujSzerokoscListy() {
    const QFontMetrics miary = FileListBox1->fontMetrics();
    // Example: items 300 px wide against the shipped name at 320 px plus two 7 px average
    // characters gives 334, which wins.
    const int nazwy =
        std::max(FileListBox1->sizeHintForColumn(0),
                 miary.horizontalAdvance(NajdluzszaNazwaWzoru) + 2 * miary.averageCharWidth());
    FileListBox1->setFixedWidth(nazwy + 2 * FileListBox1->frameWidth() +
                                FileListBox1->verticalScrollBar()->sizeHint().width());
}

void TFrmDrukuj::ZaznaczPlik(const QString& sciezka) {
    const QFileInfo info(sciezka);
    // QDir equality compares the two folders, so the list is reloaded only when the file lies
    // elsewhere; the masks stay as they were.
    if (QDir(info.absolutePath()) != QDir(folder_))
        UstawFolder(info.absolutePath(), maski_);
    const auto znalezione = FileListBox1->findItems(info.fileName(), Qt::MatchExactly);
    // Selecting the item emits currentRowChanged, which refreshes the description and margins. A
    // name not in the list changes nothing.
    if (!znalezione.isEmpty())
        FileListBox1->setCurrentItem(znalezione.first());
}

QString TFrmDrukuj::nazwaWybranego() const {
    const QListWidgetItem* wybrany = FileListBox1->currentItem();
    return wybrany != nullptr ? wybrany->text() : QString();
}

QString TFrmDrukuj::WybranyPlik() const {
    const QString nazwa = nazwaWybranego();
    // Empty when nothing is chosen, so callers can test for no selection.
    return nazwa.isEmpty() ? QString() : QDir(folder_).filePath(nazwa);
}

// Also serves as the slot for both option boxes and runs on every row change.
void TFrmDrukuj::ZastosujWlaczenie() {
    const WlaczenieFormularzy w =
        ObliczWlaczenie(nazwaWybranego(), CheckBox8->isChecked(), CheckBox12->isChecked());
    rbGorne->setEnabled(w.gorneDolne);
    rbDolne->setEnabled(w.gorneDolne);
    CheckBox12->setEnabled(w.gorneDolne);
    rbLewy->setEnabled(w.lewyPrawy);
    rbPrawy->setEnabled(w.lewyPrawy);
}

void TFrmDrukuj::FileListBox1Change() {
    ZastosujWlaczenie();
    Label6->setVisible(Formularz2004(nazwaWybranego()));
    const QString plik = WybranyPlik();
    // If nothing is chosen or the path is not a regular file, the labels and margins keep what
    // they showed before.
    if (plik.isEmpty() || !QFileInfo(plik).isFile())
        return;
    const auto opis = CzytajOpisWzoru(plik);
    // Label4 holds the form code shown beside "Kod formularza:".
    QLabel* etykiety[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i)
        etykiety[i]->setText(opis[i]);
    const Ustawienia& u = kontekst_.ustawienia;
    // The `true` argument goes with SpinEdit2, the left margin. Without CONFIG.INI the settings'
    // margins are shown unchanged.
    if (QFileInfo::exists(kontekst_.plikKonfiguracji)) {
        SpinEdit2->setValue(CzytajMargines(kontekst_.plikKonfiguracji, true, plik, u.MarginesLewy));
        SpinEdit1->setValue(
            CzytajMargines(kontekst_.plikKonfiguracji, false, plik, u.MarginesGorny));
    } else {
        SpinEdit2->setValue(u.MarginesLewy);
        SpinEdit1->setValue(u.MarginesGorny);
    }
}

void TFrmDrukuj::BitBtn1Click() {
    const QString plik = WybranyPlik();
    // Margins are stored for the chosen template only when the list is shown and a file is chosen;
    // the dialog closes as accepted either way.
    if (FileListBox1->isVisibleTo(this) && !plik.isEmpty()) {
        ZapiszMargines(kontekst_.plikKonfiguracji, true, plik, SpinEdit2->value());
        ZapiszMargines(kontekst_.plikKonfiguracji, false, plik, SpinEdit1->value());
    }
    accept();
}

void TFrmDrukuj::BitBtn4Click() {
    // Dot-matrix templates are recognised by "igłowa" in the name and have no graphic preview.
    if (nazwaWybranego().contains(QStringLiteral("igłowa"))) {
        komunikatBezIkony(QStringLiteral("Nie można wykonać podglądu dla wydruku w trybie "
                                         "tekstowym - dla \"igłówek\""),
                          this);
        return;
    }
    Ustawienia& u = kontekst_.ustawienia;
    // The flags and the path go into the shared settings before the file is checked, so they stay
    // changed even when the preview is then refused.
    u.DrukowanieDaty = CheckBox2->isChecked();
    u.CalyPodgladWydruku = CheckBox11->isChecked();
    u.WzorWydruku = WybranyPlik();
    if (!QFileInfo(u.WzorWydruku).isFile()) {
        komunikatBezIkony(QStringLiteral("Proszę o wybór formularza"), this);
        return;
    }
    // The callback shows WzorWydruku, so it runs only after that field is set.
    if (kontekst_.podglad)
        kontekst_.podglad();
}

void TFrmDrukuj::bbtnWybDrukClick() {
    // Without a printer from the caller the button does nothing.
    if (kontekst_.drukarka == nullptr)
        return;
    QPrintDialog dialog(kontekst_.drukarka, this);
    // The result is not read. QPrintDialog applies accepted choices directly to the QPrinter,
    // which is the program's current printer.
    UruchomModalnie(dialog);
}

} // namespace kw
