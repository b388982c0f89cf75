#include "archiver/StanArchiwizacji.h"

namespace kw {

// Leaving is allowed without a question when no copy is pending; otherwise the user's answer
// decides.
bool StanArchiwizacji::MoznaZamknac(Pytania& pytania) const {
    return !niewykonanaKopia_ ||
           pytania.Zapytaj(
               QStringLiteral("Nie wykonano kopii, czy na pewno opuścić MODUŁ ARCHIWIZACJI ?"));
}

} // namespace kw
