#pragma once

#include "przelew/Ustawienia.h"

#include <QString>
#include <QStringList>

namespace kw {

// The kind text a caller hands to the print dialog: "WZO", "WZZ", "WZP", empty for every kind,
// and a leading "@" for GIF mode.
struct RodzajDialogu {
    QString rodzaj;
    bool gif = false;
};
RodzajDialogu RozpoznajRodzaj(const QString& tekst);

// The file masks of the template list: the kind's extension, or all three for no kind.
QStringList MaskaWzorow(const QString& rodzaj);

// The word the dialog's caption ends with for the kind ("ogólnego", "do ZUS", "podatku").
QString DopiskTytulu(const QString& rodzaj);

// The remembered template of the kind, or nullptr for an unknown kind.
QString Ustawienia::*WzorRodzaju(const QString& rodzaj);

// Several forms on a page ("BR", "BK", "4x") offer the single-form choices, except shortened,
// ZUS and 2004 forms. The tests are case-sensitive, on the file name without its folder.
bool NazwaWieluFormularzy(const QString& nazwaPliku);
bool Formularz2004(const QString& nazwaPliku);

struct WlaczenieFormularzy {
    bool gorneDolne = false; // rbGorne, rbDolne and CheckBox12
    bool lewyPrawy = false;  // rbLewy, rbPrawy
};
WlaczenieFormularzy ObliczWlaczenie(const QString& nazwaPliku, bool tylkoNiektore, bool tylkoJeden);

// The history box starts checked unless a transfer taken over from the history is about to
// be printed again while reprints are not recorded.
bool DomyslnieDoHistorii(bool rePrintInHistory, bool uzyjPonownie);

} // namespace kw
