// What the XML readers share: the values of an element and its descendants, named by element.
#pragma once

#include <QXmlStreamReader>
#include <string>
#include <string_view>

#include "exchange/migrate/source_book.h"

namespace quillery::migrate {

// Reads the element the reader is at (its start tag just read) to its end. An element holding only
// text is one value under its name; one holding elements adds theirs (a list: <authors><author>…);
// one holding <column>s (a table row) is one value, its columns joined by " :: "; one holding
// <line><col>…</col></line>s likewise gives one value per line, under its own name.
void readElementValues(QXmlStreamReader& xml, const std::string& name, SourceBook& book);

// The local name of the root element of `text`, or "" when it is not XML.
std::string xmlRootName(std::string_view text);

// "Error: FILE: line N: what" for a reader that stopped on malformed XML.
std::string xmlErrorMessage(const QXmlStreamReader& xml, const std::string& path);

}  // namespace quillery::migrate
