#include "purchase/orders/SupplierOrderCopy.h"

#include <QHash>
#include <QList>

#include "app/FailedWrites.h"
#include "data/Schemas.h"
#include "documents/CustomerOrders.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/FileCheck.h"
#include "platform/db/Recordset.h"
#include "platform/db/Schema.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace supplier_order_copy {

using documents::DocumentKey;
using documents::FieldValues;

// The header fields the copy carries over, as the order has them.
const char* const kHeaderFields[] = {
    "dataor", "codfor", "dscfornitore", "rifor", "annofa", "datafa", "numfa", "dataco", "peso", "colli",
    "causa", "spese", "note", "tipodoc", "codlis", "agente", "imp01", "ims01", "iva01", "imp02", "ims02",
    "iva02", "imp03", "ims03", "iva03", "imp04", "ims04", "iva04", "imp05", "ims05", "iva05", "imp06",
    "ims06", "iva06", "imp07", "ims07", "iva07", "totale", "totimp", "totiva", "sconto1", "sconto2",
    "cliente", "dsccliente", "codsede"};
// The line fields, of the reference line and the item lines, a line has
// when set.
const char* const kLineFields[] = {"articoli", "descrizione", "unitam", "imballo", "costob", "sc1ord",
                                   "sc2ord",   "sc3ord",      "conai",  "bflag2",  "costof", "quantita",
                                   "quanci",   "collic",      "iva",    "codafo",  "bflag1", "desgru",
                                   "totrig",   "tipmov",      "eanrig", "datbol",  "numbol"};

// What the copy is made of, read from the main archive.
struct CopySource {
  DocumentKey order;
  int32_t customerOrder = 0;  // `numfa`, and its year `annofa`
  int customerYear = 0;
  int32_t supplier = 0;
  int32_t notedNumber = 0;    // the number noted for the copy; 0 for none
  int notedYear = 0;
  FieldValues header;
  QList<QPair<int, FieldValues>> lines;
};

// Whether the order stands, owes its copy, and the number noted for it.
struct CopyDebt {
  bool exists = false;
  bool owed = false;
  int32_t notedNumber = 0;
  int notedYear = 0;
};

CopyDebt debtOf(db::Database& data, const DocumentKey& order) {
  std::optional<db::Recordset> h = documents::DocumentStore(data, documents::kSupplierOrders).header(order);
  if (!h) return {};
  return {true, h->text(QStringLiteral("dacopiare")).trimmed() == QStringLiteral("S"),
          int32_t(h->number(QStringLiteral("numcopia"))), int(h->number(QStringLiteral("annocopia")))};
}

// The amount of each line of the customer order as the supply numbered
// them: the reference line first, then one number for each line with a
// quantity, whether or not the supplier's list had its item.
QHash<int, QVariant> customerAmounts(db::Database& data, const DocumentKey& customerOrder) {
  QHash<int, QVariant> amounts;
  int lineNo = 1;
  for (auto line = documents::DocumentStore(data, documents::kCustomerOrders).lines(customerOrder); !line.eof();
       line.moveNext()) {
    if (line.money(QStringLiteral("quantita")).isZero()) continue;
    amounts.insert(++lineNo, line.field(QStringLiteral("totrig")));
  }
  return amounts;
}

