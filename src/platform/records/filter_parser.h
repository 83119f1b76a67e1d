// Filter texts of views: the parser that turns a text such as
//   MOV:Deleted = 0 AND UPPER(MOV:Title) >= UPPER(RangeLow)
// into a small program over one record layout. Field names (with or without a prefix such as "MOV:")
// and variable names compare without regard to case; variables are read from a Bindings object when
// the text is parsed. The program is evaluated in C++ over the record image (filter_eval.h); nothing
// of a filter ever reaches SQL.
//
// Grammar (keywords in any case):
//   filter     := [ or ]
//   or         := and { OR and }
//   and        := primary { AND primary }
//   primary    := '(' or ')' | operand compare operand
//   compare    := '=' | '<>' | '<' | '>' | '<=' | '>='
//   operand    := name | 'text' ('' inside is one quote) | [+-] digits [ '.' digits ] | UPPER '(' operand ')'
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/records/bindings.h"
#include "platform/records/file_decl.h"

namespace quillery::records {

enum class CompareOp : uint8_t { Eq, Ne, Lt, Gt, Le, Ge };

struct FilterOperand {
    enum class Kind : uint8_t { Field, Constant, Upper };
    Kind kind = Kind::Constant;
    int field = -1;        // Field: index into the layout's fields
    FilterValue constant;  // Constant: a literal, a variable's value, or an upper-cased constant
    int inner = -1;        // Upper: the operand it upper-cases (index into FilterProgram::operands)
};

struct FilterNode {
    enum class Kind : uint8_t { And, Or, Compare };
    Kind kind = Kind::Compare;
    int left = -1, right = -1;  // And, Or: nodes
    CompareOp op = CompareOp::Eq;
    int a = -1, b = -1;  // Compare: operands
};

// A parsed filter. With no root, every record passes.
struct FilterProgram {
    const FileDecl* decl = nullptr;
    std::vector<FilterOperand> operands;
    std::vector<FilterNode> nodes;
    int root = -1;
};

struct FilterError {
    size_t position = 0;  // byte offset in the text where parsing stopped
    std::string message;  // empty when the text parsed
    bool ok() const { return message.empty(); }
};

// Parses `text` for records of `decl`. On failure `out` is left with no root (everything passes) and
// the error says where and why. Never throws; texts nest at most 64 levels deep.
[[nodiscard]] FilterError parseFilter(std::string_view text, const FileDecl& decl, const Bindings& vars,
                                      FilterProgram& out);

}  // namespace quillery::records
