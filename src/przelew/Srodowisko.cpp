/*
 * Gathers what the program knows at start into Srodowisko. UstalFolderProgramu yields the program
 * folder and removes "--dir PATH" from the arguments. InicjujSrodowisko then fills in the folders,
 * the version texts, the distributor lines from Dystr.txt and the export defaults. The member
 * functions read only the first remaining parameter.
 */
#include "przelew/Srodowisko.h"

#include "Version.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "przelew/instalacja/FolderUzytkownika.h"
#include "przelew/tabele/Foldery.h"
#include "przelew/zasady/Znaki.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

namespace kw {
namespace {

void czytajDystrybutora(Srodowisko& s) {
    const auto linie = CzytajLinie(ZnajdzPlik(s.folderProgramu, QStringLiteral("Dystr.txt")));
    // Without the file, both distributor fields stay empty; value() also gives empty text when the
    // second line is missing.
    if (!linie)
        return;
    s.dystrybutor = linie->value(0);
    s.kontaktDystrybutora = linie->value(1);
}

void ustawWersje(Srodowisko& s) {
    s.wersjaKrotka =
        QStringLiteral("ver.%1.%2").arg(version::Major).arg(UzupelnijZerami(version::Minor, 2));
    s.wydanie = UzupelnijZerami(version::Release, 2);
    s.wersjaPelna =
        QStringLiteral("%1.%2.%3")
            .arg(version::Major)
            .arg(UzupelnijZerami(version::Minor, 2), UzupelnijZerami(version::Release, 2));
}

void ustawCelEksportu(Srodowisko& s) {
    s.folderEksportu = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    s.nazwaEksportu = QStringLiteral("Arkusz.dbf");
    s.plikEksportu = Polacz(s.folderEksportu, s.nazwaEksportu);
}

} // namespace

bool Srodowisko::PokazacOProgramie() const {
    const QString p = Parametr1();
    return p != QLatin1String("AUTO") && p != QLatin1String("auto");
}

bool Srodowisko::TrybAutomatyczny() const {
    return Parametr1().toUpper() == QLatin1String("AUTO");
}

bool Srodowisko::BezSprawdzaniaKolorow() const {
    return Parametr1().toUpper() == QLatin1String("NC");
}

QString Srodowisko::TytulOkna() const {
    return QStringLiteral("Kwitarka ") + wersjaKrotka + QStringLiteral(" rev.") + wydanie;
}

QString UstalFolderProgramu(QStringList& argumenty, const QString& folderPliku) {
    const qsizetype i = argumenty.indexOf(QStringLiteral("--dir"));
    // If --dir is the last argument it has no path, so it stays in the list and the other sources
    // are tried.
    if (i >= 0 && i + 1 < argumenty.size()) {
        const QString folder = argumenty.at(i + 1);
        // Both --dir and its path leave the list, so neither reaches Parametr1.
        argumenty.remove(i, 2);
        return QDir(folder).absolutePath();
    }
    const QString zmienna = qEnvironmentVariable("KWITARKA_DIR");
    // An empty variable counts as unset.
    if (!zmienna.isEmpty())
        return QDir(zmienna).absolutePath();
    return FolderProgramuDlaPliku(folderPliku);
}

bool FolderDystrybucji(const QString& folderProgramu) {
    // The text can match anywhere in the path, so a folder named "dystrybucja2" also matches.
    return folderProgramu.toUpper().contains(QLatin1String("DYSTRYBUCJA"));
}

Srodowisko InicjujSrodowisko(const QString& folderProgramu, const QStringList& parametry) {
    Srodowisko s;
    s.folderProgramu = folderProgramu;
    s.parametry = parametry;
    const Foldery foldery = UstalFoldery(folderProgramu);
    s.folderDanych = foldery.dane;
    s.folderKontrahentow = foldery.kontrahenci;
    ustawWersje(s);
    czytajDystrybutora(s);
    ustawCelEksportu(s);
    return s;
}

void UstawFormatyLiczbIDat() {
    QLocale polski(QLocale::Polish, QLocale::Poland);
    // DefaultNumberOptions keeps group separators on, so numbers print with a separator between
    // thousands.
    polski.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(polski);
}

} // namespace kw
