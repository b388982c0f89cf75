#pragma once

#include "archiver/OtoczenieArchiwum.h"
#include "archiver/StanArchiwizacji.h"
#include "platform/Postep.h"
#include "platform/okna/PytaniaOkien.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace kw {

// The archive program's only window: step 1 finds the data files, step 2 copies them to a
// removable medium, a folder or a CD; beside them the zip backup and its restore.
class TFrmArchiwizacja : public QWidget {
    Q_OBJECT
public:
    explicit TFrmArchiwizacja(const OtoczenieArchiwum& otoczenie, QWidget* parent = nullptr);

    void bbtnSzukajClick();
    void bbtnKopiujClick();
    void bbtnKopiaZipClick();
    void bbtnOdtworzZipClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* krok1();
    QWidget* krok2();
    QWidget* kopiaZip();
    void mrugnij();
    void pokolorujNotke();
    void wybierzFolder();
    bool kopiujNaNosnik(const QStringList& lista, Postep& postep);
    bool kopiujNaPlyte(const QStringList& lista, Postep& postep);
    QString folderDanych() const;

    OtoczenieArchiwum otoczenie_;
    StanArchiwizacji stan_;
    PytaniaOkien pytania_{this};
    QTimer* Timer1;
    bool czerwony_ = true;

    QPushButton* bbtnSzukaj;
    QLabel* lblUwaga;
    QLabel* lblCzekaj;
    QPlainTextEdit* Memo1;
    QPushButton* bbtnKopiuj;
    QRadioButton* rbNosnik;
    QRadioButton* rbFolder;
    QLineEdit* DirectoryEdit1;
    QRadioButton* rbCD;
};

} // namespace kw
