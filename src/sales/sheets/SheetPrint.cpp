/*
 * Reads delivery sheets, four-column sheets and the sheet list into printed documents, and sends
 * such documents to the printer with their layouts. The readers only gather data and return
 * nothing when a sheet is missing; the list reader always returns a document, if need be without
 * lines. Printing ends in one helper, which picks the printer and tells the user of a failure, so
 * callers need only the result. The functions returning field names build them with the same
 * helpers as the readers, so names and stored values have to change together.
 */
#include "sales/sheets/SheetPrint.h"

#include "app/Context.h"
#include "documents/DocumentStore.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "print/CompanyLogo.h"
#include "print/DocumentLayout.h"
#include "print/DocumentRun.h"
#include "print/layouts/SheetLayouts.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/GenericSheet.h"
#include "sales/sheets/SheetMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace sheet_print {

// Returns true only when the document was printed. Either failure has already been shown to the
// user, so a caller should not report it again.
bool printOn(Context& ctx, const print::DocumentLayout& layout, const print::PrintedDocument& doc, int copies) {
  const QString device = ctx.printerForPrint();
  // A null surface means the printer cannot be used, and nothing has been drawn yet.
  const std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(device);
  if (!surface) {
    ctx.messages().info(printerRefusal(device));
    return false;
  }
  print::PrintChoices choices;
  choices.drawnCopies = copies;
  if (print::printDocument(*surface, layout, doc, choices)) return true;
  ctx.messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return false;
}

// A sheet's header with its company, customer and site, as both sheet
// prints read them; none when the sheet is not there.
std::optional<print::PrintedDocument> readSheetHead(db::Database& data, int company, int year, int32_t number) {
  // The series is not known at this point; the header read with this key supplies it, and the
  // document's own key is completed from there.
  const documents::DocumentKey key{company, year, number, QString()};
  print::PrintedDocument doc;
  {
    // The row is copied into doc.header, so the recordset can end with this block, before the
    // company, customer and site are read.
    const std::optional<db::Recordset> header = documents::DocumentStore(data, documents::kDeliverySheets).header(key);
    if (!header) return std::nullopt;
    doc.header = print::StoredRow::fromRecordset(*header);
  }
  // The stored series is blank-padded; trimming turns "A " into "A" for the key that
  // readPrintedSheet then reads the lines with.
  doc.key = {company, year, number, doc.header.str(QStringLiteral("codtipdoc")).trimmed()};
  if (const std::optional<print::StoredRow> companyRow = print::readCompanyRow(data, company)) doc.company = *companyRow;
  // A sheet without a customer names none (not customer 0).
  if (doc.header.isNull(QStringLiteral("cliente"))) return doc;
  const auto customer = int32_t(doc.header.number(QStringLiteral("cliente")));
  if (const auto party = print::StoredRow::fromFound(master::customerRow(data, customer))) doc.party = *party;
  const int site = int(doc.header.number(QStringLiteral("codsede")));
  // Site 0 stands for no site. Sites are looked up under their customer, so the site code alone
  // would not identify one.
  if (site != 0) doc.site = print::StoredRow::fromFound(siteRow(data, customer, site));
  return doc;
}

// The header's name of heading line `line` (1 to 3) of column `column` (1 to 8).
QString headingField(int line, int column) { return QStringLiteral("des%1_%2").arg(line).arg(column); }

}  // namespace sheet_print

// The printed lines are the stored day rows, while the totals come from sumSheetDays rather than
// from adding up those lines.
std::optional<print::PrintedDocument> readPrintedSheet(db::Database& data, int company, int year, int32_t number) {
  std::optional<print::PrintedDocument> doc = sheet_print::readSheetHead(data, company, year, number);
  if (!doc) return std::nullopt;
  auto days = documents::DocumentStore(data, documents::kDeliverySheets).lines(doc->key);
  for (; !days.eof(); days.moveNext()) doc->lines << print::StoredRow::fromRecordset(days);
  const SheetDays sums = sumSheetDays(data, company, year, number);
  for (int k = 0; k < kSheetColumns; ++k) doc->totals.set(quantityField(k), sums.totals[size_t(k)].toVariant());
  return doc;
}

// Uses the same query as the list on screen, so the same filter gives the same rows in number
// order. The key has number 0 because a list is not one numbered document.
print::PrintedDocument readPrintedSheetList(db::Database& data, const SheetListFilter& filter,
                                            const QString& companyName, const QDate& today) {
  print::PrintedDocument doc;
  doc.key = {filter.company, filter.year, 0, filter.series};
  // kSheetListHeaderFields: today, the company, the period.
  const auto header = [&doc](int k, const QVariant& value) {
    doc.header.set(QLatin1String(kSheetListHeaderFields[k]), value);
  };
  header(0, today);
  header(1, companyName);
  // An open bound leaves its header field unset instead of storing an invalid date.
  if (filter.from.isValid()) header(2, filter.from);
  if (filter.to.isValid()) header(3, filter.to);
  const SheetListQuery q = sheetListQuery(filter);
  auto rs = db::Recordset::query(data, q.sql, q.params);
  for (; !rs.eof(); rs.moveNext()) {
    // Each field from the query's column of its name (letter case aside),
    // the date as a date.
    print::StoredRow row;
    for (const char* field : kSheetListRowFields) row.set(QLatin1String(field), rs.field(QLatin1String(field)));
    // Must follow the loop above, as it replaces the raw value that the loop may have stored for
    // the date.
    row.set(QStringLiteral("data"), rs.date(QStringLiteral("Data")));
    doc.lines << row;
  }
  // Counts the rows just read, so the printed total matches the printed lines without a second
  // query.
  doc.totals.set(QLatin1String(kSheetListTotalsFields[0]), doc.lines.size());
  return doc;
}

