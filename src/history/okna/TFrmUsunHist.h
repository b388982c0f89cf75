#pragma once

#include <QDate>
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kw {

enum class TrybUsunHist { Usuwanie, Eksport };

// What the delete and export dialog shows and gives back.
struct WyborUsunHist {
    bool pojedynczy = true;
    bool doArkusza = false; // export only: "Excel'a" rather than "pliku tekstowego"
    QDate od, do_;
};

// "Usuwanie zapisów operacji" / "Eksport zapisów operacji do pliku": the current record or
// the records of a date range, and for an export its target.
class TFrmUsunHist : public QDialog {
    Q_OBJECT
public:
    TFrmUsunHist(TrybUsunHist tryb, const WyborUsunHist& wybor, QWidget* parent = nullptr);

    WyborUsunHist Wybor() const;

    QRadioButton *rbPojedynczy, *rbOkres;
    QGroupBox* gbEksport;
    QRadioButton *rbTekstowy, *rbExcel;
    QDateEdit *dtpOD, *dtpDO;
    QPushButton *bbtnOK, *bbtnAnuluj;

private:
    void bbtnOKClick();
    void WlaczDaty();
};

// Shows the dialog preset from `wybor`; on OK writes the choices back and returns true.
bool UsunHist(TrybUsunHist tryb, WyborUsunHist& wybor, QWidget* rodzic = nullptr);

} // namespace kw
