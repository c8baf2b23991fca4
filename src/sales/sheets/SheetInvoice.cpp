/*
 * Invoices a monthly delivery sheet in two stages: a plan that settles the lines or a refusal, and
 * a write that stores what was planned. One planner bills the month's column totals, the other
 * each day's quantities; both share the checks of sheet, number, VAT and amounts and fill the same
 * structure, so one write serves both. The outcome travels in the plan's check: it starts as
 * Written, meaning no refusal so far, and the write runs only if it still says so. The make
 * functions open the transaction before planning, and the write commits it as its last database
 * step. The plan functions run the planning alone and return its public part.
 */
#include "sales/sheets/SheetInvoice.h"

#include <limits>

#include "documents/Numbering.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Decimal.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/sheets/GenericSheet.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace sheet_invoice {

using Outcome = SheetInvoiceOutcome;

// The fields the run writes on its lines: a field a line does not set is
// left Null.
QStringList lineFields() {
  // The batch is created with this list and every row is filled by it, so a field newly set on a
  // line in the write must be named here too.
  return {QStringLiteral("bdator"),   QStringLiteral("tipmov"),    QStringLiteral("descrizione"),
          QStringLiteral("articoli"), QStringLiteral("iva"),       QStringLiteral("unitam"),
          QStringLiteral("imballo"),  QStringLiteral("prezzo"),    QStringLiteral("costof"),
          QStringLiteral("cosmp"),    QStringLiteral("quantita"),  QStringLiteral("bflag1"),
          QStringLiteral("bflag2"),   QStringLiteral("totrig"),    QStringLiteral("eanrig"),
          QStringLiteral("colli"),    QStringLiteral("scopro"),    QStringLiteral("przpro"),
          QStringLiteral("sconto"),   QStringLiteral("commesso"),  QStringLiteral("dsccolore"),
          QStringLiteral("taglia"),   QStringLiteral("desfor"),    QStringLiteral("desgru"),
          QStringLiteral("annobo"),   QStringLiteral("numbo"),     QStringLiteral("codtipdocbo"),
          QStringLiteral("databo"),   QStringLiteral("lotto")};
}

// The VAT field names are taken from an empty summary under the same kSheetInvoiceVat layout the
// write uses for the real totals, so names and values agree. The function of the same name in
// documents is another one: it gives the values of a header, not this list.
QStringList headerFields() {
  return QStringList{QStringLiteral("dataor"),  QStringLiteral("annofa"),   QStringLiteral("datafa"),
                     QStringLiteral("numfa"),   QStringLiteral("dataus"),   QStringLiteral("oraus"),
                     QStringLiteral("dsccliente"), QStringLiteral("cliente"), QStringLiteral("codsede"),
                     QStringLiteral("dscsede"), QStringLiteral("regis"),    QStringLiteral("commesso"),
                     QStringLiteral("codlis"),  QStringLiteral("tipodoc"),  QStringLiteral("agente"),
                     QStringLiteral("codtra"),  QStringLiteral("codpagamento"), QStringLiteral("aspetto"),
                     QStringLiteral("porto"),   QStringLiteral("peso"),     QStringLiteral("colli"),
                     QStringLiteral("causa"),   QStringLiteral("spese"),    QStringLiteral("ivaspe"),
                     QStringLiteral("imspes"),  QStringLiteral("acura"),    QStringLiteral("note"),
                     QStringLiteral("fl1ts"),   QStringLiteral("codfat")} +
         documents::vatSummaryFields(documents::VatSummary{}, documents::kSheetInvoiceVat).names();
}

// Exactly 25 characters come out: a shorter text is padded with spaces, a longer one is cut, so 30
// characters lose their last 5 and an empty text becomes 25 spaces.
QString listText(const QString& text) { return text.leftJustified(25, u' ', true); }

// An item of a column: what the line copies of it.
struct ColumnItem {
  // Many of the card's fields are optional; the code that copies them turns a missing text into an
  // empty one and a missing cost into zero, while a missing pack is written as Null.
  items::ItemRecord card;
  // Empty when the item has no barcode, which is then stored as Null.
  QString ean;
};

