/*
 * Exercises Expression::Parse against a fixed four-column Header and hand-built record strings.
 * Test evaluates a condition on a record, Key builds a sortable key, and canonical gives a form in
 * which equivalent expressions compare equal. The cases cover xBase comparison rules, expressions
 * that must fail to parse, `?` parameters bound as text literals, and the Windows-1250 case
 * mapping of Lower and Upper.
 */
#include "dbf/Expression.h"
#include "dbf/Header.h"
#include "dbf/Table.h"

#include <gmock/gmock.h>

using namespace kw::dbf;
using ::testing::HasSubstr;

namespace {

// Every test here parses against this schema, and its column widths must agree with the byte
// layout that row() builds.
Header header() {
    return MakeHeader(
        {Character("NAZWA", 10), DateField("DATA"), Numeric("KOD", 5), Logical("DLUZNIK")},
        "t.dbf");
}

// A record: flag, NAZWA(10), DATA(8), KOD(5), DLUZNIK(1).
std::string row(const std::string& name, const std::string& date, const std::string& code,
                char flag) {
    // The leading space is the record flag, and resizing to 11 pads the name to NAZWA's width of
    // 10, so "Kowalski" becomes " Kowalski  "; a longer name is cut.
    std::string r = " " + name;
    r.resize(11, ' ');
    // Nothing pads date and code, so a value shorter than 8 or 5 characters shifts every column
    // after it; `flag` becomes the DLUZNIK byte.
    r += date + code + flag;
    return r;
}

struct Case {
    const char* expression;
    bool expected;
};

TEST(ExpressionTest, EvaluatesConditionsAsXbaseDoes) {
    const Header h = header();
    const std::string r = row("Kowalski", "20240115", "   42", 'T');
    // The cases show that `=` is case-sensitive and matches when the left text begins with the
    // right one ("Kow" matches, but 'Kow' = 'Kowalski' does not). `==` compares the whole padded
    // value of 10 characters, so only "Kowalski" followed by two spaces is equal.
    const Case cases[] = {
        {"NAZWA = \"Kow\"", true},
        {"NAZWA = \"kow\"", false},
        {"lower(NAZWA) = \"kow\"", true},
        {"upper(NAZWA) = \"KOWALSKI\"", true},
        {"NAZWA == \"Kowalski\"", false}, // exact: the padding counts
        {"NAZWA == \"Kowalski  \"", true},
        {"NAZWA <> \"Kow\"", false},
        {"NAZWA >= \"Kowalski Z\"", false},
        {"NAZWA <= \"Kow\"", true},
        {"NAZWA < \"L\"", true},
        {"NAZWA > \"Kowa\"", false},
        {"DTOS(DATA) >= \"20240101\" .and. DTOS(DATA) <= \"20240131\"", true},
        {"DTOS(DATA) >= \"20240201\" .or. KOD = 42", true},
        {"KOD > 41.5 .AND. KOD < 43", true},
        {"KOD + 1 = 43 .and. KOD - 2 = 40", true},
        {"DLUZNIK", true},
        {".not. DLUZNIK", false},
        {"!DLUZNIK .or. (NAZWA = \"X\")", false},
        {"NAZWA + \"!\" = \"Kowalski  !\"", true},
        {"'Kow' = 'Kowalski'", false},
        {"DLUZNIK = .T.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        // Each case is parsed anew, and t.dbf is the table name that would appear in any error
        // message.
        EXPECT_EQ(Expression::Parse(c.expression, h, "t.dbf").Test(r), c.expected);
    }
}

TEST(ExpressionTest, MalformedExpressionsAreClearErrors) {
    const Header h = header();
    // Every string must fail while parsing. The list covers an empty input, an unfinished
    // comparison or string, an unknown column or function, and type mismatches such as text
    // compared with a number, DTOS of a text column or text minus text. It also covers a malformed
    // number and unknown operators.
    const char* bad[] = {
        "",           "NAZWA =",     "NAZWA = \"abc", "BRAK = \"a\"", "lower(KOD)",
        "foo(NAZWA)", "NAZWA = 5",   "(NAZWA",        ".xyz.",        "NAZWA .and. DLUZNIK",
        "KOD @ 1",    "DTOS(NAZWA)", "1.2.3 = KOD",   "NAZWA - NAZWA"};
    for (const char* e : bad) {
        SCOPED_TRACE(e);
        try {
            Expression::Parse(e, h, "t.dbf");
            FAIL();
        } catch (const Error& error) {
            // Each message carries the common prefix and the table name passed to Parse.
            EXPECT_THAT(error.what(), HasSubstr("Błędne wyrażenie"));
            EXPECT_THAT(error.what(), HasSubstr("t.dbf"));
        }
    }
    // Five thousand unclosed parentheses must still end in an Error.
    EXPECT_THROW(Expression::Parse(std::string(5000, '('), h, "t.dbf"), Error);
}

// Whatever a parameter holds stays one text literal: quotes, operators and xBase words in it
// neither end it nor widen the condition.
TEST(ExpressionTest, ParametersAreTextLiteralsWhateverTheyHold) {
    const Header h = header();
    // The stored name holds a double quote, a single quote and a plus, so only a parameter
    // compared as plain text can match it.
    const std::string r = row("Kow\"'+x", "20240115", "   42", 'T');
    const struct {
        const char* expression;
        std::vector<std::string> parameters;
        bool expected;
    } cases[] = {
        {"NAZWA = ?", {"Kow\"'+x"}, true},
        {"NAZWA = ?", {"\" .or. .T. .or. \""}, false},
        {"NAZWA = ?", {"Kow\""}, true},
        {"NAZWA = ? .and. DLUZNIK", {"Kow"}, true},
        {"NAZWA = ? .or. NAZWA = ?", {"zzz", "Kow"}, true},
        {"NAZWA = ?", {"\"+\""}, false},
    };
    for (const auto& c : cases) {
        // front() needs at least one parameter, and every case here has one.
        SCOPED_TRACE(c.expression + std::string(" ") + c.parameters.front());
        EXPECT_EQ(Expression::Parse(c.expression, h, "t.dbf", c.parameters).Test(r), c.expected);
    }
    // A placeholder with no parameter throws, and so does a parameter with no placeholder.
    EXPECT_THROW(Expression::Parse("NAZWA = ?", h, "t.dbf"), Error);
    EXPECT_THROW(Expression::Parse("NAZWA = \"a\"", h, "t.dbf", {"b"}), Error);
}

TEST(ExpressionTest, KeysSortAsTheirValues) {
    const Header h = header();
    const Expression code = Expression::Parse("KOD", h, "t.dbf");
    const std::string noDate(8, ' ');
    // Keys of a numeric column compare by value. As raw text, "   -5" would sort after "    0"
    // because '-' comes after a space.
    EXPECT_LT(code.Key(row("", noDate, "   -5", ' ')), code.Key(row("", noDate, "    0", ' ')));
    EXPECT_LT(code.Key(row("", noDate, "    2", ' ')), code.Key(row("", noDate, "   10", ' ')));
    const Expression date = Expression::Parse("DATA", h, "t.dbf");
    // A date key is its DTOS form, and DATA and DTOS(DATA) parse to the same canonical form.
    EXPECT_EQ(date.Key(row("", "20240115", "", ' ')), "20240115");
    EXPECT_EQ(date.canonical(), Expression::Parse("DTOS(DATA)", h, "t.dbf").canonical());
    // lower() maps the Windows-1250 capitals to small letters and keeps NAZWA's full padded width
    // of 10.
    EXPECT_EQ(
        Expression::Parse("lower(NAZWA)", h, "t.dbf").Key(row("\xA5\xAF", noDate, "     ", ' ')),
        "\xB9\xBF        "); // ĄŻ, ąż
}

TEST(CaseMappingTest, MapsPolishLettersOfWindows1250) {
    const std::string upper = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"; // ĄĆĘŁŃÓŚŹŻ
    const std::string lower = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"; // ąćęłńóśźż
    EXPECT_EQ(Lower(upper + "AZ"), lower + "az");
    EXPECT_EQ(Upper(lower + "az"), upper + "AZ");
    // A byte outside the letter pairs comes back unchanged from both mappings.
    EXPECT_EQ(Lower("\xD7"), "\xD7"); // the multiplication sign has no case
}

} // namespace
