#pragma once

#include "dbf/Table.h"

#include <QString>

namespace kw {

// Typing into the register's grid: the text typed so far is sought in the active tag, and a
// character no key continues with is dropped again.
class SzybkieSzukanie {
public:
    const QString& Tekst() const { return tekst_; }

    void Dodaj(dbf::Table& tabela, QChar znak);
    // Backspace: the last character goes, the shorter text is sought.
    void Cofnij(dbf::Table& tabela);

private:
    QString tekst_;
};

// Moves to the first row of the active tag whose key begins with the text; true when found.
bool SzukajPoczatku(dbf::Table& tabela, const QString& tekst);

// The character a key adds to the quick search: a digit 1 to 9 or a letter (a capital with
// Shift alone, else a small one); nothing for any other key.
QChar ZnakSzybkiegoSzukania(const QString& tekstKlawisza, bool tylkoShift);

} // namespace kw
