#pragma once

#include "printing/ZrodloWydruku.h"

#include <functional>
#include <optional>

class QWidget;

namespace kw {

struct ZadanieEksportuGif {
    ZrodloWydruku zrodlo;
    QString folderDanych;
    // The template chosen for GIF mode (empty when none was selected); nothing when the user
    // cancelled.
    std::function<std::optional<QString>()> wybierzWzor;
    // Remembers the title lines, as printing does.
    std::function<void()> przygotujTytuly;
    QWidget* rodzic = nullptr;
};

// The "Do pliku" command: the checks of printing, the save dialog, the template, the page
// images and the GIF files of the first two pages, then the message of success. True when the
// template was processed (a dot-matrix one included), so the batch and the history follow.
bool EksportujPrzelewDoGif(const ZadanieEksportuGif& zadanie);

// The page images plik1.bmp and plik2.bmp of the data folder converted to `plikGif` and its
// "_2" sibling, each image deleted once converted. Returns how many pages were converted.
int KonwertujStronyDoGif(const QString& folderDanych, const QString& plikGif);

// "X.gif" → "X_2.gif": "_2" goes before the extension of the file name.
QString NazwaDrugiejStrony(const QString& plikGif);

} // namespace kw
