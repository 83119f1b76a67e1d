// The filter text parser: a hand-written recursive descent over the grammar in filter_parser.h.
#include "platform/records/filter_parser.h"

#include <cctype>

#include "platform/records/filter_eval.h"
#include "platform/text/upper_case.h"

namespace quillery::records {
namespace {

// Parentheses and UPPER calls share this one count, which bounds the parser's recursion: 64 nested
// parentheses pass, the 65th fails. AND and OR chains do not add to it, however long.
constexpr int kMaxDepth = 64;

// The casts matter: the <cctype> functions are undefined for a negative char, which a byte above
// 127 can be.
bool isNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
// A colon counts inside a name but not at its start, so "MOV:Title" is read as one word.
bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

// Only `word` is folded, so `kw` must be given in upper case.
bool keyword(std::string_view word, std::string_view kw) {
    if (word.size() != kw.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(word[i])) != kw[i]) return false;
    return true;
}

// A single pass from left to right. Each parse method starts at m_pos, leaves it just after what
// it took, and returns an index: parseOr, parseAnd and parsePrimary into nodes, the operand
// methods into operands. After fail() the result is -1, and callers test failed() before they use
// an index.
class Parser {
  public:
    Parser(std::string_view text, const FileDecl& decl, const Bindings& vars, FilterProgram& out)
        : m_s(text), m_decl(decl), m_vars(vars), m_out(out) {}

    FilterError run() {
        // The caller's previous program is gone from here on, even when the new text does not
        // parse. A blank text leaves root at -1.
        m_out = FilterProgram();
        m_out.decl = &m_decl;
        skipBlanks();
        if (m_pos < m_s.size()) {
            int root = parseOr(0);
            skipBlanks();
            // A complete filter followed by more, such as "A = 1 )" or "A = 1 = 2", ends up here.
            if (m_error.message.empty() && m_pos < m_s.size()) fail("unexpected text");
            m_out.root = root;
        }
        // Nodes and operands gathered before the error are dropped, so no half-built program gets
        // out.
        if (!m_error.ok()) {
            m_out = FilterProgram();
            m_out.decl = &m_decl;
        }
        return m_error;
    }

  private:
    std::string_view m_s;
    const FileDecl& m_decl;
    const Bindings& m_vars;
    FilterProgram& m_out;
    size_t m_pos = 0;
    FilterError m_error;

