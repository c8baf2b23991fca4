#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

// documents::kMsgPickedDocumentMissing: what a list says when a pick is Missing.
#include "documents/DocumentMessages.h"

namespace orva {
class Context;
namespace db {
class Database;
}

// A document picked in a list or check: its type, year, number and series
// as the row shows them.
struct PickedDocument {
  QString type;    // `tipodoc.coddoc`
  int year = 0;
  int32_t number = 0;
  QString series;  // `codtipdoc`; blank: the type's own series
  QDate date;
  bool operator==(const PickedDocument&) const = default;
};

// The entry form a kind of document opens in, decided by its type:
// delivery-note types (`posi` "B") the delivery-note entry, the customer
// credit note the credit-note entry, other sales-invoice types ("V") the
// invoice entry. Any other type has none.
enum class DocumentKind { None, DeliveryNote, Invoice, CreditNote };
DocumentKind documentKind(db::Database& data, const QString& type);
QString entryFormOf(DocumentKind kind);

enum class PickResult {
  Opened,
  NotChosen,  // no number, or no year
  NoForm,     // the type has no entry form in this program
  Missing,    // no such document (any more): nothing is opened, nothing created
};

// Opens the picked document in the entry form of its own kind, of its own
// year and series, handing the form its key and type; the working state is
// left as it was (the working year too, whatever the document's year). The
// document must exist: a pick never starts a new one. An entry form that is
// still open only comes to the front with the document it shows.
PickResult openPickedDocument(Context& ctx, const PickedDocument& doc);

}  // namespace orva
