// Upper-casing a whole record image, as Find does for every book when it ignores letter case. The
// reference is a plain ASCII-only upper-casing loop over the same bytes, so the ratio shows what the
// Unicode-correct, length-keeping form costs.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>

#include "platform/text/upper_case.h"

namespace {

// A record image: a few texts (some accented) among blank padding, as most books look.
std::string recordImage() {
    std::string image(14516, ' ');
    const std::string title = "Les Mis\xC3\xA9rables, tome premier: Fantine";
    const std::string author = "Victor Hugo";
    const std::string notes =
        "Premi\xC3\xA8re \xC3\xA9"
        "dition illustr\xC3\xA9"
        "e, reliure cuir, l\xC3\xA9g\xC3\xA8res rousseurs.";
    image.replace(0, title.size(), title);
    image.replace(274, author.size(), author);
    image.replace(1516, notes.size(), notes);
    return image;
}

void BM_UpperKeepingLength(benchmark::State& state) {
    std::string image = recordImage();
    std::string work;
    for (auto _ : state) {
        work = image;
        quillery::text::upperInPlace(work.data(), work.size());
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}

void BM_AsciiReference(benchmark::State& state) {
    std::string image = recordImage();
    std::string work;
    for (auto _ : state) {
        work = image;
        for (char& c : work) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        benchmark::DoNotOptimize(work.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(image.size()));
}

}  // namespace

BENCHMARK(BM_UpperKeepingLength);
BENCHMARK(BM_AsciiReference);
BENCHMARK_MAIN();
