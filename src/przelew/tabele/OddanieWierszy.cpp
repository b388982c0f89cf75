/*
 * Turns the result of copying old rows into a new table into the conversion's outcome.
 * OddajWiersze runs the copy. A dbf::Error puts the old file back where possible and reports which
 * state remains. Refused rows are listed, at most 20 of them, and the side file is kept; a copy
 * with no refusals deletes the side file.
 */
#include "przelew/tabele/OddanieWierszy.h"

#include "dbf/Error.h"
#include "platform/Paths.h"
#include "przelew/tabele/KomunikatyTabel.h"
#include "przelew/tabele/PlikiTabel.h"

#include <QStringList>

namespace kw {
namespace {

// A message box must stay readable however many rows were refused.
constexpr std::size_t NajwiecejWymienionych = 20;

QString opisWiersza(const OdrzuconyWiersz& w) {
    // For example, numer 7, kolumna NIP and wartosc 123 give: wiersz 7, kolumna NIP: „123”.
    return QStringLiteral("wiersz %1, kolumna %2: „%3”").arg(w.numer).arg(w.kolumna, w.wartosc);
}

QString opisOdrzuconych(const TabelaNaBoku& t, const std::vector<OdrzuconyWiersz>& odrzucone) {
    QStringList linie{t.blad, QString(),
                      QStringLiteral("Nie przeniesiono wierszy, których wartości nie mieszczą się "
                                     "w nowym układzie tabeli %1:")
                          .arg(t.plik)};
    // With 25 refused rows the first 20 are listed, then one line giving the total of 25.
    for (std::size_t i = 0; i < odrzucone.size() && i < NajwiecejWymienionych; ++i)
        linie << opisWiersza(odrzucone[i]);
    if (odrzucone.size() > NajwiecejWymienionych)
        linie << QStringLiteral("… oraz dalsze wiersze (razem %1).").arg(odrzucone.size());
    linie << QStringLiteral("Wszystkie dawne wiersze pozostały w pliku %1.")
                 .arg(ZnajdzPlik(t.folder, t.boczny));
    return linie.join(QLatin1Char('\n'));
}

QString opisNieudanejKopii(const TabelaNaBoku& t, const dbf::Error& blad) {
    // PrzywrocZBoku picks the wording. On success the table is back in its old layout; otherwise
    // the old rows are still in the side file.
    const QString gdzie = PrzywrocZBoku(t.folder, t.plik, t.boczny)
                              ? QStringLiteral("Tabela %1 pozostała w dawnym układzie.").arg(t.plik)
                              : QStringLiteral("Dawna tabela pozostała w pliku %1.")
                                    .arg(ZnajdzPlik(t.folder, t.boczny));
    return t.blad + QStringLiteral("\n\n") + QString::fromUtf8(blad.what()) + QLatin1Char('\n') +
           gdzie;
}

} // namespace

void OddajWiersze(const TabelaNaBoku& t,
                  const std::function<std::vector<OdrzuconyWiersz>()>& przenies, Pytania& pytania) {
    std::vector<OdrzuconyWiersz> odrzucone;
    try {
        odrzucone = przenies();
    } catch (const dbf::Error& blad) {
        PokazKomunikatKonwersji(pytania, opisNieudanejKopii(t, blad));
        return;
    }
    if (odrzucone.empty())
        UsunPlik(t.folder, t.boczny);
    else
        PokazKomunikatKonwersji(pytania, opisOdrzuconych(t, odrzucone));
}

} // namespace kw
