// Label sheets with a barcode on every label: the book's ISBN as an EAN-13 (with its add-on when there
// is one and room for it), or another text field as a Code 128, beside the label's text, drawn as
// vectors at the standard's size. The barcode's room on each stock lies inside the physical label
// whichever column and row the label takes; the text fields beside it are shortened to end before it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report_definition.h"

namespace quillery::reports {

class BarcodeSheet {
  public:
    // The label sheet `sheet` (one of labelSheets()) with the barcode of `field`: "isbn" for the EAN-13
    // of the ISBN (books without an ISBN with a right check digit get none), or the name of another
    // text field of the book ("location", "custom1", ...) for a Code 128 of its value. Null, with the
    // program's message in `why`, for a report that is no label sheet, a stock too small for a
    // barcode (return address and file folder labels), or a field the book does not have.
    static std::unique_ptr<BarcodeSheet> make(const ReportDefinition& sheet, std::string_view field,
                                              std::string& why);

    const ReportDefinition& definition() const { return m_definition; }

    BarcodeSheet(const BarcodeSheet&) = delete;
    BarcodeSheet& operator=(const BarcodeSheet&) = delete;

  private:
    BarcodeSheet() = default;
    std::string m_variable;
    std::vector<reporting::ControlDecl> m_controls;
    reporting::BandDecl m_band;
    reporting::ReportLayout m_layout;
    ReportDefinition m_definition;
};

}  // namespace quillery::reports
