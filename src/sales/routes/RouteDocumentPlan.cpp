/*
 * Decides, without writing anything, which stops of a route get a document, and with what lines,
 * amounts and number. The stop rows of sgiro are walked in visit order; each stop is passed over,
 * refused on its own, made to stop the whole run, or turned into a RouteDocument of the plan. The
 * helpers in route_plan turn database rows into types, kinds and priced lines. routeVariants,
 * routeDocumentLine and routeInvoiceSummary also serve the writing, so that what is checked here
 * is what gets stored. Numbers are handed out in memory, per series.
 */
#include <QHash>
#include <QSet>

#include "documents/Numbering.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "items/card/ItemRecord.h"
#include "master/carriers/CarrierStore.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Decimal.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/routes/RouteMessages.h"
#include "platform/PlatformMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

namespace route_plan {

// The last number a document can take: numbers are 16-bit.
constexpr int32_t kLastDocumentNumber = 32767;

// No type, or one beginning with a blank: the carrier has no such documents.
bool noType(const QString& type) { return type.isEmpty() || type.at(0) == u' '; }

// What the plan needs of a tipodoc row: the series, which picks the counter, and the stock switch,
// which is only passed on to the writing of the lines.
struct DocumentType {
  QString series, stockSwitch;
};

// A code without a row gives none, and the caller refuses the stop. The series is trimmed because
// it becomes the key of the counter, of the number map and of the document.
std::optional<DocumentType> readType(db::Database& data, const QString& code) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT numeratore, maga FROM tipodoc WHERE coddoc = ?"), {code});
  if (rs.eof()) return std::nullopt;
  return DocumentType{rs.text(QStringLiteral("numeratore")).trimmed(), rs.text(QStringLiteral("maga"))};
}

// The document kind of a stop row, as written: "F" or "B" in capitals.
std::optional<RouteDocumentKind> kindOf(const QString& tipodocs) {
  // Only trailing blanks are cut: "F  " is an invoice, while " F", "f" and an empty text are no
  // kind at all.
  QString kind = tipodocs;
  while (kind.endsWith(u' ')) kind.chop(1);
  if (kind == QStringLiteral("F")) return RouteDocumentKind::Invoice;
  if (kind == QStringLiteral("B")) return RouteDocumentKind::DeliveryNote;
  return std::nullopt;
}

// Has the stop the document the route recorded for it?
bool recordedDocumentExists(db::Database& data, const db::Recordset& stopRow, int company) {
  // The tables are chosen by the kind recorded in tipdoc, not by the kind now asked for in
  // tipodocs. A stop changed from "F" to "B" after its invoice was made therefore still counts as
  // made. A null numdoc, or another company's document, counts as nothing recorded.
  if (stopRow.isNull(QStringLiteral("numdoc")) || stopRow.number(QStringLiteral("utedoc")) != company) return false;
  const std::optional<RouteDocumentKind> kind = kindOf(stopRow.text(QStringLiteral("tipdoc")));
  if (!kind) return false;
  return documents::DocumentStore(data, *routeVariants(*kind).tables)
      .headerExists({company, static_cast<int>(stopRow.number(QStringLiteral("annodoc"))),
                     static_cast<int32_t>(stopRow.number(QStringLiteral("numdoc"))),
                     stopRow.text(QStringLiteral("serdoc"))});
}

