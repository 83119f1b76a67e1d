// Frames one command of the catalogue: when the outermost command ends, the sheet change that a
// routine posted on the way (to fall back to the "ALL" tab) runs, as a posted event would.
#pragma once

#include "catalogue/core/catalogue.h"

namespace quillery::catalogue {

class Catalogue::Batch {
  public:
    explicit Batch(Catalogue& c) : m_c(c) { ++m_c.m_depth; }
    ~Batch() {
        if (--m_c.m_depth == 0) m_c.runPosted();
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

  private:
    Catalogue& m_c;
};

}  // namespace quillery::catalogue
