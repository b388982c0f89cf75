/*
 * Creates a temporary folder with a zbiorowk.dbf of 10 000 transfers the first time it is called,
 * then returns that same folder on every later call. The static bool is initialised by an
 * immediately invoked lambda, so the table is created, opened, filled and committed only once per
 * process. The folder is a static QTemporaryDir, so it lasts until the process ends and every
 * benchmark in the run shares it.
 */
#include "ZbiorowkaTestowa.h"

#include "przelew/tabele/Schemat.h"
#include "przelew/tabele/TabelaQt.h"

namespace kw {
namespace {

constexpr int kPrzelewow = 10000;

} // namespace

const QTemporaryDir& FolderZbiorowkiTestowej() {
    static QTemporaryDir dir;
    // Static initialisation runs this lambda once, even if several threads make the first call
    // together.
    static const bool gotowy = [] {
        dbf::Table::Create(NazwaLokalna(dir.path()), "zbiorowk.dbf", SchematPrzelewu().kolumny);
        dbf::Table t;
        OtworzTabele(t, dir.path(), PlikTabeli::Zbiorowka);
        for (int i = 0; i < kPrzelewow; ++i) {
            t.Append();
            t.SetText("DATA", "20240315");
            // Every third row, i = 0, 3, 6…, is a WZZ transfer and the others are WZO, giving a
            // mix of both kinds.
            PiszTekst(t, "TYP_WYDRUK", i % 3 == 0 ? QStringLiteral("WZZ") : QStringLiteral("WZO"));
            t.SetScaled("KWOTA", 1000000 + i * 100, 4);
            PiszTekst(t, "NAZWAD1", QStringLiteral("Przedsiębiorstwo „Łączność” %1").arg(i));
            PiszTekst(t, "ADRESD", QStringLiteral("ul. Długa %1, Łódź").arg(i));
            PiszTekst(t, "KONTOD", QStringLiteral("61 1090 1014 0000 0712 1981 2874"));
            PiszTekst(t, "NAZWAW1", QStringLiteral("Kontrahent \"Zet\" numer %1").arg(i));
            PiszTekst(t, "KONTOW", QStringLiteral("27 1140 2004 0000 3002 0135 5387"));
            PiszTekst(t, "TYTULEM1", QStringLiteral("Faktura %1/2024 za usługi").arg(i));
            PiszTekst(t, "NIPD", QStringLiteral("5260250274"));
            PiszTekst(t, "DEKLARACJA", QStringLiteral("032024"));
            t.Post();
        }
        // One commit for all 10 000 rows, after the loop.
        t.Commit();
        return true;
    }();
    (void)gotowy;
    return dir;
}

} // namespace kw
