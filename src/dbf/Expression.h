#pragma once

#include "dbf/Header.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kw::dbf {

enum class ValueType { Text, Number, Date, Logical };

// The value of an expression; a date is held as its DTOS text ("YYYYMMDD", blank: spaces).
struct Value {
    ValueType type = ValueType::Logical;
    std::string text;
    double number = 0.0;
    bool logical = false;
};

enum class CompareOp { Equal, Exact, NotEqual, Less, LessEqual, Greater, GreaterEqual };

// One comparison of a filter's top-level .and. chain between a column expression and a text
// literal, as an index can narrow it: `operand` is the canonical form of the column side.
struct Restriction {
    std::string operand;
    CompareOp op;
    std::string literal;
};

struct Node;

// An xBase expression over the columns of one table, parsed once into a tree and type-checked.
// User text enters only as literal nodes: each "?" of the source is a text literal holding the
// next of `parameters`. Evaluation reads a record (flag byte first).
class Expression {
public:
    // Throws Error naming `tableName` for anything malformed, and for parameters missing or left
    // over.
    static Expression Parse(std::string_view source, const Header& header,
                            const std::string& tableName,
                            const std::vector<std::string>& parameters = {});

    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    ValueType type() const;
    const std::string& source() const { return source_; }
    Value Evaluate(std::string_view record) const;
    bool Test(std::string_view record) const; // for logical expressions
    // The sortable bytes of an index key: texts padded to keyLength(), dates as DTOS,
    // numbers as 8 order-preserving bytes, logicals "T"/"F".
    std::string Key(std::string_view record) const;
    size_t keyLength() const;
    std::string canonical() const; // DTOS(DATA) and DATA have the same canonical form
    std::vector<Restriction> restrictions() const;

private:
    std::string source_;
    std::unique_ptr<Node> root_;
};

// The key bytes of a number, ordered as the numbers are.
std::string NumberKey(double value);

} // namespace kw::dbf
