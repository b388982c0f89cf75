/*
 * Checks the overdue reminder. ZapiszPrzypomnienie reads zbiorowk.dbf from the data folder and
 * picks the monitored transfers due on or before the given day. It writes them to monit.txt in the
 * program folder and returns how many it listed. The helpers write a real batch file, so the path
 * from table to text file is exercised as a whole.
 */
#include "batch/PrzypomnienieZbiorowki.h"
#include "support/Zbiorowki.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kw::test {
namespace {

// A batch row with kind, due date and payee lines; the payee name carries the date so each listed
// entry can be told apart.
Wiersz przelew(const QString& rodzaj, const QString& termin, const QString& nazwa2 = {}) {
    return {{"RODZAJ", rodzaj},
            {"DATAP", termin},
            {"NAZWAW1", "Zet " + termin},
            {"NAZWAW2", nazwa2},
            {"KWOTA", "1234.5"}};
}

TEST(Przypomnienie, MonitoredTransfersDueTodayOrEarlierAreListed) {
    QTemporaryDir dane, program;
    // Only the first and fourth rows qualify. The 16th is after the day, the kind written "ZB" is
    // not matched, and a row without a date is left out. Rows are listed in file order.
    ZapiszZbiorowke(dane.path(), "zbiorowk.dbf",
                    {przelew("zb", "20240315", "Oddział Łódź"), przelew("zb", "20240316"),
                     przelew("ZB", "20240301"), przelew("zb", "20240314"), przelew("zb", "")});
    EXPECT_EQ(ZapiszPrzypomnienie(dane.path(), program.path(), QDate(2024, 3, 15)), 2);
    QFile monit(program.filePath("monit.txt"));
    ASSERT_TRUE(monit.open(QIODevice::ReadOnly));
    // The file is compared as raw bytes with CRLF line ends. A second payee line is indented under
    // the first, the date is written dd.MM.yyyy, and each entry ends with two empty lines.
    EXPECT_EQ(monit.readAll(), QByteArray("Przelewy z przekroczonym terminem\r\n"
                                          "=================================\r\n"
                                          "\r\n"
                                          "Dla:   Zet 20240315\r\n"
                                          "       Oddzia\xb3 \xa3\xf3"
                                          "d\x9f\r\n"
                                          "Data:  15.03.2024\r\n"
                                          "Kwota: 1\xa0"
                                          "234,50\r\n"
                                          "\r\n"
                                          "\r\n"
                                          "Dla:   Zet 20240314\r\n"
                                          "Data:  14.03.2024\r\n"
                                          "Kwota: 1\xa0"
                                          "234,50\r\n"
                                          "\r\n"
                                          "\r\n"));
}

TEST(Przypomnienie, NothingDueStillWritesTheHeader) {
    QTemporaryDir dane, program;
    ZapiszZbiorowke(dane.path(), "zbiorowk.dbf", {przelew("zb", "20240316")});
    EXPECT_EQ(ZapiszPrzypomnienie(dane.path(), program.path(), QDate(2024, 3, 15)), 0);
    QFile monit(program.filePath("monit.txt"));
    ASSERT_TRUE(monit.open(QIODevice::ReadOnly));
    // With nothing due, the header and its 33-character underline are still written and the count
    // is zero.
    EXPECT_EQ(monit.readAll(),
              "Przelewy z przekroczonym terminem\r\n" + QByteArray(33, '=') + "\r\n\r\n");
}

} // namespace
} // namespace kw::test