// What planning hands to the write. The lines of the plan, `items` and `vatLines` run in parallel:
// index i is the same invoice line in all three, so they must be added to together. `sheet` is
// filled whenever the plan is accepted, which is why the write may dereference it unchecked.
struct Planned {
  SheetInvoicePlan plan;
  std::optional<StoredSheet> sheet;
  std::vector<ColumnItem> items;  // beside plan.lines
  std::vector<documents::VatLine> vatLines;
};

// Carries the outcome alone: column, item, code and price list keep their defaults, so it suits
// the refusals whose message needs none of them.
SheetInvoiceResult refused(Outcome outcome) {
  SheetInvoiceResult r;
  r.outcome = outcome;
  return r;
}

// The number typed: 1 or more, a counter for the series and year, at most
// the counter's next, and no invoice of the year and series with it; the
// date of the year the invoice is numbered in. A number below the counter
// fills a gap.
bool numberFree(db::Database& data, const SheetInvoiceRequest& r, SheetInvoiceResult& check) {
  // No value means that no counter exists for the company, series and year, a different refusal
  // from a counter still at 0. The result keeps 0 in both cases, for the message that names the
  // next number.
  const std::optional<int32_t> last = documents::Numbering(data).lastNumber({r.company, r.series, r.year});
  check.lastNumber = last.value_or(0);
  // The first failing test decides, and the invoices are looked up only for a number that passed
  // the others. With the counter at 41, number 42 is the next and passes, 43 is beyond, and 40
  // passes only if no invoice holds it. The sum is made in 64 bits so that a counter at the 32-bit
  // maximum does not overflow.
  if (r.number < 1) check.outcome = Outcome::NoNumber;
  else if (!last) check.outcome = Outcome::NoCounter;
  else if (r.date.isValid() && r.date.year() != r.year) check.outcome = Outcome::DateOutsideYear;
  else if (int64_t(r.number) > int64_t(*last) + 1) check.outcome = Outcome::NumberBeyond;
  else if (documents::DocumentStore(data, documents::kInvoices).headerExists({r.company, r.year, r.number, r.series}))
    check.outcome = Outcome::NumberUsed;
  // Only refusals are assigned above, so this answer holds only if the caller set the outcome to
  // Written beforehand, as sheetInvoiceable does.
  return check.outcome == Outcome::Written;
}

// The sheet to invoice, open, and a free number; false when refused.
bool sheetInvoiceable(db::Database& data, const SheetInvoiceRequest& r, Planned& p) {
  // A reference into the plan: whatever is set here or in numberFree is what the planner returns.
  SheetInvoiceResult& check = p.plan.check;
  check.outcome = Outcome::Written;
  p.sheet = readSheet(data, r.company, r.sheetYear, r.sheetNumber);
  if (!p.sheet) check.outcome = Outcome::SheetMissing;
  else if (p.sheet->state == documents::state::kInvoiced) check.outcome = Outcome::SheetInvoiced;
  else return numberFree(data, r, check);
  return false;
}

// The VAT codes of the planned lines: each in `aliquote`, seven at most.
void checkVat(db::Database& data, Planned& p) {
  SheetInvoiceResult& check = p.plan.check;
  // Summed here without expenses or stamp duty, since only the codes are in question; the write
  // sums again with those charges.
  const documents::VatSummary summary =
      documents::summarizeVat(p.vatLines, documents::VatRates::fromTable(data), documents::kSheetInvoiceVat);
  // Finds the first planned line under a VAT code, relying on the VAT lines and plan lines sharing
  // their index. Both sides are compared in the slot form of the code, not as the item card spells
  // it.
  const auto itemOf = [&p](const QString& code) {
    for (size_t i = 0; i < p.vatLines.size(); ++i)
      if (documents::vatSlotCode(p.vatLines[i].code) == code) return p.plan.lines[i].item.trimmed();
    return QString();
  };
  // An unknown code is reported before one too many, and only the first of either kind, so a sheet
  // with several bad codes is refused again for the next one after a correction.
  if (!summary.unknownCodes.isEmpty()) {
    check.outcome = Outcome::UnknownVat;
    check.code = summary.unknownCodes.first();
    check.item = itemOf(check.code);
  } else if (!summary.overflowCodes.isEmpty()) {
    check.outcome = Outcome::EighthVat;
    check.code = summary.overflowCodes.first();
    check.item = itemOf(check.code);
  }
}

