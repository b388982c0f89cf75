/*
 * Tests for the password rules: accepting a typed password, saving it to CONFIG.INI, and applying
 * what the settings dialog entered. Stored passwords are argon2id hashes, recognised by their
 * prefix. A password still stored as typed is compared ignoring case and is replaced by its hash
 * once accepted. Saving rewrites only the password keys. Applying an entry changes the stored
 * state only for a confirmed new password or a switch on or off, and mistakes are reported through
 * the questions interface.
 */
#include "platform/IniFile.h"
#include "settings/HasloWejscia.h"
#include "settings/PrzyjecieHasla.h"
#include "settings/UstawienieHasla.h"
#include "support/ScriptedQuestions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

bool toSkrot(const QString& zapisane) {
    return zapisane.startsWith(QLatin1String("$argon2id$"));
}

// An empty stored password accepts empty input and stays empty. A wrong typed password leaves a
// plain stored password as it was.
TEST(PrzyjecieHasla, AcceptsCaseBlindAndHashesAPasswordStoredAsTyped) {
    const QString skrot = SkrotHasla(QStringLiteral("Zażółć1"));
    struct Przypadek {
        QString zapisane, wpisane;
        bool przyjete;
        bool poTymSkrot;
    } przypadki[] = {
        {skrot, QStringLiteral("ZAŻÓŁĆ1"), true, true},
        {skrot, QStringLiteral("zażółć1"), true, true},
        {skrot, QStringLiteral("ZAŻÓŁĆ"), false, true},
        {QStringLiteral("tajne"), QStringLiteral("TAJNE"), true, true},
        {QStringLiteral("tajne"), QStringLiteral("TAJNE2"), false, false},
        {QString(), QString(), true, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE((p.zapisane + " / " + p.wpisane).toStdString());
        Ustawienia u;
        u.Haslo = p.zapisane;
        EXPECT_EQ(PrzyjmijHaslo(u, p.wpisane), p.przyjete);
        EXPECT_EQ(toSkrot(u.Haslo), p.poTymSkrot);
        // After acceptance, the stored value must not contain the typed password in any letter
        // case.
        EXPECT_FALSE(p.przyjete && !p.wpisane.isEmpty() &&
                     u.Haslo.contains(p.wpisane, Qt::CaseInsensitive));
    }
}

// Przesuw must survive the write, and the plain "tajne" must be gone from the file once the hash
// is written.
TEST(PrzyjecieHasla, WritesOnlyThePasswordKeys) {
    const test::TempProgramDir dir(false);
    dir.write("CONFIG.INI", "[Parametry]\r\nHaslo=tajne\r\nUstawHaslo=1\r\nPrzesuw=200\r\n");
    Ustawienia u;
    u.UstawHaslo = true;
    u.Haslo = SkrotHasla(QStringLiteral("tajne"));
    ASSERT_TRUE(ZapiszHaslo(dir.file("CONFIG.INI"), u));
    const IniFile ini = IniFile::Wczytaj(dir.file("CONFIG.INI"));
    EXPECT_EQ(ini.Czytaj("Parametry", "Haslo"), u.Haslo);
    EXPECT_EQ(ini.Czytaj("Parametry", "UstawHaslo"), "1");
    EXPECT_EQ(ini.Czytaj("Parametry", "Przesuw"), "200");
    EXPECT_FALSE(dir.read("CONFIG.INI").contains("tajne"));
}

// A mistyped repeat changes nothing. Switching off keeps the hash, so later empty boxes switch the
// old password back on. Enabling with empty boxes and nothing stored reports the empty-password
// message and stays off.
TEST(UstawienieHasla, OkKeepsThePreviousStateUnlessANewPasswordIsConfirmed) {
    const QString powtorz = QStringLiteral("Błędnie powtórzone hasło.");
    const QString puste = QStringLiteral("Wpisz hasło – puste hasło nie chroni programu.");
    struct Przypadek {
        const char* opis;
        bool przedWlaczone;
        QString przedHaslo; // as typed; stored as its hash
        WpisHasla wpis;
        bool poWlaczone;
        QString poHaslo; // the password that lets in afterwards
        QString komunikat;
    } przypadki[] = {
        {"new", false, {}, {true, "NOWE", "NOWE"}, true, "NOWE", {}},
        {"changed", true, "STARE", {true, "NOWE", "NOWE"}, true, "NOWE", {}},
        {"mistyped while on", true, "STARE", {true, "NOWE", "NOWA"}, true, "STARE", powtorz},
        {"mistyped while off", false, "STARE", {true, "NOWE", "NOWA"}, false, "STARE", powtorz},
        {"switched off", true, "STARE", {false, "NOWE", "NOWE"}, false, "STARE", {}},
        {"empty boxes keep it", true, "STARE", {true, "", ""}, true, "STARE", {}},
        {"empty boxes bring it back", false, "STARE", {true, "", ""}, true, "STARE", {}},
        {"empty is no password", false, {}, {true, "", ""}, false, {}, puste},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        Ustawienia u;
        u.UstawHaslo = p.przedWlaczone;
        u.Haslo = p.przedHaslo.isEmpty() ? QString() : SkrotHasla(p.przedHaslo);
        test::ScriptedQuestions pytania;
        // Only rows that carry a message expect a question, and its title is " BŁĄD !".
        if (!p.komunikat.isEmpty())
            pytania.expect(p.komunikat, QStringLiteral(" BŁĄD !"));
        ZastosujWpisHasla(u, p.wpis, pytania);
        EXPECT_EQ(u.UstawHaslo, p.poWlaczone);
        if (p.poHaslo.isEmpty())
            EXPECT_TRUE(u.Haslo.isEmpty());
        else
            EXPECT_TRUE(toSkrot(u.Haslo) && HasloPasuje(p.poHaslo, u.Haslo));
    }
}

} // namespace
} // namespace kw
