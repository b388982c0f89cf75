/*
 * Evaluates a parsed expression tree against a raw record, builds sortable index keys from its
 * value, and derives two forms used to match a filter against an index: a canonical text of key
 * expressions and the text comparisons of a top-level .and. chain. Evaluation trusts the type
 * checks done at parse time: each node's operands already have the types its kind needs. An
 * expression without a tree is a logical that holds for every record.
 */
#include "dbf/Expression.h"

#include "dbf/ExpressionNode.h"
#include "dbf/Table.h"
#include "dbf/Values.h"

#include <bit>
#include <cstring>

namespace kw::dbf {
namespace {

Value fieldValue(const Node& n, std::string_view record) {
    Value v;
    v.type = n.type;
    const std::string_view raw =
        n.offset + n.width <= record.size() ? record.substr(n.offset, n.width) : std::string_view{};
    switch (n.type) {
    case ValueType::Number:
        v.number = DecodeNumber(raw);
        break;
    case ValueType::Logical:
        v.logical = DecodeLogical(raw);
        break;
    case ValueType::Date:
        // A date that does not decode becomes eight spaces, the blank DTOS form.
        v.text = DecodeDate(raw).empty() ? std::string(8, ' ') : std::string(raw.substr(0, 8));
        break;
    case ValueType::Text:
        v.text = std::string(raw);
        // Pads a short raw value, so a text field always has exactly its column width.
        v.text.resize(n.width, ' ');
        break;
    }
    return v;
}

// xBase with EXACT off: "=" holds when the left text begins with the right one.
bool textEquals(const std::string& left, const std::string& right) {
    // "KOWALSKI" = "KOW" holds, "KOW" = "KOWALSKI" does not, and an empty right side matches any
    // text.
    return left.size() >= right.size() && left.compare(0, right.size(), right) == 0;
}

template <typename T> int order(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

bool compare(CompareOp op, const Value& l, const Value& r) {
    // The parser gives both sides one type, so the left side's type decides how to order them.
    const bool text = l.type == ValueType::Text || l.type == ValueType::Date;
    const int ord = text                          ? order(l.text, r.text)
                    : l.type == ValueType::Number ? order(l.number, r.number)
                                                  : order(l.logical, r.logical);
    // With prefix equality, "ABC" > "AB" is false and "ABC" >= "AB" true: a text that begins with
    // the right side counts as equal, not greater.
    const bool equal = text ? textEquals(l.text, r.text) : ord == 0;
    switch (op) {
    case CompareOp::Equal:
        return equal;
    case CompareOp::Exact:
        return text ? l.text == r.text : ord == 0;
    case CompareOp::NotEqual:
        return !equal;
    case CompareOp::Less:
        return ord < 0 && !equal;
    case CompareOp::LessEqual:
        return ord < 0 || equal;
    case CompareOp::Greater:
        return ord > 0 && !equal;
    case CompareOp::GreaterEqual:
        return ord > 0 || equal;
    }
    return false;
}

Value logicalValue(bool b) {
    Value v;
    // The type keeps its Logical default.
    v.logical = b;
    return v;
}

Value evaluate(const Node& n, std::string_view record) {
    switch (n.kind) {
    case Node::Kind::Field:
        return fieldValue(n, record);
    case Node::Kind::Literal:
        return n.literal;
    case Node::Kind::Lower:
    case Node::Kind::Upper: {
        Value v = evaluate(*n.left, record);
        // Type and width are kept; only the letters change.
        v.text = n.kind == Node::Kind::Lower ? Lower(v.text) : Upper(v.text);
        return v;
    }
    case Node::Kind::Dtos: {
        Value v = evaluate(*n.left, record);
        // A date is already held as DTOS text, so only the type changes.
        v.type = ValueType::Text;
        return v;
    }
    case Node::Kind::Concat: {
        Value v = evaluate(*n.left, record);
        v.text += evaluate(*n.right, record).text;
        return v;
    }
    case Node::Kind::Add:
    case Node::Kind::Subtract: {
        Value v = evaluate(*n.left, record);
        const double r = evaluate(*n.right, record).number;
        // The result keeps the left node's type, Number.
        v.number = n.kind == Node::Kind::Add ? v.number + r : v.number - r;
        return v;
    }
    case Node::Kind::Compare:
        return logicalValue(compare(n.op, evaluate(*n.left, record), evaluate(*n.right, record)));
    case Node::Kind::And:
        // The right side is evaluated only when the left one is true; .or. likewise skips it when
        // the left one is true.
        return logicalValue(evaluate(*n.left, record).logical &&
                            evaluate(*n.right, record).logical);
    case Node::Kind::Or:
        return logicalValue(evaluate(*n.left, record).logical ||
                            evaluate(*n.right, record).logical);
    case Node::Kind::Not:
        return logicalValue(!evaluate(*n.left, record).logical);
    }
    return {};
}

// Yields the form that lets a filter's column side be matched to an index expression; kinds that
// never occur in keys give "?". Literal text is quoted as it stands.
std::string canonicalOf(const Node& n) {
    switch (n.kind) {
    case Node::Kind::Field:
        return n.name;
    case Node::Kind::Literal:
        return "\"" + n.literal.text + "\"";
    case Node::Kind::Lower:
        return "LOWER(" + canonicalOf(*n.left) + ")";
    case Node::Kind::Upper:
        return "UPPER(" + canonicalOf(*n.left) + ")";
    case Node::Kind::Dtos: // a date key is its DTOS text
        return canonicalOf(*n.left);
    case Node::Kind::Concat:
        return canonicalOf(*n.left) + "+" + canonicalOf(*n.right);
    default:
        return "?";
    }
}

// Swaps the side of an ordering so "lit < col" can be read as "col > lit"; the three equality
// operators are symmetric and pass unchanged.
CompareOp mirrored(CompareOp op) {
    switch (op) {
    case CompareOp::Less:
        return CompareOp::Greater;
    case CompareOp::LessEqual:
        return CompareOp::GreaterEqual;
    case CompareOp::Greater:
        return CompareOp::Less;
    case CompareOp::GreaterEqual:
        return CompareOp::LessEqual;
    default:
        return op;
    }
}

// Only the top .and. chain is walked; anything under .or. or .not. gives no restriction. Only a
// text column side compared with a text literal counts, so a bare date column is skipped while
// DTOS(DATA) counts.
void collectRestrictions(const Node& n, std::vector<Restriction>& out) {
    if (n.kind == Node::Kind::And) {
        collectRestrictions(*n.left, out);
        collectRestrictions(*n.right, out);
        return;
    }
    if (n.kind != Node::Kind::Compare || n.left->type != ValueType::Text)
        return;
    const bool literalRight =
        n.right->kind == Node::Kind::Literal && n.left->kind != Node::Kind::Literal;
    const bool literalLeft =
        n.left->kind == Node::Kind::Literal && n.right->kind != Node::Kind::Literal;
    // "=" with the literal on the left is not a prefix test of the column; leave it alone.
    if (literalRight)
        out.push_back({canonicalOf(*n.left), n.op, n.right->literal.text});
    else if (literalLeft && n.op != CompareOp::Equal && n.op != CompareOp::NotEqual)
        out.push_back({canonicalOf(*n.right), mirrored(n.op), n.left->literal.text});
}

} // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

ValueType Expression::type() const {
    // With no tree, the expression is logical and Evaluate returns true, so an empty filter passes
    // every record.
    return root_ ? root_->type : ValueType::Logical;
}

Value Expression::Evaluate(std::string_view record) const {
    return root_ ? evaluate(*root_, record) : logicalValue(true);
}

bool Expression::Test(std::string_view record) const {
    return Evaluate(record).logical;
}

size_t Expression::keyLength() const {
    switch (type()) {
    case ValueType::Text:
        // A Text type comes only from a tree, so root_ is set here.
        return root_->width;
    case ValueType::Date:
        return 8;
    case ValueType::Number:
        // The eight bytes that NumberKey produces.
        return 8;
    case ValueType::Logical:
        return 1;
    }
    return 0;
}

std::string Expression::Key(std::string_view record) const {
    Value v = Evaluate(record);
    switch (v.type) {
    case ValueType::Number:
        return NumberKey(v.number);
    case ValueType::Logical:
        return v.logical ? "T" : "F";
    default:
        // Pads a short text with spaces or cuts a long one, so every key of one expression has the
        // same length.
        v.text.resize(keyLength(), ' ');
        return v.text;
    }
}

std::string Expression::canonical() const {
    return root_ ? canonicalOf(*root_) : std::string();
}

std::vector<Restriction> Expression::restrictions() const {
    std::vector<Restriction> out;
    if (root_)
        collectRestrictions(*root_, out);
    return out;
}

std::string NumberKey(double value) {
    if (value == 0.0)
        value = 0.0; // one key for -0 and 0
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Negatives are inverted and positives get the sign bit, so unsigned order follows numeric
    // order: 1.0 becomes 0xBFF0..., while -1.0 becomes 0x400F..., which sorts lower.
    bits = (bits & 0x8000000000000000ULL) ? ~bits : bits | 0x8000000000000000ULL;
    std::string key(8, '\0');
    // Most significant byte first, so comparing the key bytes compares the numbers.
    for (int i = 7; i >= 0; --i, bits >>= 8)
        key[static_cast<size_t>(i)] = static_cast<char>(bits & 0xFF);
    return key;
}

} // namespace kw::dbf
