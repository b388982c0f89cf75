/*
 * Parses xBase expression text into a type-checked Node tree by recursive descent. The lexer keeps
 * one lookahead token in tok_, refreshed by advance(), and the grammar functions go from .or. down
 * to primaries, building nodes bottom up. Each node builder checks operand types as it builds, so
 * evaluation never meets mismatched operands. Column names are resolved against the header on the
 * spot, which fixes their offsets and widths. Each "?" takes the next parameter, and every failure
 * throws an Invalid Error quoting the source, the table and the position of the current token.
 */
#include "dbf/Error.h"
#include "dbf/ExpressionNode.h"
#include "dbf/Text.h"

#include <cctype>
#include <charconv>

namespace kw::dbf {
namespace {

// Limits recursion depth, not length: each pair of parentheses costs six levels, so about 32
// nestings fit, while each leading ! or unary minus costs one.
constexpr int kMaxDepth = 200;

enum class Tok {
    End,
    Name,
    Text,
    Number,
    Logical,
    And,
    Or,
    Not,
    LParen,
    RParen,
    Plus,
    Minus,
    Compare
};

struct Token {
    Tok kind = Tok::End;
    std::string text; // name (upper case), literal text or number
    CompareOp op = CompareOp::Equal;
    // Byte offset of the token's start, after any leading spaces; fail reports it.
    size_t position = 0;
};

class Parser {
public:
    Parser(std::string_view source, const Header& header, const std::string& table,
           const std::vector<std::string>& parameters)
        : src_(source), header_(header), table_(table), parameters_(parameters) {
        // Reads the first token, so tok_ is valid when parseAll starts; a lexing failure already
        // throws here.
        advance();
    }

    std::unique_ptr<Node> parseAll() {
        auto node = parseOr(0);
        // Tokens after a complete expression are rejected, e.g. a second comparison in "A = B =
        // C".
        if (tok_.kind != Tok::End)
            fail("nieoczekiwany dalszy ciąg");
        // Parameters that were passed but never used are an error as well.
        if (nextParameter_ != parameters_.size())
            fail("nieużyte parametry");
        return node;
    }

    [[noreturn]] void fail(const std::string& reason) const {
        throw Error(ErrorKind::Invalid, "Błędne wyrażenie \"" + Utf8(src_) + "\" dla tabeli " +
                                            table_ + ": " + reason + " (znak " +
                                            std::to_string(tok_.position + 1) + ").");
    }

private:
    // References and a view only: the Parser must not outlive the arguments given to Parse.
    std::string_view src_;
    const Header& header_;
    const std::string& table_;
    const std::vector<std::string>& parameters_;
    size_t nextParameter_ = 0;
    size_t at_ = 0;
    Token tok_;

    // --- lexer
    void advance() {
        while (at_ < src_.size() && std::isspace(static_cast<unsigned char>(src_[at_])))
            ++at_;
        tok_ = Token{};
        tok_.position = at_;
        if (at_ >= src_.size())
            return;
        const char c = src_[at_];
        if (c == '"' || c == '\'')
            return lexText(c);
        if (c == '?')
            return lexParameter();
        if (std::isdigit(static_cast<unsigned char>(c)))
            return lexNumber();
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_')
            return lexName();
        if (c == '.')
            return lexDotWord();
        lexSymbol();
    }

    void lexText(char quote) {
        // No escaping: a literal cannot hold its own quote character, but 'a"b' can hold the other
        // one.
        const size_t end = src_.find(quote, at_ + 1);
        if (end == std::string_view::npos)
            fail("niezamknięty tekst");
        tok_.kind = Tok::Text;
        tok_.text = std::string(src_.substr(at_ + 1, end - at_ - 1));
        at_ = end + 1;
    }

    // A parameter is a text literal whatever it holds: no quote in it can end it.
    void lexParameter() {
        // The reported position is that of the "?".
        if (nextParameter_ >= parameters_.size())
            fail("brak wartości parametru");
        tok_.kind = Tok::Text;
        tok_.text = parameters_[nextParameter_++];
        ++at_;
    }

