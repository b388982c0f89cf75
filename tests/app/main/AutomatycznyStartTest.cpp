// The program started unattended ("AUTO"), as a scheduler starts it: nothing may wait for a click.
#include "support/TempDir.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct Przebieg {
    int kod = -1;
    QString bledy;
};

Przebieg uruchomAutomatycznie(const QString& tryb, const QString& folder) {
    QProcess program;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(srodowisko);
    program.start(QStringLiteral(KW_PROGRAM_DIR "/kwitarka"),
                  {tryb, QStringLiteral("--dir"), folder});
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "kwitarka " << tryb.toStdString() << " is still waiting";
        return {};
    }
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

TEST(AutomatycznyStart, AProblemGoesToStandardErrorAndFailsTheRun) {
    struct Przypadek {
        const char* tryb;
        const char* uszkodzona; // a table of the data folder, damaged when named
        int kod;
    } przypadki[] = {
        {"AUTO", "", 0},
        {"AUTO", "histoper.dbf", 1},
        {"auto", "kontrah.dbf", 1},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(std::string(p.tryb) + " " + p.uszkodzona);
        const test::TempProgramDir folder;
        const QString tabela = QStringLiteral("Dane/") + QString::fromLatin1(p.uszkodzona);
        if (*p.uszkodzona)
            folder.write(tabela, "to nie jest tabela");
        const Przebieg w = uruchomAutomatycznie(QString::fromLatin1(p.tryb), folder.path());
        EXPECT_EQ(w.kod, p.kod) << w.bledy.toStdString();
        if (*p.uszkodzona) {
            EXPECT_TRUE(w.bledy.contains(QStringLiteral("BŁĄD !: Tabela ") + folder.file(tabela)))
                << w.bledy.toStdString();
        }
    }
}

} // namespace
} // namespace kw
