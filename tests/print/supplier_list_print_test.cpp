#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "print/listings/SupplierListPrint.h"
#include "print/listings/prt12b.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

namespace orva::print {
void registerListingForms(Context& ctx);
}

namespace orva::test {
namespace {

// The cost cells: blanks line the figures up; whole costs with thousands
// points and three decimals, costs with decimals plain with every decimal.
TEST(SupplierListCost, LinesFiguresUpAsTheListPrintsThem) {
  struct Case {
    QVariant cost;
    const char* printed;
  };
  const Case cases[] = {
      {12, "    12,000"},          {1234, " 1.234,000"},   {QStringLiteral("12.5"), "     12,5"},
      {0, ""},                   {QVariant(), ""},       {QStringLiteral("0.125"), "      0,125"},
      {123456, "123.456,000"},   {QStringLiteral("-3.5"), "    -3,5"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(print::supplierListCost(c.cost), QString::fromUtf8(c.printed)) << c.cost.toString().toStdString();
}

class SupplierListQueryTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    addRow("listi02", {{"codlis", "F1"}, {"codart", "B"}, {"desart", "BETA"}, {"tv", "S"}, {"desgru", "G2"}});
    addRow("listi02", {{"codlis", "F1"}, {"codart", "A"}, {"desart", "ZETA"}, {"tv", "N"}, {"desgru", "G1"}});
    addRow("listi02", {{"codlis", "F2"}, {"codart", "C"}, {"desart", "ALFA"}, {"tv", "S"}, {"desgru", "G1"}});
  }
  QStringList codes(const print::SupplierListQuery& q) {
    QStringList out;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      out << rs.field(QStringLiteral("codart")).toString();
    return out;
  }
};

// With or without a list code, with or without "Solo tentata vendita", the
// query runs and selects what it says.
TEST_F(SupplierListQueryTest, ConditionHoldsWithOrWithoutACode) {
  using O = print::SupplierListOrder;
  struct Case {
    QString code;
    bool van;
    O order;
    QStringList codes;
  };
  const QList<Case> cases{
      {QStringLiteral("F1"), false, O::ByCode, {"A", "B"}},
      {QStringLiteral("F1"), true, O::ByCode, {"B"}},
      {QStringLiteral("  "), false, O::ByDescription, {"C", "B", "A"}},
      {QStringLiteral("  "), true, O::ByCode, {"B", "C"}},
      {QString(), true, O::ByGroup, {"C", "B"}},
      {QStringLiteral("F1"), false, O::ByGroup, {"A", "B"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(codes(print::supplierListQuery(c.code, c.van, c.order)), c.codes)
        << "'" << c.code.toStdString() << "' " << c.van;
}

// The print form, opened on the list as the supplier price lists open it:
// that list's rows under its header with the page number, their costs by
// the cost rule; "Solo tentata vendita" prints the van-sale rows, also of a
// list whose code is blank. The list another window left working is not
// printed.
TEST_F(SupplierListQueryTest, ThePrintFormPrintsTheChosenList) {
  print::registerListingForms(app.ctx());
  data.exec(QStringLiteral("UPDATE listi02 SET cobart = 12, cofart = 12.5, datval = NULL"));
  struct Case {
    const char* code;
    bool van;
    QStringList printed;
  };
  for (const Case& c : {Case{"F1", false, {"A", "B"}}, Case{"F1", true, {"B"}}, Case{"  ", true, {"B", "C"}}}) {
    app.ws().lisatt = QStringLiteral("F2");
    app.ws().dlisatt = QStringLiteral("LISTINO DI UN CLIENTE");
    app.prints().clear();
    app.ctx().forms().show<PriceListTarget>(
        QStringLiteral("prt12b"), PriceListOpening{QString::fromLatin1(c.code), QStringLiteral("LISTINO ESTATE"), {}});
    auto* f = app.ctx().forms().findAs<print::prt12b>(QStringLiteral("prt12b"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("Listino : ") + QString::fromLatin1(c.code) + QStringLiteral("  ") +
                                     QStringLiteral("LISTINO ESTATE").leftJustified(25));
    if (c.van) test::click(f->sel2);
    test::click(f->Command2);
    ASSERT_EQ(app.prints().requests().size(), 1) << c.code;
    const auto r = app.prints().lastRecorder();
    QStringList printed;
    for (const PrintItem& item : r->itemsOnPage(1))
      if (item.kind == PrintItem::Kind::Text && item.x() == 12 && item.text.size() == 1) printed << item.text;
    EXPECT_EQ(printed, c.printed) << c.code;
    EXPECT_NE(r->find(QStringLiteral("    12,000")), nullptr);
    EXPECT_NE(r->find(QStringLiteral("     12,5")), nullptr);
    EXPECT_NE(r->find(QStringLiteral("30/04/2012Pag.  1 ")), nullptr);
    EXPECT_NE(r->findContaining(QStringLiteral("LISTINO ESTATE")), nullptr);
    EXPECT_EQ(r->findContaining(QStringLiteral("CLIENTE")), nullptr);
  }
}

// In goods-group order a title box with the group's name comes before each
// group's first row, directly over it; a title that would stand at 625 or
// lower goes to the next page, under its header. The other orders print no
// titles. Every text stays inside its box.
TEST_F(SupplierListQueryTest, GroupOrderPrintsATitleBoxBeforeEachGroup) {
  print::registerListingForms(app.ctx());
  // Groups of two rows: the fifteenth title comes due at 628.
  for (int k = 1; k <= 75; ++k)
    addRow("listi02", {{"codlis", "F3"}, {"codart", QStringLiteral("R%1").arg(k, 2, 10, QChar(u'0'))},
                       {"desart", QStringLiteral("RIGA %1").arg(k, 2, 10, QChar(u'0'))},
                       {"desgru", QStringLiteral("GRUPPO %1").arg((k - 1) / 2 + 1, 2, 10, QChar(u'0'))},
                       {"datval", QDate(2012, 12, 31)}, {"cobart", 123456.0}, {"cofart", 12345.678}});
  for (const bool byGroup : {true, false}) {
    app.prints().clear();
    app.ctx().forms().show<PriceListTarget>(QStringLiteral("prt12b"), PriceListOpening{QStringLiteral("F3"), {}, {}});
    auto* f = app.ctx().forms().findAs<print::prt12b>(QStringLiteral("prt12b"));
    ASSERT_TRUE(f);
    if (byGroup) test::click(f->gru);
    test::click(f->Command2);
    ASSERT_EQ(app.prints().requests().size(), 1);
    const auto r = app.prints().lastRecorder();
    QStringList titles;
    for (int page = 1; page <= r->pageCount(); ++page) {
      // Every heading, cost and date inside its box.
      EXPECT_EQ(textsOutOfTheirBoxes(*r, page, 450, 650), QStringList()) << page;
      const QList<PrintItem> items = r->itemsOnPage(page);
      for (const PrintItem& title : items) {
        if (title.kind != PrintItem::Kind::Text || !title.text.startsWith(QStringLiteral("GRUPPO"))) continue;
        titles << title.text;
        EXPECT_EQ(title.x(), 15);
        EXPECT_EQ(title.font.size, 12);
        EXPECT_TRUE(title.font.bold);
        const double top = title.y() - 2;
        EXPECT_LT(top, 625) << title.text.toStdString();
        const auto boxFrom = [&](double left, double y, double right, double height) {
          return std::any_of(items.cbegin(), items.cend(), [&](const PrintItem& b) {
            return b.kind == PrintItem::Kind::Box && b.at == QPointF(left, y) && b.to == QPointF(right, y + height);
          });
        };
        EXPECT_TRUE(boxFrom(10, top, 430, 15)) << title.text.toStdString();
        // The group's first row right under it, on the same page.
        EXPECT_TRUE(boxFrom(10, top + 15, 50, 12)) << title.text.toStdString();
        const int first = (title.text.mid(7).toInt() - 1) * 2 + 1;
        EXPECT_TRUE(std::any_of(items.cbegin(), items.cend(), [&](const PrintItem& row) {
          return row.kind == PrintItem::Kind::Text && row.text == QStringLiteral("R%1").arg(first, 2, 10, QChar(u'0')) &&
                 row.y() == top + 15 + 2;
        })) << title.text.toStdString();
      }
    }
    if (byGroup) {
      EXPECT_GT(r->pageCount(), 1);
      ASSERT_EQ(titles.size(), 38);
      EXPECT_EQ(titles.first(), "GRUPPO 01");
      EXPECT_EQ(titles.last(), "GRUPPO 38");
    } else {
      EXPECT_TRUE(titles.isEmpty());
    }
  }
}

}  // namespace
}  // namespace orva::test
