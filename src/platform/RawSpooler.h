#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace kw {

// The system's default printer, empty when there is none.
QString DomyslnaDrukarka();

// Sends the bytes to the printer as one raw job: the spooler passes them on unchanged, no
// driver renders them. An empty printer name means the default printer. Returns the reason in
// Polish when the job could not be handed over.
std::optional<QString> WyslijZadanieSurowe(const QString& drukarka, const QString& tytul,
                                           const QByteArray& dane);

} // namespace kw
