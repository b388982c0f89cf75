#pragma once

#include "printing/dialog/KontekstDrukowania.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace kw {

// The print dialog: the template list with the description of the chosen form, the options of
// printing and the margins. `WybierzWzor` drives it.
class TFrmDrukuj : public QDialog {
    Q_OBJECT
public:
    TFrmDrukuj(KontekstDrukowania& kontekst, QWidget* parent = nullptr);

    // Lists the templates of `folder` matching the masks (case-blind, as file names are).
    void UstawFolder(const QString& folder, const QStringList& maski);
    QString Folder() const { return folder_; }
    // Moves the list to the file's folder and selects it.
    void ZaznaczPlik(const QString& sciezka);
    // The selected template's full path, empty when none is selected.
    QString WybranyPlik() const;

    void FileListBox1Change();
    void ZastosujWlaczenie();
    void BitBtn1Click();
    void BitBtn4Click();
    void bbtnWybDrukClick();

    QListWidget* FileListBox1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QWidget* pnlOpcje;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox5, *CheckBox11, *CheckBox8, *CheckBox12;
    QRadioButton *rbGorne, *rbDolne, *rbLewy, *rbPrawy;
    QGroupBox* gbMarginesy;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QPushButton *BitBtn1, *BitBtn2, *bbtnWybDruk, *BitBtn4;

private:
    void zbudujWidoki();
    void dopasujSzerokoscListy();
    QString nazwaWybranego() const;

    KontekstDrukowania& kontekst_;
    QString folder_;
    QStringList maski_;
};

} // namespace kw
