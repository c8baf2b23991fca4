#pragma once

#include <QDate>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"
#include "documents/LineWriter.h"

namespace orva::db {
class Database;
class Recordset;
}  // namespace orva::db

namespace orva::sales {

// A customer order as the documents made from it (delivery notes, an
// invoice) read it before they write anything: the header fields they take
// over, the customer, and its payment term with the 30-day term the
// perishable goods get when they go onto a document of their own.
struct OrderSource {
  documents::DocumentKey key;
  // `dsccliente`, `cliente`, `codsede`, `dscsede`, `regis`, `commesso`,
  // `codlis`, `agente`, `codtra` as the order holds them.
  documents::FieldValues header;
  int32_t customer = 0;
  QVariant term;       // the order's `codpagamento`
  QVariant shortTerm;  // the 30-day term of the same kind; invalid when there is none
  // The term is not one instalment within 30 days: perishable goods go apart.
  bool split = false;
};

// The order `number` of the company and year; none when there is no such
// order.
std::optional<OrderSource> readOrderSource(db::Database& data, int company, int year, int32_t number);

// The order line `line` as a line of a document made from the order: the
// fields it copies as they are, the document's date and the item's unit.
documents::FieldValues copiedOrderLine(db::Database& data, const db::Recordset& line, const QVariant& documentDate);

// The order line `line` as a run copies it into the document `key` dated
// `documentDate`, under the line number it has on the order: the fields of
// copiedOrderLine(), the goods it moves under `stockSwitch` and, for a line
// naming an item, the customer's last price it records.
documents::RunLine copiedOrderRunLine(db::Database& data, const OrderSource& order, const db::Recordset& line,
                                      const documents::DocumentKey& key, const QVariant& documentDate,
                                      const QString& stockSwitch);

}  // namespace orva::sales
