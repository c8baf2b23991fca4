/*
 * Recomputes a counter-invoice's VAT slots and totals from its stored lines and files them on the
 * header with the supplier's invoice data. confirmationTotals sums the lines through summarizeVat
 * and puts a refusal inside its result, so figures come back even for a counter-invoice that
 * cannot be confirmed. confirmCounterInvoice repeats that calculation within its own transaction
 * and returns a refusal before it builds a single header field. confirmationMessage turns the
 * outcome, with its line and code, into the text to show.
 */
#include "purchase/counterinvoices/CounterInvoiceConfirmation.h"

#include <limits>
#include <vector>

#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/FieldValues.h"
#include "documents/VatSlots.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"

namespace orva::purchase {

namespace counter_invoice_confirmation {

// Keeps the stored line number beside the VAT line, because summarizeVat takes bare VAT lines and
// a refusal must name the line at fault.
struct CountedLine {
  int lineNo = 0;
  documents::VatLine vat;
};

// The first line (or the expenses, line 0) whose code the rates do not
// hold, then the first line of a code that found no slot.
void findRefusal(ConfirmationTotals& t, const std::vector<CountedLine>& counted, const ConfirmationCharges& charges,
                 const documents::VatRates& rates) {
  using Outcome = ConfirmationOutcome;
  for (const CountedLine& c : counted) {
    // A line that brings no amount needs no known code: one with a total of 0, or in state "S"
    // where the quantity alone counts, passes whatever its code is.
    if (c.vat.total.isZero() || c.vat.state == u"S") continue;
    const QString code = documents::vatSlotCode(c.vat.code);
    if (!rates.find(code)) {
      t.refusal = Outcome::UnknownVatCode;
      t.line = c.lineNo;
      t.code = code;
      return;
    }
  }
  // Reached when the lines' codes are all known. `line` stays 0, which marks the expenses; without
  // a line or without expenses their code is not looked up.
  if (!counted.empty() && !charges.expenses.isZero() && !rates.find(charges.expensesCode)) {
    t.refusal = Outcome::UnknownVatCode;
    t.code = documents::vatSlotCode(charges.expensesCode);
    return;
  }
  // Unknown codes have been ruled out by here, so an overflow is reported for codes the rates do
  // hold. If no line files under the first overflowing code, `line` stays 0 and the expenses are
  // meant.
  if (t.summary.overflowCodes.isEmpty()) return;
  t.refusal = Outcome::TooManyVatCodes;
  t.code = t.summary.overflowCodes.first();
  for (const CountedLine& c : counted)
    if (documents::vatSlotCode(c.vat.code) == t.code) {
      t.line = c.lineNo;
      return;
    }
}

}  // namespace counter_invoice_confirmation

// The slot form serves for the comparison alone: a code other than 4 is handed back exactly as it
// came, not in slot form.
QString confirmationVatCode(const QString& code) {
  return documents::vatSlotCode(code) == QStringLiteral("4 ") ? QStringLiteral("04") : code;
}

ConfirmationTotals confirmationTotals(db::Database& data, const documents::DocumentKey& key,
                                      const ConfirmationCharges& charges) {
  using namespace counter_invoice_confirmation;
  ConfirmationTotals t;
  std::vector<CountedLine> counted;
  for (auto line = documents::DocumentStore(data, documents::kCounterInvoices).lines(key); !line.eof();
       line.moveNext()) {
    CountedLine c;
    c.lineNo = int(line.number(QStringLiteral("bns")));
    // Rewritten before anything else reads it, so the slot, the rate check and the refusal all
    // work on "04".
    c.vat.code = confirmationVatCode(line.text(QStringLiteral("iva")));
    c.vat.state = counterInvoiceLineState(line.text(QStringLiteral("bflag2")));
    // "Totale Quantità" counts the goods received, not those ordered.
    c.vat.quantity = line.money(QStringLiteral("quanci"));
    // The stored amount is taken as it stands, not worked out again from quantity and cost.
    c.vat.total = line.money(QStringLiteral("totrig"));
    counted.push_back(c);
  }
  t.lines = int(counted.size());
  std::vector<documents::VatLine> lines;
  lines.reserve(counted.size());
  for (const CountedLine& c : counted) lines.push_back(c.vat);
  documents::VatCharges vatCharges;
  vatCharges.expenses = charges.expenses;
  vatCharges.expensesCode = charges.expensesCode;
  vatCharges.discount1 = charges.discount1;
  vatCharges.discount2 = charges.discount2;
  vatCharges.rounding = charges.rounding;
  // The sums are made with an empty VatRates; the rates read from the database serve findRefusal
  // alone.
  t.summary = documents::summarizeVat(lines, documents::VatRates(), documents::kCounterInvoiceVat, vatCharges);
  t.goods = t.summary.gross;
  t.quantity = t.summary.quantity;
  CheckedMoney money;
  Currency taxable;  // the slots' taxable before the totals' rounding
  for (const documents::VatSlot& slot : t.summary.table.sale)
    if (!slot.isFree()) money.add(taxable, slot.taxable);
  const Currency gross = money.sum(t.goods, t.summary.expenses);
  // The two parts are rounded separately. With gross 110.00, taxable 104.996 and free goods 3.004,
  // the parts 5.004 and 3.004 give 5.00 + 3.00 = 8.00, where rounding their sum would give 8.01.
  t.discount = money.sum(money.difference(gross, taxable).round2(), t.summary.freeGoods.round2());
  // An overflow in these extra sums joins the summary's own flag, so a caller has one flag to
  // test.
  if (!money.inRange()) t.summary.inRange = false;
  findRefusal(t, counted, charges, documents::VatRates::fromTable(data));
  return t;
}

QString confirmationMessage(const ConfirmationResult& r) {
  using Outcome = ConfirmationOutcome;
  switch (r.outcome) {
    case Outcome::Confirmed: return {};
    case Outcome::NotNumeric: return kMsgNotNumeric;
    case Outcome::NoHeader: return documents::kMsgDocumentGone;
    case Outcome::Locked: return kMsgCounterInvoiceLocked;
    case Outcome::UnknownVatCode: return kMsgConfirmationUnknownVat.arg(r.line).arg(r.code);
    case Outcome::TooManyVatCodes: return kMsgConfirmationTooManyVat.arg(r.line).arg(r.code);
    case Outcome::OutOfRange: return kMsgConfirmationOutOfRange;
    case Outcome::Failed: break;
  }
  return kMsgCounterInvoiceWriteFailed;
}

ConfirmationResult confirmCounterInvoice(db::Database& data, const CounterInvoiceConfirmation& r) {
  using Outcome = ConfirmationOutcome;
  bool whole = false;
  // Parsed in 64 bits and then held to the 32-bit range: 0 and 2147483647 pass, while an empty
  // box, "12a", -1 and 2147483648 are refused.
  const qlonglong number = r.supplierNumber.trimmed().toLongLong(&whole);
  if (!whole || number < 0 || number > std::numeric_limits<int32_t>::max()) return {Outcome::NotNumeric};
  db::Transaction tx(data);
  // No day is needed, as it would just fill the receipt terms, which are not used here.
  const CounterInvoiceState state = readCounterInvoiceState(data, r.key, QDate());
  if (!state.exists) return {Outcome::NoHeader};
  // A counter-invoice already confirmed is not stopped: confirming it again overwrites the earlier
  // figures.
  if (state.locked) return {Outcome::Locked};
  const ConfirmationTotals t = confirmationTotals(data, r.key, r.charges);
  if (t.refusal != Outcome::Confirmed) return {t.refusal, t.line, t.code};
  if (!t.summary.inRange) return {Outcome::OutOfRange};

  documents::FieldValues f = documents::vatSummaryFields(t.summary, documents::kCounterInvoiceVat);
  f.set(QStringLiteral("tipodoc"), r.type.trimmed().leftJustified(13))
      .set(QStringLiteral("annofa"), r.supplierYear)
      .set(QStringLiteral("datafa"), QVariant(r.supplierDate))
      .set(QStringLiteral("numfa"), number)
      .set(QStringLiteral("fl2ts"), documents::counter_invoice::kConfirmedDelivery)
      .set(QStringLiteral("codfor"), QVariant(r.supplier))
      .set(QStringLiteral("dscfornitore"), r.supplierName.left(45))
      .set(QStringLiteral("peso"), r.weight)
      .set(QStringLiteral("colli"), r.packages)
      .set(QStringLiteral("causa"), r.causale.left(25))
      .set(QStringLiteral("spese"), r.charges.expenses)
      .set(QStringLiteral("note"), r.note)
      .set(QStringLiteral("fl1ts"), documents::counter_invoice::kConfirmed)
      .set(QStringLiteral("sconto1"), r.charges.discount1)
      .set(QStringLiteral("sconto2"), r.charges.discount2)
      .set(QStringLiteral("arro"), r.charges.rounding);
  // Without a date the field stays out of the write, which is how the stored one survives.
  if (r.date) f.set(QStringLiteral("dataor"), QVariant(*r.date));
  if (!documents::DocumentStore(data, documents::kCounterInvoices).saveHeader(r.key, f)) return {Outcome::Failed};
  if (!tx.commit()) return {Outcome::Failed};
  return {Outcome::Confirmed};
}

}  // namespace orva::purchase
