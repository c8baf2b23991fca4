#pragma once

#include <optional>

#include "documents/DocumentTables.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// An inventory as its print reads it: the header (`invte`) and its lines
// (`invmo`) in item-code order, the company, the document type the header
// names (compared without trailing blanks), every VAT slot of the header
// holding an amount and its stored totals, and in the scope "totals" the
// sum of the counted quantities (`totqta`). None when the company has no
// inventory of that year and number.
std::optional<PrintedDocument> readPrintedInventory(db::Database& data, const documents::DocumentKey& key);
// The name readPrintedInventory adds in the scope "totals".
inline constexpr const char* kPrintedInventoryFigures[] = {"totqta"};

}  // namespace orva::print