std::optional<print::PrintedDocument> readPrintedGenericSheet(db::Database& data, int company, int year,
                                                              int32_t number) {
  std::optional<print::PrintedDocument> head = sheet_print::readSheetHead(data, company, year, number);
  if (!head) return std::nullopt;
  // A reference into head: everything set through doc is in the value returned at the end.
  print::PrintedDocument& doc = *head;
  const GenericColumns columns = readGenericColumns(data, int32_t(doc.header.number(QStringLiteral("cliente"))));
  // Columns count from 1 in both the array and the field names, but lines count from 0 in the
  // array and from 1 in the names: headings[8][0] goes to des1_8.
  for (int column = 1; column <= 8; ++column)
    for (int line = 0; line < 3; ++line)
      doc.header.set(sheet_print::headingField(line + 1, column), columns.headings[size_t(column)][size_t(line)]);
  // The days the month has print what they hold and make the totals; the
  // rows beyond its end print their day number alone.
  const int month = int(doc.header.number(QStringLiteral("mese")));
  const int lastDay = sheetMonthDays(year, month);
  std::vector<GenericDay> days = readGenericDays(data, company, year, number);
  for (GenericDay& d : days) {
    print::StoredRow row;
    row.set(QStringLiteral("bns"), d.day);
    // In February 2012 the last day is 29, so a row for day 30 gets its number but no quantity or
    // lot fields.
    if (d.day <= lastDay) {
      for (int p = 0; p < kGenericProducts; ++p) {
        row.set(genericQuantityField(p), d.quantities[size_t(p)].toVariant());
        row.set(genericLotField(p), d.lots[size_t(p)]);
      }
    }
    doc.lines << row;
  }
  const PerProduct<Currency> totals = genericTotals(days, year, month);
  for (int p = 0; p < kGenericProducts; ++p) doc.totals.set(genericQuantityField(p), totals[size_t(p)].toVariant());
  // A sheet without a carrier code keeps an empty carrier, rather than looking up carrier 0.
  if (!doc.header.isNull(QStringLiteral("codtra")))
    doc.carrier = print::StoredRow::fromFound(master::carrierRow(data, int32_t(doc.header.number(QStringLiteral("codtra")))));
  return head;
}

QStringList printedSheetTotalsFields() {
  QStringList names;
  for (int k = 0; k < kSheetColumns; ++k) names << quantityField(k);
  return names;
}

// The logo field comes first, then the 24 headings column by column: des1_1, des2_1, des3_1,
// des1_2 and so on.
QStringList printedGenericSheetHeaderFields() {
  QStringList names{QLatin1String(print::kLogoFields[0])};
  for (int column = 1; column <= 8; ++column)
    for (int line = 1; line <= 3; ++line) names << sheet_print::headingField(line, column);
  return names;
}

// After the day number, each product gives its quantity and then its lot, the fields
// readPrintedGenericSheet sets on a full row.
QStringList printedGenericSheetDayFields() {
  QStringList names{QStringLiteral("bns")};
  for (int p = 0; p < kGenericProducts; ++p) names << genericQuantityField(p) << genericLotField(p);
  return names;
}

QStringList printedGenericSheetTotalsFields() {
  QStringList names;
  for (int p = 0; p < kGenericProducts; ++p) names << genericQuantityField(p);
  return names;
}

// Sheets that are missing or have no lines are skipped and named in one message at the end. For
// 12, 13 and 14 with 13 missing, it prints two, returns 2 and lists 13.
int printGenericSheets(Context& ctx, int company, int year, const QList<int32_t>& numbers,
                       print::SheetContent content, int copies) {
  db::Database* data = ctx.dataDb();
  if (!data) return 0;
  int printed = 0;
  QStringList skipped;
  for (int32_t number : numbers) {
    std::optional<print::PrintedDocument> sheet = readPrintedGenericSheet(*data, company, year, number);
    if (!sheet || sheet->lines.isEmpty()) {
      skipped << QString::number(number);
      continue;
    }
    print::addCompanyLogo(ctx, *sheet);
    // Each copy is a print of its own, and the first failure ends the run, leaving the current
    // sheet out of the count.
    for (int copy = 0; copy < copies; ++copy)
      if (!sheet_print::printOn(ctx, print::genericSheetLayout(content), *sheet, 1)) return printed;
    // Counts sheets, not copies: three sheets in two copies give 3.
    ++printed;
  }
  if (!skipped.isEmpty()) ctx.messages().info(kMsgSheetsNotPrinted.arg(skipped.join(QStringLiteral(", "))));
  return printed;
}

// The two copies are drawn within a single print, unlike the four-column sheets, where each copy
// is printed separately.
bool printSheet(Context& ctx, const print::PrintedDocument& sheet, print::SheetPrinter printer) {
  return sheet_print::printOn(ctx, print::deliverySheetLayout(printer), sheet, 2);
}

bool printSheetList(Context& ctx, const print::PrintedDocument& list) {
  return sheet_print::printOn(ctx, print::sheetListLayout(), list, 1);
}

}  // namespace orva::sales
