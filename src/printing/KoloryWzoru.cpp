/*
 * Looks a template colour code up in a table, without case, and turns it into a colour for the
 * colour mode in effect. Light codes serve texts only; in the restricted modes they become light
 * red or light grey, and dark codes become black, red or nothing.
 */
#include "printing/KoloryWzoru.h"

#include <array>

namespace kw {

namespace {

struct KodKoloru {
    const char* kod;
    QColor kolorowy;
    bool jasny;
};

const QColor Czerwony(255, 80, 64);
const QColor JasnoczerwonyKolor(255, 224, 224);
const QColor JasnoszaryKolor(221, 221, 221);

const std::array<KodKoloru, 10>& Kody() {
    static const std::array<KodKoloru, 10> kody{{
        {"BLK", QColor(0, 0, 0), false},
        {"RED", Czerwony, false},
        {"BLU", QColor(0, 0, 255), false},
        {"GRE", QColor(0, 128, 0), false},
        {"YEL", QColor(255, 255, 0), false},
        {"GRA", QColor(128, 128, 128), false},
        {"LRE", JasnoczerwonyKolor, true},
        {"LYE", QColor(255, 255, 160), true},
        {"LGE", QColor(224, 255, 224), true},
        {"LGY", JasnoszaryKolor, true},
    }};
    return kody;
}

std::optional<QColor> KolorWTrybie(const KodKoloru& k, TrybKoloru tryb) {
    switch (tryb) {
    case TrybKoloru::Kolorowy:
        return k.kolorowy;
    case TrybKoloru::TylkoCzerwony:
        if (k.jasny)
            return JasnoczerwonyKolor;
        // Black stays black; every other dark code prints in the one red.
        return k.kolorowy == QColor(0, 0, 0) ? k.kolorowy : Czerwony;
    case TrybKoloru::Bezbarwny:
        if (k.jasny)
            return JasnoszaryKolor;
        // Dark codes give nothing, so the colour in effect stays.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<QColor> KolorWzoru(const QString& kod, TrybKoloru tryb, bool dlaTekstu) {
    for (const KodKoloru& k : Kody()) {
        if (kod.compare(QLatin1String(k.kod), Qt::CaseInsensitive) != 0)
            continue;
        // A light code asked for with dlaTekstu false gives nothing, whatever the mode.
        if (k.jasny && !dlaTekstu)
            return std::nullopt;
        return KolorWTrybie(k, tryb);
    }
    return std::nullopt;
}

} // namespace kw
