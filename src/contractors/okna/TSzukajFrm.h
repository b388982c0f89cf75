#pragma once

#include "dbf/Table.h"

#include <QDialog>

class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kw {

// The full-text search over a list's table ("Wyszukiwanie"); the register and the history
// use it with their own tables.
class TSzukajFrm : public QDialog {
    Q_OBJECT
public:
    TSzukajFrm(dbf::Table& tabela, bool odPoczatku, QWidget* parent = nullptr);

    // Searches until a row is found, the last row was examined or "Przerwij" was pressed,
    // turning the event loop between slices of rows; then closes with OK.
    void btnSzukajClick();
    void btnPrzerwijClick();

    QLineEdit* Edit1;
    QPushButton *btnSzukaj, *btnPrzerwij, *btnAnuluj;
    QProgressBar* pbPostep;

private:
    void szukaj();
    void ustawPrzyciski(bool szuka);

    dbf::Table& tabela_;
    bool odPoczatku_;
    bool przerwano_ = false;
};

// Runs the dialog over the table with the remembered text, which becomes whatever the dialog's
// box holds when it closes. A found row is current afterwards; otherwise the position is kept.
void SzukajWTabeli(dbf::Table& tabela, QString& zapamietanyTekst, bool odPoczatku,
                   QWidget* rodzic = nullptr);

} // namespace kw
