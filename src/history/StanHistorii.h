#pragma once

#include <QDate>
#include <QString>

namespace kw {

// What the history window keeps while it is open: the date range offered by deletion, export
// and statements, and the statement's payer and payee words.
struct StanHistorii {
    QDate DataUsuwaniaOD;
    QDate DataUsuwaniaDO;
    bool CzyWszyscyZlec = true;
    bool CzyWszyscyOdb = true;
    QString strZleceniodawca;
    QString strOdbiorca;
};

} // namespace kw
