#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <algorithm>

#include "documentforms/ListAmountTexts.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/CompanyLogo.h"
#include "print/CounterSaleDocument.h"
#include "print/DocumentLayout.h"
#include "print/LetterheadPicture.h"
#include "print/ListingDocument.h"
#include "print/OrderDocument.h"
#include "print/PrintedDocument.h"
#include "print/SupplierOrderDocument.h"
#include "print/VatFigures.h"
#include "print/WithholdingFigures.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/CounterLayouts.h"
#include "print/InventoryDocument.h"
#include "print/layouts/InventoryLayouts.h"
#include "print/layouts/ReturnLayouts.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/InvoiceNoteReferences.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/NoteSaleTaxable.h"
#include "print/OpenBalance.h"
#include "print/layouts/ListLayouts.h"
#include "print/layouts/MasterListLayouts.h"
#include "print/listings/AddressLabelRows.h"
#include "print/listings/MasterListingRows.h"
#include "print/listings/SupplierListPrint.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/OrderLayouts.h"
#include "print/layouts/PurchaseLayouts.h"
#include "print/layouts/RouteLayouts.h"
#include "print/layouts/SheetLayouts.h"
#include "print/layouts/SupplierNoteLayout.h"
#include "print/layouts/StatsLayouts.h"
#include "print/layouts/TurnoverLayouts.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "print/layouts/StockLayouts.h"
#include "documents/CounterSales.h"
#include "purchase/lists/SupplierDocumentLists.h"
#include "purchase/returns/ReturnList.h"
#include "purchase/notes/SupplierNotePrint.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/CounterSaleLists.h"
#include "sales/deliverynotes/NoteList.h"
#include "sales/lists/CheckListForm.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/WorkTableRuns.h"
#include "sales/routes/RoutePrints.h"
#include "sales/sheets/SheetList.h"
#include "sales/sheets/SheetPrint.h"
#include "stats/AgentStatsView.h"
#include "stats/TurnoverView.h"
#include "stats/PurchaseStatsView.h"
#include "print/layouts/AgentTurnoverLayouts.h"
#include "stats/AgentTurnover.h"
#include "stats/VanStockView.h"
#include "stock/StockChecksPrint.h"
#include "stock/StockLists.h"
#include "stock/InventoryControl.h"
#include "stock/StockCheckGrid.h"
#include "stock/InventoryList.h"
#include "support/AppFixture.h"

