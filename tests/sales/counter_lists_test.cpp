/*
 * Checks the filters and the payment totals of the counter sale lists, by sale and by line. Sales
 * get into the database either as bare header rows with a chosen kind, date and company, or
 * through the fixture's scan, which writes lines too. The same filter type feeds the totals
 * functions and the list queries, whose rows are counted.
 */
#include "sales/counter/CounterSaleLists.h"
#include "sales/counter_fixture.h"

namespace orva::sales {
namespace {

using test::money;

class CounterListsTest : public test::CounterFixture {
 protected:
  // Writes just the header row, with no lines and no stock movement, so a test can set totals
  // freely.
  void addSale(int32_t number, const QVariant& kind, double total, double discount, int company = kCompany,
               const QDate& date = QDate(kYear, 4, 30)) {
    addRow("ventet", {{"codutente", company}, {"anno", kYear}, {"numero", number}, {"cliente", 1},
                      {"dsccliente", QStringLiteral("CLIENTE BANCO").leftJustified(45)}, {"dataor", date},
                      {"tipopag", kind}, {"totale", total}, {"totsconto", discount}});
  }
  int rows(const CounterListQuery& q) {
    int n = 0;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) ++n;
    return n;
  }
};

TEST_F(CounterListsTest, SalesAreTotalledByPaymentKind) {
  addSale(1, QVariant(), 10, 1);
  addSale(2, QStringLiteral("CONTANTI").leftJustified(25), 20, 0);
  addSale(3, QStringLiteral("BANCOMAT"), 30, 2);
  addSale(4, QStringLiteral("CARTA DI CREDITO"), 40, 0);
  addSale(5, QStringLiteral("ASSEGNO"), 50, 0);
  addSale(6, QStringLiteral(""), 60, 0.5);  // an empty kind counts in no box
  const CounterListFilter f{true, kCompany, kYear};
  // A null kind counts as cash: 10 + 20 = 30. The 60 with the empty kind is still part of the
  // total, and its 0.5 part of the discount.
  const PaymentTotals t = counterSaleListTotals(data, f);
  EXPECT_EQ(money(t.cash), "30.0000");
  EXPECT_EQ(money(t.debitCards), "30.0000");
  EXPECT_EQ(money(t.creditCards), "40.0000");
  EXPECT_EQ(money(t.cheques), "50.0000");
  EXPECT_EQ(money(t.total), "210.0000");
  EXPECT_EQ(money(t.discount), "3.5000");
}

TEST_F(CounterListsTest, BoundsApplyWhenSetAndWithoutACompanyTheQueryStaysWellFormed) {
  addSale(1, QVariant(), 10, 0);
  addSale(2, QVariant(), 10, 0, 2, QDate(kYear, 4, 29));
  addSale(3, QVariant(), 10, 0);
  CounterListFilter f{true, 0, kYear};
  f.numberFrom = 2;
  EXPECT_EQ(rows(counterSaleListQuery(f)), 2);  // company 0: every company
  f.from = QDate(kYear, 4, 30);
  EXPECT_EQ(rows(counterSaleListQuery(f)), 1);
  // A whole new filter clears numberFrom and from, so sales 1 and 3 match again.
  f = {true, kCompany, kYear};
  f.customerName = QStringLiteral("CLIENTE BANCO");
  EXPECT_EQ(rows(counterSaleListQuery(f)), 2);
  // A blank name sets no bound; numberTo alone narrows the list to sale 1.
  f.customerName = QStringLiteral(" ");
  f.numberTo = 1;
  EXPECT_EQ(rows(counterSaleListQuery(f)), 1);
  f = {false, kCompany, kYear};
  EXPECT_EQ(rows(counterSaleListQuery(f)), 0);  // the closed sales
}

TEST_F(CounterListsTest, TheListByLineTotalsEachLineToCents) {
  ASSERT_TRUE(scan("8000000000017").written);
  // This has no WHERE clause, so it must run before the second scan, whose line keeps 24.90. Half
  // a piece at 0.25 is 0.125, listed as 0.12.
  ASSERT_TRUE(data.exec("UPDATE venmot SET prezzo = 0.25, przsco = 0.2, quantita = 0.5"));
  ASSERT_TRUE(scan("8000000000031").written);
  const CounterListFilter f{true, kCompany, kYear};
  const PaymentTotals t = counterLineListTotals(data, f);
  EXPECT_EQ(money(t.total), "25.0200");      // 0.12 + 24.90
  EXPECT_EQ(money(t.cash), "25.0000");       // 0.10 + 24.90
  EXPECT_EQ(money(t.discount), "0.0200");
  CounterListFilter none{true, 0, kYear};
  EXPECT_EQ(rows(counterLineListQuery(none, true)), 2);
  auto first = db::Recordset::query(data, counterLineListQuery(f, true).sql, counterLineListQuery(f, true).params);
  EXPECT_EQ(first.text(QStringLiteral("Descrizione")), "LATTE");
}

}  // namespace
}  // namespace orva::sales
