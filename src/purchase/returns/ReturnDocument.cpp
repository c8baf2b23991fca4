/*
 * Checks, writes, totals, deletes and registers returns to suppliers, and looks up the item and
 * supplier data their entry form needs. A line goes through the line check first; then the shared
 * line writer calls back into this code to save the header and store the totals. The number that
 * returnNumberOf picks is the key under which header, line and totals are written. Deletions and
 * the registration open their own transaction and commit it as the last database step, so a return
 * before that point leaves the work uncommitted. The supplier stands in the customer fields
 * throughout, because the header table is laid out like every other document's.
 */
#include "purchase/returns/ReturnDocument.h"

#include "documents/AmountMessages.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineCheckVariants.h"
#include "documents/LineWrite.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "documents/Numbering.h"
#include "documents/NumberingMessages.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/PlatformMessages.h"
#include "purchase/orders/SupplierLineCost.h"
#include "purchase/returns/ReturnMessages.h"

namespace orva::purchase {

using documents::DocumentStore;
using documents::FieldValues;
using documents::kSupplierReturns;
using documents::kSupplierReturnVariants;

namespace return_document {

// The refusals of the line check a return names otherwise than the check.
constexpr documents::FaultOutcome<ReturnLineOutcome> kFaults[] = {
    {documents::LineFault::NoParty, ReturnLineOutcome::NoSupplier},
    {documents::LineFault::UnknownBarcode, ReturnLineOutcome::UnknownItem},
    {documents::LineFault::UnknownItem, ReturnLineOutcome::ItemNotOnFile}};

// The line as the line check reads it under `key`, the return's stored
// number: its lines count once the return is stored.
documents::LineCheckRequest lineCheck(db::Database& data, const ReturnLineRequest& request,
                                      const documents::DocumentKey& key) {
  const ReturnLineEntry& e = request.entry;
  documents::LineCheckRequest check =
      documents::entryLineCheck(request.textLine, e, {e.quantity, e.price, e.discount, {}},
                                {key, request.header.dateText, request.header.supplier});
  // The code is stored as the table writes it, so its slot and `aliquote`
  // find it; a text line without one stores 0.
  const QString vat = e.vat.trimmed();
  // The cut to two characters matches the width of `iva` in `resmo`. An item line's blank code
  // stays blank instead of becoming 0, so the check still sees that it is missing.
  check.storedVat = (request.textLine && vat.isEmpty() ? QStringLiteral("0") : vat).left(2);
  check.state = request.state;
  // Both parts are needed: a new return whose typed number is already taken finds a header too,
  // but that header belongs to another return and its lines must not count as this one's. A held
  // number alone is not enough either, as the header may have been deleted since.
  check.stored = request.header.heldNumber != 0 && DocumentStore(data, kSupplierReturns).headerExists(key);
  check.rewrittenLine = request.takenBack;
  return check;
}

// The result of a line the check refused: the code it read, for an eighth.
ReturnLineResult refusedLine(const documents::LineCheckRefusal& refusal, const QString& vatCode) {
  ReturnLineResult result;
  result.outcome = documents::outcomeOfFault(kFaults, refusal.fault);
  result.amount = refusal.amount;
  // Filled for this outcome alone, since returnLineRefusal puts the code into the message of the
  // eighth VAT code.
  if (result.outcome == ReturnLineOutcome::TooManyVatCodes) result.vatCode = vatCode;
  return result;
}

// Turns the reason a header was not saved into the line's own outcome. It is also called after a
// successful save, where Created and Rewritten fall to Failed; that value then just fills the
// header slot of the outcome table.
ReturnLineOutcome headerRefusal(ReturnHeaderOutcome outcome) {
  switch (outcome) {
    case ReturnHeaderOutcome::BadDate: return ReturnLineOutcome::BadDate;
    case ReturnHeaderOutcome::ZeroNumber: return ReturnLineOutcome::ZeroNumber;
    case ReturnHeaderOutcome::ZeroYear: return ReturnLineOutcome::ZeroYear;
    case ReturnHeaderOutcome::NumberUsed: return ReturnLineOutcome::NumberUsed;
    case ReturnHeaderOutcome::DocumentGone: return ReturnLineOutcome::DocumentGone;
    default: return ReturnLineOutcome::Failed;
  }
}

}  // namespace return_document

// The held number wins over the typed one: a form holding return 12 with 15 typed in the box still
// gives 12, while a new return (held 0) with 15 typed gives 15.
int32_t returnNumberOf(const ReturnHeader& h) { return h.heldNumber != 0 ? h.heldNumber : h.key.number; }

// Works out the key and the fields, then leaves the choice between creating and rewriting to
// saveNumberedHeader. The date is parsed first, so a bad one is refused before anything is read or
// written.
ReturnHeaderOutcome saveReturnHeader(db::Database& data, const ReturnHeader& h) {
  const std::optional<QDate> date = parseDate(h.dateText.trimmed());
  if (!date) return ReturnHeaderOutcome::BadDate;
  documents::NumberedHeaderWrite write;
  // A stored return keeps its number: a header under another number would
  // leave its lines behind.
  write.key = h.key;
  // The held number also goes along separately below: after this line the key alone no longer
  // tells a new return from a stored one.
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
  // The terms are read afresh at each header write, so a rewrite picks up the supplier's current
  // ones. A supplier without terms stores 0; a supplier not on file is not refused here.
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
    case documents::NumberedHeaderOutcome::DocumentGone: return ReturnHeaderOutcome::DocumentGone;
    case documents::NumberedHeaderOutcome::Failed: break;
  }
  return ReturnHeaderOutcome::Failed;
}

