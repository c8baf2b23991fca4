#pragma once

#include "purchase/returns/ReturnDocument.h"
#include "purchase/supplier_orders_fixture.h"

namespace orva::test {

// Returns of supplier 7 (payment terms 9) on the notes' company, numbered
// in the series "BR" of "DDTRESFOR", its counter of 2012 at 11; item A
// with known returned quantity, stock and value, its barcode
// 8000000000017; and a way to make the store refuse a table's writes.
class ReturnsFixture : public SupplierOrdersFixture {
 protected:
  static inline const QString kReturnSeries = QStringLiteral("BR");
  static inline const QString kEanA = QStringLiteral("8000000000017");
  static inline const QString kEanA2 = QStringLiteral("8000000000024");

  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    ASSERT_TRUE(data.exec("UPDATE articoli SET qres = 0, qgia = 100, valgia = 55, cosmp = 0.55, cofart = 0.60, "
                          "qven = 0"));
    ASSERT_TRUE(data.exec("UPDATE codean SET eres = 0, egia = 50, even = 0"));
    ASSERT_TRUE(data.exec("UPDATE fornitori SET codpagamento = 9 WHERE codfornitore = 7"));
    setReturnCounter(11);
    // The codes the returns type, beside the notes' 22 and 04: a priced
    // line's code must be in `aliquote`, though a return's rate is the
    // code's own number.
    for (const char* code : {"4", "10", "20", "21", "30", "40", "45", "55"})
      addRow("aliquote", {{"codali", code}, {"perce", QString::fromLatin1(code).toDouble()}, {"dscaliquo", "IVA"}});
  }

  documents::DocumentKey returnKey(int32_t number) const { return {kCompany, kYear, number, kReturnSeries}; }

  void setReturnCounter(int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kReturnSeries, kYear}));
    ASSERT_EQ(returnCounter(), n);
  }
  int32_t returnCounter() {
    return documents::Numbering(data).lastNumber({kCompany, kReturnSeries, kYear}).value_or(-1);
  }

  // The header of return `number` as the form writes it for supplier 7;
  // `held` the number the form holds a header under.
  purchase::ReturnHeader header(int32_t number, int32_t held = 0) const {
    purchase::ReturnHeader h;
    h.key = returnKey(number);
    h.heldNumber = held;
    h.dateText = QStringLiteral("20/04/2012");
    h.supplier = 7;
    h.supplierName = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
    h.priceList = QStringLiteral("01");
    h.documentType = QStringLiteral("DDTRESFOR");
    h.agent = 3;
    return h;
  }
  // An item line of return `number` as typed.
  purchase::ReturnLineRequest line(int32_t number, int32_t held, const QString& item, const QString& ean,
                                   const QString& quantity, const QString& price, const QString& vat,
                                   const QString& discount = QString()) const {
    purchase::ReturnLineRequest r;
    r.header = header(number, held);
    r.entry = {item, ean, QStringLiteral("RIGA ") + item, quantity, price, discount, vat, QStringLiteral("PZ")};
    return r;
  }
  // Writes a line that must be written; its line number.
  int write(const purchase::ReturnLineRequest& r) {
    const purchase::ReturnLineResult result = purchase::writeReturnLine(data, r);
    EXPECT_EQ(result.outcome, purchase::ReturnLineOutcome::Written);
    return result.lineNo;
  }

  // Every write of `table` refused from now on.
  void refuseWrites(const QString& table) {
    for (const char* op : {"INSERT", "UPDATE", "DELETE"})
      ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN "
                                           "SELECT RAISE(ABORT, 'refused'); END")
                                .arg(table, QString::fromLatin1(op))));
  }

  std::string itemMoney(const QString& field) {
    return money(Currency::fromVariant(value(QStringLiteral("SELECT %1 FROM articoli WHERE codart = 'A'").arg(field))));
  }
  std::string barcodeMoney(const QString& ean, const QString& field) {
    return money(Currency::fromVariant(value(QStringLiteral("SELECT %1 FROM codean WHERE eanare = ?").arg(field), {ean})));
  }
  // Item A's returned, stock and value, and its barcodes' returned and stock.
  QString stockState() {
    return QString::fromStdString(itemMoney("qres") + " " + itemMoney("qgia") + " " + itemMoney("valgia") + " " +
                                  itemMoney("qven") + " " + barcodeMoney(kEanA, "eres") + " " +
                                  barcodeMoney(kEanA, "egia") + " " + barcodeMoney(kEanA2, "eres") + " " +
                                  barcodeMoney(kEanA2, "egia"));
  }
  QVariant headerField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM reste WHERE numero = ?").arg(field), {number});
  }
  // Everything a refused or failed action must leave as it was.
  QString fileState() {
    QStringList parts;
    for (const char* q : {"SELECT COUNT(*) FROM reste", "SELECT COUNT(*) FROM resmo",
                          "SELECT group_concat(numero || ':' || coalesce(regis, '-') || ':' || coalesce(totale, '-') "
                          "|| ':' || coalesce(peso, '-'), ',') FROM reste",
                          "SELECT group_concat(bns || ':' || quantita || ':' || coalesce(totrig, '-'), ',') FROM resmo",
                          "SELECT COUNT(*) FROM scadenze", "SELECT COUNT(*) FROM pnota"})
      parts << value(QString::fromLatin1(q)).toString();
    parts << QString::number(returnCounter()) << stockState();
    return parts.join(u'|');
  }
};

}  // namespace orva::test
