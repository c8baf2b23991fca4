#pragma once

#include "platform/format/ItalianNumber.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"

namespace orva::test {

// Supplier orders of supplier 7 (who updates costs) ready to receive: the
// rates 20 and 55 beside the notes' 04 and 22, items A, B and C valued at
// known stocks, and a way to make the store refuse a table's writes.
class ReceiptsFixture : public SupplierOrdersFixture {
 protected:
  static inline const QDate kToday = QDate(2012, 4, 30);

  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    addRow("aliquote", {{"codali", "20"}, {"perce", 20.0}, {"dscaliquo", "IVA 20%"}});
    addRow("aliquote", {{"codali", "55"}, {"perce", 0.0}, {"dscaliquo", "ESENTE"}});
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 100, valgia = 150, cosmp = 1.5, qacq = 0, dqacq = 0, "
                          "sc1art = 0, sc2art = 0, sc3art = 0, cobart = 0"));
  }

  // A line received as given: its amount, VAT code and goods-discount text.
  void addReceived(int32_t order, int bns, const QString& item, double received, double cost, double total,
                   const QString& vat, const QString& goods = QString()) {
    addLine(order, bns, item, received, received, cost);
    ASSERT_TRUE(data.exec("UPDATE ordini SET totrig = ?, iva = ?, bflag2 = ? WHERE bnumer = ? AND bns = ?",
                          {total, vat, goods, order, bns}));
  }

  // The documents the received-line editors work on: an open order (50:
  // line 1, 10 of A at 1,50), a recorded note (80: line 1, 10 of A at 1,50,
  // in stock) and a counter-invoice made from order 60 (number 1: line 2,
  // 10 of A at 1,50, after the order's reference).
  void addReceivedDocuments() {
    addOrder(50);
    addLine(50, 1, "A", 10, 0.0, 1.5);
    addOrder(80, "E", "B", QStringLiteral("DDTACQ"));
    addLine(80, 1, "A", 10, 10.0, 1.5);
    addOrder(60);
    addReceived(60, 1, "A", 10, 1.5, 15, "20");
    purchase::CounterInvoiceFromOrder r;
    r.order = order(60);
    r.number = 1;
    r.year = kYear;
    r.date = kToday;
    r.supplierInvoice = 9;
    r.supplierYear = kYear;
    r.supplierDate = kToday;
    ASSERT_EQ(purchase::makeCounterInvoice(data, r, kToday).outcome, purchase::CounterInvoiceOutcome::Made);
  }

  // Every write of `table` refused from now on.
  void refuseWrites(const QString& table) {
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'refused'); END")
                                .arg(table, QString::fromLatin1(op))));
  }

  std::string itemMoney(const QString& item, const QString& field) {
    return money(Currency::fromVariant(value(QStringLiteral("SELECT %1 FROM articoli WHERE codart = ?").arg(field),
                                             {item})));
  }
  // What a test compares of an item before and after a run.
  QString itemState(const QString& item) {
    QStringList parts;
    for (const char* f : {"qgia", "valgia", "qacq", "cosmp", "cofart", "sc1art", "sc2art", "sc3art"})
      parts << QString::fromStdString(itemMoney(item, QString::fromLatin1(f)));
    return parts.join(u' ');
  }
};

}  // namespace orva::test
