// The entry password for administrators and scripts; the password comes on standard input, so
// it never shows in a process list or a shell history.
#include "cli/Command.h"
#include "przelew/config/Konfiguracja.h"
#include "settings/HasloWejscia.h"
#include "settings/PrzyjecieHasla.h"

#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace kw::cli {
namespace {

const char* const Skladnia = "set|check --config CONFIG.INI  (hasło na standardowym wejściu)";

// Only the first line of input is read. A trailing CR is removed, so a password piped from a CRLF
// file still matches. Empty input gives an empty string, which ustaw treats as switching
// protection off.
QString hasloZWejscia() {
    QTextStream wejscie(stdin);
    QString linia = wejscie.readLine();
    if (linia.endsWith(QLatin1Char('\r')))
        linia.chop(1);
    return linia;
}

// Rewrites the file with the given settings through ZapiszHaslo. A failed write gives status 1,
// and the success message is printed only after the write succeeds.
int zapisz(const QString& plik, const Ustawienia& u, const QString& wynik) {
    if (!ZapiszHaslo(plik, u)) {
        err(QStringLiteral("Nie można zapisać pliku %1.\n").arg(plik));
        return Zle;
    }
    out(wynik + QLatin1Char('\n'));
    return 0;
}

// An empty password switches protection off and leaves the stored one as it was.
int ustaw(const QString& plik, Ustawienia u) {
    const QString haslo = hasloZWejscia();
    u.UstawHaslo = !haslo.isEmpty();
    if (!u.UstawHaslo)
        return zapisz(plik, u, QStringLiteral("Hasło wyłączone."));
    u.Haslo = SkrotHasla(haslo);
    return zapisz(plik, u, QStringLiteral("Hasło ustawione."));
}

// With protection off, nothing is read from input and the result is success. PrzyjmijHaslo may
// change u.Haslo, and the file is rewritten only when the stored value actually differs from
// before.
int sprawdz(const QString& plik, Ustawienia u) {
    if (!u.UstawHaslo) {
        out(QStringLiteral("Hasło wyłączone.\n"));
        return 0;
    }
    const QString przed = u.Haslo;
    if (!PrzyjmijHaslo(u, hasloZWejscia())) {
        err(QStringLiteral("Błędne hasło.\n"));
        return Zle;
    }
    if (u.Haslo != przed)
        return zapisz(plik, u, QStringLiteral("Hasło poprawne."));
    out(QStringLiteral("Hasło poprawne.\n"));
    return 0;
}

// Exactly three arguments are expected: the action, --config and the file. The file must exist
// before its settings are read, and each action gets its own copy of them.
int haslo(const QStringList& a) {
    if (a.size() != 3 || a.at(1) != QLatin1String("--config") ||
        (a.at(0) != QLatin1String("set") && a.at(0) != QLatin1String("check"))) {
        return uzycie("password", Skladnia);
    }
    const QString plik = a.at(2);
    const QFileInfo info(plik);
    if (!info.isFile()) {
        err(QStringLiteral("Nie ma pliku %1.\n").arg(plik));
        return Zle;
    }
    const Ustawienia u = CzytajKonfiguracje(plik, info.absolutePath()).ustawienia;
    return a.at(0) == QLatin1String("set") ? ustaw(plik, u) : sprawdz(plik, u);
}

const Registration rejestracja("password", Skladnia, haslo);

} // namespace
} // namespace kw::cli
