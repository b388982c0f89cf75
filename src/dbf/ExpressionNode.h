/*
 * One node of the tree that the parser builds and evaluation walks. `kind` decides which members
 * are used, `type` and `width` are fixed at parse time for type checks and key lengths, and each
 * node owns its operands through left and right.
 */
#pragma once

#include "dbf/Expression.h"

#include <memory>

namespace kw::dbf {

struct Node {
    enum class Kind {
        Field,
        Literal,
        Lower,
        Upper,
        Dtos,
        Concat,
        Add,
        Subtract,
        Compare,
        And,
        Or,
        Not
    };

    Kind kind = Kind::Literal;
    ValueType type = ValueType::Logical;
    size_t width = 0; // length of a text result
    // Field
    std::string name;
    char fieldType = 'C';
    // Position of the column's bytes in the whole record, flag byte included, copied from the
    // header's offsets.
    size_t offset = 0;
    // Literal
    Value literal;
    // Compare
    CompareOp op = CompareOp::Equal;
    // Unary kinds (LOWER, UPPER, DTOS, NOT) use only `left`.
    std::unique_ptr<Node> left, right;
};

} // namespace kw::dbf
