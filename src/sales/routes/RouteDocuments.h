#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"
#include "sales/routes/RouteTable.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::documents {
struct DocumentLine;
struct DocumentVariants;
}  // namespace orva::documents

namespace orva::sales {

// The document run of a route ("Crea Documenti", `creo_ddc`): one invoice
// or one delivery note per stop, as the stop's document kind says, in visit
// order, numbered in the series of the route carrier's document type (a
// route's agent is also its carrier), with their lines, stock movements,
// last prices and, for invoices, the VAT summary, through the document
// core. The run is planned whole before anything is written, then written
// in one transaction: what the plan refuses for one stop is said for that
// stop and the others go on; what it refuses for the run (a series without
// its counter, an eighth VAT code on an invoice, a document whose sums or
// totals would pass what an amount holds, a date that is none) stops it
// before anything is written, as does a stock counter the lines would carry
// past that edge while they are written. A stop whose document the route
// has recorded, and which still exists, is not made again.

struct RouteRunRequest {
  int company = 0;
  int year = 0;              // the working year: the documents' year and counter
  int32_t route = 0;
  QString invoiceDate;       // "Data Fattura" as typed: the documents' date
  QString deliveryDate;      // "Consegna del " as typed: the transport date
  QDate today;
  QString transportVat;      // `ivatrasp`: VAT code of the invoices' expenses
  QString stampDutyVat;      // `ivabolli`: VAT code of the stamp duty
};

enum class RouteDocumentKind { Invoice, DeliveryNote };

// One line as it will be written.
struct RouteDocumentLine {
  QString item;              // blank-padded to 15
  QString description;
  QString unit;              // `umart`
  int pack = 0;              // `imbart`
  Currency price, quantity, total;
  std::optional<Currency> parcels;  // none: not written
  Currency finishedCost, averageCost;
  QString vat;               // `ivart`
  QString ean;               // the item's first barcode; empty when it has none
  QString supplierCode, supplierName, group, lot;
};

// One document the run will write.
struct RouteDocument {
  RouteStop stop;
  QString customerName, siteName, priceList;
  RouteDocumentKind kind = RouteDocumentKind::Invoice;
  QString type;              // the carrier's `tipdocfa` or `tipdocbo`
  QString series;            // its `numeratore`
  QString stockSwitch;       // its `maga`
  int32_t number = 0;
  int32_t payment = 0;       // the customer's `codpagamento`
  Currency stampDuty;        // invoices: the customer's `impbol` when `bolli` is "S"
  std::vector<RouteDocumentLine> lines;
};

// The variants of the kind: its tables, line amounts, stock rule and VAT
// summary.
const documents::DocumentVariants& routeVariants(RouteDocumentKind kind);

// The line as the document core takes it: a sale at the route's price,
// without discounts, colour or size.
documents::DocumentLine routeDocumentLine(const RouteDocumentLine& line);

// A stop that gets no document, and why (the sentence the form shows).
struct RouteStopRefusal {
  RouteStop stop;
  QString customerName;
  QString message;
};

// The stop a refusal is about, as the title of its message.
QString refusalTitle(const RouteStopRefusal& refusal);

struct RoutePlan {
  int stopRows = 0;          // stop rows of the route; 0: nothing to do, nothing said
  std::vector<RouteDocument> documents;  // in visit order
  std::vector<RouteStopRefusal> refusals;  // in visit order
  int alreadyMade = 0;       // stops whose recorded document exists
  QString runRefusal;        // not empty: the run stops before writing, with this sentence
  QDate documentDate, deliveryDate;
  int year = 0;              // the request's year, or today's when it was 0
};

// Reads the route and the archives and decides every document and its
// number; writes nothing.
RoutePlan planRouteDocuments(db::Database& data, const RouteRunRequest& request);

// The VAT summary an invoice of the run stores: its lines with the
// customer's stamp duty at `stampDutyVat`.
documents::VatSummary routeInvoiceSummary(const RouteDocument& invoice, const documents::VatRates& rates,
                                          const QString& stampDutyVat);

enum class RouteRunOutcome {
  Made,
  Stopped,
  OutOfRange,  // a stock counter a document's lines move would pass what an amount holds
  // A planned number another user's document took after the plan: nothing
  // written, the run is made again from a new plan.
  NumberUsed,
  Failed,
};
struct RouteRunResult {
  RouteRunOutcome outcome = RouteRunOutcome::Failed;
  bool usedByInvoice = false;  // NumberUsed: the number was an invoice's (else a note's)
  int invoices = 0;
  int notes = 0;
};

// Writes the planned documents in one transaction, each with its counter,
// lines, last prices, stock and (invoices) VAT summary, and records each on
// its stop. Every planned number is checked again inside that transaction.
// Stopped, a number taken, out of range or failed: nothing is written.
RouteRunResult writeRouteDocuments(db::Database& data, const RouteRunRequest& request, const RoutePlan& plan,
                                   const RunStepReport& progress = {});

}  // namespace orva::sales
