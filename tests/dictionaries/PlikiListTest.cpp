// The pick-list files the program ships: Windows-1250, CR LF, a code at the start of each line.
// Okres.txt ships empty: the periods come from the calendar and the file holds the user's own.
#include "dictionaries/ListaOpisow.h"
#include "platform/Cp1250.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace kw {
namespace {

struct PlikListy {
    const char* nazwa;
    int dlugosc;
    const char* wzorKodu;
};

const PlikListy Pliki[] = {
    {"Symbol.txt", 7, "[A-Z0-9]+"}, {"Identyf.txt", 21, "[A-ZĄĆĘŁŃÓŚŹŻ][A-ZĄĆĘŁŃÓŚŹŻ ]*"},
    {"typwpla.txt", 1, "[SMUTDE]"}, {"typdrug.txt", 1, "[RP12]"},
    {"NrDeklar.txt", 2, R"(\d\d)"}, {"NrDecy.txt", 15, R"(\S.*)"},
};

QByteArray czytaj(const char* nazwa) {
    QFile f(QStringLiteral(KW_SOURCE_DIR "/dist/") + QString::fromLatin1(nazwa));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nazwa;
    return f.readAll();
}

TEST(PlikiList, WindowsLineEndsAndCodePage) {
    for (const auto& p : Pliki) {
        const QByteArray bajty = czytaj(p.nazwa);
        ASSERT_FALSE(bajty.isEmpty()) << p.nazwa;
        EXPECT_TRUE(bajty.endsWith("\r\n")) << p.nazwa;
        EXPECT_EQ(bajty.count("\n"), bajty.count("\r\n")) << p.nazwa;
        EXPECT_EQ(toCp1250(fromCp1250(bajty)), bajty) << p.nazwa;
        // Polish letters are single bytes of the code page, never UTF-8 sequences.
        EXPECT_FALSE(bajty.contains("\xC5")) << p.nazwa;
    }
}

TEST(PlikiList, EveryCodeFitsItsField) {
    for (const auto& p : Pliki) {
        const QRegularExpression wzor(
            QRegularExpression::anchoredPattern(QString::fromUtf8(p.wzorKodu)));
        int kodow = 0;
        for (const QString& linia : fromCp1250(czytaj(p.nazwa)).split(QStringLiteral("\r\n"))) {
            const QString kod = KodZOpisu(linia, p.dlugosc);
            if (kod.isEmpty())
                continue;
            ++kodow;
            EXPECT_TRUE(wzor.match(kod).hasMatch()) << p.nazwa << ": " << linia.toStdString();
        }
        if (QLatin1String(p.nazwa) != QLatin1String("NrDecy.txt")) {
            EXPECT_GT(kodow, 0) << p.nazwa;
        }
    }
}

} // namespace
} // namespace kw
