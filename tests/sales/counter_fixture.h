#pragma once

#include "sales/counter/CounterSale.h"
#include "sales/notes_fixture.h"

namespace orva::test {

// The notes' company with the counter customer 1, the public prices of the
// list "01" and a helper that scans a code into a day sale.
class CounterFixture : public NotesFixture {
 protected:
  void SetUp() override {
    NotesFixture::SetUp();
    addRow("clienti", {{"codcliente", 1}, {"dsccliente", "CLIENTE BANCO"}, {"codlis", "01"}, {"stato", "A"},
                       {"bofa", "F"}});
    ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 3.5 WHERE codart = 'A'"));
    // Stock valued at its average cost, as the sale movement keeps it.
    ASSERT_TRUE(data.exec("UPDATE articoli SET valgia = ROUND(qgia * cosmp, 2)"));
    addRow("listi01", {{"codlis", "01"}, {"codart", "B"}, {"desart", "LATTE"}, {"przart", 1.0}, {"przpub", 24.9},
                       {"ivart", "04"}, {"umart", "PZ"}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "C"}, {"desart", "DETERSIVO"}, {"przart", 1.0},
                       {"przpub", 12.2}, {"ivart", "22"}, {"umart", "PZ"}});
    customer.code = 1;
    customer.name = QStringLiteral("CLIENTE BANCO");
    customer.priceList = QStringLiteral("01");
  }

  sales::CounterCustomer customer;
  sales::CounterSale sale{true, kCompany, kYear, 0};

  // Scans `code` into the sale, as the counter form does; the sale keeps
  // the number it takes.
  sales::ScanWrite scan(const QString& code) {
    const sales::ScanReading reading = sales::readScan(data, kCompany, code, customer);
    if (reading.refusal != sales::ScanRefusal::None) return {};
    const sales::ScanWrite w =
        sales::writeScan(data, sale, customer, reading.line, QDate(kYear, 4, 30), QTime(10, 15));
    if (w.written) sale.number = w.number;
    return w;
  }
  QVariant lineField(int bns, const char* field, const char* table = "venmot") {
    return value(QStringLiteral("SELECT %1 FROM %2 WHERE bnumer = ? AND bns = ?")
                     .arg(QLatin1String(field), QLatin1String(table)),
                 {sale.number, bns});
  }
  QVariant headerField(const char* field, const char* table = "ventet") {
    return value(QStringLiteral("SELECT %1 FROM %2 WHERE numero = ?").arg(QLatin1String(field), QLatin1String(table)),
                 {sale.number});
  }
  std::string itemField(const QString& item, const char* field) {
    return money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM articoli WHERE codart = ?").arg(QLatin1String(field)), {item})));
  }
  std::string barcodeField(const QString& ean, const char* field) {
    return money(Currency::fromVariant(
        value(QStringLiteral("SELECT %1 FROM codean WHERE eanare = ?").arg(QLatin1String(field)), {ean})));
  }
  void addDaySale(int company, int year, int32_t number) {
    addRow("ventet", {{"codutente", company}, {"anno", year}, {"numero", number}, {"cliente", 1},
                      {"dsccliente", "CLIENTE BANCO"}, {"flagfa", "F"}, {"regis", ""}});
  }
};

}  // namespace orva::test
