/*
 * Makes a month's delivery sheets for a list of customer stops in one run, and finds, checks and
 * prints ranges of stored sheets. selectSheetStops puts the stops in visiting order, and
 * createSheets numbers the sheets in the order it is given, so the numbers follow the round. The
 * whole run is one transaction: a stop may be passed over, but a failure or a user's stop undoes
 * every sheet and the counter with it. For printing, storedSheets supplies the keys,
 * sheetPrintGaps tells what a sheet's header lacks, and the two print functions take the list of
 * keys.
 */
#include "sales/sheets/SheetBatch.h"

#include <algorithm>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/DocumentStore.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/NullableFields.h"
#include "platform/db/Recordset.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace sheet_batch {

// Visit sequences compare as numbers; a stop without one comes first.
bool visitedBefore(const MasterStop& a, const MasterStop& b) {
  // Within one route, stops with no sequence, 9 and 10 come in that order; compared as text, 10
  // would precede 9.
  if (a.stop.route != b.stop.route) return a.stop.route < b.stop.route;
  const bool aNone = a.sequence.isNull(), bNone = b.sequence.isNull();
  if (aNone != bNone) return aNone;
  if (!aNone && a.sequence.toLongLong() != b.sequence.toLongLong())
    return a.sequence.toLongLong() < b.sequence.toLongLong();
  // Names decide only between equal sequences or two missing ones, ignoring case and outer blanks.
  return a.name.trimmed().compare(b.name.trimmed(), Qt::CaseInsensitive) < 0;
}

// The series of the "DDC" type; empty when there is no such type or it names none.
QString sheetSeries(db::Database& data) {
  const std::optional<app::DocumentType> type = app::readDocumentType(data, app::doccode::kDdc);
  return type ? type->series.toString().trimmed() : QString();
}

// The series and state of the sheet play no part: an invoiced sheet counts as made. The site does,
// so a customer with two sites gets a sheet for each.
bool hasMonthSheet(db::Database& data, const SheetBatchRequest& r, const RouteStop& stop) {
  return data
             .scalar(QStringLiteral("SELECT COUNT(*) FROM ddctes WHERE codutente = ? AND anno = ? AND mese = ? AND "
                                    "cliente = ? AND codsede = ?"),
                     {r.company, r.year, r.month, stop.customer, stop.site})
             .toInt() > 0;
}

// The customer's name, price list and payment are copied from the customer record as it is now; a
// missing payment code becomes 0. The clerk is not set and stays 0.
SheetHeader stopHeader(const SheetBatchRequest& r, const MasterStop& s, const master::CustomerRecord& c) {
  SheetHeader h;
  h.date = QDate(r.year, r.month, 1);
  h.customer = s.stop.customer;
  h.customerName = c.dsccliente;
  h.site = s.stop.site;
  h.siteName = s.stop.site != 0 ? s.siteName : QString();
  h.priceList = c.codlis;
  // The route's agent drives the van: the sheet's agent and carrier.
  h.agent = s.stop.route;
  h.carrier = s.stop.route;
  h.payment = c.codpagamento.value_or(0);
  h.documentType = app::doccode::kDdc;
  h.month = r.month;
  h.monthName = sheetMonthName(r.month);
  h.divisors.fill(1);
  return h;
}

// Starts from an empty result, so a refusal in the middle of a run also drops the keys and counts
// of the stops before it.
SheetBatchResult refused(const QString& why) {
  SheetBatchResult result;
  result.outcome = SheetBatchOutcome::Refused;
  result.refusal = why;
  return result;
}

}  // namespace sheet_batch

std::vector<MasterStop> selectSheetStops(db::Database& data, std::optional<int32_t> route) {
  std::vector<MasterStop> stops = readMasterStops(data, route);
  // The stable sort keeps stops that tie on route, sequence and name in the order they were read.
  std::stable_sort(stops.begin(), stops.end(), sheet_batch::visitedBefore);
  return stops;
}

