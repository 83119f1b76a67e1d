// What the XML readers share: the values of an element and its descendants, named by element.
#pragma once

#include <string>

#include "exchange/migrate/source_book.h"
#include "platform/dialogs/wording.h"
#include "platform/markup/xml_stream.h"

namespace quillery::migrate {

// Reads the element the reader is at (its start tag just read) to its end. An element holding only
// text is one value under its name; one holding elements adds theirs (a list: <authors><author>…);
// one holding <column>s (a table row) is one value, its columns joined by " :: "; one holding
// <line><col>…</col></line>s likewise gives one value per line, under its own name.
void readElementValues(markup::XmlStream& xml, const std::string& name, SourceBook& book);

// "Error: FILE: line N: what" for a reader that stopped on malformed XML, worded by `words`.
std::string xmlErrorMessage(const markup::XmlStream& xml, const std::string& path,
                            const dialogs::Wording& words);

}  // namespace quillery::migrate
