/*
 * Tests copying data files into an archive folder. It covers the list that SzukajDanych builds,
 * how KopiujPowyzsze mirrors and replaces the archive, and how it reports files it could not copy,
 * a target it cannot create, or a stopped copy that leaves the earlier archive as it was. It also
 * tests when StanArchiwizacji asks before leaving. Each test scripts its final message through
 * ScriptedQuestions.
 */
#include "archiver/KopiaDoFolderu.h"
#include "archiver/DaneTestowe.h"
#include "archiver/PlikiDanych.h"
#include "archiver/StanArchiwizacji.h"
#include "support/ScriptedQuestions.h"
#include "support/ZapisPostepu.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

const QString Zakonczone = QStringLiteral("Kopiowanie zakończone.");

class KopiaDoFolderu : public ::testing::Test {
protected:
    // The archive sits in the target folder under NazwaArchiwum; the create-failure messages
    // expect "Archiwum KWITARKA".
    QString archiwum() const { return cel.filePath(NazwaArchiwum); }
    QString wArchiwum(const QString& wzgledna) const { return archiwum() + '/' + wzgledna; }

    DaneTestowe dane;
    QTemporaryDir cel;
    ScriptedQuestions pytania;
};

TEST_F(KopiaDoFolderu, TheListNamesFilesBeforeSubfoldersWithoutHiddenOnes) {
    dane.zapisz(QStringLiteral("Dane/.ukryty"), "bez kopii");
    const QString d = dane.dane() + '/';

    // The list opens with a "[Pliki Danych]" header and ends with a four-space line. Top-level
    // files come before those in subfolders, and the hidden .ukryty is left out.
    EXPECT_EQ(SzukajDanych(dane.dane()),
              QStringList({"[Pliki Danych]", d + "kontrah.dbf", d + "Biuro.firma/kontrah.dbf",
                           d + "Inne/kontrah.dbf", "    "}));
}

TEST_F(KopiaDoFolderu, MirrorsTheDataFolderSoSameNamedFilesNeverMeet) {
    pytania.expect(Zakonczone, " INFORMACJA");

    EXPECT_TRUE(KopiujPowyzsze(SzukajDanych(dane.dane()), dane.dane(), cel.path(), pytania));

    // The same-named kontrah.dbf files keep their paths under Dane in the archive, so none
    // overwrites another.
    EXPECT_TRUE(TakieSame(dane.dane(), wArchiwum("Dane")));
}

TEST_F(KopiaDoFolderu, TheEditedListDecidesWhatIsCopiedAndWhere) {
    const QString d = dane.dane() + '/';
    dane.zapisz("poza.txt", "spoza danych");
    const QStringList lista = {dane.sciezka("poza.txt"), "[Pliki Danych]", d + "kontrah.dbf",
                               "tekst wpisany przez użytkownika", "    "};
    pytania.expect(Zakonczone, " INFORMACJA");

    EXPECT_TRUE(KopiujPowyzsze(lista, dane.dane(), cel.path(), pytania));

    // Only path lines are copied. A file outside the data folder lands at the archive root by
    // name, a data file keeps its path under Dane, and the free-text line is ignored.
    EXPECT_EQ(Zawartosc(archiwum()),
              (std::map<QString, QByteArray>{{"poza.txt", "spoza danych"},
                                             {"Dane/kontrah.dbf", Zawartosc(d)["kontrah.dbf"]}}));
}

