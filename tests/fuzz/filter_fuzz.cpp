// libFuzzer target for filter texts: any bytes must parse or be refused, and a parsed filter must
// evaluate over a record, without a crash, a hang or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/records/filter_eval.h"
#include "platform/records/filter_parser.h"
#include "platform/records/people.h"

using namespace quillery::records;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Bindings vars = [] {
        Bindings b;
        b.setText("RangeLow", "0");
        b.setText("RangeHigh", "zzzzzzzzzzzz");
        b.setInteger("Count", 7);
        b.setDecimal("Price", -1250);
        return b;
    }();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    FilterProgram program;
    FilterError e = parseFilter(text, fixture::personDecl(), vars, program);
    if (!e.ok() && e.position > size) __builtin_trap();
    fixture::Person p = fixture::person("Dune", "Paris", 42, 1250, 1);
    p.note = std::string(text.substr(0, 30));
    FilterEvaluator eval;
    (void)eval.matches(program, p.image());
    return 0;
}