    void lexNumber() {
        const size_t start = at_;
        // Dots are taken along with digits, so "1.2.3" becomes one token and fails in
        // literalNumber; a leading dot goes to lexDotWord, so ".5" is not a number.
        while (at_ < src_.size() &&
               (std::isdigit(static_cast<unsigned char>(src_[at_])) || src_[at_] == '.'))
            ++at_;
        tok_.kind = Tok::Number;
        tok_.text = std::string(src_.substr(start, at_ - start));
    }

    void lexName() {
        const size_t start = at_;
        while (at_ < src_.size() &&
               (std::isalnum(static_cast<unsigned char>(src_[at_])) || src_[at_] == '_'))
            ++at_;
        tok_.kind = Tok::Name;
        // Upper-cased, so `data` and `DATA` give the same name.
        tok_.text = UpperAscii(src_.substr(start, at_ - start));
    }

    void lexDotWord() {
        const size_t end = src_.find('.', at_ + 1);
        // Without a closing dot the word is empty and falls to the unknown operator error.
        const std::string word = end == std::string_view::npos
                                     ? std::string()
                                     : UpperAscii(src_.substr(at_ + 1, end - at_ - 1));
        if (word == "AND" || word == "OR" || word == "NOT") {
            tok_.kind = word == "AND" ? Tok::And : word == "OR" ? Tok::Or : Tok::Not;
        } else if (word == "T" || word == "F" || word == "Y" || word == "N") {
            tok_.kind = Tok::Logical;
            tok_.text = word;
        } else {
            fail("nieznany operator");
        }
        at_ = end + 1;
    }

    void lexSymbol() {
        const std::string_view two = src_.substr(at_, 2);
        struct Symbol {
            std::string_view text;
            Tok kind;
            CompareOp op;
        };
        // Two-character symbols come before their one-character prefixes, so "<=" is not read as
        // "<" and then "=", and "!=" is not read as "!".
        static constexpr Symbol symbols[] = {{"==", Tok::Compare, CompareOp::Exact},
                                             {"<>", Tok::Compare, CompareOp::NotEqual},
                                             {"!=", Tok::Compare, CompareOp::NotEqual},
                                             {">=", Tok::Compare, CompareOp::GreaterEqual},
                                             {"<=", Tok::Compare, CompareOp::LessEqual},
                                             {"=", Tok::Compare, CompareOp::Equal},
                                             {"#", Tok::Compare, CompareOp::NotEqual},
                                             {"<", Tok::Compare, CompareOp::Less},
                                             {">", Tok::Compare, CompareOp::Greater},
                                             {"(", Tok::LParen, CompareOp::Equal},
                                             {")", Tok::RParen, CompareOp::Equal},
                                             {"+", Tok::Plus, CompareOp::Equal},
                                             {"-", Tok::Minus, CompareOp::Equal},
                                             {"!", Tok::Not, CompareOp::Equal}};
        for (const Symbol& s : symbols) {
            // Near the end `two` may hold a single character; substr then compares against what is
            // there.
            if (two.substr(0, s.text.size()) == s.text) {
                tok_.kind = s.kind;
                tok_.op = s.op;
                at_ += s.text.size();
                return;
            }
        }
        fail("niedozwolony znak");
    }

    // --- grammar: or > and > not > comparison > sum > primary
    void checkDepth(int depth) const {
        if (depth > kMaxDepth)
            fail("zbyt głębokie zagnieżdżenie");
    }

    std::unique_ptr<Node> parseOr(int depth) {
        checkDepth(depth);
        auto left = parseAnd(depth + 1);
        // Left-associative: "a .or. b .or. c" becomes (a .or. b) .or. c.
        while (tok_.kind == Tok::Or) {
            advance();
            left = logical(Node::Kind::Or, std::move(left), parseAnd(depth + 1));
        }
        return left;
    }

