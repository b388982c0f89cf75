/*
 * Builds the dialog asking whether to add a transfer to the batch or correct its date, with the
 * payee name, a monitoring checkbox and a required-date field. The mode string picks the title and
 * question text. The date field starts at the passed date, or today when it is invalid. Any later
 * date change ticks monitoring. DoZbiorowkiQuery runs it modally and writes the flag and date back
 * only on Accepted.
 */
#include "batch/okna/TfrmDoZbiorowkiQuery.h"

#include "platform/okna/ModalRunner.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kw {

TfrmDoZbiorowkiQuery::TfrmDoZbiorowkiQuery(const QString& tryb, const QString& nazwa,
                                           bool monitoruj, const QDate& termin, QWidget* parent)
    : QDialog(parent), lblPytanie(new QLabel), lblNazwa(new QLabel(nazwa)),
      cbMonitorowanie(new QCheckBox(QStringLiteral("monitorowanie przelewu"))),
      dtpTermin(new QDateEdit), btnOK(new QPushButton(QStringLiteral("OK"))),
      btnAnuluj(new QPushButton(QStringLiteral("Anuluj"))) {
    // Only the exact string "D" selects the adding wording; any other mode, empty included, gets
    // the date-correction wording.
    const bool dodanie = tryb == QLatin1String("D");
    setObjectName(QStringLiteral("frmDoZbiorowkiQuery"));
    setWindowTitle(dodanie ? QStringLiteral("Dodanie do zbiorówki")
                           : QStringLiteral("Poprawianie daty przelewu"));
    lblPytanie->setText(dodanie ? QStringLiteral("Czy dodać do zbiorówki przelew dla:")
                                : QStringLiteral("Czy poprawić datę przelewu dla:"));
    lblPytanie->setObjectName(QStringLiteral("lblPytanie"));
    lblNazwa->setObjectName(QStringLiteral("lblNazwa"));
    cbMonitorowanie->setObjectName(QStringLiteral("cbMonitorowanie"));
    cbMonitorowanie->setChecked(monitoruj);
    dtpTermin->setObjectName(QStringLiteral("dtpTermin"));
    dtpTermin->setCalendarPopup(true);
    dtpTermin->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // An invalid termin, such as a default-constructed QDate, shows today instead.
    dtpTermin->setDate(termin.isValid() ? termin : QDate::currentDate());
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAnuluj->setObjectName(QStringLiteral("btnAnuluj"));

    auto* wierszTerminu = new QHBoxLayout;
    wierszTerminu->addWidget(new QLabel(QStringLiteral("wymagany termin przelewu")));
    wierszTerminu->addWidget(dtpTermin);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(btnOK);
    przyciski->addWidget(btnAnuluj);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(lblPytanie);
    uklad->addWidget(lblNazwa);
    uklad->addWidget(cbMonitorowanie);
    uklad->addLayout(wierszTerminu);
    uklad->addLayout(przyciski);

    // Connected after the initial setDate, so the preset date does not tick the box. Any user
    // change does; the box can still be unticked by hand afterwards.
    connect(dtpTermin, &QDateEdit::dateChanged, cbMonitorowanie,
            [this] { cbMonitorowanie->setChecked(true); });
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

bool DoZbiorowkiQuery(const QString& tryb, const QString& nazwa, bool& monitoruj, QDate& termin,
                      QWidget* rodzic) {
    // The dialog's widgets are read after the modal run and before the stack object is destroyed.
    TfrmDoZbiorowkiQuery okno(tryb, nazwa, monitoruj, termin, rodzic);
    // On any result but Accepted, monitoruj and termin keep their caller's values.
    if (UruchomModalnie(okno) != QDialog::Accepted)
        return false;
    monitoruj = okno.cbMonitorowanie->isChecked();
    termin = okno.dtpTermin->date();
    return true;
}

} // namespace kw
