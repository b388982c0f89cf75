#pragma once

#include "platform/Postep.h"

#include <QDialog>

class QLabel;
class QProgressBar;

namespace kw {

// Work that cannot stop safely gets no "Przerwij" button.
enum class Przerywanie { Mozliwe, Niemozliwe };

// The progress of long work in a small window beside it: the step, a bar and "Przerwij".
// It shows itself at the first step; closing it asks to stop, like the button.
class OknoPostepu : public QDialog, public Postep {
public:
    OknoPostepu(const QString& tytul, QWidget* rodzic,
                Przerywanie przerywanie = Przerywanie::Mozliwe);

    void Krok(const QString& opis, int wykonano, int razem) override;
    bool Przerwano() override;

protected:
    void reject() override;

private:
    QLabel* lblKrok_;
    QProgressBar* pbPostep_;
    Przerywanie przerywanie_;
    bool przerwano_ = false;
};

} // namespace kw
