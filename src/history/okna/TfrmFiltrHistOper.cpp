/*
 * Asks for the beginnings of the payer's and payee's names that filter the history. FiltrHistOper
 * opens the dialog preset from a FiltrNazw. Only when OK is pressed does it replace the whole
 * filter with both fields' text; cancelling leaves the filter untouched.
 */
#include "history/okna/TfrmFiltrHistOper.h"

#include "platform/okna/ModalRunner.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {
namespace {

constexpr int kDlugoscNazwy = 40;

QGroupBox* grupa(const QString& tytul, QLineEdit* pole, const char* nazwa) {
    pole->setObjectName(QString::fromLatin1(nazwa));
    // Both fields are capped at 40 characters, and QLineEdit cuts longer preset text to that
    // limit.
    pole->setMaxLength(kDlugoscNazwy);
    auto* g = new QGroupBox(tytul);
    auto* uklad = new QVBoxLayout(g);
    uklad->addWidget(new QLabel(QStringLiteral("nazwa lub jej początek")));
    uklad->addWidget(pole);
    return g;
}

} // namespace

TfrmFiltrHistOper::TfrmFiltrHistOper(const FiltrNazw& filtr, QWidget* parent)
    : QDialog(parent), edtZleceniodawca(new QLineEdit(filtr.dluznik)),
      edtOdbiorca(new QLineEdit(filtr.wierzyciel)), btnOK(new QPushButton(QStringLiteral("OK"))),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"))) {
    setObjectName(QStringLiteral("frmFiltrHistOper"));
    setWindowTitle(QStringLiteral("Filtrowanie historii operacji"));
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // As the dialog's default button it accepts the dialog when Enter is pressed in either field.
    btnOK->setDefault(true);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(
        grupa(QStringLiteral("zleceniodawca (dłużnik)"), edtZleceniodawca, "edtZleceniodawca"));
    uklad->addWidget(grupa(QStringLiteral("odbiorca (wierzyciel)"), edtOdbiorca, "edtOdbiorca"));
    uklad->addLayout(przyciski);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool FiltrHistOper(FiltrNazw& filtr, QWidget* rodzic) {
    TfrmFiltrHistOper okno(filtr, rodzic);
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    // The order dluznik then wierzyciel must match the constructor, which fills edtZleceniodawca
    // from dluznik and edtOdbiorca from wierzyciel.
    filtr = {okno.edtZleceniodawca->text(), okno.edtOdbiorca->text()};
    return true;
}

} // namespace kw
