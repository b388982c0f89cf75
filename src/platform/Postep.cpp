#include "platform/Postep.h"

namespace kw {
namespace {

constexpr int WierszyNaKrok = 200;

class Cichy : public Postep {
public:
    void Krok(const QString&, int, int) override {}
    bool Przerwano() override { return false; }
};

} // namespace

Postep& BezPostepu() {
    static Cichy cichy;
    return cichy;
}

LicznikWierszy::LicznikWierszy(Postep& postep, QString opis, Przerywanie przerywanie)
    : postep_(postep), opis_(std::move(opis)), przerywanie_(przerywanie) {
    zglos();
}

void LicznikWierszy::Nastepny() {
    if (++wierszy_ % WierszyNaKrok != 0)
        return;
    zglos();
    if (przerywanie_ == Przerywanie::Mozliwe && postep_.Przerwano())
        throw PracaPrzerwana();
}

// The total is not known beforehand: the bar only shows that work goes on, the label counts.
void LicznikWierszy::zglos() {
    postep_.Krok(QStringLiteral("%1 – wierszy: %2").arg(opis_).arg(wierszy_), 0, 0);
}

} // namespace kw