// The line of an item row, priced by the document's variants; none when its
// item is not in the archives.
std::optional<RouteDocumentLine> lineOf(db::Database& data, const db::Recordset& row,
                                        const documents::DocumentVariants& variants) {
  const QString item = row.text(QStringLiteral("articoli"));
  if (item.trimmed().isEmpty()) return std::nullopt;
  const std::optional<items::ItemRecord> card = items::readItem(data, item.trimmed());
  if (!card) return std::nullopt;
  RouteDocumentLine line;
  line.item = documents::paddedCode(item, 15);
  line.description = row.text(QStringLiteral("descrizione"));
  line.price = row.money(QStringLiteral("prezzo"));
  line.quantity = row.money(QStringLiteral("quantita"));
  // Columns the card leaves null become empty text or zero, so an incomplete card still gives a
  // line.
  line.unit = card->umart.value_or(QString());
  line.pack = card->imbart.value_or(0);
  line.finishedCost = card->cofart.value_or(Currency());
  line.averageCost = card->cosmp.value_or(Currency());
  line.vat = card->ivart.value_or(QString());
  line.supplierCode = card->codafo.value_or(QString());
  line.supplierName = card->desfor.value_or(QString());
  line.group = card->desgru.value_or(QString());
  line.lot = card->codartcl2.value_or(QString());
  // An item sold by KG is one parcel whatever its quantity. Otherwise it is quantity over pack, to
  // four decimals: 10 pieces in packs of 4 are 2.5 parcels. A pack of 0 skips the division and
  // leaves the parcels unset.
  if (line.unit.trimmed() == QStringLiteral("KG"))
    line.parcels = Currency::fromInt(1);
  else if (line.pack != 0)
    line.parcels = Decimal::quotient(Decimal(line.quantity), Decimal(line.pack), 4).toCurrency();
  line.ean = documents::firstBarcode(data, item);
  // This comes last because the amount is worked out from the fields filled above. The VAT summary
  // and the stored line both take this total instead of computing it again.
  line.total = documents::lineAmount(routeDocumentLine(line), variants);
  return line;
}

std::vector<documents::VatLine> vatLinesOf(const std::vector<RouteDocumentLine>& lines) {
  std::vector<documents::VatLine> out;
  for (const RouteDocumentLine& l : lines)
    out.push_back({l.vat, QStringLiteral("V"), l.quantity, l.price, Currency(), Currency(), l.total});
  return out;
}

}  // namespace route_plan

// Lines are priced by the plan and stored by the writing under the same variants because both ask
// here.
const documents::DocumentVariants& routeVariants(RouteDocumentKind kind) {
  return kind == RouteDocumentKind::Invoice ? documents::kRouteInvoiceVariants : documents::kRouteNoteVariants;
}

// Called twice for an invoice: by the plan, to test that the totals are in range, and by the
// writing, to store them. The stamp duty is the only charge; the other two amounts are zero.
documents::VatSummary routeInvoiceSummary(const RouteDocument& invoice, const documents::VatRates& rates,
                                          const QString& stampDutyVat) {
  const documents::VatCharges charges{invoice.stampDuty, stampDutyVat, Currency(), Currency()};
  return documents::summarizeVat(route_plan::vatLinesOf(invoice.lines), rates,
                                 *routeVariants(RouteDocumentKind::Invoice).vat, charges);
}

// Total, pack, parcels, supplier, group and lot are not carried over: lineFields adds those it
// stores from the route line itself.
documents::DocumentLine routeDocumentLine(const RouteDocumentLine& l) {
  documents::DocumentLine line;
  line.item = l.item;
  line.ean = l.ean;
  line.description = l.description;
  line.quantity = l.quantity;
  line.price = l.price;
  line.vat = l.vat;
  line.unit = l.unit;
  line.finishedCost = l.finishedCost;
  line.averageCost = l.averageCost;
  line.colour = line.size = QStringLiteral(".");
  return line;
}

// Customer 120, "Bar Centrale", site 3 gives "120 Bar Centrale - sede 3"; site 0 leaves the last
// part out.
QString refusalTitle(const RouteStopRefusal& refusal) {
  QString title = QStringLiteral("%1 %2").arg(refusal.stop.customer).arg(refusal.customerName.trimmed());
  if (refusal.stop.site != 0) title += QStringLiteral(" - sede %1").arg(refusal.stop.site);
  return title;
}

