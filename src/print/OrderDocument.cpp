#include "print/OrderDocument.h"

#include "app/Context.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintSurface.h"
#include "platform/print/PrinterService.h"
#include "print/DocumentLayout.h"
#include "print/DocumentRun.h"
#include "sales/orders/OrderTotals.h"

namespace orva::print {

namespace order_document {

void setMoney(StoredRow& row, const char* field, Currency value) { row.set(QString::fromLatin1(field), value.toVariant()); }

void setPrintTime(StoredRow& header, const QDateTime& now) {
  header.set(QStringLiteral("stampadata"), formatDate(now.date()));
  header.set(QStringLiteral("stampaora"), now.time().toString(QStringLiteral("HH:mm")));
}

}  // namespace order_document

PrintedDocument readPrintedOrder(db::Database& data, const documents::DocumentKey& key, const QDateTime& now) {
  using order_document::setMoney;
  PrintedDocument doc;
  doc.key = key;
  const documents::DocumentStore orders(data, documents::kCustomerOrders);
  if (const std::optional<db::Recordset> header = orders.header(key)) doc.header = StoredRow::fromRecordset(*header);
  doc.header.set(QStringLiteral("numero"), key.number);
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    StoredRow line = StoredRow::fromRecordset(lines);
    setMoney(line, "importo", lines.money(QStringLiteral("quantita")) * lines.money(QStringLiteral("prezzo")));
    doc.lines << line;
  }
  if (const std::optional<StoredRow> company = readCompanyRow(data, key.company)) doc.company = *company;
  const qint64 customer = qint64(doc.header.number(QStringLiteral("cliente")));
  auto party = db::Recordset::query(data, QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {customer});
  if (!party.eof()) doc.party = StoredRow::fromRecordset(party);
  if (!doc.header.isNull(QStringLiteral("codsede"))) {
    auto site = db::Recordset::query(data, QStringLiteral("SELECT * FROM sedi WHERE codcliente = ? AND codsed = ?"),
                                     {customer, qint64(doc.header.number(QStringLiteral("codsede")))});
    if (!site.eof()) doc.site = StoredRow::fromRecordset(site);
  }

  const sales::OrderTotals t = sales::orderTotals(data, key);
  Currency saleTaxable;
  for (const VatSlot& slot : t.summary.table.sale) saleTaxable += slot.taxable;
  StoredRow& h = doc.header;
  h.set(QStringLiteral("righe"), int(doc.lines.size()));
  setMoney(h, "totqta", t.quantity);
  setMoney(h, "totcolli", Currency::fromInt(t.parcels));
  setMoney(h, "totlordo", t.gross);
  setMoney(h, "totsconto", t.discount);
  setMoney(h, "totnetto", t.net);
  setMoney(h, "totiva", t.vat);
  setMoney(h, "totale", t.total);
  setMoney(h, "imponibile", saleTaxable);
  setMoney(h, "totfattura", saleTaxable + t.vat);
  order_document::setPrintTime(h, now);
  return doc;
}

PrintedDocument orderListingDocument(db::Database& data, int company, const QList<StoredRow>& rows,
                                     const QDate& from, const QDate& to, const QString& packages,
                                     const QString& orders, const QDateTime& now) {
  PrintedDocument doc;
  doc.key = {company, 0, 0, QString()};
  doc.lines = rows;
  if (const std::optional<StoredRow> row = readCompanyRow(data, company)) doc.company = *row;
  if (from.isValid()) doc.header.set(QStringLiteral("dal"), formatDate(from));
  if (to.isValid()) doc.header.set(QStringLiteral("al"), formatDate(to));
  doc.header.set(QStringLiteral("totcolli"), packages);
  doc.header.set(QStringLiteral("totordini"), orders);
  order_document::setPrintTime(doc.header, now);
  return doc;
}

bool printOnCurrentPrinter(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc, int copies) {
  // The printer in use; with none (no system default), the one the main
  // menu last found in use, else the first the system lists.
  QString device = ctx.printers().current();
  if (device.isEmpty()) device = ctx.ws().stpdef;
  if (device.isEmpty() && !ctx.printers().printers().isEmpty()) device = ctx.printers().printers().first();
  const std::shared_ptr<PrintSurface> surface = ctx.destinations().printer(device);
  if (!surface) {
    ctx.messages().info(kMsgPrinterNotInstalled);
    return false;
  }
  if (printDocument(*surface, layout, doc, PrintChoices{true, false, copies < 1 ? 1 : copies})) return true;
  ctx.messages().critical(kMsgPrintFailed.arg(surface->errorString()));
  return false;
}

}  // namespace orva::print
