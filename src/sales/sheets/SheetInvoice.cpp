#include "sales/sheets/SheetInvoice.h"

#include <limits>

#include "documents/Numbering.h"
#include "documents/StockMoves.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "items/card/ItemRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Decimal.h"
#include "sales/invoices/InvoiceFinishing.h"
#include "sales/sheets/GenericSheet.h"
#include "sales/sheets/SheetMessages.h"

namespace orva::sales {

namespace sheet_invoice {

using Outcome = SheetInvoiceOutcome;

// The fields every line of the run writes, by position.
enum LineField {
  kBdator, kTipmov, kDescrizione, kArticoli, kIva, kUnitam, kImballo, kPrezzo, kCostof, kCosmp, kQuantita,
  kBflag1, kBflag2, kTotrig, kEanrig, kColli, kScopro, kPrzpro, kSconto, kCommesso, kDsccolore, kTaglia,
  kDesfor, kDesgru, kAnnobo, kNumbo, kCodtipdocbo, kDatabo, kLotto, kLineFieldCount
};

QStringList lineFields() {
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

QString listText(const QString& text) { return text.leftJustified(25, u' ', true); }

// An item of a column: what the line copies of it.
struct ColumnItem {
  items::ItemRecord card;
  QString ean;
};

struct Planned {
  SheetInvoicePlan plan;
  std::optional<StoredSheet> sheet;
  std::vector<ColumnItem> items;  // beside plan.lines
  std::vector<documents::VatLine> vatLines;
};

SheetInvoiceResult refused(Outcome outcome) {
  SheetInvoiceResult r;
  r.outcome = outcome;
  return r;
}

// The number typed: 1 or more, a counter for the series and year, at most
// the counter's next, and no invoice of the year and series with it. A
// number below the counter fills a gap.
bool numberFree(db::Database& data, const SheetInvoiceRequest& r, SheetInvoiceResult& check) {
  const std::optional<int32_t> last = documents::Numbering(data).lastNumber({r.company, r.series, r.year});
  check.lastNumber = last.value_or(0);
  if (r.number < 1) check.outcome = Outcome::NoNumber;
  else if (!last) check.outcome = Outcome::NoCounter;
  else if (int64_t(r.number) > int64_t(*last) + 1) check.outcome = Outcome::NumberBeyond;
  else if (documents::DocumentStore(data, documents::kInvoices).headerExists({r.company, r.year, r.number, r.series}))
    check.outcome = Outcome::NumberUsed;
  return check.outcome == Outcome::Written;
}

// The sheet to invoice, open, and a free number; false when refused.
bool sheetInvoiceable(db::Database& data, const SheetInvoiceRequest& r, Planned& p) {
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
  const documents::VatSummary summary =
      documents::summarizeVat(p.vatLines, documents::VatRates::fromTable(data), documents::kSheetInvoiceVat);
  const auto itemOf = [&p](const QString& code) {
    for (size_t i = 0; i < p.vatLines.size(); ++i)
      if (documents::vatSlotCode(p.vatLines[i].code) == code) return p.plan.lines[i].item.trimmed();
    return QString();
  };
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

// Every line planned: an invoice needs one, and its VAT codes checked.
void finishPlan(db::Database& data, Planned& p) {
  SheetInvoiceResult& check = p.plan.check;
  check.column = 0;
  check.item.clear();
  if (p.plan.lines.empty()) check.outcome = Outcome::NothingToInvoice;
  else checkVat(data, p);
}

Planned plan(db::Database& data, const SheetInvoiceRequest& r) {
  Planned p;
  SheetInvoiceResult& check = p.plan.check;
  if (!sheetInvoiceable(data, r, p)) return p;
  const PerColumn<QString> columnItems = sheetColumnItems(data);
  const SheetDays days = sumSheetDays(data, r.company, r.sheetYear, r.sheetNumber);
  p.plan.lots = days.lots;
  check.priceList = p.sheet->priceList.trimmed();
  for (int k = 0; k < kSheetColumns; ++k) {
    const QString& item = columnItems[size_t(k)];
    const Currency total = days.totals[size_t(k)];
    if (total <= Currency() || item.trimmed().isEmpty() || item.startsWith(u' ')) continue;
    std::optional<items::ItemRecord> card = items::readItem(data, item);
    check.column = k + 1;
    check.item = item.trimmed();
    if (!card) {
      check.outcome = Outcome::UnknownItem;
      return p;
    }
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
    const Decimal divisor = line.divisor > 1 ? Decimal(line.divisor) : Decimal(1);
    line.quantity = Decimal::quotient(Decimal(total), divisor, 4).toCurrency();
    line.price = price;
    // The amount of the exact quotient, rounded once: 20 of a column with
    // divisor 6 at 1.50 is 5.00, not 3.3333 x 1.50.
    line.total = Decimal::quotient(Decimal(total) * Decimal(price), divisor, 2).toCurrency();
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
  Planned p;
  SheetInvoiceResult& check = p.plan.check;
  if (!sheetInvoiceable(data, r, p)) return p;
  const GenericColumns columns = readGenericColumns(data, p.sheet->customer);
  const int lastDay = sheetMonthDays(p.sheet->key.year, p.sheet->month);
  check.priceList = p.sheet->priceList.trimmed();
  int lineNo = 1;
  for (const GenericDay& day : readGenericDays(data, r.company, r.sheetYear, r.sheetNumber)) {
    if (day.day < 1 || day.day > lastDay) continue;
    for (int product = 0; product < kGenericProducts; ++product) {
      const Currency quantity = day.quantities[size_t(product)];
      if (quantity <= Currency()) continue;
      ++lineNo;
      const QString& item = columns.productItem(product);
      if (item.isEmpty()) continue;
      check.column = 2 * product + 1;
      check.item = item.trimmed();
      const std::optional<items::ItemRecord> card = items::readItem(data, item);
      if (!card) {
        check.outcome = Outcome::UnknownItem;
        return p;
      }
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
      line.total = (Decimal(quantity) * Decimal(price)).rounded(2).toCurrency();
      line.lot = day.lots[size_t(product)];
      p.plan.lines.push_back(line);
      p.items.push_back({*card, documents::firstBarcode(data, item)});
      p.vatLines.push_back({card->ivart.value_or(QString()), QStringLiteral("V"), line.quantity, line.price,
                            Currency(), Currency(), line.total});
    }
  }
  finishPlan(data, p);
  return p;
}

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
  const StoredSheet& sheet = *p.sheet;
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  const Currency expensesVat = finishingFigures(data, {}, {}, {}, r.expenses, r.transportVat).expensesVat;
  // The stamp duty carries no VAT of its own.
  const documents::VatSummary summary = documents::summarizeVat(
      p.vatLines, rates, documents::kSheetInvoiceVat, {r.stampDuty, QString(), r.expenses, expensesVat});

  documents::DocumentBatch batch(data, documents::kInvoices, headerFields(), lineFields());
  if (!batch.valid()) return refused(Outcome::Failed);
  const documents::DocumentKey key{r.company, r.year, r.number, r.series};
  documents::FieldValues header;
  header.set(QStringLiteral("dataor"), r.date)
      .set(QStringLiteral("annofa"), r.date.year())
      .set(QStringLiteral("datafa"), r.date)
      .set(QStringLiteral("numfa"), r.number)
      .set(QStringLiteral("dataus"), r.exitDate ? QVariant(*r.exitDate) : QVariant())
      .set(QStringLiteral("oraus"), finishingTime(r.exitTime))
      .set(QStringLiteral("dsccliente"), sheet.customerName)
      .set(QStringLiteral("cliente"), sheet.customer)
      .set(QStringLiteral("codsede"), sheet.site)
      .set(QStringLiteral("dscsede"), sheet.siteName.left(45))
      .set(QStringLiteral("regis"), QStringLiteral(""))
      .set(QStringLiteral("commesso"), sheet.clerk)
      .set(QStringLiteral("codlis"), sheet.priceList)
      .set(QStringLiteral("tipodoc"), r.documentType.leftJustified(13, u' ', true))
      .set(QStringLiteral("agente"), sheet.agent)
      .set(QStringLiteral("codtra"), sheet.carrier)
      .set(QStringLiteral("codpagamento"), r.payment)
      .set(QStringLiteral("aspetto"), listText(r.aspect))
      .set(QStringLiteral("porto"), listText(r.carriage))
      .set(QStringLiteral("peso"), r.weight)
      .set(QStringLiteral("colli"), r.packages)
      .set(QStringLiteral("causa"), listText(r.reason))
      .set(QStringLiteral("spese"), r.expenses)
      .set(QStringLiteral("ivaspe"), r.transportVat.left(2))
      .set(QStringLiteral("imspes"), expensesVat)
      .set(QStringLiteral("acura"), listText(r.carriedBy))
      .set(QStringLiteral("note"), p.plan.lots.isEmpty() ? r.note : p.plan.lots)
      .set(QStringLiteral("fl1ts"), QStringLiteral("F"))
      .set(QStringLiteral("codfat"), r.invoiceTo);
  const documents::FieldValues totals = documents::vatSummaryFields(summary, documents::kSheetInvoiceVat);
  for (const auto& [name, value] : totals.entries()) header.set(name, value);
  if (!batch.addHeader(key, header)) return refused(Outcome::Failed);

  QVariantList row(kLineFieldCount);
  row[kBdator] = r.date;
  row[kTipmov] = QStringLiteral("NO");
  row[kDescrizione] = sheetReferenceText(sheet.key.number, sheet.date);
  row[kArticoli] = QStringLiteral(" ");
  row[kIva] = QStringLiteral("0");
  row[kUnitam] = QStringLiteral("  ");
  row[kAnnobo] = sheet.key.year;
  row[kNumbo] = sheet.key.number;
  row[kCodtipdocbo] = sheet.key.series;
  row[kDatabo] = sheet.date.isValid() ? QVariant(sheet.date) : QVariant();
  if (!batch.addLine(key, 1, row)) return refused(Outcome::Failed);

  const bool keepNewer = documents::kSheetInvoiceVariants.keepNewerLastPrice;
  for (size_t i = 0; i < p.plan.lines.size(); ++i) {
    const SheetInvoiceLine& line = p.plan.lines[i];
    const ColumnItem& item = p.items[i];
    const items::ItemRecord& card = item.card;
    std::fill(row.begin(), row.end(), QVariant());
    row[kBdator] = r.date;
    row[kTipmov] = QStringLiteral("AR");
    row[kDescrizione] = card.desart.value_or(QString());
    row[kArticoli] = line.item;
    row[kIva] = card.ivart.value_or(QString());
    row[kUnitam] = card.umart.value_or(QString());
    row[kImballo] = card.imbart ? QVariant(*card.imbart) : QVariant();
    row[kPrezzo] = line.price.toVariant();
    row[kCostof] = card.cofart.value_or(Currency()).toVariant();
    row[kCosmp] = card.cosmp.value_or(Currency()).toVariant();
    row[kQuantita] = line.quantity.toVariant();
    row[kBflag1] = QStringLiteral("V");
    row[kBflag2] = QStringLiteral(".");
    row[kTotrig] = line.total.toVariant();
    row[kEanrig] = item.ean.isEmpty() ? QVariant() : QVariant(item.ean);
    row[kColli] = line.quantity.toVariant();
    row[kScopro] = row[kPrzpro] = row[kSconto] = Currency().toVariant();
    row[kCommesso] = sheet.clerk;
    row[kDsccolore] = row[kTaglia] = QStringLiteral(".");
    row[kDesfor] = card.desfor.value_or(QString());
    row[kDesgru] = card.desgru.value_or(QString());
    row[kAnnobo] = sheet.key.year;
    row[kNumbo] = sheet.key.number;
    row[kCodtipdocbo] = QStringLiteral("  ");
    row[kDatabo] = sheet.date.isValid() ? QVariant(sheet.date) : QVariant();
    row[kLotto] = line.lot.isNull() ? QVariant() : QVariant(line.lot);
    if (!batch.addLine(key, line.lineNo, row)) return refused(Outcome::Failed);
    const documents::LastPriceSale sale{r.company, sheet.customer, line.item, r.date, lastPriceFields(line, item)};
    if (documents::recordLastPrice(data, sale, keepNewer) == documents::LastPriceWrite::Failed)
      return refused(Outcome::Failed);
    const documents::LineStock sold{line.item, item.ean, line.quantity};
    if (!documents::applySaleMoves(data, documents::saleMovesForLine(r.stockSwitch, std::nullopt, sold)))
      return refused(Outcome::Failed);
  }
  if (!data.exec(QStringLiteral("UPDATE ddctes SET flagfa = ? WHERE codutente = ? AND anno = ? AND numero = ?"),
                 {documents::state::kInvoiced, r.company, sheet.key.year, sheet.key.number}) ||
      documents::Numbering(data).afterSave(key.counter(), r.number) == documents::CounterChange::Failed || !tx.commit())
    return refused(Outcome::Failed);
  SheetInvoiceResult done = p.plan.check;
  done.number = r.number;
  return done;
}

}  // namespace sheet_invoice

SheetInvoiceResult makeSheetInvoice(db::Database& data, const SheetInvoiceRequest& r) {
  db::Transaction tx(data);
  const sheet_invoice::Planned p = sheet_invoice::plan(data, r);
  if (p.plan.check.outcome != SheetInvoiceOutcome::Written) return p.plan.check;
  return sheet_invoice::write(data, r, p, tx);
}

SheetInvoicePlan planGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& request) {
  return sheet_invoice::planGeneric(data, request).plan;
}

SheetInvoiceResult makeGenericSheetInvoice(db::Database& data, const SheetInvoiceRequest& r) {
  db::Transaction tx(data);
  const sheet_invoice::Planned p = sheet_invoice::planGeneric(data, r);
  if (p.plan.check.outcome != SheetInvoiceOutcome::Written) return p.plan.check;
  return sheet_invoice::write(data, r, p, tx);
}

QString sheetInvoiceRefusal(const SheetInvoiceResult& result) {
  using Outcome = SheetInvoiceOutcome;
  switch (result.outcome) {
    case Outcome::Written: return {};
    case Outcome::SheetMissing: return kMsgSheetInvoiceSheetMissing;
    case Outcome::SheetInvoiced: return kMsgSheetInvoiceAlreadyInvoiced;
    case Outcome::NoNumber: return kMsgSheetInvoiceNoNumber;
    case Outcome::NoCounter: return kMsgSheetInvoiceNoCounter;
    case Outcome::NumberBeyond: return kMsgSheetInvoiceNumberBeyond.arg(qint64(result.lastNumber) + 1);
    case Outcome::NumberUsed: return kMsgSheetInvoiceNumberUsed;
    case Outcome::NothingToInvoice: return kMsgSheetInvoiceNothing;
    case Outcome::UnknownItem: return kMsgSheetInvoiceUnknownItem.arg(result.item).arg(result.column);
    case Outcome::MissingPrice:
      return kMsgSheetInvoiceMissingPrice.arg(result.item).arg(result.column).arg(result.priceList);
    case Outcome::NoListPrice:
      return kMsgSheetInvoiceNoListPrice.arg(result.item).arg(result.column).arg(result.priceList);
    case Outcome::UnknownVat: return kMsgSheetInvoiceUnknownVat.arg(result.code.trimmed(), result.item);
    case Outcome::EighthVat: return kMsgSheetInvoiceEighthVat.arg(result.code.trimmed());
    case Outcome::Failed: break;
  }
  return kMsgSheetInvoiceFailed;
}

}  // namespace orva::sales