// Every line planned: an invoice needs one, its VAT codes checked, and
// every line and sum within what an amount holds.
void finishPlan(db::Database& data, Planned& p) {
  SheetInvoiceResult& check = p.plan.check;
  // The planners leave the last item they looked at in the check, for a refusal on that very item.
  // Past the loop it would wrongly point a refusal of the whole invoice, or a success, at the last
  // column.
  check.column = 0;
  check.item.clear();
  if (p.plan.lines.empty()) {
    check.outcome = Outcome::NothingToInvoice;
    return;
  }
  // Single lines are tested before anything is summed from them.
  for (const SheetInvoiceLine& line : p.plan.lines)
    if (!line.quantity.inRange() || !line.total.inRange()) {
      check.outcome = Outcome::OutOfRange;
      return;
    }
  // The sums are tested only if the codes passed; otherwise OutOfRange could replace the more
  // precise VAT refusal.
  checkVat(data, p);
  if (check.outcome == Outcome::Written &&
      !documents::documentAmountsInRange(p.vatLines, documents::kSheetInvoiceVariants,
                                         documents::VatRates::fromTable(data)))
    check.outcome = Outcome::OutOfRange;
}

// The item line as the document core takes it: a sale at the sheet's
// price, without discounts, colour or size.
documents::DocumentLine documentLine(const SheetInvoiceLine& line, const ColumnItem& item, int clerk) {
  // Used twice: the day planner computes the line's amount from it, and the write takes the stored
  // fields and the stock movement from it. A change here therefore reaches both the amounts and
  // the records.
  documents::DocumentLine l;
  l.item = line.item;
  l.ean = item.ean;
  l.description = item.card.desart.value_or(QString());
  l.quantity = line.quantity;
  l.price = line.price;
  l.vat = item.card.ivart.value_or(QString());
  l.unit = item.card.umart.value_or(QString());
  l.finishedCost = item.card.cofart.value_or(Currency());
  l.averageCost = item.card.cosmp.value_or(Currency());
  l.clerk = clerk;
  l.colour = l.size = QStringLiteral(".");
  return l;
}

// Plans one line for each column of the nine-column sheet that has a total and an item. The first
// unknown item or missing price ends the planning; the lines gathered until then stay in the
// result, but its outcome keeps them from being written.
Planned plan(db::Database& data, const SheetInvoiceRequest& r) {
  Planned p;
  SheetInvoiceResult& check = p.plan.check;
  if (!sheetInvoiceable(data, r, p)) return p;
  const PerColumn<QString> columnItems = sheetColumnItems(data);
  const SheetDays days = sumSheetDays(data, r.company, r.sheetYear, r.sheetNumber);
  // These lots later take the place of the request's note on the invoice header; the request's
  // note is used when they are empty.
  p.plan.lots = days.lots;
  check.priceList = p.sheet->priceList.trimmed();
  for (int k = 0; k < kSheetColumns; ++k) {
    const QString& item = columnItems[size_t(k)];
    const Currency total = days.totals[size_t(k)];
    // A column is passed over, not refused, when its month's total is zero or negative, or when
    // its item is blank or begins with a space.
    if (total <= Currency() || item.trimmed().isEmpty() || item.startsWith(u' ')) continue;
    std::optional<items::ItemRecord> card = items::readItem(data, item);
    // Set before the checks that follow, so that a refusal names this column, counted from 1, and
    // its item.
    check.column = k + 1;
    check.item = item.trimmed();
    if (!card) {
      check.outcome = Outcome::UnknownItem;
      return p;
    }
    // The customer's last sale price comes first and the sheet's list is asked only when that is
    // zero. A zero in both, or no list price at all, refuses the invoice rather than billing the
    // column at nothing.
    Currency price = documents::lastSalePrice(data, r.company, p.sheet->customer, item);
    if (price.isZero()) price = sheetListPrice(data, p.sheet->priceList, item).value_or(Currency());
    if (price.isZero()) {
      check.outcome = Outcome::MissingPrice;
      return p;
    }
    SheetInvoiceLine line;
    line.column = k + 1;
    line.lineNo = k + 2;
    line.item = item;
    line.columnTotal = total;
    line.divisor = p.sheet->divisors[size_t(k)].value_or(0);
    // A divisor that is missing, zero, one or negative counts as 1, which also rules out a
    // division by zero.
    const Decimal divisor = line.divisor > 1 ? Decimal(line.divisor) : Decimal(1);
    // Kept to four decimals: a total of 10 with divisor 3 gives 3.3333.
    line.quantity = Decimal::quotient(Decimal(total), divisor, 4).toCurrency();
    line.price = price;
    // The amount is worked out from the undivided total and the divisor, not from the rounded
    // quantity above. With 10, divisor 3 and price 3, multiplying 3.3333 would give 9.9999 where
    // the exact amount is 10.
    line.total =
        documents::packedLineTotal(total, line.divisor, price, documents::kSheetInvoiceVariants.itemLine);
    // The three lists grow together, after the last possible refusal of this column, to keep their
    // indexes aligned.
    p.plan.lines.push_back(line);
    p.items.push_back({*card, documents::firstBarcode(data, item)});
    p.vatLines.push_back({card->ivart.value_or(QString()), QStringLiteral("V"), line.quantity, line.price, Currency(),
                          Currency(), line.total});
  }
  finishPlan(data, p);
  return p;
}

