// Builds the controls of the main window: names, captions, limits and masks.
#include "app/main/TFrmMain.h"

#include "platform/okna/KlawiszPomocy.h"
#include "platform/okna/TComboEdit.h"
#include "przelew/okna/TRxCalcEdit.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace kw {
namespace {

// The kind panels are placed by setGeometry, not by a layout, so this minimum must cover the
// widest placement. gbPodatek spans 8+804 = 812, and gbZUSNowy spans 496+316 = 812, both within
// 820.
constexpr int SzerokoscObszaru = 820;
// Every kind panel takes this full height.
constexpr int WysokoscObszaru = 160;
// A title line holds 70 characters. It is the starting limit for both title boxes and the floor
// that przywracajLimit returns to.
constexpr int DlugoscTytulu = 70;

// Sets the object name and returns the same pointer with its type kept, so it can be assigned
// straight to a typed member.
template <typename T> T* nazwany(T* w, const QString& nazwa) {
    w->setObjectName(nazwa);
    return w;
}

QLineEdit* pole(QWidget* rodzic, const QString& nazwa, int limit) {
    auto* e = nazwany(new QLineEdit(rodzic), nazwa);
    e->setMaxLength(limit);
    return e;
}

// Upper case is off unless asked for.
TComboEdit* kodowane(QWidget* rodzic, const QString& nazwa, int limit, bool wielkie = false) {
    auto* e = nazwany(new TComboEdit(rodzic), nazwa);
    e->setMaxLength(limit);
    e->setUpperCase(wielkie);
    return e;
}

// Typed text is never added as an item (NoInsert). The limit applies to the box's line edit, and
// the box stretches only horizontally.
QComboBox* lista(QWidget* rodzic, const QString& nazwa, int limit) {
    auto* c = nazwany(new QComboBox(rodzic), nazwa);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->lineEdit()->setMaxLength(limit);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return c;
}

// A built split-payment title may be longer than typing allows; the limit then follows the text
// back down to the line's own.
void przywracajLimit(QLineEdit* linia, int limit) {
    // The lambda takes the smaller of the current limit and the text length, but never goes below
    // the line's own limit. For example, with limit 70 and maxLength 95 after a long split title,
    // deleting down to 80 characters gives max(70, min(95, 80)) = 80, and down to 60 gives max(70,
    // 60) = 70. The limit never rises here. The line is the connection's context, so the
    // connection ends with it.
    QObject::connect(linia, &QLineEdit::textChanged, linia, [linia, limit](const QString& tekst) {
        const int dlugosc = static_cast<int>(tekst.size());
        linia->setMaxLength(std::max(limit, std::min(linia->maxLength(), dlugosc)));
    });
}

QPushButton* przycisk(QWidget* rodzic, const QString& nazwa, const QString& napis) {
    auto* b = nazwany(new QPushButton(napis, rodzic), nazwa);
    // The button does not become the default when it takes focus, which in a dialog would let
    // Enter press it.
    b->setAutoDefault(false);
    return b;
}

QToolButton* szybki(QWidget* rodzic, const QString& nazwa, const QString& napis) {
    auto* b = nazwany(new QToolButton(rodzic), nazwa);
    b->setText(napis);
    return b;
}

QLabel* etykieta(QWidget* rodzic, const QString& napis, QWidget* dla = nullptr) {
    auto* l = new QLabel(napis, rodzic);
    // The buddy ties the label to its control, so an '&' mnemonic in the caption moves focus
    // there.
    if (dla)
        l->setBuddy(dla);
    return l;
}

} // namespace

