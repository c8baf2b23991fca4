#pragma once

#include "print/VatFigures.h"

namespace orva::db {
class Database;
}

namespace orva::print {

struct PrintedDocument;

// Which of a return's VAT slots its layout prints in the VAT table: all of
// them, or those after the first, which the continuous form prints at a
// place of its own beside the carriage terms.
enum class ReturnSlots { All, AfterFirst };

// The VAT figures a document of the returns tables stores in its header:
// each of its seven slots that holds an amount (as `vatSlots` says), the
// stored totals and the stamp duty.
VatFigures returnVatFigures(db::Database& data, const PrintedDocument& doc, ReturnSlots vatSlots);

}  // namespace orva::print
