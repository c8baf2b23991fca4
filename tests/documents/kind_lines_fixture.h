#pragma once

#include "purchase/counterinvoices/CounterInvoiceLineWrite.h"
#include "purchase/notes/ReceivedLineEntry.h"
#include "purchase/orders/SupplierLineWrite.h"
#include "purchase/returns/ReturnDocument.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/invoices_fixture.h"
#include "sales/orders/OrderLineWrite.h"
#include "sales/sheets/DeliverySheet.h"
#include "stock/Inventory.h"

namespace orva::test {

// The invoices' company with supplier 7, its order 42 and counter-invoice
// 43, and the credit notes' counter at 10, and a line each kind's entry
// writes as it stands: the tables of refusals change one box of it.
class KindLinesFixture : public InvoicesFixture {
 protected:
  void SetUp() override {
    InvoicesFixture::SetUp();
    addRow("fornitori", {{"codfornitore", 7}, {"dscfornitore", "FORNITORE"}, {"stato", "A"}, {"codpagamento", 9}});
    setCounter(kCreditSeries, 10);
    addRow("testao", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 42}, {"codfor", 7},
                      {"dscfornitore", "FORNITORE"}, {"dataor", QDate(2012, 4, 2)}, {"tipodoc", "ORDFOR"},
                      {"fl1ts", " "}, {"fl2ts", "O"}, {"fl3ts", "N"}});
    addRow("testaof", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 43}, {"codfor", 7},
                       {"dscfornitore", "FORNITORE"}, {"dataor", QDate(2012, 4, 20)}, {"tipodoc", "FATTACQIMM"}});
  }

  // Two of item A ordered and received on supplier order 42 (or, with
  // `counterInvoice`, on counter-invoice 43) at a cost of 1,50, VAT "22",
  // as the editors with sale prices send it.
  purchase::SupplierLineRequest supplierLine(bool counterInvoice = false) const {
    purchase::SupplierLineRequest r;
    r.key = {kCompany, kYear, counterInvoice ? 43 : 42, counterInvoice ? QStringLiteral("AF") : QStringLiteral("OF")};
    r.item = QStringLiteral("A");
    r.description = QStringLiteral("RIGA A");
    r.unit = QStringLiteral("PZ");
    r.received = QStringLiteral("2");
    r.boxes = {QStringLiteral("22"), QStringLiteral("1,50"), QStringLiteral("0"), QString(), QString(), QString(),
               QStringLiteral("2"), QString(), QStringLiteral("1,50"), QStringLiteral("30"), QStringLiteral("1,95"),
               QStringLiteral("2,40")};
    r.supplierName = QStringLiteral("FORNITORE");
    r.date = QDate(2012, 4, 2);
    r.today = QDate(2012, 4, 30);
    return r;
  }

  // The same line in a received-line editor of `document`: order 42's lines
  // for an order or a note, counter-invoice 43's for a counter-invoice.
  purchase::ReceivedLineEntry receivedLine(purchase::ReceivedDocument document) const {
    const purchase::SupplierLineRequest s = supplierLine(document == purchase::ReceivedDocument::CounterInvoice);
    purchase::ReceivedLineEntry e;
    e.document = document;
    e.key = s.key;
    e.lineNo = 1;
    e.item = s.item;
    e.description = s.description;
    e.unit = s.unit;
    e.received = s.received;
    e.boxes = s.boxes;
    e.supplierName = s.supplierName;
    e.date = s.date;
    e.zeroOrderedRefused = true;
    e.today = s.today;
    return e;
  }

  // Item A returned by customer 5 on credit note 11, by its barcode, at VAT "04".
  sales::CreditNoteLineRequest creditNoteLine(const QString& quantity, const QString& price) const {
    sales::CreditNoteLineRequest r;
    r.header.key = creditNote(11);
    r.header.heldNumber = 0;  // a new note, made by its first line
    r.header.dateText = QStringLiteral("15/03/2012");
    r.header.customer = 5;
    r.header.customerName = QStringLiteral("ROSSI SNC");
    r.header.documentType = QStringLiteral("NCREDCLI");
    r.entry = {QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("RESO"), quantity,
               QStringLiteral("PZ"), price, QStringLiteral("04")};
    return r;
  }

  // Item A on a new order of customer 5, at VAT "04", a sale.
  sales::OrderLineRequest orderLine(const QString& quantity, const QString& price) const {
    sales::OrderLineRequest r;
    r.header.key = {kCompany, kYear, 0, QStringLiteral("OC")};
    r.header.fields.set(QStringLiteral("cliente"), 5)
        .set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"))
        .set(QStringLiteral("dataor"), QDate(2012, 4, 15));
    r.entry = {QStringLiteral("A"), QString(), QStringLiteral("ARTICOLO A"), QStringLiteral("PZ"), QString(),
               QString(), quantity, price, QString(), QString(), QStringLiteral("04"), QStringLiteral("V")};
    r.customer = 5;
    r.dateText = QStringLiteral("15/04/2012");
    return r;
  }

  // Item A sent back to supplier 7 on return 12, by its barcode, at VAT "04".
  purchase::ReturnLineRequest returnLine() const {
    purchase::ReturnLineRequest r;
    r.header.key = {kCompany, kYear, 12, QStringLiteral("BR")};
    r.header.dateText = QStringLiteral("20/04/2012");
    r.header.supplier = 7;
    r.header.supplierName = QStringLiteral("FORNITORE");
    r.header.documentType = QStringLiteral("DDTRESFOR");
    r.entry = {QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("RIGA A"), QStringLiteral("2"),
               QStringLiteral("1,50"), QString(), QStringLiteral("04"), QStringLiteral("PZ")};
    return r;
  }

  // The header of customer 5's March sheet, as its entry writes it.
  sales::SheetHeader marchSheet() const {
    sales::SheetHeader h;
    h.date = QDate(2012, 3, 1);
    h.customer = 5;
    h.customerName = QStringLiteral("ROSSI SNC");
    h.priceList = QStringLiteral("01");
    h.documentType = QStringLiteral("DDC");
    h.month = 3;
    h.monthName = QStringLiteral("Marzo");
    h.divisors.fill(1);
    return h;
  }

  // Two of item A counted on inventory 12 at a cost of 1,50, VAT "20".
  stock::InventoryLineRequest inventoryLine() const {
    stock::InventoryLineRequest r;
    r.header.key = {kCompany, kYear, 12, QStringLiteral("IV")};
    r.header.heldNumber = 0;  // a new inventory, made by its first line
    r.header.date = QDate(2012, 4, 30);
    r.header.documentType = QStringLiteral("INVENTARIO");
    r.dateText = QStringLiteral("30/04/2012");
    r.entry = {QStringLiteral("A"), QString(), QStringLiteral("riga A"), QStringLiteral("2"),
               QStringLiteral("1,50"), QStringLiteral("20"), QStringLiteral("PZ")};
    return r;
  }
};

}  // namespace orva::test