// The lines of a four-column sheet: a line for each day the month has and
// each product with a quantity above 0, in day and product order,
// numbered from 2 after the reference line; a product without an item in
// the customer's columns keeps its number unused. The price is the item's
// in the sheet's list; the amount quantity x price rounded to cents.
Planned planGeneric(db::Database& data, const SheetInvoiceRequest& r) {
  // Unlike the column planner, this one sets no lots on the plan, so the header keeps the
  // request's note and each lot goes on its own line.
  Planned p;
  SheetInvoiceResult& check = p.plan.check;
  if (!sheetInvoiceable(data, r, p)) return p;
  const GenericColumns columns = readGenericColumns(data, p.sheet->customer);
  const int lastDay = sheetMonthDays(p.sheet->key.year, p.sheet->month);
  check.priceList = p.sheet->priceList.trimmed();
  // Stands on the reference line; it is raised before use, so the first quantity found gets 2.
  int lineNo = 1;
  for (const GenericDay& day : readGenericDays(data, r.company, r.sheetYear, r.sheetNumber)) {
    // A stored day the month does not have, such as 31 in a month of 30 days, is neither billed
    // nor numbered.
    if (day.day < 1 || day.day > lastDay) continue;
    for (int product = 0; product < kGenericProducts; ++product) {
      const Currency quantity = day.quantities[size_t(product)];
      if (quantity <= Currency()) continue;
      ++lineNo;
      const QString& item = columns.productItem(product);
      if (item.isEmpty()) continue;
      // Each product is counted as two columns, so products 0, 1 and 2 are reported as columns 1,
      // 3 and 5.
      check.column = 2 * product + 1;
      check.item = item.trimmed();
      const std::optional<items::ItemRecord> card = items::readItem(data, item);
      if (!card) {
        check.outcome = Outcome::UnknownItem;
        return p;
      }
      // Only the list counts here: the customer's last sale price is not consulted, and a zero
      // price is refused like a missing one.
      const Currency price = sheetListPrice(data, p.sheet->priceList, item).value_or(Currency());
      if (price.isZero()) {
        check.outcome = Outcome::NoListPrice;
        return p;
      }
      SheetInvoiceLine line;
      line.column = 2 * product + 1;
      line.lineNo = lineNo;
      line.day = day.day;
      line.item = item;
      line.columnTotal = quantity;
      line.quantity = quantity;
      line.price = price;
      line.lot = day.lots[size_t(product)];
      // Must come before the amount, which is computed from the item just added at the back of the
      // list.
      p.items.push_back({*card, documents::firstBarcode(data, item)});
      line.total = documents::lineAmount(documentLine(line, p.items.back(), p.sheet->clerk),
                                         documents::kSheetInvoiceVariants);
      p.plan.lines.push_back(line);
      p.vatLines.push_back({card->ivart.value_or(QString()), QStringLiteral("V"), line.quantity, line.price,
                            Currency(), Currency(), line.total});
    }
  }
  finishPlan(data, p);
  return p;
}

