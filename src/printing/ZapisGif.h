#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kw {

// The image as a GIF file. A page of at most 256 colours keeps every colour exactly; a richer
// picture is reduced to a fixed colour cube. Empty on failure.
QByteArray KodujGif(const QImage& obraz);

// Written whole or not at all.
bool ZapiszGif(const QImage& obraz, const QString& sciezka);

} // namespace kw