// Every field and condition a print layout names, checked against where the
// scope's row comes from when the layout prints: the tables of the program's
// schema (opened on a fresh data database, read as the readers read them,
// `SELECT *`), the columns of a list's own query, and the names a reader
// adds to them (declared beside the reader). A misspelt field prints as
// nothing, and shows only on paper: here it fails, naming the layout, where
// in it the name stands, and what the scope holds.
namespace orva::print {
namespace layout_fields {

// Where fields of a scope's row come from.
struct FieldSource {
  enum class Kind { Table, Query, Names };
  Kind kind = Kind::Names;
  QString label;      // the table, the query's name, or the declaration's name
  QString sql;        // Query
  QVariantList params;
  QStringList names;  // Names
};

FieldSource table(const char* name) { return {FieldSource::Kind::Table, QString::fromLatin1(name), {}, {}, {}}; }
FieldSource query(const char* label, const QString& sql, const QVariantList& params = {}) {
  return {FieldSource::Kind::Query, QString::fromLatin1(label), sql, params, {}};
}
FieldSource named(const char* label, const QStringList& names) {
  return {FieldSource::Kind::Names, QString::fromLatin1(label), {}, {}, names};
}
template <size_t N>
FieldSource named(const char* label, const char* const (&names)[N]) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return named(label, list);
}
// A reader's declaration, under its own name.
#define DECLARED(names) named(#names, names)

// One way the scope's row is made: the union of its sources.
using RowSources = QList<FieldSource>;

// A scope the printed document has, and its rows: a field the layout
// names must be in each of them. A scope whose row may be of one kind or
// another (a party is a customer, or a supplier when the document type
// says so; a counter sale is the day's or a closed one) lists each; so
// does a row a reader copies by name from a query (the declared names, and
// the query's columns they are read from).
struct Scope {
  QString name;
  QList<RowSources> rows;
};

Scope scope(const char* name, RowSources sources) { return {QString::fromLatin1(name), {std::move(sources)}}; }
Scope scopeOfEach(const char* name, QList<RowSources> rows) { return {QString::fromLatin1(name), std::move(rows)}; }

// A layout as it is reached (its accessor), and the scopes of the
// documents it prints.
struct LayoutCase {
  QString accessor;  // the accessor's call: "genericSheetLayout(SheetContent::Blank)"
  const DocumentLayout* layout;
  QList<Scope> scopes;
};
// The accessor's call as written, and the layout it returns.
#define ACCESSED(call) QStringLiteral(#call), &call

// What printDocument gives every layout besides the document's own scopes.
QList<Scope> printScopes() {
  return {scope(kPageNumber.scope, {named("kPageNumber", {QString::fromLatin1(kPageNumber.field)})}),
          scope(kValuedChoice.scope, {named("kValuedChoice", {QString::fromLatin1(kValuedChoice.field)})})};
}

// A document of `tables` read by readPrintedDocument in a range run
// (prt10, prt11, prt11b), with the VAT figures of its run.
QList<Scope> rangeDocument(const documents::DocumentTables& tables) {
  return {
      scope("doc", {table(tables.header)}),
      scope("line", {table(tables.lines), DECLARED(kPrintedLineFields)}),
      scope("company", {table("utenti")}),
      scope("type", {table("tipodoc")}),
      scopeOfEach("party", {{table("clienti")}, {table("fornitori"), DECLARED(kPrintedSupplierFields)}}),
      scope("site", {table("sedi")}),
      scope("carrier", {table("trasportatori")}),
      scope("terms", {DECLARED(kPrintedTermsFields)}),
      scope("vat", {DECLARED(kVatTotalsFields)}),
  };
}

// An invoice of the print by range (prt09): its lines with the reference
// rows of their delivery notes.
QList<Scope> noteReferencedInvoice() {
  QList<Scope> scopes = rangeDocument(documents::kInvoices);
  scopes[1] = scope("line", {table(documents::kInvoices.lines), DECLARED(kPrintedLineFields),
                             DECLARED(kNoteReferenceFields)});
  return scopes;
}

// An invoice of a range run whose layout prints a letterhead picture
// (tosk01, prt10r), with the withholding figures when it deducts them.
QList<Scope> pictureInvoice(bool withholding) {
  QList<Scope> scopes = rangeDocument(documents::kInvoices);
  for (Scope& s : scopes)
    if (s.name == u"company") s = scope("company", {table("utenti"), DECLARED(kLetterheadFields)});
  if (withholding) scopes << scope("totals", {DECLARED(kWithholdingFields)});
  return scopes;
}

// An invoice of the delivery-sheet firms (ddc05, ddc05a): the company's logo
// in the header.
QList<Scope> loggedInvoice() {
  QList<Scope> scopes = rangeDocument(documents::kInvoices);
  for (Scope& s : scopes)
    if (s.name == u"doc") s = scope("doc", {table(documents::kInvoices.header), DECLARED(kLogoFields)});
  return scopes;
}

// A customer order read by readPrintedOrder (ven02, vindo04).
QList<Scope> printedOrder() {
  return {
      scope("doc",
            {table(documents::kCustomerOrders.header), DECLARED(kPrintedOrderFigures), DECLARED(kPrintTimeFields),
             DECLARED(kLogoFields)}),
      scope("line", {table(documents::kCustomerOrders.lines), DECLARED(kPrintedOrderLineFields)}),
      scope("company", {table("utenti")}),
      scope("party", {table("clienti")}),
      scope("site", {table("sedi")}),
  };
}

// A supplier order read by readPrintedSupplierOrder (prt15, vindo02,
// vindo02b): its supplier as the party, its customer, with the logo.
QList<Scope> printedSupplierOrder() {
  return {
      scope("doc", {table(documents::kSupplierOrders.header), DECLARED(kPrintedSupplierOrderFigures),
                    DECLARED(kPrintTimeFields), DECLARED(kLogoFields)}),
      scope("line", {table(documents::kSupplierOrders.lines), DECLARED(kPrintedSupplierOrderLineFields)}),
      scope("company", {table("utenti")}),
      scope("party", {table("fornitori")}),
      scope("customer", {table("clienti")}),
      scope("site", {table("sedi")}),
  };
}

// A list made by listingDocument: its rows as lines, the period, the print
// time and the list's figures in the header.
QList<Scope> listing(QList<RowSources> rows, const FieldSource& figures) {
  return {
      scope("doc", {DECLARED(kListingPeriodFields), DECLARED(kPrintTimeFields), figures}),
      scopeOfEach("line", std::move(rows)),
      scope("company", {table("utenti")}),
  };
}

FieldSource amountSums() { return named("listSums", listSums({}, {}, {}).keys()); }

// The rows of the supplier documents' lists: orders, delivery notes and
// counter-invoices.
QList<RowSources> supplierListRows() {
  const purchase::SupplierListFilter all;
  return {{query("supplierOrderListQuery", purchase::supplierOrderListQuery(all).sql,
                 purchase::supplierOrderListQuery(all).params)},
          {query("supplierNoteListQuery", purchase::supplierNoteListQuery(all).sql,
                 purchase::supplierNoteListQuery(all).params)},
          {query("counterInvoiceListQuery", purchase::counterInvoiceListQuery(all).sql,
                 purchase::counterInvoiceListQuery(all).params)}};
}

// A counter sale read by readPrintedCounterSale (ven07): of the day's
// tables or the closed ones.
QList<Scope> counterSale() {
  const auto header = [](const documents::DocumentTables& t) {
    return RowSources{table(t.header), DECLARED(kPrintedCounterSaleFigures), DECLARED(kPrintTimeFields)};
  };
  const auto lines = [](const documents::DocumentTables& t) {
    return RowSources{table(t.lines), DECLARED(kPrintedCounterSaleLineFields)};
  };
  return {
      scopeOfEach("doc", {header(documents::kDayCounterSales), header(documents::kClosedCounterSales)}),
      scopeOfEach("line", {lines(documents::kDayCounterSales), lines(documents::kClosedCounterSales)}),
      scope("company", {table("utenti")}),
  };
}

// The counter lists' rows (counterListingDocument): the list's query, of
// the day's sales or the closed ones, with what the reader adds.
QList<RowSources> counterListRows(bool byLine) {
  QList<RowSources> rows;
  for (const bool day : {true, false}) {
    sales::CounterListFilter filter;
    filter.day = day;
    const sales::CounterListQuery q =
        byLine ? sales::counterLineListQuery(filter, false) : sales::counterSaleListQuery(filter);
    rows << RowSources{query(byLine ? "counterLineListQuery" : "counterSaleListQuery", q.sql, q.params),
                       DECLARED(kCounterListingRowFields)};
  }
  return rows;
}

// A monthly sheet's head as both sheet prints read it.
QList<Scope> sheetHead(const FieldSource& headerAdds) {
  RowSources header{table(documents::kDeliverySheets.header)};
  if (!headerAdds.names.isEmpty()) header << headerAdds;
  return {scope("doc", header), scope("company", {table("utenti")}), scope("party", {table("clienti")}),
          scope("site", {table("sedi")})};
}

// The route listings' header and company (prt16, creacar).
QList<Scope> routeListing(const FieldSource& line, const FieldSource& totals = {}) {
  RowSources header{DECLARED(sales::kRouteListingHeaderFields)};
  if (!totals.names.isEmpty()) header << totals;
  return {scope("doc", header), scope("company", {DECLARED(sales::kRouteListingCompanyFields)}),
          scope("line", {line})};
}

// Every layout the program prints with, as its accessor reaches it, with
// the scopes of the documents it is given.
QList<LayoutCase> layoutCases() {
  const sales::NoteListQuery notes = sales::noteListQuery({});
  const sales::ListQuery invoices = sales::invoiceListQuery({});
  const documents::ListQuery stockList = stock::StockListQuery(stock::StockList::Stock, {}).current();
  const documents::ListQuery control = stock::InventoryControlQuery({}).current();
  const documents::ListQuery countGrid = stock::StockCheckGridQuery({}).current();
  const sales::SheetListQuery sheets = sales::sheetListQuery({});
  const stock::InventoryListQuery inventories = stock::inventoryListQuery({});
  const FieldSource checkSums = named("checkListSums", sales::checkListSums({}, {}).keys());
  const stats::AgentTurnoverQuery agentTurnover = stats::agentTurnoverQuery({});
  stats::AgentTurnoverSelection supplierSide;
  supplierSide.side = stats::AgentSide::Supplier;
  const stats::AgentTurnoverQuery supplierTurnover = stats::agentTurnoverQuery(supplierSide);
  const QList<Scope> genericSheet =
      sheetHead(named("printedGenericSheetHeaderFields", sales::printedGenericSheetHeaderFields())) +
      QList<Scope>{
          scope("line", {named("printedGenericSheetDayFields", sales::printedGenericSheetDayFields())}),
          scope("carrier", {table("trasportatori")}),
          scope("totals", {named("printedGenericSheetTotalsFields", sales::printedGenericSheetTotalsFields())}),
      };
  QList<LayoutCase> cases{
      // The print forms' ranges of invoices and delivery notes.
      {ACCESSED(invoiceSheetLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(invoiceContinuousLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(invoiceReprintSheetLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(invoiceReprintContinuousLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(invoicePrintSheetLayout()), noteReferencedInvoice()},
      {ACCESSED(invoicePrintContinuousLayout()), noteReferencedInvoice()},
      {ACCESSED(layout3SheetLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(layout3ContinuousLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(layout7SheetLayout()), pictureInvoice(false)},
      {ACCESSED(withholdingInvoiceLayout()), pictureInvoice(true)},
      {ACCESSED(layout89InvoiceSheetLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(layout8InvoiceContinuousLayout()),
       rangeDocument(documents::kInvoices) + QList<Scope>{scope("totals", {DECLARED(kOpenBalanceFields)})}},
      {ACCESSED(layout9InvoiceContinuousLayout()),
       rangeDocument(documents::kInvoices) + QList<Scope>{scope("totals", {DECLARED(kOpenBalanceFields)})}},
      {ACCESSED(layout89NoteSheetLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(layout8NoteContinuousLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(layout9NoteContinuousLayout()),
       rangeDocument(documents::kDeliveryNotes) +
           QList<Scope>{scope("totals", {DECLARED(kOpenBalanceFields), DECLARED(kNoteSaleTaxableFields)})}},
      {ACCESSED(layout4SheetLayout()), pictureInvoice(false)},
      {ACCESSED(layout6SheetLayout()), pictureInvoice(false)},
      {ACCESSED(layout2SheetLayout()), loggedInvoice()},
      {ACCESSED(layout2ContinuousLayout()), rangeDocument(documents::kInvoices)},
      {ACCESSED(layoutASheetLayout()), loggedInvoice()},
      {ACCESSED(noteSheetLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(valuedNoteSheetLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(noteContinuousLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(loadingNoteSheetLayout()), rangeDocument(documents::kDeliveryNotes)},
      {ACCESSED(loadingNoteContinuousLayout()), rangeDocument(documents::kDeliveryNotes)},
      // Customer orders.
      {ACCESSED(orderPrintLayout()), printedOrder()},
      {ACCESSED(quoteLayout()), printedOrder()},
      {ACCESSED(orderFormLayout()), printedOrder()},
      {ACCESSED(orderNoteLayout()), printedOrder()},
      {ACCESSED(supplierOrderLayout()), printedSupplierOrder()},
      {ACCESSED(supplierOrderLetterheadLayout()), printedSupplierOrder()},
      {ACCESSED(commissionProposalLayout()), printedSupplierOrder()},
      {ACCESSED(orderListingLayout()),
       listing({{DECLARED(kOrderListingRowFields)}}, DECLARED(kOrderListingFigures))},
      // The document lists.
      {ACCESSED(noteListLayout()), listing({{query("noteListQuery", notes.sql, notes.params)}},
                                           named("noteListSums", sales::noteListSums({}).keys()))},
      {ACCESSED(invoiceListLayout()),
       listing({{query("invoiceListQuery", invoices.sql, invoices.params)}}, amountSums())},
      {ACCESSED(checkListLayout()), listing({{query("checkListSql", sales::checkListSql())}}, checkSums)},
      {ACCESSED(carrierCheckListLayout()), listing({{query("checkListSql", sales::checkListSql())}}, checkSums)},
      // The supplier documents' lists.
      {ACCESSED(supplierListLayout(ListedType::Blank)), listing(supplierListRows(), amountSums())},
      {ACCESSED(supplierListLayout(ListedType::Printed)), listing(supplierListRows(), amountSums())},
      {ACCESSED(returnListLayout()),
       listing({{query("returnListQuery", purchase::returnListQuery({}).sql, purchase::returnListQuery({}).params)}},
               amountSums())},
      {ACCESSED(supplierNotePrintLayout()),
       {scope("doc", {DECLARED(purchase::kSupplierNotePrintFields), DECLARED(kPrintTimeFields)}),
        scope("line", {table(documents::kSupplierOrders.lines), DECLARED(purchase::kSupplierNotePrintLineFields)}),
        scope("company", {table("utenti")})}},
      // The stock lists.
      {ACCESSED(stockListLayout()), listing({{query("stockListQuery", stockList.sql, stockList.params)}},
                                            DECLARED(stock::kStockListFigures))},
      // The van stock.
      {ACCESSED(vanStockLayout()), listing({{query("vanStockQuery", stats::vanStockQuery())}},
                                           DECLARED(stats::kVanStockFigures))},
      // The agent statistics.
      {ACCESSED(agentCustomerLayout()), listing({{query("agentCustomerQuery", stats::agentCustomerQuery())}},
                                                DECLARED(stats::kAgentDetailFigures))},
      {ACCESSED(agentItemLayout()), listing({{query("agentItemQuery", stats::agentItemQuery())}},
                                            DECLARED(stats::kAgentDetailFigures))},
      {ACCESSED(agentTotalsLayout()),
       listing({{query("agentTotalsQuery", stats::agentTotalsQuery()), DECLARED(stats::kAgentTotalsRowFields)}},
               DECLARED(stats::kAgentTotalsFigures))},
      // The turnover by item.
      {ACCESSED(turnoverLayout()),
       listing({{query("TurnoverQuery", stats::TurnoverQuery(QStringLiteral("V")).sql()),
                 DECLARED(stats::kTurnoverRowFields)}},
               DECLARED(stats::kTurnoverFigures))},
      // The purchase statistics.
      {ACCESSED(supplierStatsLayout()), listing({{query("supplierStatsQuery", stats::supplierStatsQuery())}},
                                               DECLARED(stats::kSupplierStatsFigures))},
      {ACCESSED(purchasesLayout()), listing({{query("purchasesQuery", stats::purchasesQuery().sql)}},
                                           DECLARED(stats::kPurchaseFigures))},
      {ACCESSED(abcListLayout()), listing({{query("abcQuery", stats::abcQuery(QStringLiteral("V")).sql)}},
                                         DECLARED(stats::kAbcFigures))},
      // The agents' turnover.
      {ACCESSED(agentTurnoverLayout()),
       listing({{query("agentTurnoverQuery", agentTurnover.sql, agentTurnover.params), DECLARED(kAgentTurnoverRowFields)}},
               DECLARED(kAgentTurnoverFigures))},
      {ACCESSED(supplierAgentTurnoverLayout()),
       listing({{query("agentTurnoverQuery", supplierTurnover.sql, supplierTurnover.params),
                 DECLARED(kAgentTurnoverRowFields)}},
               DECLARED(kAgentTurnoverFigures))},
      {ACCESSED(inventoryControlLayout()),
       listing({{query("inventoryControlQuery", control.sql, control.params),
                 DECLARED(stock::kInventoryControlRowFields)}},
               DECLARED(stock::kInventoryControlFigures))},
      {ACCESSED(countSheetLayout()),
       listing({{query("stockCheckGridQuery", countGrid.sql, countGrid.params), DECLARED(stock::kCountSheetRowFields)}},
               DECLARED(stock::kCountSheetFigures))},
      // The counter sales.
      {ACCESSED(counterSaleLayout()), counterSale()},
      {ACCESSED(counterSaleListLayout()), listing(counterListRows(false), DECLARED(kCounterListingFigures))},
      {ACCESSED(counterLineListLayout()), listing(counterListRows(true), DECLARED(kCounterListingFigures))},
      // The monthly delivery sheets.
      {ACCESSED(deliverySheetLayout()),
       sheetHead({}) +
           QList<Scope>{scope("line", {table(documents::kDeliverySheets.lines)}),
                        scope("totals", {named("printedSheetTotalsFields", sales::printedSheetTotalsFields())})}},
      {ACCESSED(deliverySheetLayout(SheetPrinter::Batch)),
       sheetHead({}) +
           QList<Scope>{scope("line", {table(documents::kDeliverySheets.lines)}),
                        scope("totals", {named("printedSheetTotalsFields", sales::printedSheetTotalsFields())})}},
      {ACCESSED(genericSheetLayout(SheetContent::Filled)), genericSheet},
      {ACCESSED(genericSheetLayout(SheetContent::Blank)), genericSheet},
      {ACCESSED(sheetListLayout()),
       {scope("doc", {DECLARED(sales::kSheetListHeaderFields)}),
        scopeOfEach("line",
                    {{DECLARED(sales::kSheetListRowFields)}, {query("sheetListQuery", sheets.sql, sheets.params)}}),
        scope("totals", {DECLARED(sales::kSheetListTotalsFields)})}},
      // The counter-invoice printed from its entry form.
      {ACCESSED(counterInvoiceLayout()),
       {scope("doc", {DECLARED(kCounterInvoicePrintHeaderFields)}),
        scope("line", {table(documents::kCounterInvoices.lines)}),
        scope("vat", {DECLARED(kVatTotalsFields)}),
        scope("totals", {DECLARED(kCounterInvoicePrintTotalsFields)})}},
      // The master-data listings.
      {ACCESSED(companyListLayout()), listing({{table("utenti")}}, {})},
      {ACCESSED(paymentTermListLayout()), listing({{table("tabsca")}}, {})},
      {ACCESSED(paymentModeListLayout()), listing({{table("pagamenti")}}, {})},
      {ACCESSED(categoryListLayout()), listing({{table("categorie")}}, {})},
      {ACCESSED(supplierDataListLayout()), listing({{table("fornitori"), DECLARED(kPaymentWordsFields)}}, {})},
      {ACCESSED(customerDataListLayout()),
       listing({{table("clienti"), DECLARED(kPaymentWordsFields)}}, DECLARED(kAgentBlockFields))},
      {ACCESSED(customerLabelLayout()), listing({{DECLARED(kLabelSlotFields), DECLARED(kLabelSlotCustomerFields)}}, {})},
      {ACCESSED(supplierPriceListLayout()),
       listing({{table("listi02"), DECLARED(kSupplierListCostFields)}}, DECLARED(kSupplierListHeaderFields))},
      {ACCESSED(supplierPriceListLayout(GroupTitles::EachGroup)),
       listing({{table("listi02"), DECLARED(kSupplierListCostFields)}}, DECLARED(kSupplierListHeaderFields))},
      // The inventories (prt14, inv01).
      {ACCESSED(inventorySheetLayout()),
       {scope("doc", {table(documents::kInventories.header)}), scope("line", {table(documents::kInventories.lines)}),
        scope("company", {table("utenti")}), scope("type", {table("tipodoc")}),
        scope("vat", {DECLARED(kVatTotalsFields)}), scope("totals", {DECLARED(kPrintedInventoryFigures)})}},
      {ACCESSED(inventoryListLayout()),
       listing({{query("inventoryListQuery", inventories.sql, inventories.params)}}, amountSums())},
      // The documents of the returns tables (prt13).
      {ACCESSED(returnSheetLayout()), rangeDocument(documents::kSupplierReturns)},
      {ACCESSED(returnContinuousLayout()), rangeDocument(documents::kSupplierReturns)},
      // The route listings.
      {ACCESSED(routeSheetLayout()), routeListing(query("routeSheetSql", sales::routeSheetSql(), {0}))},
      {ACCESSED(truckLoadLayout()),
       routeListing(query("truckLoadSql", sales::truckLoadSql(), {0}), DECLARED(sales::kTruckLoadTotalsFields))},
  };
  for (LayoutCase& c : cases) c.scopes += printScopes();
  return cases;
}

// The fields of a source, lower case, as a StoredRow names them.
class SourceFields {
 public:
  explicit SourceFields(db::Database& data) : data_(data) {}

  // Empty, with `error` set, when the table or query does not open.
  QSet<QString> of(const FieldSource& source, QString* error) {
    if (source.kind == FieldSource::Kind::Names) return lower(source.names);
    const QString sql = source.kind == FieldSource::Kind::Table ? QStringLiteral("SELECT * FROM ") + source.label
                                                                : source.sql;
    if (!read_.contains(sql)) {
      auto rs = db::Recordset::query(data_, sql, source.params);
      QStringList names;
      for (int i = 0; i < rs.fieldCount(); ++i) names << rs.fieldName(i);
      errors_.insert(sql, names.isEmpty() ? rs.lastError() : QString());
      read_.insert(sql, lower(names));
    }
    *error = errors_.value(sql);
    return read_.value(sql);
  }

 private:
  static QSet<QString> lower(const QStringList& names) {
    QSet<QString> set;
    for (const QString& n : names) set.insert(n.toLower());
    return set;
  }
  db::Database& data_;
  QHash<QString, QSet<QString>> read_;
  QHash<QString, QString> errors_;
};

QString describe(const RowSources& sources) {
  QStringList parts;
  for (const FieldSource& s : sources) parts << s.label;
  return parts.join(QStringLiteral(" + "));
}

int editDistance(const QString& a, const QString& b) {
  QList<int> row(b.size() + 1);
  for (qsizetype j = 0; j <= b.size(); ++j) row[j] = int(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The names of `fields` nearest `field`, for the message.
QString nearest(const QSet<QString>& fields, const QString& field) {
  QStringList sorted = fields.values();
  std::sort(sorted.begin(), sorted.end(), [&](const QString& a, const QString& b) {
    const int da = editDistance(a, field), db = editDistance(b, field);
    return da != db ? da < db : a < b;
  });
  return sorted.mid(0, 3).join(QStringLiteral(", "));
}

// What is wrong with the names `layout` names, given its document's scopes:
// one line per fault.
QStringList faultsOf(const LayoutCase& c, SourceFields& sources) {
  QStringList faults;
  QStringList scopeNames;
  for (const Scope& s : c.scopes) scopeNames << s.name;
  for (const NamedValue& n : layoutNames(*c.layout)) {
    const QString at = QStringLiteral("%1: %2, \"%3\": ").arg(c.accessor, n.where, n.written);
    if (!n.knownFormat) {
      faults << at + QStringLiteral("{%1:%2} has a format the prints do not know; expected n, a, p or a width")
                         .arg(n.key, n.format);
    }
    const qsizetype dot = n.key.indexOf(u'.');
    const QString scopeName = n.scopeOnly || dot < 0 ? n.key : n.key.left(dot);
    const QString field = n.scopeOnly || dot < 0 ? QString() : n.key.mid(dot + 1);
    if (!n.scopeOnly && field.isEmpty()) {
      faults << at + QStringLiteral("%1 names no field; expected scope.field").arg(n.key);
      continue;
    }
    const auto scope =
        std::find_if(c.scopes.cbegin(), c.scopes.cend(), [&](const Scope& s) { return s.name == scopeName; });
    if (scope == c.scopes.cend()) {
      faults << at + QStringLiteral("the scope \"%1\" is none of the document's; expected one of %2")
                         .arg(scopeName, scopeNames.join(QStringLiteral(", ")));
      continue;
    }
    if (n.scopeOnly) continue;
    for (const RowSources& row : scope->rows) {
      QSet<QString> fields;
      for (const FieldSource& source : row) {
        QString error;
        fields += sources.of(source, &error);
        if (!error.isEmpty()) faults << at + QStringLiteral("%1 does not open: %2").arg(source.label, error);
      }
      if (!fields.contains(field.toLower()))
        faults << at + QStringLiteral("%1.%2 is not a field of %3; expected a field of %3 (nearest: %4)")
                           .arg(scopeName, field, describe(row), nearest(fields, field.toLower()));
    }
  }
  return faults;
}

TEST(LayoutFieldsTest, EveryFieldAndConditionOfEveryLayoutNamesAFieldItsDocumentHas) {
  test::AppFixture app;
  SourceFields sources(app.withDataDb());
  const QList<LayoutCase> cases = layoutCases();
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.accessor.toStdString());
    const QList<NamedValue> names = layoutNames(*c.layout);
    // The walk reaches the layout's blocks: every layout prints values.
    EXPECT_FALSE(names.isEmpty()) << c.accessor.toStdString() << " names nothing";
    for (const QString& fault : faultsOf(c, sources)) ADD_FAILURE() << fault.toStdString();
  }
}

// A misspelt field, a misspelt scope, a condition's misspelt field and an
// unknown format are each found and named.
TEST(LayoutFieldsTest, AMisspeltNameFailsNamingTheLayoutTheFieldAndWhatWasExpected) {
  test::AppFixture app;
  SourceFields sources(app.withDataDb());
  static const TextBlock block("times new roman", 0, {
      TextRow(RowY::at(10),
              {{Place::at(10), 10, Style::Plain, "{site.desede} {site.desedee}", End::KeepLine, "site"}}),
      TextRow(RowY::at(20), {{Place::at(10), 10, Style::Plain, "{carrier.dsctraspo}", End::KeepLine, "carier"}}),
      TextRow(RowY::at(30), {{Place::at(10), 10, Style::Plain, "{doc.numero:m}"}}, "!doc.prto"),
  });
  static const DocumentLayout planted{
      QStringLiteral("Prova"), {&block}, std::nullopt,
      LineRows{"times new roman", RowY::step(10), 20,
               {Column(Place::at(4), Content::number("line.quantia", "##0"), 8, Bold::Off, "line.colli#")}},
      std::nullopt, {}};
  const LayoutCase c{QStringLiteral("planted"), &planted, rangeDocument(documents::kDeliveryNotes) + printScopes()};
  const QStringList faults = faultsOf(c, sources);
  // Each fault: where it stands, and what it says.
  const QList<std::pair<QString, QString>> expected{
      {"planted: page header 1, row 1, text 1, \"{site.desede} {site.desedee}\": ",
       "site.desedee is not a field of sedi; expected a field of sedi (nearest: desede, "},
      {"planted: page header 1, row 2, text 1, \"carier\": ",
       "the scope \"carier\" is none of the document's; expected one of doc, line, company, type, party, site, "
       "carrier, terms, vat, page, opt"},
      {"planted: page header 1, row 3, \"!doc.prto\": ",
       "doc.prto is not a field of bolte; expected a field of bolte (nearest: porto, "},
      {"planted: page header 1, row 3, text 1, \"{doc.numero:m}\": ",
       "{doc.numero:m} has a format the prints do not know; expected n, a, p or a width"},
      {"planted: line rows, column 1, \"line.quantia\": ",
       "line.quantia is not a field of bolmo + kPrintedLineFields; expected a field of bolmo + kPrintedLineFields "
       "(nearest: quantita, "},
  };
  ASSERT_EQ(faults.size(), expected.size()) << faults.join(u'\n').toStdString();
  for (qsizetype k = 0; k < expected.size(); ++k) {
    EXPECT_TRUE(faults.at(k).startsWith(expected.at(k).first + expected.at(k).second)) << faults.at(k).toStdString();
  }
}

void addStoredRow(db::Database& data, const char* table, const QVariantMap& row) {
  auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
  rs.addNew();
  for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
  ASSERT_TRUE(rs.update()) << table << ": " << rs.lastError().toStdString();
}

// The readers whose added names are declared beside them but set in code
// of their own (the orders' and the counter sales'), run on a document of
// one line: every name a row holds beyond the fields it reads is declared,
// and every declared name is there. (The other readers set their names
// from their declarations.)
TEST(LayoutFieldsTest, TheOrderAndCounterSaleReadersAddTheNamesTheyDeclare) {
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  SourceFields sources(data);
  addStoredRow(data, "testa", {{"codutente", 1}, {"anno", 2012}, {"numero", 5}, {"cliente", 123}});
  addStoredRow(data, "movimenti",
               {{"codute", 1}, {"bannoc", 2012}, {"bnumer", 5}, {"bns", 1}, {"quantita", 2.0}, {"prezzo", 3.0}});
  addStoredRow(data, "vente", {{"codutente", 1}, {"anno", 2012}, {"numero", 5}, {"dataor", QDate(2012, 3, 15)}});
  addStoredRow(data, "venmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", 5}, {"bns", 1}, {"quantita", 2.0},
                               {"prezzo", 3.0}, {"totrig", 6.0}, {"bdator", QDate(2012, 3, 15)}});
  const QDateTime now(QDate(2012, 4, 30), QTime(10, 15));
  const PrintedDocument order = readPrintedOrder(data, {1, 2012, 5, QString()}, now);
  const PrintedDocument sale = readPrintedCounterSale(data, sales::CounterSale{false, 1, 2012, 5}, now);
  sales::CounterListFilter filter;
  filter.day = false;
  filter.company = 1;
  filter.year = 2012;
  filter.from = QDate(2012, 3, 1);
  filter.to = QDate(2012, 3, 31);
  const PrintedDocument bySale = counterListingDocument(data, 1, sales::listedCounterRows(data, filter, false, false), filter.from, filter.to, now);
  const PrintedDocument byLine = counterListingDocument(data, 1, sales::listedCounterRows(data, filter, true, false), filter.from, filter.to, now);
  const PrintedDocument orderList =
      orderListingDocument(data, 1, {}, filter.from, filter.to, QStringLiteral("3"), QStringLiteral("1"), now);
  const sales::CounterListQuery saleList = sales::counterSaleListQuery(filter);
  const sales::CounterListQuery lineList = sales::counterLineListQuery(filter, false);
  ASSERT_EQ(order.lines.size(), 1);
  ASSERT_EQ(sale.lines.size(), 1);
  ASSERT_EQ(bySale.lines.size(), 1);
  ASSERT_EQ(byLine.lines.size(), 1);

  struct ReaderRow {
    const char* what;
    StoredRow row;
    RowSources read;      // the fields it reads
    RowSources declared;  // the names its reader declares it adds
  };
  const QList<ReaderRow> rows{
      {"readPrintedOrder: doc", order.header, {table("testa")},
       {DECLARED(kPrintedOrderFigures), DECLARED(kPrintTimeFields)}},
      {"readPrintedOrder: line", order.lines.first(), {table("movimenti")}, {DECLARED(kPrintedOrderLineFields)}},
      {"readPrintedCounterSale: doc", sale.header, {table("vente")},
       {DECLARED(kPrintedCounterSaleFigures), DECLARED(kPrintTimeFields)}},
      {"readPrintedCounterSale: line", sale.lines.first(), {table("venmo")},
       {DECLARED(kPrintedCounterSaleLineFields)}},
      {"orderListingDocument: doc", orderList.header, {},
       {DECLARED(kListingPeriodFields), DECLARED(kPrintTimeFields), DECLARED(kOrderListingFigures)}},
      {"counterListingDocument (by sale): doc", bySale.header, {},
       {DECLARED(kListingPeriodFields), DECLARED(kPrintTimeFields), DECLARED(kCounterListingFigures)}},
      {"counterListingDocument (by sale): line", bySale.lines.first(),
       {query("counterSaleListQuery", saleList.sql, saleList.params)}, {DECLARED(kCounterListingRowFields)}},
      {"counterListingDocument (by line): line", byLine.lines.first(),
       {query("counterLineListQuery", lineList.sql, lineList.params)}, {DECLARED(kCounterListingRowFields)}},
  };
  for (const ReaderRow& r : rows) {
    QSet<QString> read, declared;
    QString error;
    for (const FieldSource& s : r.read) {
      read += sources.of(s, &error);
      EXPECT_EQ(error.toStdString(), "") << s.label.toStdString();
    }
    for (const FieldSource& s : r.declared) declared += sources.of(s, &error);
    QSet<QString> held;
    for (const QString& name : r.row.names()) held.insert(name);
    QStringList undeclared = (held - read - declared).values();
    QStringList missing = (declared - held).values();
    undeclared.sort();
    missing.sort();
    EXPECT_EQ(undeclared.join(u' ').toStdString(), "")
        << r.what << ": names the reader adds that " << describe(r.declared).toStdString() << " does not declare";
    EXPECT_EQ(missing.join(u' ').toStdString(), "")
        << r.what << ": names " << describe(r.declared).toStdString() << " declares that the reader does not add";
  }
}

// Every layout accessor the layouts' headers declare is in the table, so a
// new layout is checked as soon as it is written.
TEST(LayoutFieldsTest, TheTableListsEveryLayoutTheLayoutsDeclare) {
  const QDir layouts(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../src/print/layouts")));
  ASSERT_TRUE(layouts.exists()) << layouts.path().toStdString();
  static const QRegularExpression kAccessor(QStringLiteral("const DocumentLayout& (\\w+)\\("));
  QSet<QString> declared;
  for (const QString& name : layouts.entryList({QStringLiteral("*.h")})) {
    QFile file(layouts.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (auto it = kAccessor.globalMatch(text); it.hasNext();) declared.insert(it.next().captured(1));
  }
  QSet<QString> listed;
  for (const LayoutCase& c : layoutCases()) listed.insert(c.accessor.section(u'(', 0, 0));
  const auto sorted = [](const QSet<QString>& set) {
    QStringList list = set.values();
    list.sort();
    return list.join(QStringLiteral(", ")).toStdString();
  };
  EXPECT_GE(declared.size(), 20);
  EXPECT_EQ(sorted(declared - listed), "") << "layouts missing from the table";
  EXPECT_EQ(sorted(listed - declared), "") << "listed accessors the layouts do not declare";
}

}  // namespace layout_fields
}  // namespace orva::print
