#include "sales/creditnotes/CreditNoteLineWrite.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/NumberedHeader.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/creditnotes/CreditNoteStock.h"
#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/invoices/InvoiceMessages.h"

namespace orva::sales {

using documents::FieldValues;

documents::LineRefusal creditNoteLineRefusal(CreditNoteLineOutcome outcome) {
  switch (outcome) {
    case CreditNoteLineOutcome::Written: return {};
    case CreditNoteLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case CreditNoteLineOutcome::NotNumeric: return {kMsgNotNumeric, false, {}};
    case CreditNoteLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case CreditNoteLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case CreditNoteLineOutcome::UnknownItem: return {kMsgItemUnknown, false, {}};
    case CreditNoteLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case CreditNoteLineOutcome::TooManyVatCodes: return {kMsgTooManyVatCodes, false, QStringLiteral("ivaw")};
    case CreditNoteLineOutcome::ZeroNumber: return {kMsgInvoiceZeroNumber, false, QStringLiteral("numerw")};
    case CreditNoteLineOutcome::ZeroYear: return {kMsgYearZero, false, {}};
    case CreditNoteLineOutcome::NumberUsed: return {kMsgCreditNoteNumberUsed, false, QStringLiteral("numerw")};
    case CreditNoteLineOutcome::TooManyLines: return {kMsgTooManyLines, false, {}};
    case CreditNoteLineOutcome::Failed: return {kMsgInvoiceWriteFailed, false, {}};
  }
  return {};
}

CreditNoteTotals recomputeCreditNoteTotals(db::Database& data, const documents::DocumentKey& key) {
  documents::DocumentStore notes(data, documents::kInvoices);
  const documents::VatSummaryRule& rule = *documents::kCreditNoteVariants.vat;
  CreditNoteTotals t;
  t.summary = documents::summarizeVat(documents::readVatLines(notes, key), documents::VatRates(), rule);
  t.headerFound = notes.headerExists(key);
  if (t.headerFound) t.stored = documents::writeVatSummary(notes, key, t.summary, rule);
  return t;
}

CreditNoteLineResult writeCreditNoteLine(db::Database& data, const CreditNoteLineRequest& request) {
  CreditNoteLineResult result;
  auto refuse = [&result](CreditNoteLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  const CreditNoteLineEntry& e = request.entry;
  const CreditNoteHeader& h = request.header;
  const documents::DocumentKey& key = h.key;

  if (e.quantity.trimmed().isEmpty()) return refuse(CreditNoteLineOutcome::ZeroQuantity);
  const QString priceText = e.price.trimmed().isEmpty() ? QStringLiteral("0") : e.price;
  const std::optional<Currency> price = parseTypedAmount(priceText);
  const std::optional<Currency> quantity = parseTypedAmount(e.quantity);
  if (!price || !quantity) return refuse(CreditNoteLineOutcome::NotNumeric);
  if (h.customer == 0) return refuse(CreditNoteLineOutcome::NoCustomer);
  const std::optional<QDate> date = parseDate(h.dateText.trimmed());
  if (!date) return refuse(CreditNoteLineOutcome::BadDate);

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(*refusal == documents::SoldItemRefusal::BarcodeOfOtherItem
                        ? CreditNoteLineOutcome::BarcodeOfOtherItem
                        : CreditNoteLineOutcome::UnknownItem);
  }
  // An item line keeps the numeric value of its VAT code ("04" is 4), a
  // text line the code as typed.
  const QString vat = request.textLine ? e.vat.trimmed() : QString::number(leadingCodeValue(e.vat));

  documents::DocumentStore notes(data, documents::kInvoices);
  const bool holds = h.heldNumber != 0 && key.number == h.heldNumber && notes.headerExists(key);
  std::optional<ReturnedGoods> before;
  bool rewritesTakenBack = false;
  std::vector<documents::VatLine> others;
  if (holds) {
    auto lines = notes.lines(key);
    for (; !lines.eof(); lines.moveNext()) {
      if (request.takenBack != 0 && lines.number(QStringLiteral("bns")) == request.takenBack) {
        rewritesTakenBack = true;
        before = documents::storedLineStock(lines);
        continue;
      }
      others.push_back({lines.isNull(QStringLiteral("iva")) ? QString() : lines.text(QStringLiteral("iva")), {}, {},
                        {}, {}, {}, lines.money(QStringLiteral("totrig"))});
    }
  }
  const documents::VatSummaryRule& rule = *documents::kCreditNoteVariants.vat;
  if (!documents::vatSlotFree(others, vat, QString(), documents::VatRates(), rule) &&
      documents::vatRateOf(vat, documents::VatRates(), rule))
    return refuse(CreditNoteLineOutcome::TooManyVatCodes);

  documents::NumberedHeaderWrite header;
  header.key = key;
  header.heldNumber = h.heldNumber;
  header.fields.set(QStringLiteral("dataor"), *date)
      .set(QStringLiteral("dsccliente"), h.customerName.leftJustified(45, u' ', true))
      .set(QStringLiteral("cliente"), h.customer)
      .set(QStringLiteral("codsede"), h.site)
      .set(QStringLiteral("dscsede"), h.siteName)
      .set(QStringLiteral("regis"), QStringLiteral(""))
      .set(QStringLiteral("commesso"), h.clerk)
      .set(QStringLiteral("codlis"), h.priceList)
      .set(QStringLiteral("tipodoc"), h.documentType.leftJustified(13, u' ', true));

  db::Transaction tx(data);
  switch (documents::saveNumberedHeader(data, documents::kInvoices, header)) {
    case documents::NumberedHeaderOutcome::Created:
    case documents::NumberedHeaderOutcome::Rewritten: break;
    case documents::NumberedHeaderOutcome::ZeroNumber: return refuse(CreditNoteLineOutcome::ZeroNumber);
    case documents::NumberedHeaderOutcome::ZeroYear: return refuse(CreditNoteLineOutcome::ZeroYear);
    case documents::NumberedHeaderOutcome::NumberUsed: return refuse(CreditNoteLineOutcome::NumberUsed);
    case documents::NumberedHeaderOutcome::Failed: return refuse(CreditNoteLineOutcome::Failed);
  }
  int lineNo = request.takenBack;
  if (!rewritesTakenBack) {
    const std::optional<int> next = notes.nextLineNumber(key);
    if (!next) return refuse(CreditNoteLineOutcome::TooManyLines);
    lineNo = *next;
  }

  FieldValues line;
  std::optional<ReturnedGoods> after;
  line.set(QStringLiteral("prezzo"), *price)
      .set(QStringLiteral("quantita"), *quantity)
      .set(QStringLiteral("colli"), *quantity)
      .set(QStringLiteral("unitam"), e.unit)
      .set(QStringLiteral("descrizione"), e.description)
      .set(QStringLiteral("iva"), vat);
  if (!request.textLine) {
    const Currency discount = Currency::fromInt(request.customerDiscount);
    line.set(QStringLiteral("articoli"), documents::paddedCode(sold.item, 15))
        .set(QStringLiteral("przpro"), Currency())
        .set(QStringLiteral("totrig"),
             documents::lineTotal(*quantity, *price, discount, documents::kCreditNoteVariants.itemLine))
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
        .set(QStringLiteral("costof"), sold.finishedCost)
        .set(QStringLiteral("cosmp"), sold.averageCost)
        .set(QStringLiteral("commesso"), h.clerk)
        .set(QStringLiteral("dsccolore"), sold.colour)
        .set(QStringLiteral("taglia"), sold.size)
        .set(QStringLiteral("tipmov"), QStringLiteral("AR"));
    after = ReturnedGoods{sold.item, sold.ean, *quantity};
  } else {
    line.set(QStringLiteral("articoli"), documents::paddedCode(QString(), 15))
        .set(QStringLiteral("totrig"),
             documents::lineTotal(*quantity, *price, Currency(), documents::kCreditNoteVariants.textLine))
        .set(QStringLiteral("costof"), *price)
        .set(QStringLiteral("cosmp"), *price)
        .set(QStringLiteral("tipmov"), QStringLiteral("NO"));
  }
  if (!notes.saveLine(key, lineNo, line)) return refuse(CreditNoteLineOutcome::Failed);
  for (const ReturnedGoods& move : documents::lineStockChanges(before, after))
    if (!returnGoods(data, move)) return refuse(CreditNoteLineOutcome::Failed);
  const CreditNoteTotals totals = recomputeCreditNoteTotals(data, key);
  if (!totals.stored || !tx.commit()) return refuse(CreditNoteLineOutcome::Failed);
  result.outcome = CreditNoteLineOutcome::Written;
  result.lineNo = lineNo;
  result.totals = totals.summary;
  return result;
}

}  // namespace orva::sales