std::optional<CopySource> readSource(db::Database& data, const DocumentKey& order) {
  std::optional<db::Recordset> h = documents::DocumentStore(data, documents::kSupplierOrders).header(order);
  if (!h) return std::nullopt;
  CopySource s;
  s.order = order;
  s.customerOrder = int32_t(h->number(QStringLiteral("numfa")));
  s.customerYear = int(h->number(QStringLiteral("annofa")));
  s.supplier = int32_t(h->number(QStringLiteral("codfor")));
  s.notedNumber = int32_t(h->number(QStringLiteral("numcopia")));
  s.notedYear = int(h->number(QStringLiteral("annocopia")));
  for (const char* name : kHeaderFields) s.header.set(QString::fromLatin1(name), h->field(QString::fromLatin1(name)));
  h.reset();
  // The copy is an open order of the second firm, whatever became of this one.
  namespace st = documents::supplier_order;
  s.header.set(QStringLiteral("fl1ts"), st::kOpen)
      .set(QStringLiteral("fl2ts"), st::kOrdered)
      .set(QStringLiteral("fl3ts"), st::kNotInvoiced);

  const DocumentKey customerOrder = documents::orderKey(order.company, s.customerYear, s.customerOrder,
                                                        documents::orderSeries(data));
  const QHash<int, QVariant> amounts = customerAmounts(data, customerOrder);
  for (auto line = documents::DocumentStore(data, documents::kSupplierOrders).lines(order); !line.eof();
       line.moveNext()) {
    const int lineNo = int(line.number(QStringLiteral("bns")));
    FieldValues f;
    for (const char* name : kLineFields) {
      const QString field = QString::fromLatin1(name);
      if (!line.isNull(field)) f.set(field, line.field(field));
    }
    // The second firm sells at the price its customer was quoted.
    if (line.text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kItem && amounts.contains(lineNo))
      f.set(QStringLiteral("totrig"), amounts.value(lineNo));
    s.lines << qMakePair(lineNo, f);
  }
  return s;
}

// The first of the tables the copy writes that the archive lacks; empty
// when it has them all; none when it is no archive. The archive is looked
// at without declaring anything, so a missing table is not made.
std::optional<QString> missingTable(const QString& path) {
  db::FileCheck problem;
  std::unique_ptr<db::Database> bare = db::Database::openExisting(path, db::Schema{}, &problem);
  if (!bare) return std::nullopt;
  for (const char* table : {"testao", "ordini", "numeri"}) {
    const QVariant found = bare->scalar(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
        {QString::fromLatin1(table)});
    if (found.toInt() == 0) return QString::fromLatin1(table);
  }
  return QString();
}

// Is the copy of `s` already standing in the second archive under the
// number noted for it?
bool alreadyCopied(db::Database& second, const CopySource& s) {
  if (s.notedNumber == 0) return false;
  std::optional<db::Recordset> h = documents::DocumentStore(second, documents::kSupplierOrders)
                                       .header({s.order.company, s.notedYear, s.notedNumber, s.order.series});
  return h && int32_t(h->number(QStringLiteral("numfa"))) == s.customerOrder &&
         int(h->number(QStringLiteral("annofa"))) == s.customerYear &&
         int32_t(h->number(QStringLiteral("codfor"))) == s.supplier;
}

// Notes on the order what became of its copy, in the main archive's own
// transaction.
bool noteOnOrder(db::Database& data, const DocumentKey& order, const FieldValues& noted) {
  db::Transaction tx(data);
  return documents::DocumentStore(data, documents::kSupplierOrders).saveHeader(order, noted) && tx.commit();
}

bool writeCopy(db::Database& second, const CopySource& s, const DocumentKey& copy) {
  QStringList lineFields;
  for (const auto& [lineNo, fields] : s.lines)
    for (const QString& name : fields.names())
      if (!lineFields.contains(name)) lineFields << name;
  documents::DocumentBatch batch(second, documents::kSupplierOrders, s.header.names(), lineFields);
  if (!batch.valid() || !batch.addHeader(copy, s.header)) return false;
  for (const auto& [lineNo, fields] : s.lines) {
    documents::RunLine line;
    line.key = copy;
    line.lineNo = lineNo;
    line.fields = fields;
    if (!documents::writeRunLine(second, documents::kSupplierOrderVariants, batch, line)) return false;
  }
  return documents::Numbering(second).afterSave(copy.counter(), copy.number) != documents::CounterChange::Failed;
}

}  // namespace supplier_order_copy

bool supplierOrderCopyOwed(db::Database& data, const documents::DocumentKey& order) {
  return supplier_order_copy::debtOf(data, order).owed;
}

