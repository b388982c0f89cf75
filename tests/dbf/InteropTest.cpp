/*
 * Checks tables against outside tools run as child processes. python3 with dbfread and GDAL's
 * ogrinfo must read what Table writes, and Table must read what python dbf and ogr2ogr write. Each
 * test first probes its tool with available() and skips itself when the tool is absent. Text
 * passes through cp1250() because the tables hold Windows-1250 bytes while the tools print and
 * take UTF-8.
 */
#include "DbfFixture.h"
#include "platform/Cp1250.h"

#include <QFile>
#include <QProcess>
#include <gmock/gmock.h>

using namespace kw::dbf;
using namespace kw::dbf::test;
using ::testing::HasSubstr;

namespace {

const char* const kPython = "/usr/bin/python3";

// This turns UTF-8 source literals into the Windows-1250 bytes that a table stores, so they can be
// compared with GetText results.
std::string cp1250(const char* utf8) {
    const QByteArray b = kw::toCp1250(QString::fromUtf8(utf8));
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// Runs a program and returns its standard output as UTF-8; fails the test on a non-zero exit.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // A timeout of 60 seconds or a non-zero exit adds a failure, but whatever output was read is
    // still returned, so the caller's own expectation reports as well.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool available(const QString& program, const QStringList& probe) {
    QProcess p;
    p.start(program, probe);
    // This is true only when the program started, exited normally and returned 0 within 30
    // seconds; a program that cannot start makes waitForFinished return false.
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class InteropTest : public DbfTest {
protected:
    // The sample has three rows: row 1 with every value set, row 2 deleted, and row 3 with a blank
    // date and a negative amount. The third addRow argument is stored in hundredths, so 12345
    // reads back as 123.45.
    void writeSample() {
        Table::Create(folder(), "probka.dbf", historySchema());
        Table t;
        t.Open(folder(), "probka.dbf");
        addRow(t, cp1250("Zażółć gęślą jaźń"), "20240105", 12345, true);
        addRow(t, cp1250("Usunięty"), "20240106", 1);
        // Delete marks row 2, so neither outside reader may list it.
        t.Delete();
        addRow(t, cp1250("ĄĆĘŁŃÓŚŹŻ"), "", -7);
        // The current row is row 3, which was just added, so KOD is set only there and stays blank
        // in row 1.
        t.Edit();
        t.SetNumber("KOD", 42);
        t.Post();
    }
};

TEST_F(InteropTest, DbfreadReadsWhatWeWrite) {
    if (!available(kPython, {"-c", "import dbfread"}))
        GTEST_SKIP() << "python3-dbfread missing";
    writeSample();
    const QString out = run(kPython, {"-c",
                                      "import dbfread, sys\n"
                                      "for r in dbfread.DBF(sys.argv[1]):\n"
                                      "    print('|'.join(str(v) for v in r.values()))\n",
                                      QString::fromStdString(file("probka.dbf"))});
    // Values print in column order (name, date, amount, flag, code), and each blank date or number
    // prints as None.
    EXPECT_EQ(out.toStdString(), "Zażółć gęślą jaźń|2024-01-05|123.45|True|None\n"
                                 "ĄĆĘŁŃÓŚŹŻ|None|-0.07|False|42\n");
}

TEST_F(InteropTest, GdalReadsWhatWeWrite) {
    if (!available("ogrinfo", {"--version"}))
        GTEST_SKIP() << "gdal-bin missing";
    writeSample();
    const std::string out =
        run("ogrinfo", {"-al", "-q", QString::fromStdString(file("probka.dbf"))}).toStdString();
    EXPECT_THAT(out, HasSubstr("NAZWAD1 (String) = Zażółć gęślą jaźń"));
    EXPECT_THAT(out, HasSubstr("NAZWAD1 (String) = ĄĆĘŁŃÓŚŹŻ"));
    EXPECT_THAT(out, HasSubstr("DATA (Date) = 2024/01/05"));
    EXPECT_THAT(out, HasSubstr("KWOTA (Real) = 123.45"));
    EXPECT_THAT(out, HasSubstr("KOD (Integer) = 42"));
    // The deleted row must not appear anywhere in the listing.
    EXPECT_THAT(out, ::testing::Not(HasSubstr("Usunięty")));
}

// dBASE III, Clipper and Visual FoxPro files; the last keep a container path in the header.
TEST_F(InteropTest, WeReadWhatPythonDbfWrites) {
    if (!available(kPython, {"-c", "import dbf"}))
        GTEST_SKIP() << "python3-dbf missing";
    // Each dbf_type writes the same four columns and two rows, and Table then opens the result.
    for (const char* kind : {"db3", "clp", "vfp"}) {
        SCOPED_TRACE(kind);
        const std::string name = std::string("python_") + kind + ".dbf";
        run(kPython, {"-c",
                      "import dbf, datetime, sys\n"
                      "t = dbf.Table(sys.argv[1], 'NAZWA C(20); KWOTA N(10,2); DATA D; OK L',"
                      " codepage='cp1250', dbf_type=sys.argv[2])\n"
                      "t.open(dbf.READ_WRITE)\n"
                      "t.append(('Żółw', 12.5, datetime.date(2024, 1, 5), True))\n"
                      "t.append(('Drugi', -3, None, False))\n"
                      "t.close()\n",
                      QString::fromStdString(file(name)), kind});
        Table t;
        t.Open(folder(), name);
        EXPECT_EQ(t.GetText("NAZWA"), cp1250("Żółw"));
        // GetScaled with 2 decimals returns hundredths, so 12.5 gives 1250 and -3 gives -300.
        EXPECT_EQ(t.GetScaled("KWOTA", 2), 1250);
        EXPECT_EQ(t.GetDate("DATA"), (Date{2024, 1, 5}));
        EXPECT_TRUE(t.GetLogical("OK"));
        t.Next();
        EXPECT_EQ(t.GetScaled("KWOTA", 2), -300);
        EXPECT_TRUE(t.GetDate("DATA").empty());
        EXPECT_FALSE(t.GetLogical("OK"));
        // Building a tag on the foreign file and seeking the lower-case prefix "dr" must find
        // "Drugi".
        t.IndexTag("", "NAZWA", "lower(NAZWA)");
        EXPECT_TRUE(t.Seek("dr"));
        t.Append();
        // The foreign table has no NAZWAD1 column, so setting it throws while appending; Cancel
        // then drops the new row.
        EXPECT_THROW(t.SetText("NAZWAD1", "x"), Error);
        t.Cancel();
    }
}

TEST_F(InteropTest, WeReadWhatGdalWrites) {
    if (!available("ogr2ogr", {"--version"}))
        GTEST_SKIP() << "gdal-bin missing";
    // The .csvt file beside the CSV gives ogr2ogr the type and width of each column.
    WriteBytes(file("in.csv"), "NAZWA,KWOTA,DATA\nZażółć,12.50,2024-01-05\nDrugi,-1,\n");
    WriteBytes(file("in.csvt"), "\"String(20)\",\"Real(10.2)\",\"Date\"\n");
    run("ogr2ogr", {"-f", "ESRI Shapefile", QString::fromStdString(file("gdal.dbf")),
                    QString::fromStdString(file("in.csv")), "-lco", "ENCODING=CP1250"});
    Table t;
    // The file is opened by an upper-case name, which relies on the case-insensitive lookup.
    t.Open(folder(), "GDAL.DBF");
    EXPECT_EQ(t.GetText("NAZWA"), cp1250("Zażółć"));
    EXPECT_EQ(t.GetScaled("KWOTA", 2), 1250);
    EXPECT_EQ(t.GetDate("DATA"), (Date{2024, 1, 5}));
    t.Next();
    EXPECT_EQ(t.GetText("NAZWA"), "Drugi");
    // The empty date in the second CSV line must read as blank.
    EXPECT_TRUE(t.IsBlank("DATA"));
}

} // namespace
