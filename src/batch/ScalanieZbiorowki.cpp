/*
 * Merges batch transfers that share a payee account, a payer account and the same kind and coded
 * fields. pozycje reads every row together with its record number. ScalajPrzelewy then groups the
 * rows by klucz: the first row with a key becomes the head, its Scalenie gathers the sum and the
 * joined titles, and each later row with that key goes on the delete list. The table changes in
 * two passes, first zapisz edits each head and then the listed rows are deleted, and a single
 * Commit follows both passes. zapisz splits the merged title over the two title columns.
 */
#include "batch/ScalanieZbiorowki.h"

#include "batch/RekordZbiorowki.h"
#include "platform/Pytania.h"
#include "przelew/tabele/TabelaQt.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace kw {
namespace {

const QString Tytul = QStringLiteral("Scalanie przelewów");

struct Pozycja {
    std::uint32_t numer;
    RekordZbiorowki rekord;
};

// Transfers are joined only when nothing but the amount and the title tells them apart for
// the bank; an empty key keeps the record alone.
QString klucz(const RekordZbiorowki& r) {
    if (r.KONTOW.trimmed().isEmpty())
        return {};
    // Fields are joined with the 0x1F control character, so neighbouring fields cannot run
    // together. For example, "A" followed by "BC" and "AB" followed by "C" give different keys.
    // Only the accounts are trimmed; every other field must match exactly.
    return QStringList{r.KONTOW.trimmed(), r.KONTOD.trimmed(), r.TYP_WYDRUK, r.NIPD,
                       r.TYP_IDENTD,       r.IDENTYFIKD,       r.TYP_WPLATY, r.DEKLARACJA,
                       r.NRDEKLARA,        r.NR_DECYZJI,       r.OKRES,      r.SYMB_FORM,
                       r.IDENT_ZOBO}
        .join(QChar(0x1F));
}

QString tytul(const RekordZbiorowki& r) {
    // If either line is empty the join would leave a stray space, and the outer trimmed removes
    // it; two empty lines give "".
    return (r.TYTULEM1.trimmed() + QLatin1Char(' ') + r.TYTULEM2.trimmed()).trimmed();
}

std::vector<Pozycja> pozycje(dbf::Table& tabela) {
    std::vector<Pozycja> p;
    for (tabela.First(); !tabela.Eof(); tabela.Next())
        p.push_back({tabela.RecNo(), CzytajRekord(tabela)});
    return p;
}

struct Scalenie {
    Kwota suma;
    QString tytul;
};

void zapisz(dbf::Table& tabela, std::uint32_t numer, const Scalenie& s, Pytania& pytania,
            const QString& wierzyciel) {
    // The width of TYTULEM1 is used for both lines. With a width of 35 and an 80-character title,
    // characters 0–34 go to TYTULEM1, 35–69 go to TYTULEM2, the last 10 are dropped, and the
    // warning fires because 80 > 70.
    const int szerokosc = tabela.FieldWidth("TYTULEM1");
    tabela.Go(numer);
    tabela.Edit();
    tabela.SetScaled("KWOTA", s.suma.dziesieciotysieczne(), 4);
    PiszTekst(tabela, "TYTULEM1", s.tytul.left(szerokosc).trimmed());
    PiszTekst(tabela, "TYTULEM2", s.tytul.mid(szerokosc, szerokosc).trimmed());
    tabela.Post();
    if (s.tytul.size() > 2 * szerokosc)
        pytania.Uwaga(QStringLiteral("Tytuły scalonych przelewów dla %1 nie mieszczą się w dwóch "
                                     "wierszach tytułu; zapisano pierwsze %2 znaków.")
                          .arg(wierzyciel)
                          .arg(2 * szerokosc),
                      Tytul);
}

} // namespace

bool ScalajPrzelewy(dbf::Table& tabela, Pytania& pytania) {
    if (!pytania.Zapytaj(QStringLiteral("Czy połączyć przelewy dla tego samego wierzyciela ?"),
                         Tytul))
        return false;
    const std::vector<Pozycja> p = pozycje(tabela);
    // Maps each key to the index in p of the first row that has it.
    QHash<QString, size_t> pierwszy;
    // Has the same indexing as p. An entry stays empty unless that row heads a group that has at
    // least one duplicate.
    std::vector<std::optional<Scalenie>> scalenia(p.size());
    std::vector<std::uint32_t> doUsuniecia;
    for (size_t i = 0; i < p.size(); ++i) {
        const QString k = klucz(p[i].rekord);
        if (k.isEmpty())
            continue;
        const auto znany = pierwszy.constFind(k);
        if (znany == pierwszy.constEnd()) {
            pierwszy.insert(k, i);
            continue;
        }
        const RekordZbiorowki& glowny = p[znany.value()].rekord;
        std::optional<Scalenie>& s = scalenia[znany.value()];
        // The head's own amount and title are seeded only when its first duplicate appears, so a
        // key seen once leaves its row unedited. For example, rows of 100, 50 and 25 with one key
        // give the head 175, the titles in row order, and two deletions.
        if (!s)
            s = Scalenie{glowny.KWOTA, tytul(glowny)};
        s->suma += p[i].rekord.KWOTA;
        s->tytul = (s->tytul + QLatin1Char(' ') + tytul(p[i].rekord)).trimmed();
        doUsuniecia.push_back(p[i].numer);
    }
    // The sums are written before anything is deleted, so an interrupted merge loses no amount.
    for (size_t i = 0; i < p.size(); ++i) {
        if (scalenia[i])
            zapisz(tabela, p[i].numer, *scalenia[i], pytania, p[i].rekord.NAZWAW1);
    }
    for (std::uint32_t numer : doUsuniecia) {
        tabela.Go(numer);
        tabela.Delete();
    }
    // True only when at least one row was folded into another; rows that were only read do not
    // count.
    const bool zmiana = !doUsuniecia.empty();
    tabela.Commit();
    return zmiana;
}

} // namespace kw
