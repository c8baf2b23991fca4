/*
 * Prepares the archive that the sales order tests run on and gives them short ways to act on it
 * and read it back. SetUp adds payment terms, list prices and a carrier on top of the notes' data,
 * then sets the order counter. typeLine writes through the same writeOrderLine the program offers,
 * while the two request builders only fill in values that a test hands on itself.
 */
#pragma once

#include "documents/DocumentStore.h"

#include "app/FormCatalog.h"
#include "sales/deliverynotes/NotesFromOrder.h"
#include "sales/invoices/InvoiceRuns.h"
#include "sales/notes_fixture.h"
#include "sales/orders/OrderLineWrite.h"

namespace orva::test {

// The notes' company with the customer-order numbering of 2012 at 7,
// payment terms of two kinds and a promotion on the list row of item C.
class OrdersFixture : public NotesFixture {
 public:
  // The notes made from order `number` on 20/04/2012, of the stock-moving
  // note type, 58 proposed when the series has no counter.
  static sales::NotesFromOrderRequest notesRequest(int32_t number) {
    sales::NotesFromOrderRequest r;
    r.company = kCompany;
    r.year = kYear;
    r.order = number;
    r.documentType = QStringLiteral("DDTVEN");
    r.series = kSeries;
    r.stockSwitch = QStringLiteral("SI");
    r.numberBox = 58;
    r.transport.documentDate = QStringLiteral("20/04/2012");
    r.transport.exitTime = QStringLiteral("0");
    r.reasonState = QStringLiteral("B");
    return r;
  }
  // The immediate invoice of series "FA" numbered `typed`, on 20/04/2012.
  static sales::InvoiceRunRequest invoiceRequest(int32_t typed) {
    sales::InvoiceRunRequest r;
    r.company = kCompany;
    r.year = kYear;
    r.documentType = QStringLiteral("FATTIMM");
    r.series = QStringLiteral("FA");
    r.stockSwitch = QStringLiteral("SI");
    r.typedNumber = typed;
    r.transport.documentDate = QStringLiteral("20/04/2012");
    r.transport.exitTime = QStringLiteral("0");
    return r;
  }
 protected:
  static inline const QString kOrderSeries = QStringLiteral("OC");

  void SetUp() override {
    NotesFixture::SetUp();
    // Codes 1 to 3 share the kind RB. When an order on code 1 is split, the new order must get
    // code 2, with one rate at 30; code 3 also starts at 30 but has two rates.
    addRow("tabsca", {{"tcod", 1}, {"tdsc", "RB 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 2}, {"tdsc", "RB 30"}, {"tnrate", 1}, {"tprima", 30}, {"tiporata", "RB"}});
    addRow("tabsca", {{"tcod", 3}, {"tdsc", "RB 30/60"}, {"tnrate", 2}, {"tprima", 30}, {"tiporata", "RB"}});
    // The one BO term added here starts at 60, so a split that looks for 30 days within the kind
    // finds none.
    addRow("tabsca", {{"tcod", 4}, {"tdsc", "BO 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "BO"}});
    addRow("tabsca", {{"tcod", 5}, {"tdsc", "RD"}, {"tnrate", 1}, {"tprima", 0}, {"tiporata", "RD"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "C"}, {"desart", "DETERSIVO LIQUIDO"}, {"przart", 10.0},
                       {"scopro", 10.0}, {"ivart", "22"}, {"umart", "LT"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "B"}, {"desart", "LATTE FRESCO"}, {"przart", 0.9},
                       {"ivart", "04"}, {"umart", "PZ"}});
    // The forms tests type 4 and 999 as carriers nobody has, so neither code may be added here.
    addRow("trasportatori", {{"codtra", 1}, {"dsctraspo", "TRASPORTI VELOCI"}});
    // New orders leave this counter alone: with it at 7 and no order on file, the first one is
    // still number 1.
    setOrderCounter(7);
  }

  void setOrderCounter(int32_t n) {
    // An UPDATE adds no row, so the series must already have its counter for this year.
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kOrderSeries, kYear}));
  }
  int32_t orderCounter() {
    // -1 tells a missing counter from one standing at 0.
    return documents::Numbering(data).lastNumber({kCompany, kOrderSeries, kYear}).value_or(-1);
  }
  static documents::DocumentKey order(int32_t number) { return {kCompany, kYear, number, kOrderSeries}; }

  // A line typed for order `number` (0: a new order of customer 5).
  sales::OrderLineResult typeLine(int32_t number, const sales::OrderLineEntry& entry, bool text = false,
                                  int takenBack = 0) {
    sales::OrderLineRequest r;
    r.header.key = order(number);
    // As the entry holds it: under its number once stored, new before.
    r.header.heldNumber =
        documents::DocumentStore(data, documents::kCustomerOrders).headerExists(order(number)) ? number : 0;
    r.header.fields.set(QStringLiteral("cliente"), 5).set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"))
        .set(QStringLiteral("dataor"), QDate(2012, 4, 15)).set(QStringLiteral("codlis"), QStringLiteral("01"));
    r.textLine = text;
    // 0 appends a line; otherwise it is the bns of the stored line to rewrite.
    r.takenBack = takenBack;
    r.entry = entry;
    r.customer = 5;
    r.dateText = QStringLiteral("15/04/2012");
    return sales::writeOrderLine(data, r);
  }
  static sales::OrderLineEntry itemLine(const QString& item, const QString& ean, const QString& quantity,
                                        const QString& price, const QString& discount = QString(),
                                        const QString& state = QStringLiteral("V"), const QString& vat = "04") {
    // The values go in by position and are all strings, so a change in the order of
    // OrderLineEntry's members could compile and still fill the wrong ones.
    return {item, ean, QStringLiteral("ARTICOLO ") + item, QStringLiteral("PZ"), QString(), QString(),
            quantity, price, discount, QString(), vat, state};
  }
  QVariant orderLineField(int32_t number, int bns, const QString& field) {
    // A column name cannot be bound as a value, so it is put into the text. The year and series
    // are not filtered: keep order numbers unique within a test.
    return value(QStringLiteral("SELECT %1 FROM movimenti WHERE bnumer = ? AND bns = ?").arg(field), {number, bns});
  }
  QVariant orderField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM testa WHERE numero = ?").arg(field), {number});
  }
};

}  // namespace orva::test
