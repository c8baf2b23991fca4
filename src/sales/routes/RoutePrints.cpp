/*
 * Prepares the two route listings, the route sheet and the truck load, and sends a prepared
 * listing to a printer. Each document function starts from listingOf, which fills the shared
 * header and company fields, then appends the rows of its query as stored rows. An empty result
 * gives no document, so the caller can tell the user before any printer is involved.
 * printRouteListing works on the finished document and does not touch the database.
 */
#include "sales/routes/RoutePrints.h"

#include <iterator>

#include "app/Context.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/types/Currency.h"
#include "print/DocumentLayout.h"
#include "print/DocumentRun.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace route_prints {

// The field names are taken by position from the arrays in the header, so reordering an array
// moves values under the wrong names.
print::PrintedDocument listingOf(const RouteListingHeader& h) {
  print::PrintedDocument doc;
  doc.key.number = h.route;
  // kRouteListingHeaderFields, kRouteListingCompanyFields.
  doc.header.set(QLatin1String(kRouteListingHeaderFields[0]), h.route);
  doc.header.set(QLatin1String(kRouteListingHeaderFields[1]), h.routeName);
  doc.header.set(QLatin1String(kRouteListingHeaderFields[2]), formatDate(h.today));
  doc.company.set(QLatin1String(kRouteListingCompanyFields[0]), h.companyName);
  return doc;
}

}  // namespace route_prints

// The left join keeps the stops that have no delivery site. Within a sequence and customer, ns
// puts the stop row before the items added to it later, which get higher numbers.
QString routeSheetSql() {
  // The route table keeps the customer's address on every stop, a site's
  // stop too; the driver needs where the goods go: a stop at a delivery
  // site prints the site's address (the customer's when the site has none).
  // Item rows carry no address and print none.
  return QStringLiteral(
      "SELECT g.codcliente AS codcliente, g.dsccliente AS dsccliente, g.sgiro AS sgiro, "
      "CASE WHEN g.codsede <> 0 AND TRIM(COALESCE(g.indirizzo, '')) <> '' AND TRIM(COALESCE(s.indirizzo, '')) <> '' "
      "THEN s.indirizzo ELSE g.indirizzo END AS indirizzo, "
      "g.telefono AS telefono, g.articoli AS articoli, g.prezzo AS prezzo FROM sgiro g "
      "LEFT JOIN sedi s ON s.codcliente = g.codcliente AND s.codsed = g.codsede "
      "WHERE g.agente = ? ORDER BY g.sgiro, g.codcliente, g.ns, g.rowid");
}

std::optional<print::PrintedDocument> routeSheetDocument(db::Database& data, const RouteListingHeader& header) {
  print::PrintedDocument doc = route_prints::listingOf(header);
  auto rows = db::Recordset::query(data, routeSheetSql(), {header.route});
  for (; !rows.eof(); rows.moveNext()) doc.lines << print::StoredRow::fromRecordset(rows);
  if (doc.lines.isEmpty()) return std::nullopt;
  return doc;
}

QString truckLoadSql() {
  return QStringLiteral("SELECT articoli, descrizione, qin, qgi, qfa, qco, qri, unita FROM carico WHERE agente = ? "
                        "ORDER BY unita DESC, articoli ASC");
}

std::optional<print::PrintedDocument> truckLoadDocument(db::Database& data, const RouteListingHeader& header) {
  print::PrintedDocument doc = route_prints::listingOf(header);
  auto rows = db::Recordset::query(data, truckLoadSql(), {header.route});
  // Tested before rows with nothing remaining are left out: a load whose rows are all at zero
  // still gives a document, without lines and with zero totals.
  if (rows.eof()) return std::nullopt;
  const char* const kQuantities[] = {"qin", "qgi", "qfa", "qco", "qri"};
  // Adds up only carton rows that are printed. With CT rows of qin 10, 4 and 6 and qri 5, 0 and 2,
  // the second is skipped, so ctqin is 16 and ctqri 7; a row in another unit is printed but not
  // added.
  Currency totals[5];
  for (; !rows.eof(); rows.moveNext()) {
    if (rows.money(QStringLiteral("qri")).isZero()) continue;  // nothing left on the van
    // The unit must be "CT" as written: case and blanks count.
    if (!rows.isNull(QStringLiteral("unita")) && rows.text(QStringLiteral("unita")) == QStringLiteral("CT"))
      for (int k = 0; k < 5; ++k) totals[k] += rows.money(QString::fromLatin1(kQuantities[k]));
    doc.lines << print::StoredRow::fromRecordset(rows);
  }
  // Totals and names are matched by index, so kQuantities and kTruckLoadTotalsFields must keep the
  // same order; the assertion guards the count alone.
  static_assert(std::size(kTruckLoadTotalsFields) == 5);
  for (int k = 0; k < 5; ++k) doc.header.set(QLatin1String(kTruckLoadTotalsFields[k]), totals[k].toVariant());
  return doc;
}

bool printRouteListing(Context& ctx, const print::DocumentLayout& layout, const print::PrintedDocument& doc,
                       const QString& wanted) {
  const QString deviceName = ctx.printerForPrint(wanted);
  // A null surface means the named printer cannot be used; the refusal names the device that was
  // resolved, which may differ from the one wanted.
  const std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(deviceName);
  if (!surface) {
    ctx.messages().critical(printerRefusal(deviceName));
    return false;
  }
  if (!print::printDocument(*surface, layout, doc, print::PrintChoices{false, false, 1})) {
    ctx.messages().critical(kMsgPrintFailed.arg(surface->errorString()));
    return false;
  }
  return true;
}

}  // namespace orva::sales
