/*
 * Keeps a user's program folder in step with the shipped files. The record file in the target
 * folder holds one line per file: a SHA-256 hex checksum, a space, and the file name of the
 * version last copied in. UzupelnijFolder loads the record and compares each shipped file against
 * it and against the user's copy. It copies where allowed and rewrites the record only when it
 * changed.
 */
#include "przelew/instalacja/UzupelnienieFolderu.h"

#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <optional>

namespace kw {
namespace {

using Wydanie = QHash<QString, QByteArray>; // file name -> checksum of the shipped version

QByteArray sumaKontrolna(const QByteArray& tresc) {
    return QCryptographicHash::hash(tresc, QCryptographicHash::Sha256).toHex();
}

// nullopt for a file that cannot be opened, which callers keep apart from an empty file.
std::optional<QByteArray> czytaj(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

bool zapisz(const QString& sciezka, const QByteArray& tresc) {
    // QSaveFile replaces the target only on commit, so a failed write leaves the user's previous
    // copy as it was.
    QSaveFile f(sciezka);
    return f.open(QIODevice::WriteOnly) && f.write(tresc) == tresc.size() && f.commit();
}

Wydanie czytajWydanie(const QString& cel) {
    Wydanie wydanie;
    const QByteArray tresc = czytaj(Polacz(cel, PlikWydania)).value_or(QByteArray());
    for (const QByteArray& linia : tresc.split('\n')) {
        // Lines without a space, or starting with one, are skipped. The name takes everything
        // after the first space, so names containing spaces survive.
        const qsizetype spacja = linia.indexOf(' ');
        if (spacja > 0)
            wydanie.insert(QString::fromUtf8(linia.mid(spacja + 1)), linia.left(spacja));
    }
    return wydanie;
}

bool zapiszWydanie(const QString& cel, const Wydanie& wydanie) {
    QByteArray tresc;
    for (auto it = wydanie.cbegin(); it != wydanie.cend(); ++it)
        tresc += it.value() + ' ' + it.key().toUtf8() + '\n';
    return zapisz(Polacz(cel, PlikWydania), tresc);
}

// Programs beside the shipped files belong to the installation, not to the user's folder.
QFileInfoList plikiDostarczone(const QString& zrodlo) {
    QFileInfoList pliki;
    for (const QFileInfo& plik : QDir(zrodlo).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (!plik.isExecutable() && plik.fileName() != PlikWydania)
            pliki.append(plik);
    }
    return pliki;
}

// Whether the user's copy may be replaced: absent and never brought, or untouched since.
bool moznaZastapic(const QString& sciezka, const Wydanie& wydanie, const QString& nazwa) {
    const auto obecna = czytaj(sciezka);
    // An existing file that cannot be read is kept. A missing file is brought in only if the
    // record never listed it, so a file the user deleted stays deleted.
    if (!obecna)
        return !QFileInfo::exists(sciezka) && !wydanie.contains(nazwa);
    return wydanie.contains(nazwa) && sumaKontrolna(*obecna) == wydanie.value(nazwa);
}

} // namespace

bool UzupelnijFolder(const QString& zrodlo, const QString& cel) {
    if (!QDir().mkpath(cel))
        return false;
    const Wydanie poprzednie = czytajWydanie(cel);
    Wydanie wydanie = poprzednie;
    bool wszystkie = true;
    for (const QFileInfo& plik : plikiDostarczone(zrodlo)) {
        const QString nazwa = plik.fileName();
        const auto nowa = czytaj(plik.filePath());
        if (!nowa) {
            wszystkie = false;
            continue;
        }
        const QByteArray suma = sumaKontrolna(*nowa);
        // A shipped file whose checksum matches the record is skipped, even if the user has since
        // changed their copy.
        if (wydanie.value(nazwa) == suma)
            continue; // this release brought it already
        const QString sciezka = ZnajdzPlik(cel, nazwa);
        if (!moznaZastapic(sciezka, wydanie, nazwa))
            continue;
        if (zapisz(sciezka, *nowa))
            wydanie.insert(nazwa, suma);
        else
            wszystkie = false;
    }
    // Most starts bring nothing and leave the record untouched.
    return (wydanie == poprzednie || zapiszWydanie(cel, wydanie)) && wszystkie;
}

} // namespace kw