// The values recorded as the customer's last price for the item. The invoiced quantity, already
// divided for a packed column, goes in both as quantity and as packages, and the discount is
// always zero.
documents::FieldValues lastPriceFields(const SheetInvoiceLine& line, const ColumnItem& item) {
  documents::FieldValues f;
  f.set(QStringLiteral("quantita"), line.quantity)
      .set(QStringLiteral("descrizione"), item.card.desart.value_or(QString()))
      .set(QStringLiteral("sconto"), Currency())
      .set(QStringLiteral("colli"), line.quantity)
      .set(QStringLiteral("iva"), item.card.ivart.value_or(QString()))
      .set(QStringLiteral("eanrig"), item.ean.isEmpty() ? QVariant() : QVariant(item.ean))
      .set(QStringLiteral("unitam"), item.card.umart.value_or(QString()))
      .set(QStringLiteral("imballo"), item.card.imbart ? QVariant(*item.card.imbart) : QVariant())
      .set(QStringLiteral("costof"), item.card.cofart.value_or(Currency()))
      .set(QStringLiteral("prezzo"), line.price);
  return f;
}

}  // namespace sheet_invoice

std::optional<Currency> sheetListPrice(db::Database& data, const QString& list, const QString& item) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT przart FROM listi01 WHERE codlis = ? AND codart = ?"),
                                 {list, item.trimmed()});
  // No row and a row with a Null price give the same answer, no value. Both planners read that as
  // zero and so as no price.
  if (rs.eof() || rs.isNull(QStringLiteral("przart"))) return std::nullopt;
  return rs.money(QStringLiteral("przart"));
}

QString sheetReferenceText(int32_t number, const QDate& date) {
  return QStringLiteral("Rif. DdC N° ") + QString::number(number) + QStringLiteral("  Del  ") + formatDate(date);
}

SheetInvoicePlan planSheetInvoice(db::Database& data, const SheetInvoiceRequest& request) {
  return sheet_invoice::plan(data, request).plan;
}

