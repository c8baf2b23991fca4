#include "sales/invoices/InvoiceLineWrite.h"

#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/SoldItem.h"
#include "documents/TypedVatCode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceState.h"
#include "app/SharedMessages.h"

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
    case InvoiceLineOutcome::BadAmount: return documents::amountRefusal(*result.amount);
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
    case InvoiceLineOutcome::UnknownItem: return {kMsgUnknownItem, false, {}};
    case InvoiceLineOutcome::ItemsDiffer: return {kMsgItemsDiffer, false, {}};
    case InvoiceLineOutcome::HeaderRefused:
      return {invoiceHeaderMessage(result.header), false,
              result.header == InvoiceHeaderOutcome::ZeroNumber ? QStringLiteral("numerw") : QString()};
    case InvoiceLineOutcome::TooManyLines: return {kMsgTooManyLines, false, {}};
    case InvoiceLineOutcome::OutOfRange: return {kMsgAmountOutOfRange, false, {}};
    case InvoiceLineOutcome::ChangedMeanwhile: return {kMsgLineChangedMeanwhile, false, {}};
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

  if (const auto refusal = documents::checkTypedAmounts({e.quantity, e.price, e.discount, e.discount2},
                                                        documents::kInvoiceVariants.secondDiscountInTotal)) {
    result.amount = refusal;
    return refuse(InvoiceLineOutcome::BadAmount);
  }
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
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  // A code without a number counts as none, unless the table has it as it
  // stands (an exemption code at 0%).
  if (leadingCodeValue(e.vat) == 0 && !price.isZero() && !rates.find(vat)) return refuse(InvoiceLineOutcome::NoVat);
  if (!request.textLine) {
    if (quantity.isZero()) return refuse(InvoiceLineOutcome::ZeroQuantity);
    if (request.negativeQuantities && quantity > Currency()) return refuse(InvoiceLineOutcome::QuantityNotNegative);
  }
  if (request.header.customer == 0) return refuse(InvoiceLineOutcome::NoCustomer);
  // A date outside the year the invoice is numbered in is no date of it.
  const std::optional<QDate> date = parseDate(request.dateText.trimmed());
  if (!date || (request.header.key.year != 0 && date->year() != request.header.key.year))
    return refuse(InvoiceLineOutcome::BadDate);

  const documents::VatSummaryRule& rule = *documents::kInvoiceVariants.vat;
  if (documents::vatCodeHasExtraCharacters(e.vat, rates) ||
      (!request.textLine && !price.isZero() && !rates.find(vat)))
    return refuse(InvoiceLineOutcome::UnknownVat);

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
  stored.reset();

  documents::LineWrite write = documents::entryLineWrite(request, key, request.takenBack);
  documents::DocumentLine& line = write.line;
  if (!request.textLine) documents::takeSoldItem(line, sold);
  line.description = e.description;
  line.quantity = quantity;
  line.price = price;
  line.discount = discount;
  line.discount2 = discount2;
  line.vat = vat;
  line.unit = e.unit;
  line.clerk = request.clerk;
  write.ownFields.set(QStringLiteral("sconto2"), discount2)
      .set(QStringLiteral("bflag1"), lineState)
      .set(QStringLiteral("numbo"), QVariant(0));
  if (request.textLine)
    write.ownFields.set(QStringLiteral("sconto"), discount);
  else
    write.ownFields.set(QStringLiteral("colli"), valueOf(e.parcels)).set(QStringLiteral("lotto"), e.lot);
  write.saveHeader = [&]() {
    result.header = saveInvoiceHeader(data, request.header);
    return documents::HeaderStep{invoiceHeaderSaved(result.header), key.number};
  };
  write.stockSwitch = request.stockSwitch;
  write.recordsLastPrice = request.recordsLastPrice;
  write.customer = request.header.customer;
  write.date = *date;
  write.storeTotals = [&](const documents::DocumentKey& written) {
    result.totals = storeInvoiceTotals(data, written, request.stamp);
    return documents::totalsWriteOf(result.totals.summary, result.totals.stored);
  };

  const documents::LineWriteResult written = documents::writeDocumentLine(data, documents::kInvoiceVariants, write);
  result.outcome =
      documents::sameNamedOutcomes<InvoiceLineOutcome>(result.header == InvoiceHeaderOutcome::Failed).of(written.outcome);
  if (!result.written()) return result;
  result.lineNo = written.lineNo;
  return result;
}

}  // namespace orva::sales
