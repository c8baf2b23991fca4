/*
 * Writes a finished plan in one transaction: for each document the header, the counter, the lines
 * with their stock and last prices, and then the record on its stop. writeRouteDocuments goes
 * through the plan and leaves at the first outcome that is not Made, without the commit that would
 * keep what was written. The field builders turn a planned document into column values. Run on
 * empty documents, the same builders also give Writers the column names for its statements, so
 * names and values must keep coming from the same functions.
 */
#include "documents/Numbering.h"
#include "documents/DocumentBatch.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LastPrice.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "platform/db/Database.h"
#include "sales/routes/RouteDocuments.h"

namespace orva::sales {

using documents::FieldValues;

namespace route_write {

// Adds blanks up to 25 characters; a longer text would not be cut.
QString padded25(const char* text) { return QString::fromLatin1(text).leftJustified(25, u' '); }

// The transport data every route document carries.
FieldValues transportFields(const RouteDocument& doc, const RoutePlan& plan) {
  documents::DocumentHeader party;
  party.date = plan.documentDate;
  party.customerName = doc.customerName;
  party.customer = doc.stop.customer;
  party.site = doc.stop.site;
  party.siteName = doc.siteName;
  party.registration = QString();
  party.clerk = 0;
  party.priceList = doc.priceList;
  party.documentType = documents::storedDocumentType(doc.type);
  party.agent = doc.stop.route;
  // The route's agent drives the van: the carrier.
  party.carrier = doc.stop.route;
  party.payment = doc.payment;
  party.expenses = Currency();
  // datafa takes the document date for notes as well as invoices; only dataus takes the delivery
  // date. Weight and parcels are stored as zero, not summed from the lines.
  return documents::headerFields(party)
      .set(QStringLiteral("datafa"), plan.documentDate)
      .set(QStringLiteral("dataus"), plan.deliveryDate)
      .set(QStringLiteral("oraus"), QStringLiteral("06.00"))
      .set(QStringLiteral("aspetto"), padded25("Cartoni"))
      .set(QStringLiteral("porto"), padded25("Porto franco"))
      .set(QStringLiteral("peso"), Currency())
      .set(QStringLiteral("colli"), Currency())
      .set(QStringLiteral("causa"), padded25("Vendita"))
      .set(QStringLiteral("acura"), padded25("Mittente"))
      .set(QStringLiteral("note"), QStringLiteral(""));
}

// The names set here may depend on the kind but not on the document's values: headerFieldNames
// calls this with an empty document to learn the columns, and a name set only for some documents
// could be missing from that list.
FieldValues headerFields(const RouteDocument& doc, const RoutePlan& plan, const RouteRunRequest& r) {
  FieldValues f = transportFields(doc, plan);
  if (doc.kind == RouteDocumentKind::Invoice) {
    f.set(QStringLiteral("annofa"), r.today.year())
        .set(QStringLiteral("numfa"), doc.number)
        .set(QStringLiteral("ivaspe"), r.transportVat)
        .set(QStringLiteral("imspes"), Currency())
        .set(QStringLiteral("fl1ts"), documents::invoice_lock::kUnlocked);
  } else {
    // A note starts with no invoice: year and number are zero, and its state says it is still to
    // be invoiced.
    f.set(QStringLiteral("annofa"), 0)
        .set(QStringLiteral("numfa"), 0)
        .set(QStringLiteral("fl1ts"), documents::invoice_lock::kNone)
        .set(QStringLiteral("flagfa"), documents::state::kToInvoice);
  }
  return f;
}

// The names can differ from line to line, since colli is set only when the parcels are known. A
// new optional field must also be filled in lineFieldNames, or its column is left out of the list.
FieldValues lineFields(const RouteDocument& doc, const RouteDocumentLine& l, const RouteRunRequest& r) {
  const bool invoice = doc.kind == RouteDocumentKind::Invoice;
  // The total is the one the plan worked out and checked, not a new calculation.
  FieldValues f = documents::lineFields(routeDocumentLine(l), l.total);
  f.set(QStringLiteral("bdator"), r.today)
      .set(QStringLiteral("imballo"), l.pack)
      .set(QStringLiteral("bflag1"), QStringLiteral("V"))
      .set(QStringLiteral("bflag2"), QStringLiteral("."))
      .set(QStringLiteral("codafo"), invoice ? documents::invoiceLineSupplierCode(l.supplierCode) : QVariant(l.supplierCode))
      .set(QStringLiteral("scopro"), Currency())
      .set(QStringLiteral("desfor"), l.supplierName)
      .set(QStringLiteral("lotto"), l.lot);
  if (l.parcels) f.set(QStringLiteral("colli"), *l.parcels);
  // An item without a barcode leaves the line's empty, not blank.
  if (l.ean.isEmpty()) f.set(QStringLiteral("eanrig"), QVariant());
  // These names exist only on invoice lines, which is why each kind has its own list of line
  // columns.
  if (invoice) {
    f.set(QStringLiteral("annobo"), 0)
        .set(QStringLiteral("databo"), QVariant())
        .set(QStringLiteral("numbo"), 0)
        .set(QStringLiteral("sconto2"), Currency())
        .set(QStringLiteral("desgru"), l.group);
  }
  return f;
}

// Unknown parcels and a missing barcode are set as null here, so this set has the same names for
// every line, unlike that of lineFields.
FieldValues lastPriceFields(const RouteDocumentLine& l) {
  FieldValues f;
  f.set(QStringLiteral("quantita"), l.quantity)
      .set(QStringLiteral("descrizione"), l.description)
      .set(QStringLiteral("sconto"), Currency())
      .set(QStringLiteral("colli"), l.parcels ? l.parcels->toVariant() : QVariant())
      .set(QStringLiteral("iva"), l.vat)
      .set(QStringLiteral("eanrig"), l.ean.isEmpty() ? QVariant() : QVariant(documents::paddedCode(l.ean, 13)))
      .set(QStringLiteral("unitam"), l.unit)
      .set(QStringLiteral("imballo"), l.pack)
      .set(QStringLiteral("costof"), l.finishedCost)
      .set(QStringLiteral("prezzo"), l.price);
  return f;
}

// The fields the run names for each table: a header's, then a line's
// (every field `lineFields` may set, in one order).
QStringList headerFieldNames(RouteDocumentKind kind) {
  RouteDocument doc;
  doc.kind = kind;
  QStringList names = headerFields(doc, RoutePlan{}, RouteRunRequest{}).names();
  // writeDocument sets the VAT totals on top of the invoice header, so their names have to be in
  // the list too. Default values are enough, as only the names are used.
  if (kind == RouteDocumentKind::Invoice)
    names += documents::vatSummaryFields(documents::VatSummary{}, documents::kRouteInvoiceVat).names();
  return names;
}

// The parcels are given a value, even if zero, so that lineFields sets colli and the name enters
// the list.
QStringList lineFieldNames(RouteDocumentKind kind) {
  RouteDocument doc;
  doc.kind = kind;
  RouteDocumentLine line;
  line.parcels = Currency();
  line.ean = QStringLiteral("-");
  return lineFields(doc, line, RouteRunRequest{}).names();
}

// The run's writers: one batch per kind of document, each statement
// prepared once for the whole run.
struct Writers {
  explicit Writers(db::Database& data)
      : invoiceLines(lineFieldNames(RouteDocumentKind::Invoice)),
        noteLines(lineFieldNames(RouteDocumentKind::DeliveryNote)),
        invoices(data, documents::kInvoices, headerFieldNames(RouteDocumentKind::Invoice), invoiceLines),
        notes(data, documents::kDeliveryNotes, headerFieldNames(RouteDocumentKind::DeliveryNote), noteLines) {}
  documents::DocumentBatch& of(RouteDocumentKind kind) {
    return kind == RouteDocumentKind::Invoice ? invoices : notes;
  }
  const QStringList& lineNames(RouteDocumentKind kind) const {
    return kind == RouteDocumentKind::Invoice ? invoiceLines : noteLines;
  }
  // The lists must stay declared before the batches: members are built in the order of
  // declaration, and each batch takes its list in the constructor.
  QStringList invoiceLines, noteLines;
  documents::DocumentBatch invoices, notes;
};

// Writes one planned document: Made, or OutOfRange when a stock counter
// its lines move would leave the range, or Failed.
RouteRunOutcome writeDocument(db::Database& data, Writers& writers, const RouteRunRequest& r, const RoutePlan& plan,
                              const RouteDocument& doc, const documents::VatRates& rates) {
  // Any outcome but Made can leave part of the document written in the open transaction, so the
  // caller must not commit after it.
  const bool invoice = doc.kind == RouteDocumentKind::Invoice;
  const documents::DocumentVariants& variants = routeVariants(doc.kind);
  documents::DocumentBatch& batch = writers.of(doc.kind);
  const documents::DocumentKey key{r.company, plan.year, doc.number, doc.series};

  documents::FieldValues header = headerFields(doc, plan, r);
  if (invoice) {
    // Never stored out of range: the plan refuses such an invoice.
    const documents::VatSummary summary = routeInvoiceSummary(doc, rates, r.stampDutyVat);
    // The rates are read again when the writing starts, so this test can differ from the plan's if
    // the table changed in between.
    if (!summary.inRange) return RouteRunOutcome::OutOfRange;
    const documents::FieldValues totals = documents::vatSummaryFields(summary, *variants.vat);
    for (const auto& [name, value] : totals.entries()) header.set(name, value);
  }
  // The plan saw this number free before its question; another clerk may have
  // taken it since.
  if (documents::DocumentStore(data, batch.tables()).headerExists(key)) return RouteRunOutcome::NumberUsed;
  if (!batch.addHeader(key, header)) return RouteRunOutcome::Failed;
  // The counter moves in the same transaction as the header, so a run given up takes back both.
  // Any answer other than Failed lets the document go on.
  if (documents::Numbering(data).afterSave(key.counter(), doc.number) == documents::CounterChange::Failed)
    return RouteRunOutcome::Failed;

  const QStringList& names = writers.lineNames(doc.kind);
  QVariantList row;
  // One RunLine serves the whole document: the key and the stock switch stay, while the number,
  // goods and last price are replaced for each line. The number starts at 0 and is raised before
  // use, so lines count 1, 2, 3.
  documents::RunLine run{key, 0, {}, std::nullopt, std::nullopt, doc.stockSwitch, std::nullopt};
  for (const RouteDocumentLine& l : doc.lines) {
    const documents::FieldValues values = lineFields(doc, l, r);
    // The values are laid out by the same list of names the batch was built with; a different list
    // would put them under the wrong columns.
    values.fillRow(row, names);
    ++run.lineNo;
    run.goods = documents::goodsOf(routeDocumentLine(l));
    run.lastPrice = {r.company, doc.stop.customer, l.item, plan.documentDate, lastPriceFields(l)};
    if (const documents::StockWrite written = documents::writeRunLine(data, variants, batch, run, row); !written)
      return written.outOfRange ? RouteRunOutcome::OutOfRange : RouteRunOutcome::Failed;
  }
  // This is what the next plan reads to find the stop already made. If a stop has two stop rows
  // both are updated, so it does not matter which one is read first.
  const bool recorded =
      data.exec(QStringLiteral("UPDATE sgiro SET tipdoc = ?, utedoc = ?, annodoc = ?, numdoc = ?, serdoc = ? "
                               "WHERE agente = ? AND codcliente = ? AND codsede = ? AND stampa = 'S'"),
                {invoice ? QStringLiteral("F") : QStringLiteral("B"), key.company, key.year, key.number, key.series,
                 doc.stop.route, doc.stop.customer, doc.stop.site});
  return recorded ? RouteRunOutcome::Made : RouteRunOutcome::Failed;
}

}  // namespace route_write

RouteRunResult writeRouteDocuments(db::Database& data, const RouteRunRequest& request, const RoutePlan& plan,
                                   const RunStepReport& progress) {
  // The outcome starts as Failed, so each plain return below reports a failure with zero counts.
  RouteRunResult result;
  // A refused plan may still hold the documents planned before the refusal; none of them may be
  // written.
  if (!plan.runRefusal.isEmpty()) return result;
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  db::Transaction tx(data);
  route_write::Writers writers(data);
  // Both batches must be ready, even when the plan holds documents of one kind only.
  if (!writers.invoices.valid() || !writers.notes.valid()) return result;
  const int total = static_cast<int>(plan.documents.size());
  int written = 0, invoices = 0;
  // A plan without documents skips the loop, commits and ends as Made with zero counts.
  for (const RouteDocument& doc : plan.documents) {
    switch (route_write::writeDocument(data, writers, request, plan, doc, rates)) {
      case RouteRunOutcome::Made: break;
      case RouteRunOutcome::OutOfRange: result.outcome = RouteRunOutcome::OutOfRange; return result;
      case RouteRunOutcome::NumberUsed:
        result.outcome = RouteRunOutcome::NumberUsed;
        result.usedByInvoice = doc.kind == RouteDocumentKind::Invoice;
        return result;
      case RouteRunOutcome::Stopped:
      case RouteRunOutcome::Failed: return result;
    }
    if (doc.kind == RouteDocumentKind::Invoice) ++invoices;
    ++written;
    // Asked after each document, the last included: with 5 of 5 written, a refusal here still
    // discards them all, because the commit comes later.
    if (progress && !progress(written, total, {})) {
      result.outcome = RouteRunOutcome::Stopped;
      return result;
    }
  }
  // The counts are filled in only once the commit has succeeded.
  if (!tx.commit()) return result;
  result.outcome = RouteRunOutcome::Made;
  result.invoices = invoices;
  result.notes = written - invoices;
  return result;
}

}  // namespace orva::sales
