#pragma once

#include <QString>

namespace kw {

// How long work shows how far it got and learns that the user wants it stopped. Work asks
// Przerwano() only at points where stopping leaves every file whole.
class Postep {
public:
    virtual ~Postep() = default;
    virtual void Krok(const QString& opis, int wykonano, int razem) = 0;
    virtual bool Przerwano() = 0;
};

// Unattended runs: nothing is shown and nothing stops the work.
Postep& BezPostepu();

// Thrown out of work the user stopped, once it has left everything as it was.
struct PracaPrzerwana {};

// Counts the rows of a long walk and reports them every few hundred, with `opis` and the
// count. A walk that may stop throws PracaPrzerwana at such a report once the user asked.
class LicznikWierszy {
public:
    enum class Przerywanie { Mozliwe, Niemozliwe };

    LicznikWierszy(Postep& postep, QString opis, Przerywanie przerywanie);
    void Nastepny();

private:
    void zglos();

    Postep& postep_;
    QString opis_;
    Przerywanie przerywanie_;
    int wierszy_ = 0;
};

} // namespace kw
