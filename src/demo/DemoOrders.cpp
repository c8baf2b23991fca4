/*
 * Writes two fixed orders through the order entry's own line write, and only when the company has
 * no order yet in that year. For each line the item's description, unit, price, discount and VAT
 * are read first, then sent together with the header. The number given to the first line is passed
 * on with the following ones, which keeps them in one order.
 */
#include "demo/DemoOrders.h"

#include <QDate>

#include "documents/CustomerOrders.h"
#include "documents/DocumentHeader.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "sales/invoices/InvoiceParties.h"
#include "sales/orders/OrderItem.h"
#include "sales/orders/OrderLineWrite.h"

namespace orva::admin {

namespace demo_orders {

struct OrderLine {
  const char* item;
  const char* quantity;
};

struct DemoOrder {
  int day;
  int customer;
  int site;  // 0: none
  OrderLine lines[3];
};

// An empty entry ends an order's lines early, as in the second order, which has two.
constexpr DemoOrder kOrders[] = {
    {4, 2, 0, {{"5", "10"}, {"6", "4"}, {"3", "2"}}},
    {11, 1, 1, {{"1", "12"}, {"2", "6"}, {}}},
};

bool writeDemoOrder(db::Database& data, int company, int year, const QString& series, const DemoOrder& order) {
  const std::optional<sales::InvoiceParty> customer = sales::readInvoiceCustomer(data, order.customer);
  if (!customer) return true;  // the demo customers are not there: no order
  const QDate date(year, 3, order.day);
  documents::DocumentHeader h;
  h.date = date;
  h.customer = order.customer;
  h.customerName = customer->name;
  h.site = order.site;
  h.priceList = customer->priceList.isEmpty() ? QStringLiteral("01") : customer->priceList;
  h.payment = customer->payment;
  h.agent = customer->agent;
  // Zero means that no number has been given yet; from the second line on it holds the order's
  // number.
  int32_t held = 0;
  for (const OrderLine& l : order.lines) {
    if (!l.item) break;
    const QString item = QString::fromLatin1(l.item);
    const sales::OrderItemReading shown =
        sales::readOrderItem(data, {company, order.customer, *h.priceList, 0}, item, {}, {}, false);
    sales::OrderLineRequest r;
    r.header = {documents::orderKey(company, year, held, series), held, documents::headerFields(h)};
    // When the reading returns no item code, the code from the table is used, so the line still
    // names its item. The quantity stays text, as the entry takes it.
    r.entry = {shown.item.isEmpty() ? item : shown.item, shown.fields.ean, shown.fields.description,
               shown.fields.unit, QString(), QString(), QString::fromLatin1(l.quantity), shown.fields.price,
               shown.fields.discount, QString(), shown.fields.vat, QStringLiteral("V")};
    r.customer = order.customer;
    r.dateText = date.toString(QStringLiteral("dd/MM/yyyy"));
    const sales::OrderLineResult written = sales::writeOrderLine(data, r);
    if (!written.written()) return false;
    held = written.number;
  }
  return true;
}

}  // namespace demo_orders

bool addDemoOrders(db::Database& data, int company, int currentYear) {
  // One order is enough to skip the whole step, so a partly filled year is not completed.
  auto there = db::Recordset::query(
      data, QStringLiteral("SELECT COUNT(*) AS n FROM testa WHERE codutente = ? AND anno = ?"), {company, currentYear});
  if (!there.eof() && there.number(QStringLiteral("n")) > 0) return true;
  const QString series = documents::orderSeries(data);
  for (const demo_orders::DemoOrder& order : demo_orders::kOrders)
    if (!demo_orders::writeDemoOrder(data, company, currentYear, series, order)) return false;
  return true;
}

}  // namespace orva::admin