SupplierOrderCopyResult makeOwedSupplierOrderCopy(db::Database& data, const documents::DocumentKey& order,
                                                  const QString& path) {
  using namespace supplier_order_copy;
  using Outcome = SupplierOrderCopyOutcome;
  // Made already (NotOwed, with the number noted for it), or missing.
  const auto madeOrMissing = [&](const CopyDebt& debt) -> SupplierOrderCopyResult {
    if (!debt.exists) return {Outcome::NoOrder};
    return {Outcome::NotOwed, debt.notedNumber, debt.notedYear};
  };
  if (const CopyDebt debt = debtOf(data, order); !debt.owed) return madeOrMissing(debt);
  const std::optional<QString> missing = missingTable(path);
  if (!missing) return {Outcome::NoArchive};
  if (!missing->isEmpty()) return {Outcome::MissingTable, 0, 0, *missing};
  db::FileCheck problem;
  std::unique_ptr<db::Database> second = db::Database::openExisting(path, data::dataSchema(), &problem);
  if (!second) return {Outcome::NoArchive};

  // The second archive's write lock is taken before anything is looked at,
  // and held until the copy is written: another user retrying the same
  // copy waits here, then finds it made under the number noted on the
  // order, rather than both finding it missing and making it twice.
  db::Transaction tx(*second);
  if (second->transactionFailed()) {
    SupplierOrderCopyResult busy{Outcome::Refused};
    busy.failure = second->takeWriteFailure();
    return busy;
  }
  // Made meanwhile by another user?
  if (const CopyDebt debt = debtOf(data, order); !debt.owed) return madeOrMissing(debt);
  const std::optional<CopySource> source = readSource(data, order);
  if (!source) return {Outcome::NoOrder};
  SupplierOrderCopyResult result{Outcome::Refused, source->notedNumber, source->notedYear, {}};
  if (!alreadyCopied(*second, *source)) {
    // The second firm numbers the copy from its own counter of the year of
    // the customer order; without one it takes the order's own number.
    DocumentKey copy = order;
    const DocumentKey counted{order.company, source->customerYear, 0, order.series};
    if (const std::optional<int32_t> next = documents::nextFreeNumber(*second, documents::kSupplierOrders, counted)) {
      copy.number = *next;
      copy.year = counted.year;
    }
    result.number = copy.number;
    result.year = copy.year;
    FieldValues noted;
    noted.set(QStringLiteral("numcopia"), copy.number).set(QStringLiteral("annocopia"), copy.year);
    if (!noteOnOrder(data, order, noted)) return {Outcome::Failed, copy.number, copy.year, {}, data.takeWriteFailure()};
    if (documents::DocumentStore(*second, documents::kSupplierOrders).headerExists(copy)) {
      result.outcome = Outcome::NumberUsed;
      return result;
    }
    if (!writeCopy(*second, *source, copy) || !tx.commit()) {
      result.failure = second->takeWriteFailure();
      return result;
    }
  }
  FieldValues made;
  made.set(QStringLiteral("dacopiare"), QString());
  if (!noteOnOrder(data, order, made)) {
    result.outcome = Outcome::Failed;
    result.failure = data.takeWriteFailure();
    return result;
  }
  result.outcome = Outcome::Copied;
  return result;
}

QString supplierOrderCopyMessage(const SupplierOrderCopyResult& r, const QString& mainArchive) {
  using Outcome = SupplierOrderCopyOutcome;
  QString refusal;
  switch (r.outcome) {
    case Outcome::Copied:
    case Outcome::NotOwed: return {};
    case Outcome::NoOrder: return kMsgCopyNoOrder;
    case Outcome::NoArchive: refusal = kMsgCopyNoArchive.arg(kSecondFirmArchive); break;
    case Outcome::MissingTable: refusal = kMsgCopyMissingTable.arg(kSecondFirmArchive, r.table); break;
    case Outcome::NumberUsed: refusal = kMsgCopyNumberUsed.arg(kSecondFirmArchive).arg(r.number).arg(r.year); break;
    case Outcome::Refused: refusal = kMsgCopyRefused.arg(kSecondFirmArchive); break;
    case Outcome::Failed: refusal = kMsgCopyNotNoted; break;
  }
  // A full disk, a read-only or busy archive is said as every write says it.
  const QString archive = r.outcome == Outcome::Failed ? mainArchive : kSecondFirmArchive;
  return failedWriteMessage(r.failure, archive, refusal) + kMsgCopyStillOwed;
}

}  // namespace orva::purchase
