#include "sales/invoices/InvoiceLineWrite.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/SoldItem.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceState.h"

namespace orva::sales {

using documents::FieldValues;
using documents::LineStock;

namespace invoice_line {

bool numericOrEmpty(const QString& text) { return text.trimmed().isEmpty() || parseTypedAmount(text); }

Currency valueOf(const QString& text) { return parseTypedAmount(text).value_or(Currency()); }

InvoiceLineOutcome itemRefusal(documents::SoldItemRefusal refusal) {
  switch (refusal) {
    case documents::SoldItemRefusal::UnknownBarcode: return InvoiceLineOutcome::UnknownBarcode;
    case documents::SoldItemRefusal::BarcodeOfOtherItem: return InvoiceLineOutcome::BarcodeOfOtherItem;
    case documents::SoldItemRefusal::UnknownItem: break;
  }
  return InvoiceLineOutcome::UnknownItem;
}

}  // namespace invoice_line

int leadingCodeValue(const QString& text) {
  int value = 0;
  for (QChar c : text.trimmed()) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
    if (value > 99999) break;
  }
  return value;
}

documents::LineRefusal invoiceLineRefusal(const InvoiceLineResult& result) {
  switch (result.outcome) {
    case InvoiceLineOutcome::Written: return {};
    case InvoiceLineOutcome::BadQuantity: return {kMsgNotNumeric, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::BadPrice: return {kMsgNotNumeric, false, QStringLiteral("prezzow")};
    case InvoiceLineOutcome::BadDiscount: return {kMsgNotNumeric, false, QStringLiteral("scow")};
    case InvoiceLineOutcome::BadDiscount2: return {kMsgNotNumeric, false, QStringLiteral("sco2w")};
    case InvoiceLineOutcome::BadParcels: return {kMsgNotNumeric, false, QStringLiteral("colliw")};
    case InvoiceLineOutcome::Locked: return {kMsgInvoiceLocked, false, {}};
    case InvoiceLineOutcome::Annulled: return {kMsgInvoiceAnnulled, false, {}};
    case InvoiceLineOutcome::BadState: return {kMsgBadState, false, {}};
    case InvoiceLineOutcome::NoVat: return {kMsgNoVat, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::ZeroQuantity: return {kMsgZeroQuantity, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::QuantityNotNegative: return {kMsgQuantityNotNegative, false, QStringLiteral("quanw")};
    case InvoiceLineOutcome::NoCustomer: return {kMsgNoCustomer, false, QStringLiteral("codcliw")};
    case InvoiceLineOutcome::BadDate: return {kMsgBadDate, true, QStringLiteral("dataw")};
    case InvoiceLineOutcome::UnknownVat: return {kMsgUnknownVat, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::TooManyVatCodes: return {kMsgTooManyVatCodes, false, QStringLiteral("ivaw")};
    case InvoiceLineOutcome::UnknownBarcode: return {kMsgNoBarcode, false, {}};
    case InvoiceLineOutcome::BarcodeOfOtherItem: return {kMsgBarcodeOfOtherItem, false, QStringLiteral("Eanw")};
    case InvoiceLineOutcome::UnknownItem: return {kMsgItemUnknown, false, {}};
    case InvoiceLineOutcome::ItemsDiffer: return {kMsgItemsDiffer, false, {}};
    case InvoiceLineOutcome::HeaderRefused:
      return {invoiceHeaderMessage(result.header), false,
              result.header == InvoiceHeaderOutcome::ZeroNumber ? QStringLiteral("numerw") : QString()};
    case InvoiceLineOutcome::TooManyLines: return {kMsgTooManyLines, false, {}};
    case InvoiceLineOutcome::Failed: return {kMsgInvoiceWriteFailed, false, {}};
  }
  return {};
}

InvoiceLineResult writeInvoiceLine(db::Database& data, const InvoiceLineRequest& request) {
  using namespace invoice_line;
  InvoiceLineResult result;
  auto refuse = [&result](InvoiceLineOutcome outcome) {
    result.outcome = outcome;
    return result;
  };
  const InvoiceLineEntry& e = request.entry;
  const documents::DocumentKey& key = request.header.key;
  documents::DocumentStore invoices(data, documents::kInvoices);

  if (!request.textLine) {
    if (!parseTypedAmount(e.quantity)) return refuse(InvoiceLineOutcome::BadQuantity);
    if (!parseTypedAmount(e.price)) return refuse(InvoiceLineOutcome::BadPrice);
    if (!numericOrEmpty(e.discount)) return refuse(InvoiceLineOutcome::BadDiscount);
    if (!numericOrEmpty(e.discount2)) return refuse(InvoiceLineOutcome::BadDiscount2);
  } else {
    if (!numericOrEmpty(e.quantity)) return refuse(InvoiceLineOutcome::BadQuantity);
    if (!numericOrEmpty(e.price)) return refuse(InvoiceLineOutcome::BadPrice);
    if (!numericOrEmpty(e.discount)) return refuse(InvoiceLineOutcome::BadDiscount);
    if (!numericOrEmpty(e.discount2)) return refuse(InvoiceLineOutcome::BadDiscount2);
  }
  if (!numericOrEmpty(e.parcels)) return refuse(InvoiceLineOutcome::BadParcels);

  const InvoiceState state = invoiceState(invoices, key);
  if (state.exists && key.number == request.header.heldNumber) {
    if (state.locked) return refuse(InvoiceLineOutcome::Locked);
    if (state.annulled) return refuse(InvoiceLineOutcome::Annulled);
  }
  const QString lineState = e.state.trimmed().isEmpty() ? QStringLiteral("V") : e.state.trimmed();
  if (lineState != QStringLiteral("V") && lineState != QStringLiteral("O") && lineState != QStringLiteral("S"))
    return refuse(InvoiceLineOutcome::BadState);

  const Currency price = valueOf(e.price);
  const Currency quantity = valueOf(e.quantity);
  const Currency discount = valueOf(e.discount);
  const Currency discount2 = valueOf(e.discount2);
  const QString vat = e.vat.trimmed().isEmpty() ? QStringLiteral("0") : e.vat.trimmed();
  if (leadingCodeValue(e.vat) == 0 && !price.isZero()) return refuse(InvoiceLineOutcome::NoVat);
  if (!request.textLine) {
    if (quantity.isZero()) return refuse(InvoiceLineOutcome::ZeroQuantity);
    if (request.negativeQuantities && quantity > Currency()) return refuse(InvoiceLineOutcome::QuantityNotNegative);
  }
  if (request.header.customer == 0) return refuse(InvoiceLineOutcome::NoCustomer);
  const std::optional<QDate> date = parseDate(request.dateText.trimmed());
  if (!date) return refuse(InvoiceLineOutcome::BadDate);

  const documents::VatRates rates = documents::VatRates::fromTable(data);
  const documents::VatSummaryRule& rule = *documents::kInvoiceVariants.vat;
  if (!request.textLine && !price.isZero() && !rates.find(vat)) return refuse(InvoiceLineOutcome::UnknownVat);

  std::optional<LineStock> before;
  std::optional<db::Recordset> stored;
  if (request.takenBack != 0 && state.exists && key.number == request.header.heldNumber)
    stored = invoices.line(key, request.takenBack);
  if (stored) before = documents::storedLineStock(*stored);

  // An eighth VAT code would find no slot: the line is refused rather than
  // left out of the summary.
  {
    std::vector<documents::VatLine> others;
    if (state.exists) {
      auto lines = invoices.lines(key);
      for (; !lines.eof(); lines.moveNext())
        if (lines.number(QStringLiteral("bns")) != request.takenBack || !stored)
          others.push_back({lines.text(QStringLiteral("iva")), lines.text(QStringLiteral("bflag1")), {}, {}, {}, {},
                            lines.money(QStringLiteral("totrig"))});
    }
    if (!documents::vatSlotFree(others, vat, lineState, rates, rule)) return refuse(InvoiceLineOutcome::TooManyVatCodes);
  }

  documents::SoldItem sold;
  if (!request.textLine) {
    if (const auto refusal = documents::resolveSoldItem(data, e.item, e.ean, &sold))
      return refuse(itemRefusal(*refusal));
    if (before && request.stockSwitch.trimmed() == QStringLiteral("SI") && !before->item.trimmed().isEmpty() &&
        before->item.trimmed().compare(sold.item.trimmed(), Qt::CaseInsensitive) != 0)
      return refuse(InvoiceLineOutcome::ItemsDiffer);
  }
  const bool rewritesTakenBack = stored.has_value();
  stored.reset();

  db::Transaction tx(data);
  result.header = saveInvoiceHeader(data, request.header);
  if (!invoiceHeaderSaved(result.header))
    return refuse(result.header == InvoiceHeaderOutcome::Failed ? InvoiceLineOutcome::Failed
                                                                : InvoiceLineOutcome::HeaderRefused);
  // A line taken back is rewritten in place; one no longer there is added
  // after the last line, never over another.
  int lineNo = request.takenBack;
  if (!rewritesTakenBack) {
    const std::optional<int> next = invoices.nextLineNumber(key);
    if (!next) return refuse(InvoiceLineOutcome::TooManyLines);
    lineNo = *next;
  }

  FieldValues line;
  std::optional<LineStock> after;
  if (!request.textLine) {
    line.set(QStringLiteral("articoli"), documents::paddedCode(sold.item, 15))
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("przpro"), Currency())
        .set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("unitam"), e.unit)
        .set(QStringLiteral("colli"), valueOf(e.parcels))
        .set(QStringLiteral("lotto"), e.lot)
        .set(QStringLiteral("tipmov"), QStringLiteral("AR"))
        .set(QStringLiteral("totrig"),
             documents::lineTotal(quantity, price, discount, discount2, documents::kInvoiceVariants.itemLine))
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("sconto2"), discount2)
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("iva"), vat)
        .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
        .set(QStringLiteral("costof"), sold.finishedCost)
        .set(QStringLiteral("cosmp"), sold.averageCost)
        .set(QStringLiteral("bflag1"), lineState)
        .set(QStringLiteral("commesso"), request.clerk)
        .set(QStringLiteral("dsccolore"), sold.colour)
        .set(QStringLiteral("taglia"), sold.size)
        .set(QStringLiteral("numbo"), QVariant(0));
    after = LineStock{sold.item, sold.ean, quantity};
  } else {
    line.set(QStringLiteral("quantita"), quantity)
        .set(QStringLiteral("colli"), quantity)
        .set(QStringLiteral("articoli"), documents::paddedCode(QString(), 15))
        .set(QStringLiteral("iva"), vat)
        .set(QStringLiteral("totrig"),
             documents::lineTotal(quantity, price, discount, discount2, documents::kInvoiceVariants.textLine))
        .set(QStringLiteral("descrizione"), e.description)
        .set(QStringLiteral("costof"), price)
        .set(QStringLiteral("numbo"), QVariant(0))
        .set(QStringLiteral("cosmp"), price)
        .set(QStringLiteral("prezzo"), price)
        .set(QStringLiteral("sconto"), discount)
        .set(QStringLiteral("sconto2"), discount2)
        .set(QStringLiteral("tipmov"), QStringLiteral("NO"))
        .set(QStringLiteral("unitam"), e.unit)
        .set(QStringLiteral("bflag1"), lineState);
  }
  if (!invoices.saveLine(key, lineNo, line)) return refuse(InvoiceLineOutcome::Failed);

  if (!request.textLine && request.recordsLastPrice) {
    const documents::LastPriceSale sale{key.company, request.header.customer, documents::paddedCode(sold.item, 15),
                                        *date,
                                        FieldValues()
                                            .set(QStringLiteral("quantita"), quantity)
                                            .set(QStringLiteral("descrizione"), e.description)
                                            .set(QStringLiteral("sconto"), discount)
                                            .set(QStringLiteral("colli"), quantity)
                                            .set(QStringLiteral("iva"), vat)
                                            .set(QStringLiteral("eanrig"), documents::paddedCode(sold.ean, 13))
                                            .set(QStringLiteral("unitam"), e.unit)
                                            .set(QStringLiteral("imballo"), 1)
                                            .set(QStringLiteral("costof"), price)
                                            .set(QStringLiteral("prezzo"), price)};
    if (documents::recordLastPrice(data, sale, documents::kInvoiceVariants.keepNewerLastPrice) ==
        documents::LastPriceWrite::Failed)
      return refuse(InvoiceLineOutcome::Failed);
  }
  if (!documents::applySaleMoves(data, documents::saleMovesForLine(request.stockSwitch, before, after)))
    return refuse(InvoiceLineOutcome::Failed);
  result.totals = recomputeInvoiceTotals(data, key, request.stamp);
  if (!result.totals.stored || !tx.commit()) return refuse(InvoiceLineOutcome::Failed);
  result.outcome = InvoiceLineOutcome::Written;
  result.lineNo = lineNo;
  return result;
}

}  // namespace orva::sales