namespace sheet_invoice {

// Writes the planned invoice inside the caller's transaction: the header
// with the VAT summary and totals (expenses and their VAT, stamp duty),
// the reference line, the planned lines with their last prices and stock,
// the sheet invoiced and the counter raised.
SheetInvoiceResult write(db::Database& data, const SheetInvoiceRequest& r, const Planned& p, db::Transaction& tx) {
  // Valid because both callers return earlier unless the plan's outcome is Written, which needs a
  // sheet that was read.
  const StoredSheet& sheet = *p.sheet;
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  // Only the VAT on the expenses is wanted from these figures, so the other arguments are left
  // empty.
  const Currency expensesVat = finishingFigures(data, {}, {}, {}, r.expenses, r.transportVat).expensesVat;
  documents::DocumentHeader party;
  party.date = r.date;
  party.customerName = sheet.customerName;
  party.customer = sheet.customer;
  party.site = sheet.site;
  party.siteName = sheet.siteName.left(45);
  party.registration = QString();
  party.clerk = sheet.clerk;
  party.priceList = sheet.priceList;
  party.documentType = documents::storedDocumentType(r.documentType);
  party.agent = sheet.agent;
  party.carrier = sheet.carrier;
  // The payment terms come from the request, whereas customer, site, agent, carrier and price list
  // come from the sheet as stored.
  party.payment = r.payment;
  party.expenses = r.expenses;
  party.expensesCode = r.transportVat.left(2);
  party.expensesVat = expensesVat;
  party.stampDuty = r.stampDuty;
  // The stamp duty carries no VAT of its own: no code is given for it.
  const documents::VatSummary summary =
      documents::summarizeVat(p.vatLines, rates, documents::kSheetInvoiceVat, documents::vatChargesOf(party));
  // The plan was tested without charges; expenses and their VAT can still carry a sum past the
  // limit, so the range is tested again before the header is written.
  if (!summary.inRange) return refused(Outcome::OutOfRange);

  documents::DocumentBatch batch(data, documents::kInvoices, headerFields(), lineFields());
  if (!batch.valid()) return refused(Outcome::Failed);
  const documents::DocumentKey key{r.company, r.year, r.number, r.series};
  documents::FieldValues header = documents::headerFields(party);
  header.set(QStringLiteral("annofa"), r.date.year())
      .set(QStringLiteral("datafa"), r.date)
      .set(QStringLiteral("numfa"), r.number)
      .set(QStringLiteral("dataus"), r.exitDate ? QVariant(*r.exitDate) : QVariant())
      .set(QStringLiteral("oraus"), r.exitTime ? QVariant(finishingTime(*r.exitTime)) : QVariant())
      .set(QStringLiteral("aspetto"), listText(r.aspect))
      .set(QStringLiteral("porto"), listText(r.carriage))
      .set(QStringLiteral("peso"), r.weight)
      .set(QStringLiteral("colli"), r.packages)
      .set(QStringLiteral("causa"), listText(r.reason))
      .set(QStringLiteral("acura"), listText(r.carriedBy))
      .set(QStringLiteral("note"), p.plan.lots.isEmpty() ? r.note : p.plan.lots)
      .set(QStringLiteral("fl1ts"), documents::invoice_lock::kUnlocked)
      .set(QStringLiteral("codfat"), r.invoiceTo);
  const documents::FieldValues totals = documents::vatSummaryFields(summary, documents::kSheetInvoiceVat);
  // The VAT summary and totals are merged into the same header set, to be written in one go with
  // the rest.
  for (const auto& [name, value] : totals.entries()) header.set(name, value);
  if (!batch.addHeader(key, header)) return refused(Outcome::Failed);

  const QStringList names = lineFields();
  // A sheet without a valid date stores Null, on the reference line and on every item line.
  const QVariant sheetDate = sheet.date.isValid() ? QVariant(sheet.date) : QVariant();
  // The reference is a text line: it names the sheet and carries no goods, price or last price.
  documents::FieldValues reference;
  reference.set(QStringLiteral("bdator"), r.date)
      .set(QStringLiteral("tipmov"), documents::line_kind::kText)
      .set(QStringLiteral("descrizione"), sheetReferenceText(sheet.key.number, sheet.date))
      .set(QStringLiteral("articoli"), QStringLiteral(" "))
      .set(QStringLiteral("iva"), QStringLiteral("0"))
      .set(QStringLiteral("unitam"), QStringLiteral("  "))
      .set(QStringLiteral("annobo"), sheet.key.year)
      .set(QStringLiteral("numbo"), sheet.key.number)
      .set(QStringLiteral("codtipdocbo"), sheet.key.series)
      .set(QStringLiteral("databo"), sheetDate);
  QVariantList row;
  reference.fillRow(row, names);
  const documents::DocumentVariants& kind = documents::kSheetInvoiceVariants;
  documents::RunLine run{key, 1, {}, std::nullopt, std::nullopt, r.stockSwitch, std::nullopt};
  if (!documents::writeRunLine(data, kind, batch, run, row)) return refused(Outcome::Failed);

  for (size_t i = 0; i < p.plan.lines.size(); ++i) {
    const SheetInvoiceLine& line = p.plan.lines[i];
    const ColumnItem& item = p.items[i];
    const items::ItemRecord& card = item.card;
    const documents::DocumentLine sold = documentLine(line, item, sheet.clerk);
    // The planned total is passed in rather than computed again, which keeps the packed amounts
    // equal to those the VAT summary was built on. The fields set next complete or replace the
    // general ones.
    documents::FieldValues f = documents::lineFields(sold, line.total);
    f.set(QStringLiteral("bdator"), r.date)
        .set(QStringLiteral("imballo"), card.imbart ? QVariant(*card.imbart) : QVariant())
        .set(QStringLiteral("bflag1"), QStringLiteral("V"))
        .set(QStringLiteral("bflag2"), QStringLiteral("."))
        // The barcode as the item has it, unpadded; none left Null.
        .set(QStringLiteral("eanrig"), item.ean.isEmpty() ? QVariant() : QVariant(item.ean))
        .set(QStringLiteral("colli"), line.quantity)
        .set(QStringLiteral("scopro"), Currency())
        .set(QStringLiteral("desfor"), card.desfor.value_or(QString()))
        .set(QStringLiteral("desgru"), card.desgru.value_or(QString()))
        .set(QStringLiteral("annobo"), sheet.key.year)
        .set(QStringLiteral("numbo"), sheet.key.number)
        .set(QStringLiteral("codtipdocbo"), QStringLiteral("  "))
        .set(QStringLiteral("databo"), sheetDate)
        .set(QStringLiteral("lotto"), line.lot.isNull() ? QVariant() : QVariant(line.lot));
    f.fillRow(row, names);
    run.lineNo = line.lineNo;
    run.goods = documents::goodsOf(sold);
    // Filed under the sheet's customer and the invoice's date, so the column planner can find this
    // price for the next sheet.
    run.lastPrice = {r.company, sheet.customer, line.item, r.date, lastPriceFields(line, item)};
    // An amount or stock figure out of range is told apart from a failed write, as each has its
    // own message. Either way the function leaves without committing.
    if (const documents::StockWrite written = documents::writeRunLine(data, kind, batch, run, row); !written)
      return refused(written.outOfRange ? Outcome::OutOfRange : Outcome::Failed);
  }
  // The order matters: each step runs only if the one before succeeded, and the commit comes last,
  // so the invoice, the sheet's state and the counter are stored together. The state set here is
  // the one sheetInvoiceable refuses, which stops the same sheet from being invoiced twice.
  if (!data.exec(QStringLiteral("UPDATE ddctes SET flagfa = ? WHERE codutente = ? AND anno = ? AND numero = ?"),
                 {documents::state::kInvoiced, r.company, sheet.key.year, sheet.key.number}) ||
      documents::Numbering(data).afterSave(key.counter(), r.number) == documents::CounterChange::Failed || !tx.commit())
    return refused(Outcome::Failed);
  // Starts from the plan's check, so the caller also gets the price list used and the counter's
  // last number as it stood before this invoice.
  SheetInvoiceResult done = p.plan.check;
  done.number = r.number;
  return done;
}

}  // namespace sheet_invoice

