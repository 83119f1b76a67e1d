// Filter evaluation over record images.
#include "platform/records/filter_eval.h"

#include <cstring>

#include "platform/records/record_codec.h"
#include "platform/text/fixed_string.h"
#include "platform/text/upper_case.h"

namespace quillery::records {
namespace {

// Decides whether a record image passes a filter program. matches() sizes the scratch strings and
// walks the node tree from its root; node() joins the results of And and Or nodes and, for a
// comparison, has operand() turn both sides into a Ref, a kind with a text view or an integer.
// compareParts() then orders the two sides as texts, as whole numbers or as millionths, and
// holds() applies the operator to the sign. compareValues() gives the same ordering to callers
// that have values instead of records.
constexpr int64_t kMax = INT64_MAX;

int64_t saturatingScale(int64_t v) {
    // Past 9223372036854 the product would overflow; clamping keeps the order against smaller
    // values, though values clamped to the same end compare equal.
    if (v > kMax / FilterValue::kScale) return kMax;
    if (v < -(kMax / FilterValue::kScale)) return -kMax;
    return v * FilterValue::kScale;
}

int three(int64_t a, int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

int64_t asNumber(FilterValue::Kind kind, std::string_view text, int64_t integer) {
    switch (kind) {
        case FilterValue::Kind::Text:
            return numberOfText(text);
        case FilterValue::Kind::Integer:
            return saturatingScale(integer);
        default:
            return integer;
    }
}

int compareParts(FilterValue::Kind ka, std::string_view ta, int64_t ia, FilterValue::Kind kb,
                 std::string_view tb, int64_t ib) {
    using K = FilterValue::Kind;
    if (ka == K::Text && kb == K::Text) return text::compareFixed(ta, tb);
    // Compared unscaled, so large whole numbers that would both clamp in asNumber() still differ.
    if (ka == K::Integer && kb == K::Integer) return three(ia, ib);
    // Mixed kinds meet as millionths: the text "12.5" against the integer 12 is 12500000 against
    // 12000000, giving 1.
    return three(asNumber(ka, ta, ia), asNumber(kb, tb, ib));
}

bool holds(CompareOp op, int c) {
    switch (op) {
        case CompareOp::Eq:
            return c == 0;
        case CompareOp::Ne:
            return c != 0;
        case CompareOp::Lt:
            return c < 0;
        case CompareOp::Gt:
            return c > 0;
        case CompareOp::Le:
            return c <= 0;
        default:
            return c >= 0;
    }
}

}  // namespace

// Reads a leading number and ignores what follows it: " -1.25x" gives -1250000, and a text that
// starts with no number gives 0.
int64_t numberOfText(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    int64_t whole = 0;
    bool saturated = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        // The limit, 922337203684, leaves room for one more digit and a full fraction: the largest
        // whole is 9223372036849, whose millionths still fit.
        if (whole > (kMax / FilterValue::kScale - 9) / 10) saturated = true;
        if (!saturated) whole = whole * 10 + (s[i] - '0');
    }
    if (saturated) return neg ? -kMax : kMax;
    int64_t frac = 0, unit = FilterValue::kScale;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            // Digits after the sixth are dropped without rounding: 0.1234567 gives 123456.
            if (unit > 1) {
                unit /= 10;
                frac += (s[i] - '0') * unit;
            }
        }
    }
    int64_t v = whole * FilterValue::kScale + frac;
    return neg ? -v : v;
}

std::string textForm(const FilterValue& v) {
    switch (v.kind) {
        case FilterValue::Kind::Text:
            return v.text;
        case FilterValue::Kind::Integer:
            return std::to_string(v.integer);
        default:
            break;
    }
    const bool neg = v.integer < 0;
    // Magnitude without overflow: |INT64_MIN| does not fit, but saturated values never reach it.
    uint64_t mag = neg ? uint64_t(-(v.integer + 1)) + 1 : uint64_t(v.integer);
    std::string s = (neg ? "-" : "") + std::to_string(mag / uint64_t(FilterValue::kScale));
    uint64_t frac = mag % uint64_t(FilterValue::kScale);
    if (frac) {
        std::string f = std::to_string(frac);
        // Restores leading zeros: for 1.05 frac is 50000, padded to "050000" and then trimmed to
        // "05".
        f.insert(0, 6 - f.size(), '0');
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

int compareValues(const FilterValue& a, const FilterValue& b) {
    return compareParts(a.kind, a.text, a.integer, b.kind, b.text, b.integer);
}

// The text view in the result points into rec, the program's constant or m_scratch, so it holds
// only while those stay unchanged.
FilterEvaluator::Ref FilterEvaluator::operand(const FilterProgram& p, int index, const char* rec) {
    const FilterOperand& o = p.operands[size_t(index)];
    switch (o.kind) {
        case FilterOperand::Kind::Field: {
            const FieldDecl& f = p.decl->fields[size_t(o.field)];
            switch (f.type) {
                case FieldType::String:
                    return {FilterValue::Kind::Text, std::string_view(rec + f.offset, size_t(f.width)), 0};
                case FieldType::Decimal:
                    return {FilterValue::Kind::Number, {}, fieldNumber(f, rec) * (FilterValue::kScale / 100)};
                default:
                    return {FilterValue::Kind::Integer, {}, fieldNumber(f, rec)};
            }
        }
        case FilterOperand::Kind::Constant:
            return {o.constant.kind, o.constant.text, o.constant.integer};
        default: {
            // Upper-cases the inner operand's text in this operand's own scratch slot, so that the
            // record image is not altered; a number goes through textForm() first.
            Ref inner = operand(p, o.inner, rec);
            std::string& out = m_scratch[size_t(index)];
            if (inner.kind == FilterValue::Kind::Text) {
                out.assign(inner.text);
            } else {
                FilterValue v;
                v.kind = inner.kind;
                v.integer = inner.integer;
                out = textForm(v);
            }
            text::upperInPlace(out.data(), out.size());
            return {FilterValue::Kind::Text, out, 0};
        }
    }
}

bool FilterEvaluator::node(const FilterProgram& p, int index, const char* rec) {
    const FilterNode& n = p.nodes[size_t(index)];
    switch (n.kind) {
        case FilterNode::Kind::And:
            return node(p, n.left, rec) && node(p, n.right, rec);
        case FilterNode::Kind::Or:
            return node(p, n.left, rec) || node(p, n.right, rec);
        default: {
            Ref a = operand(p, n.a, rec);
            // The second operand may reuse no scratch of the first: each operand has its own.
            Ref b = operand(p, n.b, rec);
            return holds(n.op, compareParts(a.kind, a.text, a.integer, b.kind, b.text, b.integer));
        }
    }
}

bool FilterEvaluator::matches(const FilterProgram& program, const char* rec) {
    // A program without a root or a declaration lets every record through.
    if (program.root < 0 || !program.decl) return true;
    // Resized before the walk, since a resize during it could leave a Ref's view dangling; it
    // grows only, so programs of differing size can share it.
    if (m_scratch.size() < program.operands.size()) m_scratch.resize(program.operands.size());
    return node(program, program.root, rec);
}

}  // namespace quillery::records
