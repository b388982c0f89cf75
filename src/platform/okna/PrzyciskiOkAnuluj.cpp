/*
 * Builds an OK/Cancel box owned by the dialog and renames Cancel to "Anuluj". It gives both
 * buttons object names and connects accepted and rejected to the dialog's accept and reject.
 */
#include "platform/okna/PrzyciskiOkAnuluj.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace kw {

QDialogButtonBox* PrzyciskiOkAnuluj(QDialog* okno) {
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, okno);
    przyciski->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bbtnOK"));
    QPushButton* anuluj = przyciski->button(QDialogButtonBox::Cancel);
    anuluj->setObjectName(QStringLiteral("bbtnAnuluj"));
    anuluj->setText(QStringLiteral("Anuluj"));
    QObject::connect(przyciski, &QDialogButtonBox::accepted, okno, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, okno, &QDialog::reject);
    return przyciski;
}

} // namespace kw