TEST_F(KopiaDoFolderu, ACompleteCopyReplacesThePreviousArchiveAndLeavesNothingBeside) {
    QDir().mkpath(wArchiwum("Dane"));
    QFile stary(wArchiwum("Dane/stary.dbf"));
    ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
    stary.close();
    pytania.expect(Zakonczone, " INFORMACJA");

    KopiujPowyzsze(SzukajDanych(dane.dane()), dane.dane(), cel.path(), pytania);

    // The stale stary.dbf is gone, and nothing else, such as a kept earlier archive, is left
    // beside the archive.
    EXPECT_TRUE(TakieSame(dane.dane(), wArchiwum("Dane")));
    EXPECT_EQ(QDir(cel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{NazwaArchiwum});
}

// /proc/self/mem opens but refuses to be read at its start, even for root, which reads every
// file whatever its permissions.
TEST_F(KopiaDoFolderu, FilesThatCannotBeCopiedAreListedAndThePreviousArchiveKept) {
    QDir().mkpath(wArchiwum("Dane"));
    dane.zapisz("stare", "poprzednia kopia");
    // Gives the earlier archive a known Dane/kontrah.dbf, so its survival in ".poprzednie" can be
    // checked.
    QFile::rename(dane.sciezka("stare"), wArchiwum("Dane/kontrah.dbf"));
    // Keeping this table open makes the copy refuse it as open in the program.
    const dbf::Table otwarta = dane.otworz("Inne/kontrah.dbf");
    QStringList lista = SzukajDanych(dane.dane());
    // Inserted before the last entry, the four-space terminator, so it stays inside the list.
    lista.insert(lista.size() - 1, "/proc/self/mem");
    const QString d = dane.dane() + '/';
    pytania.expect(Zakonczone + "\n\nNie skopiowano plików: 2\n" + d +
                       "Inne/kontrah.dbf – tabela jest otwarta w programie KWITARKA\n"
                       "/proc/self/mem – nie można odczytać pliku\n\n"
                       "Poprzednie archiwum zachowano w folderze " +
                       archiwum() + ".poprzednie",
                   "UWAGA !");

    EXPECT_FALSE(KopiujPowyzsze(lista, dane.dane(), cel.path(), pytania));

    EXPECT_TRUE(TakieSame(d + "Biuro.firma", wArchiwum("Dane/Biuro.firma")));
    // The files that could be copied are in the new archive; the refused ones are absent from it.
    EXPECT_FALSE(QFileInfo::exists(wArchiwum("Dane/Inne/kontrah.dbf")));
    EXPECT_EQ(Zawartosc(archiwum() + ".poprzednie"),
              (std::map<QString, QByteArray>{{"Dane/kontrah.dbf", "poprzednia kopia"}}));
}

TEST_F(KopiaDoFolderu, ATargetThatCannotBeCreatedIsReported) {
    dane.zapisz("plik", "nie folder");
    const std::vector<std::pair<const char*, QString>> korzenie = {
        {"a file in the way", dane.sciezka("plik")},
        {"an empty folder box, which would mean the root of the system", ""},
    };
    for (const auto& [opis, korzen] : korzenie) {
        SCOPED_TRACE(opis);
        // Both roots must fail with a message naming the root plus "/Archiwum KWITARKA". With an
        // empty root this becomes "/Archiwum KWITARKA".
        pytania.expect("Nie mogę utworzyć folderu " + korzen + "/Archiwum KWITARKA", " BŁĄD !");

        EXPECT_FALSE(KopiujPowyzsze(SzukajDanych(dane.dane()), dane.dane(), korzen, pytania));
    }
    // Checks that nothing was created at the system root.
    EXPECT_FALSE(QFileInfo::exists("/Archiwum KWITARKA"));
}

// One closing scenario: whether a search ran, the copy's result if there was one, and whether
// leaving must ask.
struct PrzebiegZamykania {
    const char* opis;
    bool szukano;
    std::optional<bool> kopiaKompletna;
    bool pyta;
};

TEST(StanArchiwizacji, LeavingAsksOnlyWhileTheFoundFilesAreNotAllCopied) {
    const std::vector<PrzebiegZamykania> przebiegi = {
        {"nothing searched", false, std::nullopt, false},
        {"searched", true, std::nullopt, true},
        {"searched and copied", true, true, false},
        {"searched, copy with files left out", true, false, true},
    };
    for (const PrzebiegZamykania& p : przebiegi) {
        for (const Odpowiedz odpowiedz : {Odpowiedz::Tak, Odpowiedz::Nie}) {
            SCOPED_TRACE(p.opis);
            StanArchiwizacji stan;
            if (p.szukano)
                stan.PoWyszukaniu();
            if (p.kopiaKompletna)
                stan.PoKopii(*p.kopiaKompletna);
            ScriptedQuestions pytania;
            if (p.pyta)
                pytania.expect("Nie wykonano kopii, czy na pewno opuścić MODUŁ ARCHIWIZACJI ?",
                               " PYTANIE", odpowiedz);

            // Leaving is allowed without a question; when asked, only a Tak answer allows it.
            EXPECT_EQ(stan.MoznaZamknac(pytania), !p.pyta || odpowiedz == Odpowiedz::Tak);
        }
    }
}

TEST_F(KopiaDoFolderu, AStoppedCopyLeavesThePreviousArchiveAsItWas) {
    for (const bool bylo : {false, true}) {
        QDir(archiwum()).removeRecursively();
        if (bylo) {
            QDir().mkpath(wArchiwum("Dane"));
            QFile stary(wArchiwum("Dane/stary.dbf"));
            // Creates the file empty; QFile closes it when the block ends.
            ASSERT_TRUE(stary.open(QIODevice::WriteOnly));
        }
        // Takes a snapshot of the whole target tree, so any new, half-copied or moved file would
        // show.
        const auto przed = Zawartosc(cel.path());
        // The copy receives PrzerwaniePo with po set to 2. It must then show
        // KomunikatPrzerwaniaKopiowania and return false.
        PrzerwaniePo postep;
        postep.po = 2;
        pytania.expect(KomunikatPrzerwaniaKopiowania, " INFORMACJA");

        EXPECT_FALSE(KopiujPowyzsze(SzukajDanych(dane.dane()), dane.dane(), cel.path(), pytania,
                                    true, postep));

        EXPECT_EQ(Zawartosc(cel.path()), przed) << bylo;
        // Without an earlier archive the target stays empty; with one, only that archive remains.
        EXPECT_EQ(QDir(cel.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  bylo ? QStringList{NazwaArchiwum} : QStringList())
            << bylo;
    }
}

} // namespace
} // namespace kw::test
