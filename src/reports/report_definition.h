// A report procedure as data: the five things that make it one instance of the report frame (its
// layout, the key it reads in, its filter text, the bands it prints per book and its closing band),
// with its plain name and its menu item.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/records/bindings.h"
#include "platform/reporting/report_layout.h"
#include "reports/report_run.h"
#include "store/filed_order.h"

namespace quillery::reports {

struct ReportDefinition {
    std::string name;      // plain name for quillery-cli: "title"
    std::string menuItem;  // use name of the menu item without "?"
    std::string (*menuText)(const Captions&) = nullptr;
    const reporting::ReportLayout* layout = nullptr;
    int key = -1;                 // store::BookKey to read in, or -1 for stored order
    std::string filter;           // filter text over the book ("MOV:Deleted = 0 AND ...")
    records::Bindings variables;  // names the filter knows besides the book's fields
    std::vector<int> bands{-1};   // detail bands printed per book, in this order
    int closingBand = 0;          // printed once after the last book; 0 = none
    bool labels = false;          // a label sheet: the first label may be chosen
    // Library filing: the books of `key` come in its filed order (store/filed_order.h) rather than
    // the index's order of character codes; null: the index's order. With `filedRange`, only the
    // books whose key's first field files within it (the custom report's range).
    const filing::LibraryFiling* filing = nullptr;
    std::optional<store::FiledRange> filedRange;
};

// `definition` as it runs under `filing` (null: the order of character codes).
ReportDefinition filedAs(const ReportDefinition& definition, const filing::LibraryFiling* filing);

}  // namespace quillery::reports
