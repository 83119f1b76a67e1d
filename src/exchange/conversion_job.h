// A conversion run a slice at a time: the window copies records between timer ticks and shows the
// count, quillery-cli runs the slices back to back. CsvExport and CsvImport are the two kinds.
#pragma once

#include <chrono>
#include <string>

#include "exchange/conversion_ui.h"

namespace quillery::exchange {

class ConversionJob {
  public:
    using Clock = std::chrono::steady_clock;

    virtual ~ConversionJob() = default;

    // Opens `source`, asks about an existing `target` and creates it. True when records are ready to
    // be copied (ui.started() has been called); false when the conversion ended here (failed, or
    // Cancelled when the user kept the existing file).
    virtual bool start(const std::string& source, const std::string& target) = 0;
    // Copies records until the last one (and whatever follows it) is done, or until `until` has
    // passed. False once the conversion has ended (ui.finished() has then been called).
    virtual bool step(Clock::time_point until = Clock::time_point::max()) = 0;
    // Ends a conversion before its last record and tells the user what the target keeps. Nothing
    // happens if the conversion has already ended.
    virtual void stop() = 0;

    virtual const ConversionResult& result() const = 0;

    // start() and every step() to the end.
    ConversionResult run(const std::string& source, const std::string& target) {
        if (start(source, target))
            while (step()) {
            }
        return result();
    }
};

}  // namespace quillery::exchange