    std::unique_ptr<Node> parseAnd(int depth) {
        // No depth check here; the levels above and below it check.
        auto left = parseNot(depth + 1);
        while (tok_.kind == Tok::And) {
            advance();
            left = logical(Node::Kind::And, std::move(left), parseNot(depth + 1));
        }
        return left;
    }

    std::unique_ptr<Node> parseNot(int depth) {
        checkDepth(depth);
        if (tok_.kind != Tok::Not)
            return parseComparison(depth + 1);
        advance();
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Not;
        // Recurses, so ".not. .not. x" nests two Not nodes.
        node->left = parseNot(depth + 1);
        requireType(*node->left, ValueType::Logical);
        return node;
    }

    std::unique_ptr<Node> parseComparison(int depth) {
        auto left = parseSum(depth + 1);
        // At most one comparison per level; a second one is rejected by parseAll.
        if (tok_.kind != Tok::Compare)
            return left;
        const CompareOp op = tok_.op;
        advance();
        auto right = parseSum(depth + 1);
        // Both sides must have one type, which evaluation relies on; the new node keeps the
        // default Logical type.
        if (left->type != right->type)
            fail("porównanie wartości różnych typów");
        auto node = std::make_unique<Node>();
        node->kind = Node::Kind::Compare;
        node->op = op;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    std::unique_ptr<Node> parseSum(int depth) {
        auto left = parsePrimary(depth + 1);
        // Left-associative: "a - b + c" is (a - b) + c.
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            const bool plus = tok_.kind == Tok::Plus;
            advance();
            auto right = parsePrimary(depth + 1);
            left = arithmetic(plus, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Node> parsePrimary(int depth) {
        checkDepth(depth);
        switch (tok_.kind) {
        case Tok::Text:
            return literalText();
        case Tok::Number:
            return literalNumber();
        case Tok::Logical:
            return literalLogical();
        case Tok::LParen: {
            advance();
            auto inner = parseOr(depth + 1);
            expect(Tok::RParen, "brak nawiasu zamykającego");
            return inner;
        }
        case Tok::Minus: {
            advance();
            auto zero = std::make_unique<Node>();
            zero->type = ValueType::Number;
            zero->literal.type = ValueType::Number;
            // Unary minus becomes 0 - x, so it works only on numbers; arithmetic rejects it for
            // text.
            return arithmetic(false, std::move(zero), parsePrimary(depth + 1));
        }
        case Tok::Name:
            // Depth passes unchanged; nameOrCall adds one for the argument.
            return nameOrCall(depth);
        default:
            fail(tok_.kind == Tok::End ? "niepełne wyrażenie" : "oczekiwano wartości");
        }
    }

    std::unique_ptr<Node> nameOrCall(int depth) {
        const std::string name = tok_.text;
        advance();
        // A name not followed by "(" is a column, never a function.
        if (tok_.kind != Tok::LParen)
            return field(name);
        advance();
        auto argument = parseOr(depth + 1);
        expect(Tok::RParen, "brak nawiasu zamykającego");
        return call(name, std::move(argument));
    }

    void expect(Tok kind, const char* reason) {
        if (tok_.kind != kind)
            fail(reason);
        advance();
    }

    void requireType(const Node& node, ValueType type) const {
        if (node.type != type)
            fail("niezgodny typ wartości");
    }

    // --- node builders
    std::unique_ptr<Node> literalText() {
        auto node = std::make_unique<Node>();
        node->type = node->literal.type = ValueType::Text;
        node->literal.text = tok_.text;
        // A literal's width is its byte length, which Key uses as the key length of a text
        // literal.
        node->width = tok_.text.size();
        advance();
        return node;
    }

    std::unique_ptr<Node> literalNumber() {
        auto node = std::make_unique<Node>();
        node->type = node->literal.type = ValueType::Number;
        const auto r = std::from_chars(tok_.text.data(), tok_.text.data() + tok_.text.size(),
                                       node->literal.number);
        // The whole token must parse, so "1.2.3" fails at its second dot.
        if (r.ec != std::errc() || r.ptr != tok_.text.data() + tok_.text.size())
            fail("błędna liczba");
        advance();
        return node;
    }

    std::unique_ptr<Node> literalLogical() {
        auto node = std::make_unique<Node>();
        node->type = node->literal.type = ValueType::Logical;
        // .T. and .Y. are true; .F. and .N. are false.
        node->literal.logical = tok_.text == "T" || tok_.text == "Y";
        advance();
        return node;
    }

    std::unique_ptr<Node> field(const std::string& name) {
        for (size_t i = 0; i < header_.fields.size(); ++i) {
            const Field& f = header_.fields[i];
            if (f.name != name)
                continue;
            auto node = std::make_unique<Node>();
            node->kind = Node::Kind::Field;
            node->name = name;
            node->fieldType = f.type;
            // Offsets are indexed in step with the fields.
            node->offset = header_.offsets[i];
            node->width = static_cast<size_t>(f.width);
            // Any type letter other than N, F, D or L reads as text.
            node->type = f.type == 'N' || f.type == 'F' ? ValueType::Number
                         : f.type == 'D'                ? ValueType::Date
                         : f.type == 'L'                ? ValueType::Logical
                                                        : ValueType::Text;
            return node;
        }
        fail("nieznana kolumna " + Utf8(name));
    }

    std::unique_ptr<Node> call(const std::string& name, std::unique_ptr<Node> argument) {
        auto node = std::make_unique<Node>();
        if (name == "LOWER" || name == "UPPER") {
            requireType(*argument, ValueType::Text);
            node->kind = name == "LOWER" ? Node::Kind::Lower : Node::Kind::Upper;
        } else if (name == "DTOS") {
            requireType(*argument, ValueType::Date);
            node->kind = Node::Kind::Dtos;
        } else {
            fail("nieznana funkcja " + Utf8(name));
        }
        node->type = ValueType::Text;
        // DTOS gives eight characters; LOWER and UPPER keep their argument's width.
        node->width = node->kind == Node::Kind::Dtos ? 8 : argument->width;
        node->left = std::move(argument);
        return node;
    }

    std::unique_ptr<Node> logical(Node::Kind kind, std::unique_ptr<Node> left,
                                  std::unique_ptr<Node> right) {
        requireType(*left, ValueType::Logical);
        requireType(*right, ValueType::Logical);
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }

    std::unique_ptr<Node> arithmetic(bool plus, std::unique_ptr<Node> left,
                                     std::unique_ptr<Node> right) {
        if (left->type != right->type)
            fail("działanie na wartościach różnych typów");
        // "+" concatenates texts; "-" on texts, and any arithmetic on dates or logicals, fails; a
        // date plus a number already fails as a type mismatch.
        const bool text = left->type == ValueType::Text && plus;
        if (!text && left->type != ValueType::Number)
            fail("niedozwolone działanie");
        auto node = std::make_unique<Node>();
        node->kind = text ? Node::Kind::Concat : plus ? Node::Kind::Add : Node::Kind::Subtract;
        node->type = left->type;
        // The sum of the widths is the length of a concatenation; for numbers it goes unused.
        node->width = left->width + right->width;
        node->left = std::move(left);
        node->right = std::move(right);
        return node;
    }
};

} // namespace

Expression Expression::Parse(std::string_view source, const Header& header,
                             const std::string& tableName,
                             const std::vector<std::string>& parameters) {
    // Parser holds references to these arguments, which live for the whole call.
    Parser parser(source, header, tableName, parameters);
    Expression e;
    e.source_ = std::string(source);
    // If parsing throws, `e` is discarded and no partial expression escapes.
    e.root_ = parser.parseAll();
    return e;
}

} // namespace kw::dbf
