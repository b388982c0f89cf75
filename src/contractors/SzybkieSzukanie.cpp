/*
 * Incremental seek in the register's active tag: the text typed so far is kept and sought again
 * after each keystroke, and a character that leads to no key is taken off again.
 */
#include "contractors/SzybkieSzukanie.h"

#include "platform/Cp1250.h"

namespace kw {

bool SzukajPoczatku(dbf::Table& tabela, const QString& tekst) {
    std::string klucz = toCp1250(tekst).toStdString();
    // The register's tags hold the names in small letters; a capital typed must still find them.
    if (dbf::Lower(tabela.TagExpression(tabela.IndexName())).starts_with("lower("))
        klucz = dbf::Lower(klucz);
    // Seeks the whole typed text as a key prefix in the active tag.
    return tabela.Seek(klucz);
}

void SzybkieSzukanie::Dodaj(dbf::Table& tabela, QChar znak) {
    tekst_ += znak;
    if (SzukajPoczatku(tabela, tekst_))
        return;
    // The shorter text is sought again so the cursor rests on its match; typing "abx" when no key
    // starts so leaves "ab".
    tekst_.chop(1);
    SzukajPoczatku(tabela, tekst_);
}

void SzybkieSzukanie::Cofnij(dbf::Table& tabela) {
    if (!tekst_.isEmpty())
        tekst_.chop(1);
    // Backspace on empty text still seeks, which keeps the cursor consistent with the text.
    SzukajPoczatku(tabela, tekst_);
}

QChar ZnakSzybkiegoSzukania(const QString& tekstKlawisza, bool tylkoShift) {
    if (tekstKlawisza.size() != 1)
        return {};
    const QChar znak = tekstKlawisza.front();
    // Digits 1 to 9 pass unchanged; 0 and other non-letters give nothing.
    if (znak >= QLatin1Char('1') && znak <= QLatin1Char('9'))
        return znak;
    if (!znak.isLetter())
        return {};
    return tylkoShift ? znak.toUpper() : znak.toLower();
}

} // namespace kw
