/*
 * Holds the print dialog's rules apart from its widgets: parsing the kind text, file masks,
 * caption words, the remembered template for each kind, and which single-form choices are enabled.
 */
#include "printing/dialog/RegulyDialogu.h"

#include "przelew/TTransfer.h"

namespace kw {

RodzajDialogu RozpoznajRodzaj(const QString& tekst) {
    if (tekst.startsWith(QLatin1Char('@')))
        return {tekst.mid(1), true};
    return {tekst, false};
}

QStringList MaskaWzorow(const QString& rodzaj) {
    if (rodzaj.trimmed().isEmpty())
        return {QStringLiteral("*.wzo"), QStringLiteral("*.wzz"), QStringLiteral("*.wzp")};
    // The kind is used as given, so "WZZ" gives the single mask "*.WZZ".
    return {QStringLiteral("*.") + rodzaj};
}

QString DopiskTytulu(const QString& rodzaj) {
    if (rodzaj == RodzajPrzelewu::Ogolny)
        return QStringLiteral("ogólnego");
    if (rodzaj == RodzajPrzelewu::ZUS)
        return QStringLiteral("do ZUS");
    if (rodzaj == RodzajPrzelewu::Podatek)
        return QStringLiteral("podatku");
    return {};
}

// Returns a pointer to member. The caller reads or stores the template through
// `ustawienia.*WzorRodzaju(rodzaj)` after checking for nullptr.
QString Ustawienia::*WzorRodzaju(const QString& rodzaj) {
    if (rodzaj == RodzajPrzelewu::Ogolny)
        return &Ustawienia::WzorWydrukuWZO;
    if (rodzaj == RodzajPrzelewu::ZUS)
        return &Ustawienia::WzorWydrukuWZZ;
    if (rodzaj == RodzajPrzelewu::Podatek)
        return &Ustawienia::WzorWydrukuWZP;
    return nullptr;
}

bool NazwaWieluFormularzy(const QString& nazwaPliku) {
    const bool wiele = nazwaPliku.contains(QLatin1String("BR")) ||
                       nazwaPliku.contains(QLatin1String("BK")) ||
                       nazwaPliku.contains(QLatin1String("4x"));
    // For example, "Przelew podatku BR 2004.wzp" contains BR but also 2004, so it gives false.
    return wiele && !nazwaPliku.contains(QStringLiteral("skrócon")) &&
           !nazwaPliku.contains(QLatin1String(".wzz")) && !Formularz2004(nazwaPliku);
}

bool Formularz2004(const QString& nazwaPliku) {
    return nazwaPliku.contains(QLatin1String("2004"));
}

WlaczenieFormularzy ObliczWlaczenie(const QString& nazwaPliku, bool tylkoNiektore,
                                    bool tylkoJeden) {
    WlaczenieFormularzy w;
    w.gorneDolne = NazwaWieluFormularzy(nazwaPliku) && tylkoNiektore;
    // Left and right are enabled only when the upper/lower choice is enabled too.
    w.lewyPrawy = w.gorneDolne && tylkoJeden;
    return w;
}

bool DomyslnieDoHistorii(bool rePrintInHistory, bool uzyjPonownie) {
    return rePrintInHistory || !uzyjPonownie;
}

} // namespace kw
