/*
 * Tests the password command, which reads the password from stdin and keeps it in CONFIG.INI. The
 * fixture writes a [Parametry] section with an unrelated key, Przesuw, plus the lines a test
 * supplies. haslo runs set or check against that file, and klucz reads a key back through IniFile.
 * The tests check that the stored value is an argon2id hash, that comparison ignores case, that a
 * password stored as typed is rehashed once it lets the user in, and that other keys survive.
 */
#include "platform/IniFile.h"
#include "support/Cli.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw::test {
namespace {

class PasswordCommand : public ::testing::Test {
protected:
    PasswordCommand() : dir(false) {}
    void config(const QByteArray& parametry) {
        // Przesuw=200 is there only so each step can check that unrelated keys are kept.
        dir.write("CONFIG.INI", "[Parametry]\r\nPrzesuw=200\r\n" + parametry);
    }
    CliResult haslo(const char* polecenie, const QByteArray& wejscie) {
        // The input goes to the process's stdin, with a 60-second timeout.
        return runCli({"password", polecenie, "--config", dir.file("CONFIG.INI")}, 60000, wejscie);
    }
    QString klucz(const char* nazwa) const {
        return IniFile::Wczytaj(dir.file("CONFIG.INI")).Czytaj("Parametry", nazwa);
    }

    TempProgramDir dir;
};

TEST_F(PasswordCommand, ASetPasswordIsStoredHashedAndCheckedCaseBlind) {
    config("");
    struct Krok {
        const char* polecenie;
        QByteArray wejscie;
        int kod;
        QString out, err;
        QString ustawHaslo;
    } kroki[] = {
        {"set", "Tajne\n", 0, "Hasło ustawione.\n", "", "1"},
        {"check", "TAJNE\n", 0, "Hasło poprawne.\n", "", "1"},
        {"check", "tajne\r\n", 0, "Hasło poprawne.\n", "", "1"},
        {"check", "INNE\n", 1, "", "Błędne hasło.\n", "1"},
        {"check", "", 1, "", "Błędne hasło.\n", "1"},
        {"set", "\n", 0, "Hasło wyłączone.\n", "", "0"},
        {"check", "INNE\n", 0, "Hasło wyłączone.\n", "", "0"},
    };
    for (const Krok& k : kroki) {
        SCOPED_TRACE(std::string(k.polecenie) + " " + k.wejscie.toStdString());
        const CliResult r = haslo(k.polecenie, k.wejscie);
        EXPECT_EQ(r.exitCode, k.kod);
        EXPECT_EQ(r.out, k.out);
        EXPECT_EQ(r.err, k.err);
        EXPECT_EQ(klucz("UstawHaslo"), k.ustawHaslo);
        // Even after the password is switched off, Haslo still holds a hash, never the typed text.
        EXPECT_TRUE(klucz("Haslo").startsWith("$argon2id$"));
        EXPECT_FALSE(dir.read("CONFIG.INI").toUpper().contains("TAJNE"));
        EXPECT_EQ(klucz("Przesuw"), "200");
    }
}

TEST_F(PasswordCommand, APasswordStoredAsTypedIsHashedWhenItLetsIn) {
    config("UstawHaslo=1\r\nHaslo=tajne\r\n");
    // A wrong password leaves the plain value untouched, and only the right one, "TAJNE" against
    // "tajne", replaces it with a hash.
    EXPECT_EQ(haslo("check", "INNE\n").exitCode, 1);
    EXPECT_EQ(klucz("Haslo"), "tajne");
    EXPECT_EQ(haslo("check", "TAJNE\n").exitCode, 0);
    EXPECT_TRUE(klucz("Haslo").startsWith("$argon2id$"));
    EXPECT_EQ(haslo("check", "Tajne\n").exitCode, 0);
}

TEST_F(PasswordCommand, WrongArgumentsAndAMissingFile) {
    // CONFIG.INI does not exist yet, so this check fails with exit 1 before config writes the
    // file.
    const CliResult brak = haslo("check", "X\n");
    EXPECT_EQ(brak.exitCode, 1);
    EXPECT_EQ(brak.err, "Nie ma pliku " + dir.file("CONFIG.INI") + ".\n");
    config("");
    const std::vector<QStringList> zle = {
        {"password"},
        {"password", "set"},
        {"password", "reset", "--config", dir.file("CONFIG.INI")},
        {"password", "set", "--dir", dir.file("CONFIG.INI")},
        {"password", "set", "--config", dir.file("CONFIG.INI"), "nadmiar"},
    };
    for (const QStringList& argumenty : zle) {
        const CliResult r = runCli(argumenty);
        EXPECT_EQ(r.exitCode, 2) << argumenty.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith("Użycie: kwitarka-cli password"));
    }
}

} // namespace
} // namespace kw::test
