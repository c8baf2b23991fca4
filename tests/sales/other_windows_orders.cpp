#include <QLineEdit>
#include <memory>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "app/procedures/Ean.h"
#include "documents/DocumentTypes.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "sales/counter/ven07.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "sales/other_windows_rows.h"
#include "support/UserKeys.h"

// The customer order and the counter sale as first windows of the
// other-windows table, on the demo: each started as its opener starts it,
// its customer (and the order's site and carrier) typed and confirmed, a
// first line written.

namespace orva::test {

namespace {

// What a row keeps of the document it started: company, year, number.
struct StartedOrderOrSale {
  int company = 0;
  int year = 0;
  int32_t number = 0;
};

int linesOf(Context& ctx, const char* table, const StartedOrderOrSale& doc) {
  db::Database* data = ctx.dataDb();
  if (!data) return -1;
  return data
      ->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE codute = ? AND bannoc = ? AND bnumer = ?")
                   .arg(QLatin1String(table)),
               {doc.company, doc.year, doc.number})
      .toInt();
}

// An order line typed as the clerk types it: the item, Enter through lot
// and packages, the quantity, Enter on the price and on the discount.
void typeOrderLine(sales::ven02* order, const QString& item, const QString& quantity) {
  enterText(order->codarw, item);
  enterText(order->Lottow, QString());
  enterText(order->colliw, QString());
  enterText(order->quanw, quantity);
  pressInForm(order->prezzow, Qt::Key_Return);
  pressInForm(order->scow, Qt::Key_Return);
}

// The order entry on the order `doc`, opened again as its list opens it
// when another window took its place.
sales::ven02* orderOn(Context& ctx, const StartedOrderOrSale& doc) {
  auto* order = ctx.forms().findAs<sales::ven02>(QStringLiteral("ven02"));
  if (order && order->orderNumber() == doc.number) return order;
  ctx.forms().show<DocumentEntryForm>(QStringLiteral("ven02"),
                                      DocumentOpening{{doc.company, doc.year, doc.number, {}}, documents::doccode::kOrdCli});
  order = ctx.forms().findAs<sales::ven02>(QStringLiteral("ven02"));
  return order && order->orderNumber() == doc.number ? order : nullptr;
}

// The sale form on the day's sale `doc`, opened again as its list opens it.
sales::ven07* saleOn(Context& ctx, const StartedOrderOrSale& doc) {
  auto* sale = ctx.forms().findAs<sales::ven07>(QStringLiteral("ven07"));
  if (sale && sale->sale().number == doc.number) return sale;
  ctx.forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{doc.year, doc.number, {}, true});
  sale = ctx.forms().findAs<sales::ven07>(QStringLiteral("ven07"));
  return sale && sale->sale().number == doc.number ? sale : nullptr;
}

}  // namespace

// A new order from the orders' menu entry for RISTORANTE LA PERGOLA (4),
// its site 1 and carrier 2; each next line comes after its carrier is
// changed and changed back, which saves its header again.
FirstWindow customerOrderWindow() {
  auto doc = std::make_shared<StartedOrderOrSale>();
  FirstWindow w;
  w.what = "customer order, customer 4, site 1, carrier 2";
  w.start = [doc](Context& ctx) {
    runMenuEntry(ctx, QStringLiteral("mnuven"));
    auto* selection = ctx.forms().findAs<sales::ven05>(QStringLiteral("ven05"));
    if (!selection) return false;
    selection->nuovo();
    auto* order = ctx.forms().findAs<sales::ven02>(QStringLiteral("ven02"));
    if (!order) return false;
    enterText(order->codcliw, QStringLiteral("4"));
    enterText(order->codsedw, QStringLiteral("1"));
    enterText(order->codtraw, QStringLiteral("2"));
    *doc = {ctx.ws().codsoc, ctx.ws().annolav, order->orderNumber()};
    typeOrderLine(order, QStringLiteral("1"), QStringLiteral("2"));
    return doc->number != 0 && linesOf(ctx, "movimenti", *doc) == 1;
  };
  w.nextLine = [doc](Context& ctx) {
    sales::ven02* order = orderOn(ctx, *doc);
    if (!order) return false;
    enterText(order->codtraw, QStringLiteral("1"));
    enterText(order->codtraw, QStringLiteral("2"));
    const int before = linesOf(ctx, "movimenti", *doc);
    typeOrderLine(order, QStringLiteral("1"), QStringLiteral("1"));
    return linesOf(ctx, "movimenti", *doc) == before + 1;
  };
  w.storedHeader = [doc](Context& ctx) {
    return storedColumns(ctx, QStringLiteral("testa"),
                         {"cliente", "dsccliente", "codsede", "dscsede", "agente", "codlis", "codpagamento", "codtra"},
                         QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                         {doc->company, doc->year, doc->number});
  };
  return w;
}

// The toolbar's counter sale made out to ALIMENTARI VERDI ANNA (3), typed
// before the first scan; each next line comes after the customer is
// confirmed again, which saves the sale's header again.
FirstWindow counterSaleWindow() {
  auto doc = std::make_shared<StartedOrderOrSale>();
  FirstWindow w;
  w.what = "counter sale, customer 3";
  w.start = [doc](Context& ctx) {
    runToolbarKey(ctx, QStringLiteral("cont"));
    auto* sale = ctx.forms().findAs<sales::ven07>(QStringLiteral("ven07"));
    if (!sale) return false;
    enterText(sale->codcliw, QStringLiteral("3"));
    enterText(sale->Eanw, caleanCode(QStringLiteral("1")));
    *doc = {sale->sale().company, sale->sale().year, sale->sale().number};
    return doc->number != 0 && linesOf(ctx, "venmot", *doc) == 1;
  };
  w.nextLine = [doc](Context& ctx) {
    sales::ven07* sale = saleOn(ctx, *doc);
    if (!sale) return false;
    enterText(sale->codcliw, QStringLiteral("3"));
    const int before = linesOf(ctx, "venmot", *doc);
    enterText(sale->Eanw, caleanCode(QStringLiteral("2")));
    return linesOf(ctx, "venmot", *doc) == before + 1;
  };
  w.storedHeader = [doc](Context& ctx) {
    return storedColumns(ctx, QStringLiteral("ventet"), {"cliente", "dsccliente", "codlis"},
                         QStringLiteral("codutente = ? AND anno = ? AND numero = ?"),
                         {doc->company, doc->year, doc->number});
  };
  return w;
}

}  // namespace orva::test
