#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "print/listings/prt07.h"
#include "print_fixture.h"

namespace orva::print {
void registerListingForms(Context& ctx);
}

namespace orva::test {
namespace {

// The customers' address labels: three across, six rows down, a page per
// eighteen customers.
class AddressLabelsTest : public PrintFixture {
 protected:
  void SetUp() override {
    PrintFixture::SetUp();
    print::registerListingForms(app.ctx());
    data.exec(QStringLiteral("DELETE FROM clienti"));
  }
  void addCustomer(int code, const QString& name, const QVariantMap& more = {}) {
    QVariantMap row{{"codcliente", code}, {"dsccliente", name}, {"indirizzo", "VIA ROMA 1"}, {"cap", "20100"},
                    {"citta", "MILANO"}, {"provincia", "MI"}};
    for (auto it = more.cbegin(); it != more.cend(); ++it) row.insert(it.key(), it.value());
    addRow("clienti", row);
  }
  std::shared_ptr<PrintRecorder> run(const QString& from, const QString& to) {
    app.prints().clear();
    auto* f = dynamic_cast<print::prt07*>(app.ctx().forms().show(QStringLiteral("prt07")));
    EXPECT_TRUE(f);
    f->clidaw->setText(from);
    f->cliaaw->setText(to);
    f->Command2->click();
    EXPECT_TRUE(f->Label4->isVisibleTo(f));
    EXPECT_FALSE(f->Command2->isVisibleTo(f));
    f->close();
    return app.prints().requests().isEmpty() ? nullptr : app.prints().lastRecorder();
  }
  static QStringList names(const PrintRecorder& r, int page) {
    QStringList out;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && item.font.bold && !item.text.trimmed().isEmpty())
        out << item.text.trimmed();
    return out;
  }
};

// Each label at its row's top (30 + 110 a row) and its column (15, 165,
// 310): the salutation, the name in bold cut to 30, the address, post code
// and city on one line, the province cut to 2.
TEST_F(AddressLabelsTest, LabelsStandInTheirRowsAndColumns) {
  for (int n = 0; n < 8; ++n) addCustomer(n + 1, QStringLiteral("CLIENTE %1").arg(QChar(u'A' + n)));
  addCustomer(9, QStringLiteral("CLIENTE I CON UN NOME DI TRENTACINQUE"), {{"citta", "SAN GIOVANNI IN PERSICETO"},
                                                                          {"provincia", "BOL"}});
  const auto r = run(QString(), QString());
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pageCount(), 1);
  const QList<PrintItem> hello = r->findAll(QStringLiteral("Gent.mo/ma"));
  ASSERT_EQ(hello.size(), 9);
  struct Case {
    int label;
    double x, y;
  };
  for (const Case& c : {Case{0, 15, 30}, Case{1, 165, 30}, Case{2, 310, 30}, Case{3, 15, 140}, Case{8, 310, 250}})
    EXPECT_EQ(hello.at(c.label).at, QPointF(c.x, c.y)) << c.label;
  const PrintItem* name = r->find(QStringLiteral("CLIENTE I CON UN NOME DI TRENT"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x(), 310);
  EXPECT_GT(name->y(), 250);
  // Too long for its label at 12 points: smaller, inside the page.
  EXPECT_EQ(name->font.name, "times new roman");
  EXPECT_TRUE(name->font.bold);
  EXPECT_LT(name->font.size, 12);
  EXPECT_LE(name->x() + name->width, 445);
  const PrintItem* city = r->find(QStringLiteral("SAN GIOVANNI IN PERS"));
  ASSERT_NE(city, nullptr);
  const PrintItem* cap = nullptr;
  for (const PrintItem& item : r->findAll(QStringLiteral("20100")))
    if (item.x() == 310 && item.y() == city->y()) cap = &item;
  ASSERT_NE(cap, nullptr);
  EXPECT_GT(city->x(), 310);
  EXPECT_FALSE(city->font.bold);
  EXPECT_NE(r->find(QStringLiteral("BO")), nullptr);
}

// Names, addresses and towns as long as a label takes stay on their label,
// none over the next or off the page.
TEST_F(AddressLabelsTest, TheLongestLabelsStayOnTheirLabels) {
  for (int n = 0; n < 3; ++n)
    addCustomer(n + 1, QString(30, QChar(u'W')) + QChar(u'A' + n),
                {{"indirizzo", QString(30, u'W')}, {"citta", QString(20, u'W')}, {"provincia", "WW"}});
  const auto r = run(QString(), QString());
  ASSERT_TRUE(r);
  QList<PrintItem> texts;
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text) texts << i;
  EXPECT_EQ(textsOverTexts(texts, 450, 650), QStringList());
  for (const PrintItem& i : texts) {
    const double right = i.x() < 165 ? 165 : i.x() < 310 ? 310 : 450;
    EXPECT_LE(inkOf(i, 450, 650).right(), right) << i.text.toStdString();
  }
}

