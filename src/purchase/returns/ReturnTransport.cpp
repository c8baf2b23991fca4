/*
 * Reads and stores the transport data of a delivery note in the header row of the return it goes
 * with. Reading turns the columns into box texts; saving goes the other way, checking the dates
 * and then the numbers before it opens a transaction. A refused box therefore costs no database
 * work, and the outcome tells the dialog which box to point at.
 */
#include "purchase/returns/ReturnTransport.h"

#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"

namespace orva::purchase {

namespace return_transport {

// A null column and a blank one both come back empty, which the dialog takes as the sign to
// propose a default.
QString storedText(const db::Recordset& row, const char* field) {
  return row.isNull(QString::fromLatin1(field)) ? QString() : row.text(QString::fromLatin1(field)).trimmed();
}

QString storedDate(const db::Recordset& row, const char* field) {
  return row.isNull(QString::fromLatin1(field)) ? QString() : formatDate(row.date(QString::fromLatin1(field)));
}

QString storedNumber(const db::Recordset& row, const char* field) {
  return row.isNull(QString::fromLatin1(field)) ? QString() : plainNumber(row.field(QString::fromLatin1(field)));
}

}  // namespace return_transport

std::optional<NoteTransport> storedReturnTransport(db::Database& data, const documents::DocumentKey& key) {
  using namespace return_transport;
  const std::optional<db::Recordset> h = documents::DocumentStore(data, documents::kSupplierReturns).header(key);
  if (!h) return std::nullopt;
  NoteTransport t;
  t.documentDate = storedDate(*h, "dataor");
  t.exitDate = storedDate(*h, "dataus");
  t.exitTime = storedText(*h, "oraus");
  t.parcels = storedNumber(*h, "colli");
  t.weight = storedNumber(*h, "peso");
  t.aspect = storedText(*h, "aspetto");
  t.carriage = storedText(*h, "porto");
  t.carriedBy = storedText(*h, "acura");
  t.reason = storedText(*h, "causa");
  t.notes = storedText(*h, "note");
  t.charges = storedNumber(*h, "spese");
  return t;
}

ReturnTransportSave saveReturnTransport(db::Database& data, const documents::DocumentKey& key,
                                        const NoteTransport& t) {
  using enum ReturnTransportOutcome;
  // The document date is tested first, so with both dates wrong the refusal names DocumentDate.
  for (const auto& [text, box] : {std::pair{&t.documentDate, TransportBox::DocumentDate},
                                  std::pair{&t.exitDate, TransportBox::ExitDate}})
    if (!parseDate(text->trimmed())) return {BadDate, box};
  // The note's packages, weight and charges are always given.
  if (const std::optional<TransportNumberRefusal> refused = checkTransportNumbers(t, true))
    return {NotNumeric, refused->box, refused->fault};
  // A failure to convert at this point belongs to no single box, hence TransportBox::None.
  const std::optional<documents::FieldValues> read = transportFields(t);
  if (!read) return {NotNumeric, TransportBox::None};
  // The sales note's own note date is not a field of a return.
  documents::FieldValues fields;
  for (const auto& [name, value] : read->entries())
    if (name.compare(QStringLiteral("databo"), Qt::CaseInsensitive) != 0) fields.set(name, value);
  // For return 12 of 2024, annofa becomes 2024 and numfa 12, while datafa takes the very value
  // stored in dataor.
  fields.set(QStringLiteral("annofa"), key.year)
      .set(QStringLiteral("datafa"), read->value(QStringLiteral("dataor")))
      .set(QStringLiteral("numfa"), QVariant(qlonglong(key.number)));
  documents::DocumentStore returns(data, documents::kSupplierReturns);
  db::Transaction tx(data);
  // Looked up inside the transaction and told apart from Failed, so the dialog can say that the
  // return is not stored yet.
  if (!returns.headerExists(key)) return {Missing};
  // The commit is tried only when the header was saved; either one failing gives Failed.
  if (!returns.saveHeader(key, fields) || !tx.commit()) return {Failed};
  return {Saved};
}

}  // namespace orva::purchase
