/*
 * Packs the contractor, history and batch tables one after another and rebuilds their index tags,
 * after the user confirms twice. Each table is described by a Porzadkowana, which holds a
 * reference to the window's open table and says how to reopen it. uporzadkujWszystkie walks them
 * in order. A damaged header can be recounted once before a second try, and on any other failure
 * the table is put back shared. Porzadkowanie then deletes two dictionary index files and reports
 * the outcome.
 */
#include "przelew/tabele/Porzadkowanie.h"

#include "dbf/Repair.h"
#include "platform/KursorKlepsydry.h"
#include "platform/Paths.h"
#include "platform/Postep.h"
#include "platform/Pytania.h"
#include "przelew/tabele/PlikiTabel.h"
#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

const QString Tytul = QStringLiteral("Porządkowanie danych");
const QString KomunikatPrzerwania =
    QStringLiteral("Porządkowanie danych przerwane. Tabele, których nie uporządkowano, "
                   "zostały bez zmian.");

// How a table is reopened after packing.
struct Porzadkowana {
    // The caller's open table: it is closed, packed and reopened in place, so the window keeps
    // using the same object.
    dbf::Table& tabela;
    QString folder;
    QString plik;
    const std::vector<TagIndeksu>* tagi; // null: a table without an index
    dbf::OpenMode tryb;
    // The tag made current after reopening; null leaves the table without a selected order.
    const char* tag;
};

// A tag absent from the rebuilt index is skipped rather than selected, so reopening never fails
// for want of a tag.
void otworzPonownie(const Porzadkowana& p) {
    OtworzTabele(p.tabela, p.folder, p.plik, p.tryb);
    if (p.tag != nullptr && p.tabela.HasTag(p.tag))
        p.tabela.IndexName(p.tag);
}

// The old index goes only once the table is held exclusively, so a refusal loses nothing.
void uporzadkuj(const Porzadkowana& p) {
    p.tabela.Close();
    // If the exclusive open throws (another user holds the file), the table is already closed and
    // the index untouched; przywroc reopens it.
    OtworzTabele(p.tabela, p.folder, p.plik, {.exclusive = true});
    p.tabela.CloseIndexes();
    if (p.tagi != nullptr)
        UsunIndeks(p.folder, p.plik);
    p.tabela.Pack();
    if (p.tagi != nullptr) {
        // Tags are created in list order, for example KOD, then lower(NAZWA1), and so on, for the
        // contractors.
        for (const TagIndeksu& tag : *p.tagi)
            p.tabela.IndexTag({}, tag.nazwa, tag.wyrazenie);
    }
    // Closed after indexing so that otworzPonownie reopens in the table's normal mode, for example
    // shared read-only for contractors, rather than exclusive.
    p.tabela.Close();
    otworzPonownie(p);
}

// After a failure the window must get its table back, shared; the first error is the one to
// report.
void przywroc(const Porzadkowana& p) {
    // A table still open shared is already as the window needs it; only a closed or exclusive one
    // is reopened.
    if (p.tabela.Active() && !p.tabela.Mode().exclusive)
        return;
    try {
        p.tabela.Close();
        otworzPonownie(p);
    } catch (const dbf::Error&) {
        return;
    }
}

// A table whose header disagrees with its file is never packed as it stands: packing would keep
// only the rows the header counts. The user may have it recounted first, every row kept.
bool naprawiona(const Porzadkowana& p, const dbf::Error& blad, Pytania& pytania) {
    if (blad.kind() != dbf::ErrorKind::Damaged ||
        !pytania.Zapytaj(QString::fromUtf8(blad.what()) +
                             QStringLiteral("\r\n\r\nCzy naprawić tabelę? Zostaną zachowane "
                                            "wszystkie pełne wiersze."),
                         Tytul))
        return false;
    // The file must be closed before RepairRecordCount rewrites its header on disk.
    p.tabela.Close();
    // The path is found case-blind through ZnajdzPlik, then turned into the engine's local 8-bit
    // name.
    dbf::RepairRecordCount(NazwaLokalna(ZnajdzPlik(p.folder, p.plik)));
    return true;
}

void uporzadkujNaprawiajac(const Porzadkowana& p, Pytania& pytania) {
    try {
        uporzadkuj(p);
    } catch (const dbf::Error& blad) {
        if (!naprawiona(p, blad, pytania))
            throw;
        // The second attempt is unguarded, so a table that fails again after repair goes up to
        // uporzadkujWszystkie and is reported.
        uporzadkuj(p);
    }
}

