#pragma once

#include "batch/TabelaZbiorowki.h"
#include "contractors/PamiecKontrahentow.h"
#include "dbf/Table.h"
#include "history/FiltrNazw.h"
#include "platform/okna/PrzechowalniaOkna.h"
#include "platform/okna/PytaniaOkien.h"
#include "printing/SekwencjaWydruku.h"
#include "przelew/Kontrahent.h"
#include "przelew/Srodowisko.h"
#include "przelew/TTransfer.h"
#include "przelew/Ustawienia.h"
#include "przelew/tabele/Foldery.h"

#include <QWidget>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kw {

class TComboEdit;
class TZbiorowkaFrm;
class TRxCalcEdit;

// The main window: one transfer being entered, and the commands around it.
class TFrmMain : public QWidget, private UczestnikWydruku {
    Q_OBJECT
public:
    explicit TFrmMain(Srodowisko srodowisko, QWidget* parent = nullptr);
    ~TFrmMain() override;

    // Prepares the data and restores the last transfer; false means the program must end.
    bool FormCreate();
    // Fewer than 8 bits per pixel end the program, unless started with "NC".
    bool SprawdzGlebieKolorow(int bityNaPiksel);
    // The entry password of an ordinary start; false when the user may not come in.
    bool SprawdzWejscie();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    const Srodowisko& srodowisko() const { return srodowisko_; }
    // The exit status of an automatic run: the package's, else a failure when an error was
    // reported.
    int KodTrybuAutomatycznego() const;
    Ustawienia& ustawienia() { return ustawienia_; }
    const Ustawienia& ustawienia() const { return ustawienia_; }
    QString PlikKonfiguracji() const;

    // The transfer as shown; every field of TTransfer comes from its control.
    TTransfer Przelew() const;
    void UstawPrzelew(const TTransfer& przelew);

    QString Rodzaj() const { return rodzaj_; }
    // Checks the radio button of the kind, which shows its panels.
    void UstawRodzaj(const QString& rodzaj);

    // The contractor register: "A", "D" or "W", selection on or off; the chosen code or 0.
    int PokazKontrahentow(QChar rodzaj, bool wybor);
    void WypelnijDluznika(const Kontrahent& k);
    void WypelnijWierzyciela(const Kontrahent& k);
    int KodDluznika() const { return kodDluznika_; }
    int KodWierzyciela() const { return kodWierzyciela_; }

    bool UzyjPonownie() const { return uzyjPonownie_; }
    void UstawUzyjPonownie(bool wartosc) { uzyjPonownie_ = wartosc; }

    // Title lists: read from tytulem1.txt / tytulem2.txt in the data folder.
    void WczytajListyTytulow();
    // Remembers both title lines in their files when DodawajDoTytulem is set, then reloads.
    void ZapamietajTytuly();

    void ZastosujSplitPayment();
    void ZastosujUkladOgolny();

    // The program's current printer, chosen in the print dialog.
    QPrinter& Drukarka();
    // Appends the transfer on screen to the history with the record code.
    void ZapiszDoHistorii(const QString& kod);
    // Offers the transfer to the batch; true when a row was added.
    bool DodajDoZbiorowkiPoWydruku();

    // "Porządkowanie" of the main window's tables.
    void BitBtn3Click();
    // "&Zbiorówka": the batch window, shown while the currency is PLN.
    void BitBtn6Click();
    // "&Historia": the history window, then the panels of the kind it may have changed.
    void BitBtn5Click();
    // "Ustawienia": the settings window, then the panels that follow the settings.
    void bbtnUstawieniaClick();
    // "&Importuj": the package window, then its marked transfers printed.
    void bbtnImportujClick();

