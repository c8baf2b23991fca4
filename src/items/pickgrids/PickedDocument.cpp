/*
 * Finds where a document's lines end and numbers the ones to be added, and looks up the discount
 * of an order's customer. LineNumbers reads the stored last number once, when constructed, and
 * then counts in memory.
 */
#include "items/pickgrids/PickedDocument.h"

#include <algorithm>

#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "master/customers/CustomerRecord.h"

namespace orva::items {

int lastLineNumber(db::Database& db, const documents::DocumentTables& tables, const PickedDocument& doc) {
  return documents::DocumentStore(db, tables).lastLineNumber(doc.key());
}

int orderCustomerDiscount(db::Database& db, const documents::DocumentTables& orders, const PickedDocument& doc) {
  const std::optional<db::Recordset> header = documents::DocumentStore(db, orders).header(doc.key());
  if (!header) return 0;
  const std::optional<master::CustomerRecord> customer =
      master::readCustomer(db, int32_t(header->number(QStringLiteral("cliente"))));
  // A missing header, customer or discount all give 0.
  return customer ? customer->sconto.value_or(0) : 0;
}

// The higher number wins: with 7 known and 5 stored, the next line is 8.
LineNumbers::LineNumbers(db::Database& db, const documents::DocumentTables& tables, const PickedDocument& doc,
                         int knownLast)
    : last_(std::max(knownLast, lastLineNumber(db, tables, doc))) {}

std::optional<int> LineNumbers::next() {
  // Testing before the increment leaves last_ at the limit, so later calls also return nothing.
  if (last_ >= documents::kLastLineNumber) return std::nullopt;
  return ++last_;
}

// When no number is left, the line is not touched.
bool LineNumbers::numberLine(const PickedDocument& doc, documents::RunLine* line) {
  const std::optional<int> number = next();
  if (!number) return false;
  line->key = doc.key();
  line->lineNo = *number;
  return true;
}

}  // namespace orva::items