enum class Wynik { Gotowe, Blad, Przerwane };

Wynik uporzadkujWszystkie(const std::vector<Porzadkowana>& tabele, Pytania& pytania,
                          Postep& postep) {
    const int razem = static_cast<int>(tabele.size());
    for (int i = 0; i < razem; ++i) {
        const Porzadkowana& p = tabele[static_cast<size_t>(i)];
        // Stopping is checked only between tables, so a table being packed is always finished
        // first.
        if (postep.Przerwano())
            return Wynik::Przerwane;
        // With three tables the steps are 0/3, 1/3 and 2/3, and the final step below is 3/3.
        postep.Krok(QStringLiteral("Porządkowanie tabeli %1").arg(p.plik), i, razem);
        try {
            uporzadkujNaprawiajac(p, pytania);
        } catch (const dbf::Error& blad) {
            // Restoring comes before the message, so the window has its table back while the error
            // is shown.
            przywroc(p);
            pytania.Blad(blad);
            // The remaining tables are not attempted once one fails.
            return Wynik::Blad;
        }
    }
    // This label describes the deletion that Porzadkowanie does right after a finished run.
    postep.Krok(QStringLiteral("Usuwanie indeksów słowników"), razem, razem);
    return Wynik::Gotowe;
}

bool potwierdzone(Pytania& pytania) {
    return pytania.Zapytaj(
               QStringLiteral("Porządkowanie (indeksowanie) danych. \r\n"
                              "Powinno być wykonywane systematycznie (np. raz w tygodniu).\r\n"
                              "Jeżeli program działa w sieci, to wszyscy inni użytkownicy\r\n"
                              "programu KWITARKA powinni zakończyć pracę.\r\n\r\n"
                              "Czy rozpocząć porządkowanie ?"),
               Tytul) &&
           pytania.Zapytaj(QStringLiteral("Czy na pewno wszyscy użytkownicy opuścili program ?"),
                           Tytul);
}

} // namespace

bool Porzadkowanie(const Foldery& foldery, TabeleDoPorzadkowania tabele, Pytania& pytania,
                   Postep& postep) {
    if (!potwierdzone(pytania))
        return false;
    // Used only when the batch window has no table of its own; it lives until the function
    // returns, as long as kolejnosc refers to it.
    dbf::Table wlasnaZbiorowka;
    // The batch is included when its window holds it open or when zbiorowk.dbf exists in the data
    // folder; otherwise only two tables are processed.
    const bool zbiorowkaJest =
        tabele.zbiorowka != nullptr || PlikIstnieje(foldery.dane, PlikTabeli::Zbiorowka);
    std::vector<Porzadkowana> kolejnosc{
        {tabele.kontrahenci,
         foldery.kontrahenci,
         PlikTabeli::Kontrahenci,
         &TagiKontrahentowPorzadkowanie(),
         {.exclusive = false, .readOnly = true},
         "KOD"},
        {tabele.historia, foldery.dane, PlikTabeli::Historia, &TagiHistorii(), {}, "DATA"},
    };
    // Reopened with default mode and no tag, because no index is built for the batch.
    if (zbiorowkaJest)
        kolejnosc.push_back({tabele.zbiorowka != nullptr ? *tabele.zbiorowka : wlasnaZbiorowka,
                             foldery.dane,
                             PlikTabeli::Zbiorowka,
                             nullptr,
                             {},
                             nullptr});
    Wynik wynik;
    {
        // The hourglass lives only for this block, so it is gone before the closing message
        // appears.
        KursorKlepsydry klepsydra;
        wynik = uporzadkujWszystkie(kolejnosc, pytania, postep);
        if (wynik == Wynik::Gotowe) {
            // The dictionary indexes are deleted only after a complete run.
            UsunPlik(foldery.dane, QStringLiteral("KlasBud.nsx"));
            UsunPlik(foldery.dane, QStringLiteral("tytulem.nsx"));
        }
    }
    // The error was already shown by Pytania::Blad, so nothing more is displayed.
    if (wynik == Wynik::Blad)
        return false;
    // An interrupted run still shows a message, the interruption one, and returns false.
    pytania.Pokaz({wynik == Wynik::Gotowe ? QStringLiteral("Porządkowanie danych zakończone.")
                                          : KomunikatPrzerwania,
                   Tytul, Ikona::Informacja, Przyciski::Ok, Odpowiedz::Ok});
    return wynik == Wynik::Gotowe;
}

} // namespace kw