RoutePlan planRouteDocuments(db::Database& data, const RouteRunRequest& r) {
  using namespace route_plan;
  RoutePlan plan;
  plan.year = r.year != 0 ? r.year : r.today.year();
  // The rowid settles ties, so unchanged rows are visited, and numbered, in the same order each
  // time.
  auto stops = db::Recordset::query(data,
                                    QStringLiteral("SELECT * FROM sgiro WHERE agente = ? AND stampa = 'S' "
                                                   "ORDER BY sgiro, codcliente, rowid"),
                                    {r.route});
  plan.stopRows = stops.recordCount();
  // Returns before the dates are looked at, so a route without stops is not told of a bad date.
  if (plan.stopRows == 0) return plan;
  const std::optional<QDate> documentDate = parseDate(r.invoiceDate.trimmed());
  const std::optional<QDate> deliveryDate = parseDate(r.deliveryDate.trimmed());
  if (!documentDate || !deliveryDate) {
    // A run refusal may also come later, when the plan already holds documents. The writing must
    // look at runRefusal before it looks at them.
    plan.runRefusal = kMsgBadDate;
    return plan;
  }
  plan.documentDate = *documentDate;
  plan.deliveryDate = *deliveryDate;

  // The route's agent drives the van: the carrier of the same code gives the document types.
  const std::optional<master::CarrierRecord> carrier = master::readCarrier(data, r.route);
  const documents::VatRates rates = documents::VatRates::fromTable(data);
  documents::Numbering numbering(data);
  QSet<QPair<int32_t, int>> seen;
  QHash<QString, int32_t> nextNumber;  // per series

  for (; !stops.eof(); stops.moveNext()) {
    RouteDocument doc;
    doc.stop = {r.route, static_cast<int32_t>(stops.number(QStringLiteral("codcliente"))),
                static_cast<int>(stops.number(QStringLiteral("codsede")))};
    // Two stop rows of one stop are one stop: one document.
    if (seen.contains({doc.stop.customer, doc.stop.site})) continue;
    // Noted before the kind is read: if the first row of a stop has no valid kind, its other rows
    // are passed over too.
    seen.insert({doc.stop.customer, doc.stop.site});
    const std::optional<RouteDocumentKind> kind = kindOf(stops.text(QStringLiteral("tipodocs")));
    if (!kind) continue;
    doc.kind = *kind;
    doc.customerName = stops.text(QStringLiteral("dsccliente"));
    doc.siteName = stops.text(QStringLiteral("dscsede"));
    doc.priceList = stops.text(QStringLiteral("codlis"));
    const bool invoice = doc.kind == RouteDocumentKind::Invoice;
    // Reads doc by reference, so it must not be called once doc has been moved into the plan.
    auto refuse = [&plan, &doc](const QString& message) {
      plan.refusals.push_back({doc.stop, doc.customerName, message});
    };

    // COALESCE keeps the item rows whose stampa is null, which a plain comparison with 'S' would
    // drop. Zero quantities are left out, negative ones are not.
    auto items = db::Recordset::query(
        data,
        QStringLiteral("SELECT articoli, descrizione, quantita, prezzo FROM sgiro WHERE agente = ? AND codcliente = ? "
                       "AND codsede = ? AND quantita <> 0 AND COALESCE(stampa, '') <> 'S' ORDER BY ns, rowid"),
        {doc.stop.route, doc.stop.customer, doc.stop.site});
    if (items.eof()) continue;  // nothing to deliver: no document, nothing said
    // Asked after the items, so a stop with nothing to deliver is not counted as already made even
    // if its document exists.
    if (recordedDocumentExists(data, stops, r.company)) {
      ++plan.alreadyMade;
      continue;
    }

    doc.type = !carrier ? QString() : invoice ? carrier->tipdocfa : carrier->tipdocbo;
    const QString noTypeMessage = invoice ? kMsgNoInvoiceType : kMsgNoNoteType;
    if (!carrier || noType(doc.type)) {
      refuse(noTypeMessage);
      continue;
    }
    const std::optional<DocumentType> type = readType(data, doc.type);
    if (!type) {
      refuse(noTypeMessage);
      continue;
    }
    doc.series = type->series;
    doc.stockSwitch = type->stockSwitch;

    // One bad item refuses the whole stop: no document is made with the remaining lines. The flag
    // also ends the loop, so the stop gets a single message.
    bool refused = false;
    for (; !items.eof() && !refused; items.moveNext()) {
      const std::optional<RouteDocumentLine> line = lineOf(data, items, routeVariants(doc.kind));
      if (!line) {
        refuse(kMsgRouteItemUnknown.arg(items.text(QStringLiteral("articoli")).trimmed()));
        refused = true;
      } else if (invoice && !documents::vatRateOf(line->vat, rates, documents::kRouteInvoiceVat)) {
        refuse(kMsgInvoiceItemVatUnknown.arg(line->vat.trimmed(), line->item.trimmed()));
        refused = true;
      } else {
        doc.lines.push_back(*line);
      }
    }
    if (refused) continue;
    if (invoice &&
        !documents::summarizeVat(route_plan::vatLinesOf(doc.lines), rates, documents::kRouteInvoiceVat)
             .overflowCodes.isEmpty()) {
      plan.runRefusal = kMsgRouteTooManyVatCodes.arg(doc.customerName.trimmed());
      return plan;
    }

    // Must come before the range check, because the stamp duty is part of the invoice's totals. A
    // customer not found does not refuse the stop: payment and stamp duty stay at zero.
    if (const std::optional<master::CustomerRecord> customer = master::readCustomer(data, doc.stop.customer)) {
      doc.payment = customer->codpagamento.value_or(0);
      if (invoice) doc.stampDuty = master::invoiceStampDuty(*customer);
    }
    // A document the run could not store as it would be made stops the run.
    if (!documents::documentAmountsInRange(route_plan::vatLinesOf(doc.lines), routeVariants(doc.kind), rates) ||
        (invoice && !routeInvoiceSummary(doc, rates, r.stampDutyVat).inRange)) {
      plan.runRefusal = kMsgAmountOutOfRange;
      return plan;
    }

    // The counter is read once per series. Nothing is stored while planning, so reading it again
    // would give the same number to two stops. A counter at 41 makes 42 the first number tried.
    if (!nextNumber.contains(doc.series)) {
      const std::optional<int32_t> last = numbering.lastNumber({r.company, doc.series, plan.year});
      if (!last) {
        plan.runRefusal = kMsgRouteNoCounter.arg(doc.series);
        return plan;
      }
      nextNumber.insert(doc.series, *last + 1);
    }
    const documents::DocumentStore headers(data, *routeVariants(doc.kind).tables);
    auto used = [&](int32_t n) { return headers.headerExists({r.company, plan.year, n, doc.series}); };
    int32_t n = nextNumber.value(doc.series);
    // The next number stays beyond the limit, so later stops of this series that get this far are
    // refused as well, while other series go on.
    if (n > kLastDocumentNumber) {
      refuse(kMsgRouteNumberTooLarge);
      continue;
    }
    if (used(n)) {
      // The stop that meets a number already used is not made; the stops
      // after it go on from the next number no document has.
      refuse(invoice ? kMsgInvoiceNumberTaken : kMsgNoteNumberMade);
      // With 42 and 43 used and 44 free, this stop is refused at 42 and the next one of the series
      // gets 44. If no number is left, n ends at 32768 and the limit check above refuses the next
      // stop.
      do ++n;
      while (n <= kLastDocumentNumber && used(n));
      nextNumber.insert(doc.series, n);
      continue;
    }
    // The number is taken only after every check has passed, so a stop refused for its type or its
    // items leaves no gap in the series.
    doc.number = n;
    nextNumber.insert(doc.series, n + 1);
    plan.documents.push_back(std::move(doc));
  }
  return plan;
}

}  // namespace orva::sales
