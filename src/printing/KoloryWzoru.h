#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace kw {

enum class TrybKoloru { Kolorowy, TylkoCzerwony, Bezbarwny };

// The colour of a template colour code under the colour settings, or nothing when the colour
// in effect stays. The light codes serve texts only.
std::optional<QColor> KolorWzoru(const QString& kod, TrybKoloru tryb, bool dlaTekstu);

inline const QColor KolorCieniowania(238, 209, 202);

} // namespace kw