SheetInvoiceResult makeSheetInvoice(db::Database& data, const SheetInvoiceRequest& r) {
  // Opened before planning, so the checks on sheet and number and the writes that rely on them
  // belong to one transaction.
  db::Transaction tx(data);
  const sheet_invoice::Planned p = sheet_invoice::plan(data, r);
  if (p.plan.check.outcome != SheetInvoiceOutcome::Written) return p.plan.check;
  return sheet_invoice::write(data, r, p, tx);
}

SheetInvoicePlan planGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& request) {
  return sheet_invoice::planGeneric(data, request).plan;
}

SheetInvoiceResult makeGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& r) {
  // Same course as makeSheetInvoice with the day planner in place of the column one; the two must
  // stay in step.
  db::Transaction tx(data);
  const sheet_invoice::Planned p = sheet_invoice::planGeneric(data, r);
  if (p.plan.check.outcome != SheetInvoiceOutcome::Written) return p.plan.check;
  return sheet_invoice::write(data, r, p, tx);
}

// Gives the text for an outcome, empty only for Written, so a caller can take an empty text as
// success. Item, column, code and price list are filled in only by the steps that refuse on them,
// and each message uses just those its outcome has.
QString sheetInvoiceRefusal(const SheetInvoiceResult& result) {
  using Outcome = SheetInvoiceOutcome;
  switch (result.outcome) {
    case Outcome::Written: return {};
    case Outcome::SheetMissing: return kMsgSheetInvoiceSheetMissing;
    case Outcome::SheetInvoiced: return kMsgSheetInvoiceAlreadyInvoiced;
    case Outcome::NoNumber: return kMsgSheetInvoiceNoNumber;
    case Outcome::NoCounter: return kMsgInvoiceYearNotValid;
    case Outcome::DateOutsideYear: return kMsgInvoiceDateOutsideYear;
    // Names the highest number allowed: with the counter at 41 the message says 42. The sum is
    // widened to 64 bits, like the test in numberFree.
    case Outcome::NumberBeyond: return kMsgSheetInvoiceNumberBeyond.arg(qint64(result.lastNumber) + 1);
    case Outcome::NumberUsed: return kMsgInvoiceNumberTaken;
    case Outcome::NothingToInvoice: return kMsgSheetInvoiceNothing;
    case Outcome::UnknownItem: return kMsgSheetInvoiceUnknownItem.arg(result.item).arg(result.column);
    case Outcome::MissingPrice:
      return kMsgSheetInvoiceMissingPrice.arg(result.item).arg(result.column).arg(result.priceList);
    case Outcome::NoListPrice:
      return kMsgSheetInvoiceNoListPrice.arg(result.item).arg(result.column).arg(result.priceList);
    case Outcome::UnknownVat: return kMsgInvoiceItemVatUnknown.arg(result.code.trimmed(), result.item);
    case Outcome::EighthVat: return kMsgSheetInvoiceEighthVat.arg(result.code.trimmed());
    case Outcome::OutOfRange: return kMsgAmountOutOfRange;
    // Leaves the switch for the general write failure below.
    case Outcome::Failed: break;
  }
  return kMsgInvoiceWriteFailed;
}

}  // namespace orva::sales
