#include "purchase/returns/ReturnDocument.h"

#include "documents/AmountMessages.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "documents/NumberingMessages.h"
#include "documents/TypedVatCode.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/PlatformMessages.h"
#include "purchase/returns/ReturnMessages.h"

namespace orva::purchase {

using documents::DocumentStore;
using documents::FieldValues;
using documents::kSupplierReturns;
using documents::kSupplierReturnVariants;

namespace return_document {

// The numbers typed into the entry row, an empty price or discount as 0.
struct TypedLine {
  Currency quantity, price, discount;
};

QString orZero(const QString& text) { return text.trimmed().isEmpty() ? QStringLiteral("0") : text; }

std::optional<TypedLine> typedNumbers(const ReturnLineEntry& e) {
  const auto q = parseTypedAmount(orZero(e.quantity));
  const auto p = parseTypedAmount(orZero(e.price));
  const auto d = parseTypedAmount(orZero(e.discount));
  if (!q || !p || !d) return std::nullopt;
  return TypedLine{*q, *p, *d};
}

// The VAT lines of the return other than the line taken back.
std::vector<documents::VatLine> otherLines(const DocumentStore& store, const documents::DocumentKey& key,
                                           int takenBack) {
  std::vector<documents::VatLine> lines;
  auto row = store.lines(key);
  for (; !row.eof(); row.moveNext()) {
    if (takenBack != 0 && row.number(QStringLiteral("bns")) == takenBack) continue;
    documents::VatLine l;
    l.code = row.isNull(QStringLiteral("iva")) ? QString() : row.text(QStringLiteral("iva"));
    l.state = row.isNull(QStringLiteral("bflag1")) ? QStringLiteral("V") : row.text(QStringLiteral("bflag1"));
    l.total = row.money(QStringLiteral("totrig"));
    lines.push_back(l);
  }
  return lines;
}

}  // namespace return_document

int32_t returnNumberOf(const ReturnHeader& h) { return h.heldNumber != 0 ? h.heldNumber : h.key.number; }

ReturnHeaderOutcome saveReturnHeader(db::Database& data, const ReturnHeader& h) {
  const std::optional<QDate> date = parseDate(h.dateText.trimmed());
  if (!date) return ReturnHeaderOutcome::BadDate;
  documents::NumberedHeaderWrite write;
  // A stored return keeps its number: a header under another number would
  // leave its lines behind.
  write.key = h.key;
  write.key.number = returnNumberOf(h);
  write.heldNumber = h.heldNumber;
  documents::DocumentHeader stored;
  stored.date = *date;
  stored.customer = h.supplier;
  stored.customerName = documents::storedCustomerName(h.supplierName);
  stored.site = h.site;
  stored.siteName = h.siteName;
  stored.clerk = h.clerk;
  stored.priceList = h.priceList.left(2);
  stored.documentType = documents::storedDocumentType(h.documentType);
  stored.agent = h.agent;
  if (const auto supplier = master::readSupplier(data, h.supplier)) stored.payment = supplier->codpagamento.value_or(0);
  write.fields = documents::headerFields(stored);
  // The registration mark is set once, when the return is made: a rewrite
  // never takes a registration back.
  write.onCreate.set(QStringLiteral("regis"), QStringLiteral(""));
  switch (documents::saveNumberedHeader(data, kSupplierReturns, write)) {
    case documents::NumberedHeaderOutcome::Created: return ReturnHeaderOutcome::Created;
    case documents::NumberedHeaderOutcome::Rewritten: return ReturnHeaderOutcome::Rewritten;
    case documents::NumberedHeaderOutcome::ZeroNumber: return ReturnHeaderOutcome::ZeroNumber;
    case documents::NumberedHeaderOutcome::ZeroYear: return ReturnHeaderOutcome::ZeroYear;
    case documents::NumberedHeaderOutcome::NumberUsed: return ReturnHeaderOutcome::NumberUsed;
    case documents::NumberedHeaderOutcome::Failed: break;
  }
  return ReturnHeaderOutcome::Failed;
}

documents::LineRefusal returnLineRefusal(const ReturnLineResult& r) {
  using documents::kMsgZeroQuantity;
  switch (r.outcome) {
    case ReturnLineOutcome::Written: return {};
    case ReturnLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case ReturnLineOutcome::BadAmount: return documents::amountRefusal(*r.amount);
    case ReturnLineOutcome::NoSupplier: return {documents::kMsgNoCustomer, false, QStringLiteral("codforw")};
    case ReturnLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case ReturnLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case ReturnLineOutcome::UnknownVat: return {documents::kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case ReturnLineOutcome::TooManyVatCodes:
      return {kMsgReturnEighthVatCode.arg(r.vatCode.trimmed()), false, QStringLiteral("ivaw")};
    case ReturnLineOutcome::ZeroNumber: return {documents::kMsgInvoiceZeroNumber, false, QStringLiteral("numerw")};
    case ReturnLineOutcome::ZeroYear: return {documents::kMsgYearZero, false, {}};
    case ReturnLineOutcome::NumberUsed: return {documents::kMsgOrderNumberExists, false, QStringLiteral("numerw")};
    case ReturnLineOutcome::TooManyLines: return {documents::kMsgTooManyLines, false, {}};
    case ReturnLineOutcome::OutOfRange: return {documents::kMsgAmountOutOfRange, false, {}};
    case ReturnLineOutcome::ChangedMeanwhile: return {documents::kMsgLineChangedMeanwhile, false, {}};
    case ReturnLineOutcome::Failed: return {kMsgReturnWriteFailed, false, {}};
  }
  return {};
}

ReturnTotals returnTotals(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore returns(data, kSupplierReturns);
  ReturnTotals t;
  t.summary = documents::summarizeVat(documents::readVatLines(returns, key), documents::VatRates(),
                                      *kSupplierReturnVariants.vat);
  t.headerFound = returns.headerExists(key);
  return t;
}

ReturnTotals storeReturnTotals(db::Database& data, const documents::DocumentKey& key) {
  ReturnTotals t = returnTotals(data, key);
  if (!t.headerFound) return t;
  DocumentStore returns(data, kSupplierReturns);
  t.stored = documents::writeVatSummary(returns, key, t.summary, *kSupplierReturnVariants.vat);
  return t;
}

ReturnLineResult writeReturnLine(db::Database& data, const ReturnLineRequest& request) {
  using namespace return_document;
  ReturnLineResult result;
  auto refuse = [&result](ReturnLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  const ReturnLineEntry& e = request.entry;
  const ReturnHeader& h = request.header;

  if (!request.textLine && e.quantity.trimmed().isEmpty()) return refuse(ReturnLineOutcome::ZeroQuantity);
  if (const auto refusal = documents::checkTypedAmounts({orZero(e.quantity), orZero(e.price), orZero(e.discount), {}})) {
    result.amount = refusal;
    return refuse(ReturnLineOutcome::BadAmount);
  }
  const std::optional<TypedLine> typed = typedNumbers(e);
  if (!typed) return refuse(ReturnLineOutcome::BadAmount);
  if (h.supplier == 0) return refuse(ReturnLineOutcome::NoSupplier);
  if (!parseDate(h.dateText.trimmed())) return refuse(ReturnLineOutcome::BadDate);

  documents::DocumentLine line;
  line.textLine = request.textLine;
  line.description = e.description.left(50);
  line.quantity = typed->quantity;
  line.price = typed->price;
  line.discount = typed->discount;
  line.unit = e.unit.left(2);
  line.clerk = h.clerk;
  line.item = e.item;
  QString vat = e.vat.trimmed();
  if (request.textLine) {
    if (vat.isEmpty()) vat = QStringLiteral("0");
  } else {
    // The barcode decides the item; without one on file nothing moves.
    const QString ean = e.ean.trimmed();
    if (!ean.isEmpty()) {
      auto code = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
      if (!code.seek(ean)) return refuse(code.lastError().isEmpty() ? ReturnLineOutcome::UnknownItem
                                                                    : ReturnLineOutcome::Failed);
      line.item = code.text(QStringLiteral("codare"));
      line.ean = ean;
      line.colour = code.text(QStringLiteral("colare"));
      line.size = code.text(QStringLiteral("tagliare"));
      auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
      if (!item.seek(line.item.trimmed()))
        return refuse(item.lastError().isEmpty() ? ReturnLineOutcome::UnknownItem : ReturnLineOutcome::Failed);
      line.finishedCost = item.money(QStringLiteral("cofart"));
      line.averageCost = item.money(QStringLiteral("cosmp"));
    }
    // The code is stored as typed, so its slot and `aliquote` find it; an
    // item line without one has no rate to be taxed at.
    if (vat.isEmpty() || documents::vatCodeHasExtraCharacters(e.vat, documents::VatRates::fromTable(data)))
      return refuse(ReturnLineOutcome::UnknownVat);
  }
  line.vat = vat.left(2);

  documents::DocumentKey key = h.key;
  key.number = returnNumberOf(h);
  DocumentStore returns(data, kSupplierReturns);
  const bool holds = h.heldNumber != 0 && returns.headerExists(key);
  const std::vector<documents::VatLine> others =
      holds ? otherLines(returns, key, request.takenBack) : std::vector<documents::VatLine>{};
  const documents::VatSummaryRule& rule = *kSupplierReturnVariants.vat;
  const std::optional<Currency> amount = documents::checkedLineAmount(line, kSupplierReturnVariants);
  if (!amount) return refuse(ReturnLineOutcome::OutOfRange);
  if (!amount->isZero()) {
    if (!documents::vatSlotFree(others, line.vat, request.state, documents::VatRates(), rule)) {
      result.vatCode = line.vat;
      return refuse(ReturnLineOutcome::TooManyVatCodes);
    }
  }

  ReturnHeaderOutcome headerOutcome = ReturnHeaderOutcome::Failed;
  documents::LineWrite write;
  write.key = key;
  write.takenBack = holds ? request.takenBack : 0;
  write.takenBackState = request.takenBackState;
  write.line = line;
  write.ownFields.set(QStringLiteral("colli"), typed->quantity)
      .set(QStringLiteral("numbo"), 0)
      .set(QStringLiteral("bflag1"), request.textLine ? QStringLiteral("V") : request.state.left(1));
  if (request.textLine) {
    write.ownFields.set(QStringLiteral("Articoli"), e.item.leftJustified(15, u' ', true));
  } else if (line.ean.isEmpty()) {
    // No barcode on file: no costs, no colour or size.
    write.ownFields.set(QStringLiteral("costof"), QVariant()).set(QStringLiteral("cosmp"), QVariant());
  }
  write.saveHeader = [&]() {
    headerOutcome = saveReturnHeader(data, h);
    const bool saved = headerOutcome == ReturnHeaderOutcome::Created || headerOutcome == ReturnHeaderOutcome::Rewritten;
    return documents::HeaderStep{saved, key.number};
  };
  write.storeTotals = [&](const documents::DocumentKey& written) {
    const ReturnTotals totals = storeReturnTotals(data, written);
    return documents::totalsWriteOf(totals.summary, totals.stored);
  };
  const documents::LineWriteResult written = documents::writeDocumentLine(data, kSupplierReturnVariants, write);
  auto headerRefusal = [&headerOutcome]() {
    switch (headerOutcome) {
      case ReturnHeaderOutcome::BadDate: return ReturnLineOutcome::BadDate;
      case ReturnHeaderOutcome::ZeroNumber: return ReturnLineOutcome::ZeroNumber;
      case ReturnHeaderOutcome::ZeroYear: return ReturnLineOutcome::ZeroYear;
      case ReturnHeaderOutcome::NumberUsed: return ReturnLineOutcome::NumberUsed;
      default: return ReturnLineOutcome::Failed;
    }
  };
  const documents::KindOutcomes<ReturnLineOutcome> outcomes{
      ReturnLineOutcome::Written,    headerRefusal(),
      ReturnLineOutcome::TooManyLines, ReturnLineOutcome::OutOfRange,
      ReturnLineOutcome::ChangedMeanwhile, ReturnLineOutcome::Failed};
  result.outcome = outcomes.of(written.outcome);
  if (result.written()) {
    result.number = key.number;
    result.lineNo = written.lineNo;
  }
  return result;
}

ReturnChange deleteReturnLine(db::Database& data, const documents::DocumentKey& key, int lineNo) {
  DocumentStore returns(data, kSupplierReturns);
  db::Transaction tx(data);
  {
    const std::optional<db::Recordset> line = returns.line(key, lineNo);
    if (!line) return ReturnChange::Missing;
    if (!documents::takeBackLineStock(data, kSupplierReturnVariants, *line, QString())) return ReturnChange::Failed;
  }
  if (!returns.deleteLine(key, lineNo)) return ReturnChange::Failed;
  const ReturnTotals totals = storeReturnTotals(data, key);
  if (totals.headerFound && !totals.stored) return ReturnChange::Failed;
  return tx.commit() ? ReturnChange::Done : ReturnChange::Failed;
}

ReturnChange deleteReturn(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore returns(data, kSupplierReturns);
  db::Transaction tx(data);
  const bool exists = returns.headerExists(key);
  {
    auto lines = returns.lines(key);
    for (; !lines.eof(); lines.moveNext())
      if (!documents::takeBackLineStock(data, kSupplierReturnVariants, lines, QString())) return ReturnChange::Failed;
  }
  if (!returns.deleteLines(key)) return ReturnChange::Failed;
  if (exists) {
    if (!returns.deleteHeader(key)) return ReturnChange::Failed;
    if (documents::Numbering(data).afterDelete(key.counter(), key.number) == documents::CounterChange::Failed)
      return ReturnChange::Failed;
  }
  if (!tx.commit()) return ReturnChange::Failed;
  return exists ? ReturnChange::Done : ReturnChange::Missing;
}

ReturnRegistration registerReturnPaid(db::Database& data, const documents::DocumentKey& key, int clerk,
                                      const QDate& today) {
  DocumentStore returns(data, kSupplierReturns);
  ReturnRegistration result;
  documents::Collection c;
  {
    const std::optional<db::Recordset> header = returns.header(key);
    if (!header) {
      result.change = ReturnChange::Missing;
      return result;
    }
    // A mark that holds anything, a Null among them, is a registration.
    if (header->isNull(QStringLiteral("regis")) || !header->text(QStringLiteral("regis")).trimmed().isEmpty()) {
      result.change = ReturnChange::AlreadyRegistered;
      return result;
    }
    c.customer = int32_t(header->number(QStringLiteral("cliente")));
    c.payment = int32_t(header->number(QStringLiteral("codpagamento")));
    c.amount = header->money(QStringLiteral("totale"));
    c.documentDate = header->date(QStringLiteral("dataor"));
  }
  c.company = key.company;
  c.clerk = clerk;
  c.category = 1;
  c.method = QStringLiteral("ASSEGNO");
  c.today = today;
  // The rows name the return they settle.
  c.documentNumber = key.number;
  if (!c.documentDate.isValid()) c.documentDate = today;
  db::Transaction tx(data);
  if (!returns.saveHeader(key, FieldValues().set(QStringLiteral("regis"), QStringLiteral("R")))) return result;
  const std::optional<documents::CollectionCodes> codes = documents::writeCollection(data, c);
  if (!codes || !tx.commit()) return result;
  result.change = ReturnChange::Done;
  result.codes = *codes;
  result.amount = c.amount;
  result.date = c.documentDate;
  return result;
}

std::optional<ReturnItemFields> readReturnItem(db::Database& data, const QString& priceList, const QString& item) {
  const QString code = item.trimmed();
  if (code.isEmpty()) return std::nullopt;
  auto row = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codart = ? AND codlis = ?"),
                                  {code, priceList});
  if (row.eof()) return std::nullopt;
  ReturnItemFields f{row.text(QStringLiteral("desart")), fourDecimalNumber(row.money(QStringLiteral("przart"))),
                     row.text(QStringLiteral("ivart")).trimmed(), row.text(QStringLiteral("umart")), {}};
  auto first = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("codare"));
  if (first.seek(code)) f.ean = first.text(QStringLiteral("eanare")).trimmed();
  return f;
}

std::optional<ReturnSupplier> readReturnSupplier(db::Database& data, int32_t code) {
  const std::optional<master::SupplierRecord> s = master::readSupplier(data, code);
  if (!s) return std::nullopt;
  return ReturnSupplier{s->dscfornitore, s->agefor, s->codlif, s->stato.value_or(QString()).trimmed() == u"S"};
}

}  // namespace orva::purchase
