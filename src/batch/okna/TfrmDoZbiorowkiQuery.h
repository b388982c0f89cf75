#pragma once

#include <QDate>
#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace kw {

// Asks about one transfer of the batch: adding it (mode "D") or correcting its date (any other
// mode), with the monitoring box and the required date. Changing the date ticks the box.
class TfrmDoZbiorowkiQuery : public QDialog {
    Q_OBJECT
public:
    TfrmDoZbiorowkiQuery(const QString& tryb, const QString& nazwaWierzyciela, bool monitoruj,
                         const QDate& termin, QWidget* parent = nullptr);

    QLabel *lblPytanie, *lblNazwa;
    QCheckBox* cbMonitorowanie;
    QDateEdit* dtpTermin;
    QPushButton *btnOK, *btnAnuluj;
};

// Shows the dialog; on OK the flag and the date take the dialog's values and the result is
// true, on "Anuluj" both stay as they were.
bool DoZbiorowkiQuery(const QString& tryb, const QString& nazwaWierzyciela, bool& monitoruj,
                      QDate& termin, QWidget* rodzic = nullptr);

} // namespace kw