void TFrmMain::zbudujWidoki() {
    // The vertical layout is installed on the window itself and holds the sides, the amount row,
    // the kind area and the commands, in that order.
    auto* uklad = new QVBoxLayout(this);

    // Payer and payee side by side, as on the paper form.
    auto* strony = new QHBoxLayout;
    // The lambda fills the member pointers passed by reference. nazwy must list seven names in
    // this order: first name line, second name line, address, bank, account, pick button and clear
    // button.
    auto zbudujStrone = [&](const QString& tytul, QLineEdit*& n1, QLineEdit*& n2, QLineEdit*& adr,
                            QComboBox*& bank, QLineEdit*& konto, QPushButton*& wybierz,
                            QPushButton*& kasuj, const QStringList& nazwy) {
        auto* gb = new QGroupBox(tytul, this);
        auto* g = new QGridLayout(gb);
        n1 = pole(gb, nazwy[0], 40);
        n2 = pole(gb, nazwy[1], 40);
        adr = pole(gb, nazwy[2], 50);
        bank = lista(gb, nazwy[3], 60);
        konto = pole(gb, nazwy[4], 60);
        wybierz = przycisk(gb, nazwy[5], QStringLiteral("lista"));
        kasuj = przycisk(gb, nazwy[6], QStringLiteral("kasuj"));
        g->addWidget(etykieta(gb, QStringLiteral("Nazwa"), n1), 0, 0);
        g->addWidget(n1, 0, 1, 1, 3);
        // The second name line shares the first one's label and takes the same three columns.
        g->addWidget(n2, 1, 1, 1, 3);
        g->addWidget(etykieta(gb, QStringLiteral("Adres"), adr), 2, 0);
        g->addWidget(adr, 2, 1, 1, 3);
        g->addWidget(etykieta(gb, QStringLiteral("Bank"), bank), 3, 0);
        g->addWidget(bank, 3, 1, 1, 3);
        g->addWidget(etykieta(gb, QStringLiteral("Rachunek"), konto), 4, 0);
        g->addWidget(konto, 4, 1, 1, 3);
        // The pick and clear buttons sit under the right-hand columns of the fields.
        g->addWidget(wybierz, 5, 2);
        g->addWidget(kasuj, 5, 3);
        strony->addWidget(gb);
    };
    // The payer side's pick button is Button1, which Button1Click connects to payer ('D')
    // contractors.
    zbudujStrone(QStringLiteral("Dłużnik (w ciężar rachunku)"), Edit1, Edit2, Edit3, ComboBox1,
                 Edit4, Button1, Button3,
                 {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                  QStringLiteral("ComboBox1"), QStringLiteral("Edit4"), QStringLiteral("Button1"),
                  QStringLiteral("Button3")});
    // Edit8, the payee account, is the field the tax and ZUS account generators write into.
    zbudujStrone(QStringLiteral("Wierzyciel (na dobro rachunku)"), Edit5, Edit6, Edit7, ComboBox2,
                 Edit8, Button2, Button4,
                 {QStringLiteral("Edit5"), QStringLiteral("Edit6"), QStringLiteral("Edit7"),
                  QStringLiteral("ComboBox2"), QStringLiteral("Edit8"), QStringLiteral("Button2"),
                  QStringLiteral("Button4")});
    uklad->addLayout(strony);

    // Amount, currency, date and the form kind.
    auto* kwoty = new QHBoxLayout;
    RxCalcEdit1 = nazwany(new TRxCalcEdit(this), QStringLiteral("RxCalcEdit1"));
    lblKwota =
        nazwany(etykieta(this, QStringLiteral("Kwota"), RxCalcEdit1), QStringLiteral("lblKwota"));
    cbWaluty = nazwany(new QComboBox(this), QStringLiteral("cbWaluty"));
    cbWaluty->setEditable(true);
    cbWaluty->setInsertPolicy(QComboBox::NoInsert);
    // A currency code is three characters, such as the PLN that sbDodajClick requires.
    cbWaluty->lineEdit()->setMaxLength(3);
    DateTimePicker1 = nazwany(new QDateEdit(this), QStringLiteral("DateTimePicker1"));
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateTimePicker1->setCalendarPopup(true);
    // The three kind buttons share this window as parent, so Qt makes them exclusive as one group.
    rbOgolny = nazwany(new QRadioButton(QStringLiteral("Przelew ogólny"), this),
                       QStringLiteral("rbOgolny"));
    rbZUS = nazwany(new QRadioButton(QStringLiteral("Przelew ZUS"), this), QStringLiteral("rbZUS"));
    rbPodatku = nazwany(new QRadioButton(QStringLiteral("Przelew podatku"), this),
                        QStringLiteral("rbPodatku"));
    kwoty->addWidget(lblKwota);
    kwoty->addWidget(RxCalcEdit1);
    kwoty->addWidget(etykieta(this, QStringLiteral("Waluta"), cbWaluty));
    kwoty->addWidget(cbWaluty);
    kwoty->addWidget(etykieta(this, QStringLiteral("Data"), DateTimePicker1));
    kwoty->addWidget(DateTimePicker1);
    kwoty->addSpacing(16);
    kwoty->addWidget(rbOgolny);
    kwoty->addWidget(rbZUS);
    kwoty->addWidget(rbPodatku);
    kwoty->addStretch();
    uklad->addLayout(kwoty);

    // The kind area: panels placed at fixed positions, as the layout setting moves the title box.
    auto* obszar = new QWidget(this);
    obszar->setObjectName(QStringLiteral("pnlRodzaj"));
    // The kind area keeps at least this size, because its children are not in a layout that would
    // size it.
    obszar->setMinimumSize(SzerokoscObszaru, WysokoscObszaru);

    gbOgolny =
        nazwany(new QGroupBox(QStringLiteral("Tytułem"), obszar), QStringLiteral("gbOgolny"));
    {
        auto* g = new QGridLayout(gbOgolny);
        ComboBox3 = lista(gbOgolny, QStringLiteral("ComboBox3"), DlugoscTytulu);
        ComboBox4 = lista(gbOgolny, QStringLiteral("ComboBox4"), DlugoscTytulu);
        // Only the first title line gets the limit that follows the text, which is the line
        // split-payment titles are written into.
        przywracajLimit(ComboBox3->lineEdit(), DlugoscTytulu);
        for (QComboBox* tytul : {ComboBox3, ComboBox4}) {
            tytul->setMaxVisibleItems(12);
            // A title line holds 70 characters; the list must show them, not the widest item.
            tytul->setMinimumContentsLength(60);
        }
        SpeedButton1 =
            szybki(gbOgolny, QStringLiteral("SpeedButton1"), QStringLiteral("tytuły płatności"));
        SpeedButton2 =
            szybki(gbOgolny, QStringLiteral("SpeedButton2"), QStringLiteral("klas.budżet."));
        g->addWidget(ComboBox3, 0, 0, 1, 2);
        g->addWidget(ComboBox4, 1, 0, 1, 2);
        g->addWidget(SpeedButton1, 2, 0);
        g->addWidget(SpeedButton2, 2, 1);
    }
    // The title panel's left edge comes from the settings. It is the one panel whose position is
    // not fixed in the code, and it is 480 wide.
    gbOgolny->setGeometry(ustawienia_.TytulOgolnyLeft, 0, 480, WysokoscObszaru);

    gbSplitPayment =
        nazwany(new QGroupBox(QStringLiteral("Płatność podzielona (split payment)"), obszar),
                QStringLiteral("gbSplitPayment"));
    {
        auto* g = new QGridLayout(gbSplitPayment);
        rxceSplitVAT = nazwany(new TRxCalcEdit(gbSplitPayment), QStringLiteral("rxceSplitVAT"));
        edtSplitNIP = pole(gbSplitPayment, QStringLiteral("edtSplitNIP"), 50);
        edtSplitNumerFaktury = pole(gbSplitPayment, QStringLiteral("edtSplitNumerFaktury"), 50);
        edtSplitTytulem = pole(gbSplitPayment, QStringLiteral("edtSplitTytulem"), 60);
        sbSplitPayment =
            szybki(gbSplitPayment, QStringLiteral("sbSplitPayment"), QStringLiteral("Utworzyć"));
        // The fields take rows 0 to 3 with labels in column 0; the build button goes under them on
        // row 4, aligned right.
        const std::pair<QString, QWidget*> wiersze[] = {
            {QStringLiteral("Kwota VAT"), rxceSplitVAT},
            {QStringLiteral("NIP wierzyciela"), edtSplitNIP},
            {QStringLiteral("Numer faktury"), edtSplitNumerFaktury},
            {QStringLiteral("Opis tytułem"), edtSplitTytulem},
        };
        int w = 0;
        for (const auto& [napis, kontrolka] : wiersze) {
            g->addWidget(etykieta(gbSplitPayment, napis, kontrolka), w, 0);
            g->addWidget(kontrolka, w++, 1);
        }
        g->addWidget(sbSplitPayment, w, 1, Qt::AlignRight);
    }
    // The split-payment panel takes the left part of the area, from 8 to 318.
    gbSplitPayment->setGeometry(8, 0, 310, WysokoscObszaru);

    gbZUSNowy = nazwany(new QGroupBox(QStringLiteral("Dane do rachunku ZUS"), obszar),
                        QStringLiteral("gbZUSNowy"));
    {
        auto* g = new QGridLayout(gbZUSNowy);
        edtNIP = pole(gbZUSNowy, QStringLiteral("edtNIP"), 13);
        cbDRA = nazwany(new QComboBox(gbZUSNowy), QStringLiteral("cbDRA"));
        // These six ranges are offered as fixed items; the selected text is passed as-is to
        // RachunekZUS.
        cbDRA->addItems({QStringLiteral("01-39"), QStringLiteral("40-49"), QStringLiteral("50-59"),
                         QStringLiteral("70-79"), QStringLiteral("80-89"),
                         QStringLiteral("płatnik zagraniczny")});
        SpeedButton4 = szybki(gbZUSNowy, QStringLiteral("SpeedButton4"),
                              QStringLiteral("Generuj rachunek ZUS"));
        SpeedButton5 = szybki(gbZUSNowy, QStringLiteral("SpeedButton5"), QStringLiteral("?"));
        g->addWidget(etykieta(gbZUSNowy, QStringLiteral("NIP płatnika"), edtNIP), 0, 0);
        g->addWidget(edtNIP, 0, 1, 1, 2);
        g->addWidget(etykieta(gbZUSNowy, QStringLiteral("DRA z zakresem:"), cbDRA), 1, 0);
        g->addWidget(cbDRA, 1, 1);
        g->addWidget(SpeedButton5, 1, 2);
        g->addWidget(SpeedButton4, 2, 1, 1, 2);
    }
    // The ZUS panel takes the right part, from 496 to 812.
    gbZUSNowy->setGeometry(496, 0, 316, WysokoscObszaru);

    gbPodatek = nazwany(new QGroupBox(QStringLiteral("Przelew podatku"), obszar),
                        QStringLiteral("gbPodatek"));
    {
        auto* g = new QGridLayout(gbPodatek);
        cbIdent_Podat = nazwany(new QComboBox(gbPodatek), QStringLiteral("cbIdent_Podat"));
        cbIdent_Podat->setEditable(true);
        cbIdent_Podat->setInsertPolicy(QComboBox::NoInsert);
        // The items start with a one-character code. The 18-character limit is enough for the
        // longest item, "1 - Dowód osobisty".
        cbIdent_Podat->lineEdit()->setMaxLength(18);
        cbIdent_Podat->addItems({QStringLiteral("N - NIP"), QStringLiteral("R - REGON"),
                                 QStringLiteral("P - PESEL"), QStringLiteral("1 - Dowód osobisty"),
                                 QStringLiteral("2 - Paszport")});
        // No item is selected at start, so the identifier type is empty until the user picks or
        // types one.
        cbIdent_Podat->setCurrentIndex(-1);
        edtNIP_Podat = pole(gbPodatek, QStringLiteral("edtNIP_Podat"), 14);
        SpeedButton3 = szybki(gbPodatek, QStringLiteral("SpeedButton3"),
                              QStringLiteral("Generuj mikrorachunek"));
        // The period and the form symbol are converted to upper case and limited to seven
        // characters.
        ceOkres = kodowane(gbPodatek, QStringLiteral("ceOkres"), 7, true);
        ceSymbolFormularza = kodowane(gbPodatek, QStringLiteral("ceSymbolFormularza"), 7, true);
        ceIdentZobowiaz = kodowane(gbPodatek, QStringLiteral("ceIdentZobowiaz"), 21);
        g->addWidget(etykieta(gbPodatek, QStringLiteral("Typ identyfikatora"), cbIdent_Podat), 0,
                     0);
        g->addWidget(cbIdent_Podat, 0, 1);
        g->addWidget(etykieta(gbPodatek, QStringLiteral("Identyfikator"), edtNIP_Podat), 1, 0);
        g->addWidget(edtNIP_Podat, 1, 1);
        g->addWidget(SpeedButton3, 2, 1);
        g->addWidget(etykieta(gbPodatek, QStringLiteral("Okres"), ceOkres), 0, 2);
        g->addWidget(ceOkres, 0, 3);
        g->addWidget(etykieta(gbPodatek, QStringLiteral("Symbol formularza lub płatności"),
                              ceSymbolFormularza),
                     1, 2);
        g->addWidget(ceSymbolFormularza, 1, 3);
        g->addWidget(
            etykieta(gbPodatek, QStringLiteral("Identyfikacja zobowiązania"), ceIdentZobowiaz), 2,
            2);
        g->addWidget(ceIdentZobowiaz, 2, 3);
    }
    // The tax panel covers the full width, overlapping the split-payment, ZUS and hidden panels.
    // This function sets no panel's visibility except gbZUS.
    gbPodatek->setGeometry(8, 0, 804, WysokoscObszaru);

    // Never shown: its values are kept, saved and stored with ZUS transfers.
    gbZUS = nazwany(new QGroupBox(QStringLiteral("Przelew ZUS - dodatkowe dane płatnika"), obszar),
                    QStringLiteral("gbZUS"));
    {
        auto* g = new QGridLayout(gbZUS);
        edtNazwSkr1 = pole(gbZUS, QStringLiteral("edtNazwSkr1"), 27);
        edtNazwSkr2 = pole(gbZUS, QStringLiteral("edtNazwSkr2"), 27);
        ceIdent = kodowane(gbZUS, QStringLiteral("ceIdent"), 1, true);
        edtIdent = pole(gbZUS, QStringLiteral("edtIdent"), 14);
        ceTypWpl = kodowane(gbZUS, QStringLiteral("ceTypWpl"), 1, true);
        ceNrDekl = kodowane(gbZUS, QStringLiteral("ceNrDekl"), 2);
        // '9' requires an ASCII digit, so the declaration number takes exactly two digits, with
        // blanks shown as '_'.
        ceNrDekl->setInputMask(QStringLiteral("99;_"));
        edtRok = pole(gbZUS, QStringLiteral("edtRok"), 6);
        ceNrDecyzji = kodowane(gbZUS, QStringLiteral("ceNrDecyzji"), 15);
        // The fields are laid out two label and control pairs per row, by w/2 for the row and
        // (w%2)*2 for the column. For example, w = 0 goes to row 0 columns 0–1, w = 1 to row 0
        // columns 2–3, and w = 7 to row 3 columns 2–3. The second name line has an empty label.
        const std::pair<QString, QWidget*> wiersze[] = {
            {QStringLiteral("Nazwa skrócona"), edtNazwSkr1},
            {QString(), edtNazwSkr2},
            {QStringLiteral("Typ drugiego\nidentyfikatora"), ceIdent},
            {QStringLiteral("Identyfikator"), edtIdent},
            {QStringLiteral("Typ wpłaty"), ceTypWpl},
            {QStringLiteral("Nr deklaracji"), ceNrDekl},
            {QStringLiteral("Deklaracja"), edtRok},
            {QStringLiteral("Nr decyzji"), ceNrDecyzji},
        };
        int w = 0;
        for (const auto& [napis, kontrolka] : wiersze) {
            g->addWidget(etykieta(gbZUS, napis, kontrolka), w / 2, (w % 2) * 2);
            g->addWidget(kontrolka, w / 2, (w % 2) * 2 + 1);
            ++w;
        }
    }
    gbZUS->setGeometry(8, 0, 804, WysokoscObszaru);
    // Hidden at build, since no kind shows this panel.
    gbZUS->hide();
    uklad->addWidget(obszar);

    // Commands.
    auto* polecenia = new QHBoxLayout;
    bbtnDrukuj = przycisk(this, QStringLiteral("bbtnDrukuj"), QStringLiteral("&Drukuj"));
    bbtmGIF = przycisk(this, QStringLiteral("bbtmGIF"), QStringLiteral("Do pliku"));
    BitBtn6 = przycisk(this, QStringLiteral("BitBtn6"), QStringLiteral("&Zbiorówka"));
    BitBtn2 = przycisk(this, QStringLiteral("BitBtn2"), QStringLiteral("&Kontrahenci"));
    BitBtn3 = przycisk(this, QStringLiteral("BitBtn3"), QStringLiteral("&Porządkowanie"));
    BitBtn5 = przycisk(this, QStringLiteral("BitBtn5"), QStringLiteral("&Historia"));
    bbtnImportuj = przycisk(this, QStringLiteral("bbtnImportuj"), QStringLiteral("&Importuj"));
    bbtnUstawienia = przycisk(this, QStringLiteral("bbtnUstawienia"), QStringLiteral("Ustawienia"));
    bbtnKoperta = przycisk(this, QStringLiteral("bbtnKoperta"), QStringLiteral("Koperta"));
    BitBtn4 = przycisk(this, QStringLiteral("BitBtn4"), QStringLiteral("&Wyjście"));
    sbDodaj = szybki(this, QStringLiteral("sbDodaj"), QStringLiteral("Do zbiorówki"));
    // The \r\n in the tooltip breaks it onto two lines.
    sbDodaj->setToolTip(QStringLiteral("Dodaj przelew do zbiorówki \r\nbez drukowania"));
    sbPrior = szybki(this, QStringLiteral("sbPrior"), QStringLiteral("poprzedni"));
    sbNext = szybki(this, QStringLiteral("sbNext"), QStringLiteral("następny"));
    // An explicit initializer_list is needed because the button pointers are only converted to
    // QWidget* through it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{bbtnDrukuj, bbtmGIF, BitBtn6, BitBtn2, BitBtn3, BitBtn5,
                                         bbtnImportuj, bbtnUstawienia, bbtnKoperta})
        polecenia->addWidget(w);
    // The stretch pushes the batch-add button, the history navigation, help and exit to the right;
    // exit comes last.
    polecenia->addStretch();
    polecenia->addWidget(sbDodaj);
    polecenia->addWidget(sbPrior);
    polecenia->addWidget(sbNext);
    // The help button is built by PrzyciskPomocy for the program folder and is not kept as a
    // member here.
    polecenia->addWidget(PrzyciskPomocy(srodowisko_.folderProgramu, this));
    polecenia->addWidget(BitBtn4);
    uklad->addLayout(polecenia);

    // The action is given no caption or shortcut here. Adding it to the window means any shortcut
    // it is later given works while the window has focus.
    actWylaczUzyjPonownie = nazwany(new QAction(this), QStringLiteral("actWylaczUzyjPonownie"));
    addAction(actWylaczUzyjPonownie);
}

} // namespace kw
