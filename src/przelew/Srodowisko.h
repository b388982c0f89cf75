#pragma once

#include <QString>
#include <QStringList>

namespace kw {

// What the program determines at start, before any window exists: folders, version texts,
// the distributor lines and the command-line parameters.
struct Srodowisko {
    QString folderProgramu;
    QString folderDanych;
    QString folderKontrahentow;
    QStringList parametry; // the program's own parameters, without --dir PATH

    QString wersjaKrotka; // "ver.4.00"
    QString wydanie;      // "01"
    QString wersjaPelna;  // "4.00.01"

    QString dystrybutor;
    QString kontaktDystrybutora;

    // Defaults of the history export target
    QString plikEksportu;
    QString folderEksportu;
    QString nazwaEksportu;

    QString Parametr1() const { return parametry.value(0); }
    // The About box is skipped only for exactly "AUTO" or "auto"; automatic printing runs for
    // any spelling, because it compares the upper-cased text.
    bool PokazacOProgramie() const;
    bool TrybAutomatyczny() const;
    bool BezSprawdzaniaKolorow() const;
    QString TytulOkna() const; // "Kwitarka ver.4.00 rev.01"
};

// Takes "--dir PATH" out of the arguments; else KWITARKA_DIR; else the executable's folder,
// or for an installed program the user's own folder.
QString UstalFolderProgramu(QStringList& argumenty, const QString& folderPliku);

// "DYSTRYBUCJA" anywhere in the upper-cased program folder forbids starting from there.
bool FolderDystrybucji(const QString& folderProgramu);
inline const QString KomunikatDystrybucji =
    QStringLiteral("Nie można uruchamiac programu z katalogu DYSTRYBUCJA !");

Srodowisko InicjujSrodowisko(const QString& folderProgramu, const QStringList& parametry);

// Polish formats for the whole process: decimal comma, no-break space between thousands,
// "dd.MM.yyyy" dates.
void UstawFormatyLiczbIDat();
inline const QString FormatDaty = QStringLiteral("dd.MM.yyyy");
inline const QString FormatDatyDlugi = QStringLiteral("d MMMM yyyy");

} // namespace kw
