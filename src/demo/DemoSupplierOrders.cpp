#include "demo/DemoSupplierOrders.h"

#include <QDate>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/Numbering.h"
#include "documents/SupplierOrders.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/NoteImport.h"
#include "purchase/orders/DeliveryNoteOnOrder.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/orders/SupplierLineWrite.h"

namespace orva::admin {

namespace demo_supplier_orders {

namespace st = documents::supplier_order;
namespace dc = documents::doccode;

struct Line {
  const char* item;
  const char* ordered;
  const char* received;
  const char* cost;
};

// What the demo does with an order written open, as a user does from the
// order's windows.
enum class Receipt {
  None,
  Note,            // records the supplier's delivery note on it
  CounterInvoice,  // makes its counter-invoice from it
  NoteInvoiced,    // records its delivery note, then takes the note into a counter-invoice
};

struct Order {
  int number;
  int month, day;
  int supplier;
  const char* reference;
  const QString* fulfilment;  // open, or checked by hand
  Line lines[3];
  Receipt receipt = Receipt::None;
};

const Order kOrders[] = {
    // In progress: ordered, nothing received.
    {1, 2, 6, 1, "ORD-0211", &st::kOpen, {{"1", "96", "0", "0,55"}, {"2", "48", "0", "0,62"}, {}}},
    // Checked by hand against the supplier's confirmation.
    {2, 2, 8, 2, "CONF. 77", &st::kControlled, {{"4", "20", "0", "13,10"}, {}, {}}},
    // Its delivery note recorded: the goods are in stock.
    {3, 1, 14, 1, "ORD-0114", &st::kOpen, {{"1", "120", "120", "0,55"}, {"3", "24", "22", "4,95"}, {}},
     Receipt::Note},
    // Invoiced by a counter-invoice made from the order itself.
    {4, 1, 21, 3, "", &st::kOpen, {{"5", "60", "60", "0,17"}, {"6", "30", "30", "3,50"}, {}},
     Receipt::CounterInvoice},
    // Its delivery note taken into a counter-invoice of the supplier's notes.
    {5, 1, 10, 2, "ORD-0110", &st::kOpen, {{"4", "15", "15", "13,10"}, {}, {}}, Receipt::NoteInvoiced},
    // Received in full and recorded with the supplier's note in the window of the order.
    {6, 2, 20, 1, "ORD-0220", &st::kOpen, {{"1", "48", "48", "0,55"}, {"2", "24", "20", "0,62"}, {}},
     Receipt::Note},
    // Received and invoiced at once: the counter-invoice made from the order.
    {7, 2, 24, 3, "", &st::kOpen, {{"5", "30", "30", "0,17"}, {"6", "12", "12", "3,50"}, {}},
     Receipt::CounterInvoice},
    // In progress: the red wine, which has a second barcode for its white,
    // to be split over its two barcodes ("Codici Ean" of its line).
    {8, 3, 2, 3, "ORD-0302", &st::kOpen, {{"6", "24", "0", "3,50"}, {}, {}}},
};

// The company's transport VAT code, which a counter-invoice's expenses
// carry; none when the company has none the VAT table holds.
QString transportVatCode(db::Database& data, int company) {
  return data
      .scalar(QStringLiteral("SELECT u.ivatra FROM utenti u JOIN aliquote a ON a.codali = u.ivatra "
                             "WHERE u.codutente = ?"),
              {company})
      .toString()
      .trimmed();
}

// The counter-invoice of `supplier` dated `date` that takes every delivery
// note of its marked for it, numbered next in the series.
bool invoiceNotes(db::Database& data, const documents::DocumentKey& order, int32_t supplier, const QDate& date,
                  const QString& series) {
  const std::optional<master::SupplierRecord> s = master::readSupplier(data, supplier);
  const std::optional<int32_t> number =
      documents::Numbering(data).proposeNext({order.company, series, order.year});
  if (!s || !number) return true;  // no counter-invoice numbering: the note stays recorded
  const documents::DocumentKey invoice{order.company, order.year, *number, series};
  purchase::CounterInvoiceHeaderRequest header{invoice, 0, supplier, s->dscfornitore,
                                               dc::kFattAcqImm, date};
  if (purchase::saveCounterInvoiceHeader(data, header) != purchase::CounterInvoiceHeaderOutcome::Created) return false;
  if (!purchase::toggleNoteMark(data, order.company, supplier, order.year, order.number)) return false;
  return purchase::importSupplierNotes(data, {invoice, supplier, date}).outcome ==
         purchase::NoteImportOutcome::Imported;
}

// The receipt of an order written open: its note, its counter-invoice
// numbered next in its series, or both one after the other.
bool receive(db::Database& data, const documents::DocumentKey& key, const Order& o) {
  const QDate date(key.year, o.month, o.day);
  const std::optional<documents::DocumentType> type = documents::readDocumentType(data, dc::kFattAcqImm);
  const QString series = type ? type->series.toString().trimmed() : QString();
  if (o.receipt == Receipt::Note || o.receipt == Receipt::NoteInvoiced) {
    purchase::DeliveryNoteOnOrder note;
    note.number = QStringLiteral("DDT %1").arg(o.number * 10);
    note.date = date.addDays(4);
    note.causale = QStringLiteral("ACQUISTO");
    if (purchase::recordDeliveryNote(data, key, note, date.addDays(4)) != purchase::DeliveryNoteRecording::Recorded)
      return false;
    if (o.receipt == Receipt::Note || series.isEmpty()) return true;
    return invoiceNotes(data, key, o.supplier, date.addDays(12), series);
  }
  if (series.isEmpty()) return true;  // no counter-invoice type: the order stays open
  purchase::CounterInvoiceFromOrder r;
  r.order = key;
  r.number = documents::Numbering(data).proposeNext({key.company, series, key.year}).value_or(1);
  r.year = key.year;
  r.date = date.addDays(5);
  r.supplierInvoice = 3000 + o.number;
  r.supplierYear = key.year;
  r.supplierDate = date.addDays(3);
  r.causale = QStringLiteral("ACQUISTO");
  // 12,50 of transport, when the company has a transport VAT code to tax it under.
  r.charges.expensesCode = transportVatCode(data, key.company);
  if (!r.charges.expensesCode.isEmpty()) r.charges.expenses = Currency::fromRaw(125000);
  return purchase::makeCounterInvoice(data, r, date.addDays(5)).outcome == purchase::CounterInvoiceOutcome::Made;
}

bool writeOrder(db::Database& data, int company, int year, const QString& series, const Order& o) {
  const std::optional<master::SupplierRecord> supplier = master::readSupplier(data, o.supplier);
  if (!supplier) return true;  // the demo suppliers are not there: no order
  const QDate date(year, o.month, o.day);
  const documents::DocumentKey key{company, year, o.number, series};
  db::Transaction tx(data);
  purchase::SupplierOrderHeaderRequest header;
  header.key = key;
  header.supplier = o.supplier;
  header.supplierName = supplier->dscfornitore;
  header.reference = QString::fromLatin1(o.reference);
  header.delivery = date.addDays(7);
  header.today = date;
  header.numbered = true;
  if (!purchase::saveSupplierOrderHeader(data, header).saved()) return false;
  if (*o.fulfilment != st::kOpen &&
      !documents::DocumentStore(data, documents::kSupplierOrders)
           .saveHeader(key, documents::FieldValues().set(QStringLiteral("fl1ts"), *o.fulfilment)))
    return false;

  for (const Line& l : o.lines) {
    if (!l.item) break;
    auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
    if (!item.seek(QString::fromLatin1(l.item))) continue;
    purchase::SupplierLineRequest line;
    line.key = key;
    line.item = QString::fromLatin1(l.item);
    line.description = item.text(QStringLiteral("desart"));
    line.unit = item.text(QStringLiteral("umart"));
    line.supplierCode = item.text(QStringLiteral("codafo"));
    line.received = QString::fromLatin1(l.received);
    line.boxes.vat = item.text(QStringLiteral("ivart"));
    line.boxes.base = line.boxes.finished = QString::fromLatin1(l.cost);
    line.boxes.discount1 = line.boxes.markup = line.boxes.price = line.boxes.priceWithVat = QStringLiteral("0");
    line.boxes.ordered = QString::fromLatin1(l.ordered);
    line.supplierName = supplier->dscfornitore;
    line.date = date;
    line.today = date;
    if (purchase::writeSupplierLine(data, line).outcome != purchase::SupplierLineOutcome::Written) return false;
  }
  return tx.commit();
}

}  // namespace demo_supplier_orders

bool addDemoSupplierOrders(db::Database& data, int company, int currentYear) {
  using namespace demo_supplier_orders;
  const QString series = documents::supplierOrderSeries(data);
  documents::DocumentStore orders(data, documents::kSupplierOrders);
  for (const Order& o : kOrders) {
    if (orders.headerExists({company, currentYear, o.number, series})) continue;
    if (!writeOrder(data, company, currentYear, series, o)) return false;
    if (o.receipt != Receipt::None && !receive(data, {company, currentYear, o.number, series}, o)) return false;
  }
  return true;
}

}  // namespace orva::admin