    // Handlers of the main window's controls.
    void Button1Click();
    void Button2Click();
    void BitBtn2Click();
    void Button3Click();
    void Button4Click();
    void ComboBox1Select(int indeks);
    void ComboBox2Select(int indeks);
    void DateTimePicker1Change();
    void rbOgolnyClick();
    void rbZUSClick();
    void rbPodatkuClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void sbSplitPaymentClick();
    void bbtmGIFClick();
    void bbtnDrukujClick();
    void bbtnKopertaClick();
    void sbDodajClick();
    void sbPriorClick();
    void sbNextClick();
    void WybierzZListy(TComboEdit* pole, const QString& plik, int dlugosc);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void zbudujWidoki();
    void polaczZmiany();
    void polaczPrzyciski();
    void pokazPanele();
    void czytajKonfiguracje();
    void zapiszKonfiguracje();
    void wczytajWaluty();
    void wypelnijListeBankow(QComboBox* lista, const Kontrahent& k);
    // The title line's limit binds typing only; a longer built title is kept whole, and the limit
    // comes back as the text changes.
    static void wpiszTytul(QComboBox* tytul, const QString& tekst);
    // The controls of one side of the transfer, payer or payee.
    struct PolaStrony {
        QLineEdit *nazwa1, *nazwa2, *adres;
        QComboBox* bank;
        QLineEdit* konto;
    };
    void wypelnijStrone(const PolaStrony& pola, const Kontrahent& k);
    // A contractor chosen in the register fills one side; nothing changes without a choice.
    void wybierzKontrahenta(QChar rodzaj, int& kod, void (TFrmMain::*wypelnij)(const Kontrahent&));
    void wyczyscDluznika();
    void wyczyscWierzyciela();
    void przygotujTabele();
    void zamknijTabele();
    // The print dialog for the kind, with the print presets of the settings.
    bool wybierzWzor(const QString& rodzaj, OpcjeWydruku& opcje);
    // The main window's part in the print sequence.
    Pytania& pytania() override { return pytania_; }
    std::optional<QString> WzorDoWydruku(const QString& rodzaj, OpcjeWydruku& opcje) override;
    bool UstawDrukarkeIglowa(Ustawienia& ustawienia) override;
    void PrzedRysowaniem() override;
    void PoWydruku(const OpcjeWydruku& opcje) override;
    void przesunHistorie(bool wstecz);
    // The batch window lives from start to exit; creating it writes the overdue reminder.
    void utworzZbiorowke();
    void drukujPaczkeAutomatycznie();
    void drukujPaczke();
    void dodajPaczkeDoZbiorowki();

    Srodowisko srodowisko_;
    PytaniaOkien pytaniaOkien_{this};
    // In automatic mode nobody is there to answer: messages go to standard error.
    PytaniaBezOkien pytaniaBezOkien_;
    Pytania& pytania_;
    Ustawienia ustawienia_;
    QString rodzaj_ = RodzajPrzelewu::Ogolny;
    int kodDluznika_ = 0;
    int kodWierzyciela_ = 0;
    bool uzyjPonownie_ = false;
    bool utworzone_ = false;
    bool pokazane_ = false;
    int kodPaczki_ = 0;
    std::optional<PrzechowalniaOkna> przechowalnia_;
    Foldery foldery_;
    PamiecZbiorowki pamiecZbiorowki_;
    PamiecKontrahentow pamiecKontrahentow_;
    FiltrNazw filtrHistorii_;
    std::unique_ptr<QPrinter> drukarka_;
    std::unique_ptr<TZbiorowkaFrm> zbiorowka_;

public:
    // The contractor and history tables, open from start to exit.
    dbf::Table apKontrahe;
    dbf::Table apHistOper;
    // The transfer package, held exclusively while a package exists.
    dbf::Table apPaczka;

public:
    // Controls, named as the users' documentation and the tests name them.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr,
              *ComboBox4 = nullptr;
    TRxCalcEdit* RxCalcEdit1 = nullptr;
    QLabel* lblKwota = nullptr;
    QComboBox* cbWaluty = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QRadioButton *rbOgolny = nullptr, *rbZUS = nullptr, *rbPodatku = nullptr;
    QGroupBox *gbOgolny = nullptr, *gbSplitPayment = nullptr, *gbZUSNowy = nullptr;
    QGroupBox *gbPodatek = nullptr, *gbZUS = nullptr;
    QLineEdit *edtNazwSkr1 = nullptr, *edtNazwSkr2 = nullptr, *edtNIP = nullptr;
    TComboEdit *ceIdent = nullptr, *ceTypWpl = nullptr, *ceNrDekl = nullptr;
    TComboEdit* ceNrDecyzji = nullptr;
    QLineEdit *edtIdent = nullptr, *edtRok = nullptr;
    QComboBox* cbDRA = nullptr;
    QComboBox* cbIdent_Podat = nullptr;
    QLineEdit* edtNIP_Podat = nullptr;
    TComboEdit *ceOkres = nullptr, *ceSymbolFormularza = nullptr, *ceIdentZobowiaz = nullptr;
    TRxCalcEdit* rxceSplitVAT = nullptr;
    QLineEdit *edtSplitNIP = nullptr, *edtSplitNumerFaktury = nullptr, *edtSplitTytulem = nullptr;
    QPushButton *bbtnDrukuj = nullptr, *bbtmGIF = nullptr, *BitBtn6 = nullptr, *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn5 = nullptr, *bbtnImportuj = nullptr;
    QPushButton *bbtnUstawienia = nullptr, *BitBtn4 = nullptr, *bbtnKoperta = nullptr;
    QToolButton *sbDodaj = nullptr, *sbPrior = nullptr, *sbNext = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QToolButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *sbSplitPayment = nullptr;
    QAction* actWylaczUzyjPonownie = nullptr;
};

} // namespace kw