    bool failed() const { return !m_error.ok(); }
    // Keeps the first error and ignores later ones. The stored position counts from 0, the one in
    // the message from 1. The -1 lets a parse method fail and return in one statement.
    int fail(const std::string& why) {
        if (m_error.ok()) {
            m_error.position = m_pos;
            m_error.message = "Filter error at position " + std::to_string(m_pos + 1) + ": " + why;
        }
        return -1;
    }
    void skipBlanks() {
        while (m_pos < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_pos]))) ++m_pos;
    }
    bool peek(char c) {
        skipBlanks();
        return m_pos < m_s.size() && m_s[m_pos] == c;
    }
    // The word at the position, without moving.
    std::string_view word() {
        // Blanks are consumed even though the word is not, so m_pos is on the word's first byte
        // and callers can step over it by adding its size.
        skipBlanks();
        size_t e = m_pos;
        if (e < m_s.size() && isNameStart(m_s[e]))
            while (e < m_s.size() && isNameChar(m_s[e])) ++e;
        return m_s.substr(m_pos, e - m_pos);
    }
    // Compares the whole word, so "ORDER" is not taken as OR. On a mismatch only blanks have been
    // passed.
    bool takeKeyword(std::string_view kw) {
        std::string_view w = word();
        if (!keyword(w, kw)) return false;
        m_pos += w.size();
        return true;
    }

    // Links are indexes, not pointers, because the vectors reallocate as they grow. Children are
    // added before their parent.
    int addNode(FilterNode n) {
        m_out.nodes.push_back(n);
        return int(m_out.nodes.size() - 1);
    }
    int addOperand(FilterOperand o) {
        m_out.operands.push_back(std::move(o));
        return int(m_out.operands.size() - 1);
    }

    // AND binds tighter because each side of an OR is a whole parseAnd. "A = 1 OR B = 2 AND C = 3"
    // gives compares 0, 1 and 2, then And 3 over 1 and 2, then Or 4 over 0 and 3, which is the
    // root. Equal operators group to the left.
    int parseOr(int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        int left = parseAnd(depth);
        while (!failed() && takeKeyword("OR")) {
            int right = parseAnd(depth);
            if (failed()) return -1;
            left = addNode({FilterNode::Kind::Or, left, right, CompareOp::Eq, -1, -1});
        }
        return failed() ? -1 : left;
    }

    int parseAnd(int depth) {
        int left = parsePrimary(depth);
        while (!failed() && takeKeyword("AND")) {
            int right = parsePrimary(depth);
            if (failed()) return -1;
            left = addNode({FilterNode::Kind::And, left, right, CompareOp::Eq, -1, -1});
        }
        return failed() ? -1 : left;
    }

    int parsePrimary(int depth) {
        // A parenthesis here opens a condition, never an operand: "(A) = 1" fails at the ')' for
        // want of a comparison.
        if (peek('(')) {
            ++m_pos;
            int inner = parseOr(depth + 1);
            if (failed()) return -1;
            if (!peek(')')) return fail("expected ')'");
            ++m_pos;
            return inner;
        }
        int a = parseOperand(depth);
        if (failed()) return -1;
        CompareOp op;
        if (!parseCompare(op)) return fail("expected a comparison (=, <>, <, >, <=, >=)");
        int b = parseOperand(depth);
        if (failed()) return -1;
        return addNode({FilterNode::Kind::Compare, -1, -1, op, a, b});
    }

    bool parseCompare(CompareOp& op) {
        skipBlanks();
        std::string_view r = m_s.substr(m_pos);
        struct Sym {
            const char* text;
            CompareOp op;
        };
        // The two-character signs must come first; otherwise "<=" would match "<" and leave "=" to
        // be read as an operand.
        static const Sym syms[] = {{"<>", CompareOp::Ne}, {"<=", CompareOp::Le}, {">=", CompareOp::Ge},
                                   {"=", CompareOp::Eq},  {"<", CompareOp::Lt},  {">", CompareOp::Gt}};
        for (const Sym& s : syms) {
            std::string_view t(s.text);
            if (r.substr(0, t.size()) == t) {
                m_pos += t.size();
                op = s.op;
                return true;
            }
        }
        return false;
    }

    int parseOperand(int depth) {
        if (depth > kMaxDepth) return fail("nested too deeply");
        skipBlanks();
        if (m_pos >= m_s.size()) return fail("expected a field, a variable, a text or a number");
        char c = m_s[m_pos];
        if (c == '\'') return parseText();
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.')
            return parseNumber();
        std::string_view w = word();
        if (w.empty()) return fail("expected a field, a variable, a text or a number");
        // UPPER is a function only when a '(' follows, blanks allowed between. In "UPPER = 'X'" it
        // is an ordinary name, so the position goes back to the start of the word.
        if (keyword(w, "UPPER")) {
            size_t save = m_pos;
            m_pos += w.size();
            if (peek('(')) {
                ++m_pos;
                int inner = parseOperand(depth + 1);
                if (failed()) return -1;
                if (!peek(')')) return fail("expected ')' after UPPER's operand");
                ++m_pos;
                return upper(inner);
            }
            m_pos = save;  // a field or variable that happens to be called UPPER
        }
        // parseName relies on m_pos being just past the name.
        m_pos += w.size();
        return parseName(w);
    }

    // UPPER of a constant is worked out once, here.
    int upper(int inner) {
        // This reference points into the vector, so it must not be used once addOperand has run,
        // which may reallocate.
        const FilterOperand& in = m_out.operands[size_t(inner)];
        if (in.kind == FilterOperand::Kind::Constant) {
            FilterOperand o;
            // The result is a text even for a number: UPPER(12.50) becomes the text "12.5". The
            // operand it came from stays in the list, unreferenced.
            o.constant = FilterValue::ofText(text::upperKeepingLength(textForm(in.constant)));
            return addOperand(std::move(o));
        }
        FilterOperand o;
        o.kind = FilterOperand::Kind::Upper;
        o.inner = inner;
        return addOperand(std::move(o));
    }

    // A doubled quote stands for one and does not end the text: 'it''s' reads as it's, and ''
    // alone is the empty text. An unclosed text is reported at its opening quote.
    int parseText() {
        std::string value;
        const size_t start = m_pos++;
        while (true) {
            if (m_pos >= m_s.size()) {
                m_pos = start;
                return fail("a text in quotes is not closed");
            }
            char c = m_s[m_pos++];
            if (c == '\'') {
                if (m_pos < m_s.size() && m_s[m_pos] == '\'') {
                    value += '\'';
                    ++m_pos;
                    continue;
                }
                break;
            }
            value += c;
        }
        FilterOperand o;
        o.constant = FilterValue::ofText(std::move(value));
        return addOperand(std::move(o));
    }

    int parseNumber() {
        size_t start = m_pos;
        if (m_s[m_pos] == '-' || m_s[m_pos] == '+') ++m_pos;
        size_t digits = 0, fraction = 0;
        while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos]))) ++m_pos, ++digits;
        bool point = m_pos < m_s.size() && m_s[m_pos] == '.';
        if (point) {
            ++m_pos;
            while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos])))
                ++m_pos, ++fraction;
        }
        // Digits on one side of the point are enough; a lone sign or point is refused.
        if (digits + fraction == 0) {
            m_pos = start;
            return fail("expected a number");
        }
        // Within these limits the largest value, 999999999999.999999, is below 10^18 in millionths
        // and fits an int64_t. Leading zeros count as digits.
        if (digits > 12 || fraction > 6) {
            m_pos = start;
            return fail("number out of range (at most 12 digits and 6 decimals)");
        }
        std::string_view t = m_s.substr(start, m_pos - start);
        FilterOperand o;
        // The point decides the kind, not the value: "100" becomes an integer, "100.0" a Number.
        // numberOfText answers in millionths, so the whole literal is scaled back down.
        if (point) {
            o.constant.kind = FilterValue::Kind::Number;
            o.constant.integer = numberOfText(t);
        } else {
            o.constant = FilterValue::ofInteger(numberOfText(t) / FilterValue::kScale);
        }
        return addOperand(std::move(o));
    }

    // A prefixed name is a field first ("MOV:Title"), then a variable of that whole name; a plain name
    // is a variable first, then a field.
    int parseName(std::string_view name) {
        // Splits at the last colon. The field lookup sees only the part after it and does not
        // check the prefix; the variable lookup uses the whole name.
        auto colon = name.rfind(':');
        std::string_view bare = colon == std::string_view::npos ? name : name.substr(colon + 1);
        auto field = [&]() -> int {
            int f = m_decl.fieldIndex(bare);
            if (f < 0) return -1;
            FilterOperand o;
            o.kind = FilterOperand::Kind::Field;
            o.field = f;
            return addOperand(std::move(o));
        };
        // The value is copied into the program as a constant, so a later change to the variable
        // has no effect until the filter is parsed again.
        auto variable = [&]() -> int {
            const FilterValue* v = m_vars.find(name);
            if (!v) return -1;
            FilterOperand o;
            o.constant = *v;
            return addOperand(std::move(o));
        };
        int r = colon != std::string_view::npos ? field() : variable();
        // Neither lookup calls fail() on a miss, which leaves the second one free to try.
        if (r < 0) r = colon != std::string_view::npos ? variable() : field();
        if (r < 0) {
            // Steps back so that the error points at the name's first byte.
            m_pos -= name.size();
            return fail("unknown name " + std::string(name));
        }
        return r;
    }
};

}  // namespace

// The program keeps the address of `decl`, which must therefore outlive it.
FilterError parseFilter(std::string_view text, const FileDecl& decl, const Bindings& vars,
                        FilterProgram& out) {
    return Parser(text, decl, vars, out).run();
}

}  // namespace quillery::records
