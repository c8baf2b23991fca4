/*
 * Reads an invoice for its finishing dialog, works out the figures with the transport expenses and
 * writes the confirmed entry back. loadFinishing takes the goods' figures from the lines, without
 * expenses, so that finishingFigures can add the expenses exactly once. writeFinishing checks the
 * invoice's state, saves the header and then has the totals stored again, all in one transaction
 * that is committed only when each step succeeded.
 */
#include "sales/invoices/InvoiceFinishing.h"

#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/FieldValues.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceState.h"
#include "sales/invoices/InvoiceTotals.h"

namespace orva::sales {

namespace invoice_finishing {

QString storedText(const db::Recordset& rs, const char* field) {
  const QString name = QString::fromLatin1(field);
  return rs.isNull(name) ? QString() : rs.text(name);
}

QString storedNumber(const db::Recordset& rs, const char* field) {
  const QString name = QString::fromLatin1(field);
  // Only Null gives an empty text; a stored zero is still formatted as a number.
  return rs.isNull(name) ? QString() : plainNumber(rs.real(name));
}

// The last argument makes leftJustified cut as well as pad: a text of 7 characters gains 18
// spaces, one of 30 loses its last 5, and an empty one is stored as 25 spaces, not as Null.
QString combo(const QString& text) { return text.leftJustified(25, u' ', true); }

}  // namespace invoice_finishing

FinishingLoad loadFinishing(db::Database& data, const documents::DocumentKey& key, const QString& stampDutyCode) {
  using namespace invoice_finishing;
  FinishingLoad l;
  Currency stampDuty;
  {
    documents::DocumentStore invoices(data, documents::kInvoices);
    const std::optional<db::Recordset> h = invoices.header(key);
    // Everything else keeps its default here, so callers have to look at found before using the
    // rest.
    if (!h) return l;
    l.found = true;
    l.locked = h->text(QStringLiteral("fl1ts")).trimmed() == invoice_state::kLocked;
    const documents::DocumentHeader stored = documents::readDocumentHeader(*h);
    l.documentDate = stored.date.value_or(QDate());
    if (!h->isNull(QStringLiteral("dataus"))) l.departure = h->date(QStringLiteral("dataus"));
    l.departureTime = storedText(*h, "oraus");
    l.packages = storedNumber(*h, "colli");
    l.weight = storedNumber(*h, "peso");
    l.aspect = storedText(*h, "aspetto");
    l.carriage = storedText(*h, "porto");
    l.carriedBy = storedText(*h, "acura");
    l.reason = storedText(*h, "causa");
    l.note = storedText(*h, "note");
    if (stored.expenses) l.expenses = *stored.expenses;
    l.expensesVatCode = storedText(*h, "ivaspe");
    if (stored.payment) l.payment = *stored.payment;
    stampDuty = stored.stampDuty.value_or(Currency());
  }
  // The goods figures come from the lines, never from the stored totals,
  // which hold the expenses once the dialog has written them.
  documents::DocumentStore invoices(data, documents::kInvoices);
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  // The two empty values leave the expenses out of the summary. With goods of 100.00 and expenses
  // of 10.00 already written, the dialog gets 100.00 back and shows 110.00; starting from the
  // stored 110.00 it would show 120.00.
  const documents::VatSummary goods =
      documents::summarizeVat(documents::readVatLines(invoices, key), rates, *documents::kInvoiceVariants.vat,
                              {stampDuty, stampDutyCode, {}, {}});
  l.goodsTaxable = goods.taxable;
  l.stampDuty = stampDuty;
  l.goodsVat = goods.tax;
  return l;
}

FinishingFigures finishingFigures(db::Database& data, Currency goodsTaxable, Currency goodsVat, Currency stampDuty,
                                  Currency expenses, const QString& transportVatCode) {
  FinishingFigures f;
  f.expenses = expenses;
  f.expensesVat = documents::expensesVat(expenses, transportVatCode, documents::VatRates::fromTable(data));
  // Goods of 100.00 with VAT 22.00, stamp duty 2.00 and expenses of 10.00 at rate 22 give
  // expenses' VAT 2.20, transport 12.20, taxable 110.00, VAT 24.20 and total 136.20. The duty
  // enters the total only, not the taxable or the VAT.
  f.transportTotal = expenses + f.expensesVat;
  f.taxable = goodsTaxable + expenses;
  f.vat = goodsVat + f.expensesVat;
  f.total = f.taxable + f.vat + stampDuty;
  return f;
}

QString finishingTime(const QString& typed) {
  const QString t = typed.trimmed();
  const std::optional<Currency> value = parseTypedAmount(t);
  // "0" and an empty box both become "00.00". Other text is not checked as a time, only cut to
  // five characters: "14.30.15" is stored as "14.30".
  if (t.isEmpty() || (value && value->isZero())) return QStringLiteral("00.00");
  return t.left(5);
}

FinishingOutcome writeFinishing(db::Database& data, const documents::DocumentKey& key, const FinishingEntry& entry,
                                const QString& transportVatCode, const QString& stampDutyCode) {
  using invoice_finishing::combo;
  documents::DocumentStore invoices(data, documents::kInvoices);
  // The invoice as stored when the finishing writes: one another user
  // deleted or locked since the dialog read it takes nothing.
  db::Transaction tx(data);
  const InvoiceState state = invoiceState(invoices, key);
  if (!state.exists) return FinishingOutcome::Missing;
  if (state.locked) return FinishingOutcome::Locked;
  // Only expensesVat is used from this result. The goods and the duty are passed as zero, so its
  // totals are not those of the invoice.
  const FinishingFigures figures = finishingFigures(data, {}, {}, {}, entry.expenses, transportVatCode);
  Currency stampDuty;
  {
    const std::optional<db::Recordset> h = invoices.header(key);
    // The header can be read without a check because invoiceState has just found it in this
    // transaction. The duty is no part of the entry, so it is taken from the store for the totals
    // to keep it.
    stampDuty = documents::readDocumentHeader(*h).stampDuty.value_or(Currency());
  }
  documents::DocumentHeader header;
  header.date = entry.documentDate;
  header.expenses = entry.expenses;
  header.expensesCode = transportVatCode;
  header.expensesVat = figures.expensesVat;
  header.payment = entry.payment;
  documents::FieldValues f = documents::headerFields(header);
  f.set(QStringLiteral("annofa"), key.year)
      .set(QStringLiteral("datafa"), entry.documentDate)
      .set(QStringLiteral("numfa"), key.number)
      .set(QStringLiteral("dataus"), entry.departure ? QVariant(*entry.departure) : QVariant())
      .set(QStringLiteral("oraus"), finishingTime(entry.departureTime))
      .set(QStringLiteral("aspetto"), combo(entry.aspect))
      .set(QStringLiteral("porto"), combo(entry.carriage))
      .set(QStringLiteral("peso"), entry.weight)
      .set(QStringLiteral("colli"), entry.packages)
      .set(QStringLiteral("causa"), combo(entry.reason))
      .set(QStringLiteral("acura"), combo(entry.carriedBy))
      .set(QStringLiteral("note"), entry.note);
  // Saved before the totals, which have to be worked out with the expenses just entered.
  if (!invoices.saveHeader(key, f)) return FinishingOutcome::Failed;
  // The same summary as the entry form's, now with the expenses.
  const InvoiceTotals totals = storeInvoiceTotals(data, key, {stampDuty, stampDutyCode});
  // When the totals are not stored the commit is not even tried, so the new header is never kept
  // beside old totals.
  if (!totals.stored || !tx.commit()) return FinishingOutcome::Failed;
  return FinishingOutcome::Written;
}

}  // namespace orva::sales