// Pairs each outcome with its message and the form box it concerns; an empty box name means that
// no single box is to blame. Written gives an empty refusal.
documents::LineRefusal returnLineRefusal(const ReturnLineResult& r) {
  using documents::kMsgZeroQuantity;
  switch (r.outcome) {
    case ReturnLineOutcome::Written: return {};
    case ReturnLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    // The amount is read without a test, so a result with BadAmount must carry one; refusedLine
    // copies it from the check's refusal.
    case ReturnLineOutcome::BadAmount: return documents::amountRefusal(*r.amount);
    case ReturnLineOutcome::BadQuantity: return {kMsgNotNumeric, false, QStringLiteral("quanw")};
    case ReturnLineOutcome::BadPrice: return {kMsgNotNumeric, false, QStringLiteral("prezzow")};
    case ReturnLineOutcome::BadDiscount: return {kMsgNotNumeric, false, QStringLiteral("scow")};
    case ReturnLineOutcome::NoSupplier: return {documents::kMsgNoCustomer, false, QStringLiteral("codforw")};
    case ReturnLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    // An unknown barcode ends here as well, through kFaults, so no box is named; ItemNotOnFile
    // below is about the typed item and points to its box.
    case ReturnLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case ReturnLineOutcome::ItemNotOnFile: return {kMsgUnknownItem, false, QStringLiteral("codarw")};
    case ReturnLineOutcome::UnknownVat: return {documents::kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case ReturnLineOutcome::TooManyVatCodes:
      return {kMsgReturnEighthVatCode.arg(r.vatCode.trimmed()), false, QStringLiteral("ivaw")};
    case ReturnLineOutcome::ZeroNumber: return {documents::kMsgInvoiceZeroNumber, false, QStringLiteral("numerw")};
    case ReturnLineOutcome::ZeroYear: return {documents::kMsgYearZero, false, {}};
    case ReturnLineOutcome::NumberUsed: return {documents::kMsgOrderNumberExists, false, QStringLiteral("numerw")};
    case ReturnLineOutcome::TooManyLines: return {documents::kMsgTooManyLines, false, {}};
    case ReturnLineOutcome::OutOfRange: return {documents::kMsgAmountOutOfRange, false, {}};
    case ReturnLineOutcome::ChangedMeanwhile: return {documents::kMsgLineChangedMeanwhile, false, {}};
    case ReturnLineOutcome::DocumentGone: return {documents::kMsgDocumentGone, false, {}};
    case ReturnLineOutcome::Failed: return {kMsgReturnWriteFailed, false, {}};
  }
  return {};
}

// Computes the summary from the lines as they are now and writes nothing, so `stored` stays false.
ReturnTotals returnTotals(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore returns(data, kSupplierReturns);
  ReturnTotals t;
  t.summary = documents::summarizeVat(documents::readVatLines(returns, key), documents::VatRates(),
                                      *kSupplierReturnVariants.vat);
  t.headerFound = returns.headerExists(key);
  return t;
}

ReturnTotals storeReturnTotals(db::Database& data, const documents::DocumentKey& key) {
  DocumentStore returns(data, kSupplierReturns);
  const documents::LinesSummaryWrite w =
      documents::storeLinesSummary(returns, key, documents::VatRates(), *kSupplierReturnVariants.vat);
  // The values follow the member order of ReturnTotals; the two flags are both bool, so swapping
  // them would still compile.
  return {w.summary, w.headerFound, w.stored};
}

// Runs the check, builds the line write and hands it over with two callbacks, one for the header
// and one for the totals. A refused check returns before any write is built.
static ReturnLineResult checkAndWriteReturnLine(db::Database& data, const ReturnLineRequest& request) {
  using namespace return_document;
  ReturnLineResult result;
  const ReturnLineEntry& e = request.entry;
  const ReturnHeader& h = request.header;
  documents::DocumentKey key = h.key;
  key.number = returnNumberOf(h);
  const documents::LineCheckRequest check = lineCheck(data, request, key);
  const documents::CheckedLine checked = documents::checkLine(data, documents::kSupplierReturnLineCheck, check);
  if (checked.refusal) return refusedLine(*checked.refusal, check.storedVat);

  // Starts as Failed so that a write that ends before the header callback has run does not report
  // a header reason that never arose.
  ReturnHeaderOutcome headerOutcome = ReturnHeaderOutcome::Failed;
  // The number of the line taken back is passed on only when the return is stored; otherwise 0
  // goes instead, as there is no stored line to replace.
  documents::LineWrite write = documents::entryLineWrite(request, key, documents::heldDocument(key, h.heldNumber),
                                                         check.stored ? request.takenBack : 0);
  documents::DocumentLine& line = write.line;
  line.item = e.item;
  // The checked values must be in the line before the code below copies `line.quantity` into
  // `colli` and tests `line.ean` for a barcode.
  documents::takeCheckedLine(line, checked);
  // Description and unit are cut to the widths of their columns in `resmo`, 50 and 2.
  line.description = e.description.left(50);
  line.unit = e.unit.left(2);
  line.clerk = h.clerk;
  // `colli` repeats the quantity as packages. A text line is marked as a sale whatever state the
  // form has active, so free goods or a goods discount cannot stick to a note.
  write.ownFields.set(QStringLiteral("colli"), line.quantity)
      .set(QStringLiteral("numbo"), 0)
      .set(QStringLiteral("bflag1"), request.textLine ? documents::line_state::kSale : request.state.left(1));
  if (request.textLine) {
    // Pads with blanks to the 15 characters of the column and cuts what is longer: PASTA is stored
    // with ten blanks after it.
    write.ownFields.set(QStringLiteral("Articoli"), e.item.leftJustified(15, u' ', true));
  } else if (line.ean.isEmpty()) {
    // No barcode on file: no costs, no colour or size.
    write.ownFields.set(QStringLiteral("costof"), QVariant()).set(QStringLiteral("cosmp"), QVariant());
  }
  // Both callbacks capture by reference, so they may run only while this function does. The
  // header's outcome is kept in the outer variable because HeaderStep carries just whether it was
  // saved, and the exact refusal is needed afterwards.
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
  // Built only after the write, because headerOutcome gets its value during it. The entries are
  // positional: the second is the one for a header that was not saved.
  const documents::KindOutcomes<ReturnLineOutcome> outcomes{
      ReturnLineOutcome::Written,    headerRefusal(headerOutcome),
      ReturnLineOutcome::TooManyLines, ReturnLineOutcome::OutOfRange,
      ReturnLineOutcome::ChangedMeanwhile, ReturnLineOutcome::DocumentGone,
      ReturnLineOutcome::Failed};
  result.outcome = outcomes.of(written.outcome);
  // On a refusal, number and line number stay 0, so the form does not take a return as held that
  // was not written.
  if (result.written()) {
    result.number = key.number;
    result.lineNo = written.lineNo;
  }
  return result;
}

// The header and totals steps called inside join this transaction, so a line that fails does not
// leave a new header behind.
ReturnLineResult writeReturnLine(db::Database& data, const ReturnLineRequest& request) {
  return documents::checkAndWriteAsOne<ReturnLineResult>(data, ReturnLineOutcome::Failed, [&] { return checkAndWriteReturnLine(data, request); });
}

ReturnChange deleteReturnLine(db::Database& data, const documents::HeldDocument& held, int lineNo) {
  const documents::DocumentKey& key = held.key;
  DocumentStore returns(data, kSupplierReturns);
  db::Transaction tx(data);
  if (documents::documentGone(returns, held)) return ReturnChange::DocumentGone;
  {
    // The stock is taken back from the stored row, so this must come before the row is deleted.
    // The braces end the recordset before that deletion.
    const std::optional<db::Recordset> line = returns.line(key, lineNo);
    if (!line) return ReturnChange::Missing;
    if (!documents::takeBackLineStock(data, kSupplierReturnVariants, *line, QString())) return ReturnChange::Failed;
  }
  if (!returns.deleteLine(key, lineNo)) return ReturnChange::Failed;
  const ReturnTotals totals = storeReturnTotals(data, key);
  // A missing header is no failure: lines left without one can still be deleted. Only a header
  // that is there but did not take the new totals stops the commit.
  if (totals.headerFound && !totals.stored) return ReturnChange::Failed;
  return tx.commit() ? ReturnChange::Done : ReturnChange::Failed;
}

ReturnChange deleteReturn(db::Database& data, const documents::HeldDocument& held) {
  const documents::DocumentKey& key = held.key;
  DocumentStore returns(data, kSupplierReturns);
  db::Transaction tx(data);
  if (documents::documentGone(returns, held)) return ReturnChange::DocumentGone;
  // Read before anything is deleted, since it decides both whether the counter is touched and what
  // is reported at the end.
  const bool exists = returns.headerExists(key);
  {
    auto lines = returns.lines(key);
    // The goods of each line go back first, while the rows can still be read; one failure ends the
    // whole deletion uncommitted.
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
  // Missing is reported after the commit: any lines found without a header are gone by then and
  // their goods taken back.
  return exists ? ReturnChange::Done : ReturnChange::Missing;
}

namespace return_document {
// The registration mark as a return is made: empty; anything else, a Null
// among them, is a registration.
bool notRegistered(const db::Recordset& header) {
  // A mark of blanks alone counts as empty too. registerReturnPaid applies the same test, so the
  // two must change together.
  return !header.isNull(QStringLiteral("regis")) && header.text(QStringLiteral("regis")).trimmed().isEmpty();
}
}  // namespace return_document

// The begun test tells a return still unregistered from one paid in the meantime, which must not
// be dropped with its number.
documents::EmptyDocumentRule emptyReturnRule() {
  return {.holds = nullptr, .begun = &return_document::notRegistered};
}

// Copies what the collection needs from the header, marks the header, then writes the rows.
// `result.change` starts as Failed, so the bare returns of `result` further down report a failure.
ReturnRegistration registerReturnPaid(db::Database& data, const documents::HeldDocument& held, int clerk,
                                      const QDate& today) {
  const documents::DocumentKey& key = held.key;
  DocumentStore returns(data, kSupplierReturns);
  ReturnRegistration result;
  documents::Collection c;
  db::Transaction tx(data);
  {
    const std::optional<db::Recordset> header = returns.header(key);
    if (!header) {
      result.change = held.stored ? ReturnChange::DocumentGone : ReturnChange::Missing;
      return result;
    }
    // A mark that holds anything, a Null among them, is a registration.
    if (header->isNull(QStringLiteral("regis")) || !header->text(QStringLiteral("regis")).trimmed().isEmpty()) {
      result.change = ReturnChange::AlreadyRegistered;
      return result;
    }
    c.customer = int32_t(header->number(QStringLiteral("cliente")));
    c.payment = int32_t(header->number(QStringLiteral("codpagamento")));
    // The total is the one stored in the header, not summed again from the lines, so it is as
    // current as the last storeReturnTotals.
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
  // A header without a usable date gives today's date to the rows and to the result.
  if (!c.documentDate.isValid()) c.documentDate = today;
  // Mark and rows share the transaction: if writing the rows fails, the mark is not committed and
  // the return can be registered again.
  if (!returns.saveHeader(key, FieldValues().set(QStringLiteral("regis"), QStringLiteral("R")))) return result;
  const std::optional<documents::CollectionCodes> codes = documents::writeCollection(data, c);
  if (!codes || !tx.commit()) return result;
  result.change = ReturnChange::Done;
  result.codes = *codes;
  result.amount = c.amount;
  result.date = c.documentDate;
  return result;
}

// Looks the item up in one price list only; a blank code or an item not in that list gives no
// result.
std::optional<ReturnItemFields> readReturnItem(db::Database& data, const QString& supplierList, const QString& item,
                                               const QString& ean) {
  const QString code = item.trimmed();
  if (code.isEmpty()) return std::nullopt;
  auto row = db::Recordset::query(
      data,
      QStringLiteral("SELECT desart, ivart, umart, cobart, sc1art, sc2art, sc3art, scomag, Conan, cofart FROM listi02 "
                     "WHERE codart = ? AND codlis = ?"),
      {code, supplierList});
  if (row.eof()) return std::nullopt;
  // The goods go back at what they cost: the row's costs as a purchase
  // line of one piece computes them (base less its discounts, goods
  // discount and levy).
  const auto shown = [&row](const char* field) { return plainNumber(row.field(QString::fromLatin1(field))); };
  // The boxes are positional and hold text as a user would type it, hence the number formatting.
  // The "1" is the quantity, which makes the result the cost of one piece.
  SupplierLineBoxes cost{row.text(QStringLiteral("ivart")), shown("cobart"), shown("sc1art"), shown("sc2art"),
                         shown("sc3art"), row.text(QStringLiteral("scomag")).trimmed(), QStringLiteral("1"),
                         shown("Conan"), shown("cofart"), QString(), QString(), QString()};
  // When the computation reports a problem, the finished cost stored in the list row is used, with
  // four decimals; otherwise the price is the computed one.
  const QString price = computeLineCost(cost) ? fourDecimalNumber(row.money(QStringLiteral("cofart"))) : cost.finished;
  ReturnItemFields f{row.text(QStringLiteral("desart")), price, row.text(QStringLiteral("ivart")).trimmed(),
                     row.text(QStringLiteral("umart")), {}};
  // A barcode of the item typed (the variant returned) stays; otherwise the
  // item's first one.
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  // Being on file is not enough: the barcode must belong to the item typed, compared without
  // regard to case. One of another item is passed over and the item's first is taken.
  if (!ean.trimmed().isEmpty() && barcode.seek(ean.trimmed()) &&
      barcode.text(QStringLiteral("codare")).trimmed().compare(code, Qt::CaseInsensitive) == 0) {
    f.ean = ean.trimmed();
    return f;
  }
  auto first = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("codare"));
  // An item without barcodes keeps `ean` empty and is still returned.
  if (first.seek(code)) f.ean = first.text(QStringLiteral("eanare")).trimmed();
  return f;
}

std::optional<ReturnSupplier> readReturnSupplier(db::Database& data, int32_t code) {
  const std::optional<master::SupplierRecord> s = master::readSupplier(data, code);
  if (!s) return std::nullopt;
  // A supplier without a state counts as not suspended; only "S", blanks aside, suspends.
  return ReturnSupplier{s->dscfornitore, s->agefor, s->codlif, s->stato.value_or(QString()).trimmed() == u"S"};
}

}  // namespace orva::purchase
