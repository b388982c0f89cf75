/*
 * Tests the Cp1250 conversions. Polish letters map to fixed single bytes and back, and each of the
 * 256 byte values survives decoding then encoding. Characters outside the code page become a
 * question mark, while the euro sign is kept.
 */
#include "platform/Cp1250.h"

#include <gtest/gtest.h>

namespace kw {
namespace {

TEST(Cp1250, PolishLettersRoundTrip) {
    const QString polish = QStringLiteral("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    const QByteArray bytes = toCp1250(polish);
    EXPECT_EQ(
        bytes,
        QByteArray("\xb9\xe6\xea\xb3\xf1\xf3\x9c\x9f\xbf\xa5\xc6\xca\xa3\xd1\xd3\x8c\x8f\xaf"));
    EXPECT_EQ(fromCp1250(bytes), polish);
}

TEST(Cp1250, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    EXPECT_EQ(toCp1250(fromCp1250(all)), all);
}

TEST(Cp1250, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(toCp1250(QStringLiteral("a€b中")), QByteArray("a\x80"
                                                            "b?"));
}

} // namespace
} // namespace kw