// Eighteen customers fill one page and no empty one follows; nineteen give
// a second page of one row; one customer prints the salutation alone in the
// other two columns.
TEST_F(AddressLabelsTest, PagesHoldSixRowsOfThree) {
  struct Case {
    int customers;
    int pages;
    int lastPageSalutations;
  };
  for (const Case& c : {Case{1, 1, 3}, Case{4, 1, 6}, Case{18, 1, 18}, Case{19, 2, 3}}) {
    data.exec(QStringLiteral("DELETE FROM clienti"));
    for (int n = 1; n <= c.customers; ++n) addCustomer(n, QStringLiteral("CLIENTE %1").arg(n, 2, 10, QChar(u'0')));
    const auto r = run(QString(), QString());
    ASSERT_TRUE(r) << c.customers;
    ASSERT_EQ(r->pageCount(), c.pages) << c.customers;
    int salutations = 0;
    for (const PrintItem& item : r->itemsOnPage(c.pages)) salutations += item.text == u"Gent.mo/ma";
    EXPECT_EQ(salutations, c.lastPageSalutations) << c.customers;
  }
}

// The range: an empty upper bound takes every name, those after "zz" too;
// bounds compare whole names without regard to case; an apostrophe selects
// normally; a customer without address or town prints blanks there and the
// run goes on.
TEST_F(AddressLabelsTest, TheRangeSelectsWholeNames) {
  addCustomer(1, QStringLiteral("ALFA"));
  addCustomer(2, QStringLiteral("BETA"), {{"indirizzo", QVariant()}, {"citta", QVariant()}, {"cap", QVariant()}});
  addCustomer(3, QStringLiteral("BAR DELL'ANGOLO"));
  addCustomer(4, QStringLiteral("ZZTOP"));
  addCustomer(5, QStringLiteral("gamma"));
  struct Case {
    QString from, to;
    QStringList printed;
  };
  const QList<Case> cases{
      {QString(), QString(), {"ALFA", "BAR DELL'ANGOLO", "BETA", "gamma", "ZZTOP"}},
      {QStringLiteral("b"), QStringLiteral("B"), {}},
      {QStringLiteral("BAR DELL'ANGOLO"), QStringLiteral("c"), {"BAR DELL'ANGOLO", "BETA"}},
      {QStringLiteral("BETA"), QString(), {"BETA", "gamma", "ZZTOP"}},
  };
  for (const Case& c : cases) {
    const auto r = run(c.from, c.to);
    if (c.printed.isEmpty()) {
      EXPECT_EQ(r, nullptr) << c.from.toStdString();
      continue;
    }
    ASSERT_TRUE(r) << c.from.toStdString();
    EXPECT_EQ(names(*r, 1), c.printed) << c.from.toStdString() << " - " << c.to.toStdString();
  }
}

}  // namespace
}  // namespace orva::test
