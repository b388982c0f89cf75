/*
 * Sets up how the register's table is viewed: a filter built from a role column and an optional
 * group code, the tag to sort by, and the lower-case tags for names and remarks.
 */
#include "contractors/WidokKontrahentow.h"

#include "platform/Cp1250.h"

namespace kw {

QString RolaZRodzaju(QChar rodzaj) {
    if (rodzaj == QLatin1Char('D'))
        return RolaKontrahenta::Dluznik;
    if (rodzaj == QLatin1Char('W'))
        return RolaKontrahenta::Wierzyciel;
    return RolaKontrahenta::Wszyscy;
}

void ZastosujFiltrKontrahentow(dbf::Table& tabela, const QString& rola, const QString& kodGrupy) {
    const bool zGrupa = !kodGrupy.trimmed().isEmpty();
    std::string wyrazenie = rola.toStdString();
    std::vector<std::string> parametry;
    if (zGrupa) {
        // The role name alone is the logical-column condition. Role "DLUZNIK" with a group gives
        // "DLUZNIK .and. FILTR=?", and no role gives just "FILTR=?".
        wyrazenie += wyrazenie.empty() ? "FILTR=?" : " .and. FILTR=?";
        // The code is passed as a bound parameter in Windows-1250, not spliced into the expression
        // text.
        parametry.push_back(toCp1250(kodGrupy).toStdString());
    }
    tabela.Query(wyrazenie, parametry);
}

std::string TagSortowania(bool wgNazw) {
    return wgNazw ? "NAZWA1" : "INFO";
}

void PrzygotujIndeksyRejestru(dbf::Table& tabela) {
    const std::string aktywny = tabela.IndexName();
    const std::pair<const char*, const char*> tagi[] = {{"NAZWA1", "lower(NAZWA1)"},
                                                        {"INFO", "lower(INFO)"}};
    bool zmieniono = false;
    for (const auto& [tag, klucz] : tagi) {
        // A tag is kept only when it exists with the same key, letter case aside.
        if (tabela.HasTag(tag) && dbf::Lower(tabela.TagExpression(tag)) == dbf::Lower(klucz))
            continue;
        tabela.IndexTag({}, tag, klucz);
        zmieniono = true;
    }
    // The tag active before is set again after any tag was made.
    if (zmieniono)
        tabela.IndexName(aktywny);
}

} // namespace kw