SheetBatchResult createSheets(db::Database& data, const SheetBatchRequest& r, const std::vector<MasterStop>& stops,
                              const RunStepReport& progress) {
  using namespace sheet_batch;
  // These checks come before the transaction and the loop, so a wrong period, type or counter is
  // refused with its own message before any stop is handled.
  if (r.year == 0) return refused(documents::NumberingTexts().zeroYear);
  if (!QDate(r.year, r.month, 1).isValid()) return refused(kMsgBatchNoMonth);
  const QString series = sheetSeries(data);
  if (series.isEmpty()) return refused(kMsgBatchNoType);
  const documents::CounterKey counter{r.company, series, r.year};
  documents::Numbering numbering(data);
  if (!numbering.lastNumber(counter)) return refused(kMsgBatchNoCounter.arg(series).arg(r.year));

  SheetBatchResult result;
  // Whatever ends the run before its commit leaves nothing written.
  const auto undone = [&result](SheetBatchOutcome outcome) {
    result.outcome = outcome;
    // The keys gathered so far name sheets that will not be stored. The refusals and the count of
    // sheets already made stay as they stood when the run ended.
    result.created.clear();
    return result;
  };
  db::Transaction tx(data);
  // An empty header serves only to obtain the field names the batch is prepared with. `sgiro` is
  // not among those a single sheet sets here, so it is added to the names now and to the values of
  // each sheet below; the two must stay in step.
  const documents::FieldValues sample = newSheetFields(series, SheetHeader());
  QStringList headerFields;
  for (const auto& [name, value] : sample.entries()) headerFields << name;
  headerFields << QStringLiteral("sgiro");
  documents::DocumentBatch batch(data, documents::kDeliverySheets, headerFields, {});
  if (!batch.valid()) return undone(SheetBatchOutcome::Failed);
  documents::DocumentStore sheets(data, documents::kDeliverySheets);
  const int total = static_cast<int>(stops.size());
  for (int i = 0; i < total; ++i) {
    // Asked before each stop with the number already handled. Answering false abandons the whole
    // run, not just the stops left.
    if (progress && !progress(i, total, {})) return undone(SheetBatchOutcome::Stopped);
    const MasterStop& s = stops[size_t(i)];
    const std::optional<master::CustomerRecord> customer = master::readCustomer(data, s.stop.customer);
    // This and the next check come before a number is proposed, so a stop passed over leaves no
    // gap in the numbering.
    if (!customer) {
      result.refusals.push_back({s.stop, s.name, kMsgSheetCustomerMissing});
      continue;
    }
    if (hasMonthSheet(data, r, s.stop)) {
      ++result.alreadyMade;
      continue;
    }
    // The proposal relies on the counter having been raised at the end of the previous sheet. With
    // the counter at 120 and three stops, the second already having its sheet, the numbers given
    // are 121 and 122.
    const std::optional<int32_t> next = numbering.proposeNext(counter);
    if (!next) return undone(SheetBatchOutcome::Failed);
    const documents::DocumentKey key{r.company, r.year, *next, series};
    // A counter set back by hand would give a number some sheet already has.
    if (sheets.headerExists(key)) return refused(kMsgBatchNumberUsed.arg(*next));
    documents::FieldValues values = newSheetFields(series, stopHeader(r, s, *customer));
    values.set(QStringLiteral("sgiro"), s.sequence);
    if (!batch.addHeader(key, values)) return undone(SheetBatchOutcome::Failed);
    // A day line holds nothing until the day is filled in.
    documents::RunLine day{key, 0, {}, std::nullopt, std::nullopt, {}, std::nullopt};
    // The same line record is reused with only its number changing, 1 to 31 even for February, as
    // the day entry expects a row to exist for each day.
    for (day.lineNo = 1; day.lineNo <= kSheetDays; ++day.lineNo)
      if (!documents::writeRunLine(data, documents::kDeliverySheetVariants, batch, day, QVariantList()))
        return undone(SheetBatchOutcome::Failed);
    // Raised inside the transaction, so a run undone later gives its numbers back.
    if (numbering.afterSave(counter, *next) == documents::CounterChange::Failed) return undone(SheetBatchOutcome::Failed);
    result.created.push_back(key);
  }
  // A run in which every stop was passed over still commits and ends as Made, with no keys.
  if (!tx.commit()) return undone(SheetBatchOutcome::Failed);
  result.outcome = SheetBatchOutcome::Made;
  return result;
}

// Both ends are included, unused numbers are simply absent, and `from` above `to` gives an empty
// list. Each key carries the series stored in its header.
std::vector<documents::DocumentKey> storedSheets(db::Database& data, int company, int year, int32_t from,
                                                 int32_t to) {
  std::vector<documents::DocumentKey> keys;
  auto rs = db::Recordset::query(data,
                                 QStringLiteral("SELECT numero, codtipdoc FROM ddctes WHERE codutente = ? AND anno = ? "
                                                "AND numero BETWEEN ? AND ? ORDER BY numero"),
                                 {company, year, from, to});
  for (; !rs.eof(); rs.moveNext())
    keys.push_back({company, year, static_cast<int32_t>(rs.number(QStringLiteral("numero"))),
                    rs.text(QStringLiteral("codtipdoc")).trimmed()});
  return keys;
}

// A sheet that is not stored yields no gaps, so an empty list does not prove that it exists. The
// carrier is looked at only when the plate is to be printed.
QStringList sheetPrintGaps(db::Database& data, const documents::DocumentKey& sheet, bool withPlate) {
  QStringList gaps;
  auto h = db::Recordset::query(
      data, QStringLiteral("SELECT cliente, codtra FROM ddctes WHERE codutente = ? AND anno = ? AND numero = ?"),
      {sheet.company, sheet.year, sheet.number});
  if (h.eof()) return gaps;
  // A Null code names no one (not the record of code 0).
  const std::optional<int32_t> customer = db::optionalNumber<int32_t>(h, QStringLiteral("cliente"));
  if (!customer || !master::readCustomer(data, *customer)) gaps << kMsgSheetCustomerMissing;
  const std::optional<int32_t> carrier = db::optionalNumber<int32_t>(h, QStringLiteral("codtra"));
  if (withPlate && (!carrier || !master::readCarrier(data, *carrier))) gaps << kMsgCarrierMissing;
  return gaps;
}

bool printNineColumnSheets(Context& ctx, const std::vector<documents::DocumentKey>& sheets) {
  db::Database* data = ctx.dataDb();
  if (!data) return false;
  // A sheet no longer readable is passed over and does not make the run fail. A failed print ends
  // the loop at once, after the earlier sheets have been handed to printing.
  for (const documents::DocumentKey& key : sheets) {
    const std::optional<print::PrintedDocument> sheet = readPrintedSheet(*data, key.company, key.year, key.number);
    if (sheet && !printSheet(ctx, *sheet, print::SheetPrinter::Batch)) return false;
  }
  return true;
}

// The content is captured by value, so the returned function can be called after this one has
// ended.
SheetPrintRun fourColumnSheetPrint(print::SheetContent content) {
  return [content](Context& ctx, const std::vector<documents::DocumentKey>& sheets) {
    // The sheets of one run are of one company and year.
    if (sheets.empty()) return true;
    QList<int32_t> numbers;
    for (const documents::DocumentKey& key : sheets) numbers << key.number;
    // Success means the count returned equals the count of keys asked for; any shortfall makes the
    // run false.
    return printGenericSheets(ctx, sheets.front().company, sheets.front().year, numbers, content) ==
           numbers.size();
  };
}

}  // namespace orva::sales
