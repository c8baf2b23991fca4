#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "print/listings/prt07.h"
#include "print_fixture.h"
#include "support/UserKeys.h"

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
    test::click(f->Command2);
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
// 310): the salutation, the name in bold, whole, the address, post code
// and city on one line, the province cut to 2; a name too long for one
// line goes on in the next, and the lines under it move down one line.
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
  // Too long for one line of its label at 12 points: the whole name in two
  // lines of the same size, inside the page.
  QList<PrintItem> name;
  for (const PrintItem& item : r->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Text && item.font.bold && item.x() == 310 && item.y() > 250) name << item;
  ASSERT_EQ(name.size(), 2);
  EXPECT_EQ(name[0].text.trimmed() + " " + name[1].text.trimmed(), "CLIENTE I CON UN NOME DI TRENTACINQUE");
  for (const PrintItem& line : name) {
    EXPECT_EQ(line.font.name, "times new roman");
    EXPECT_EQ(line.font.size, 12);
    EXPECT_LE(line.x() + line.width, 445);
  }
  EXPECT_EQ(name[1].y() - name[0].y(), 12);
  // The address of that label a line lower than its neighbours'.
  QList<double> addressRows;
  for (const PrintItem& item : r->findAll(QStringLiteral("VIA ROMA 1"), true))
    if (item.y() > 250) addressRows << item.y();
  ASSERT_EQ(addressRows.size(), 3);
  EXPECT_EQ(addressRows[2] - addressRows[1], 12);
  // A city too long to follow the post code on its line starts the next
  // one, at the label's edge.
  const PrintItem* city = r->find(QStringLiteral("SAN GIOVANNI IN PERS"), true);
  ASSERT_NE(city, nullptr);
  const PrintItem* cap = nullptr;
  for (const PrintItem& item : r->findAll(QStringLiteral("20100"), true))
    if (item.x() == 310 && item.y() > 250) cap = &item;
  ASSERT_NE(cap, nullptr);
  EXPECT_EQ(cap->y(), addressRows[2] + 12);
  EXPECT_TRUE(city->x() > 310 ? city->y() == cap->y() : city->y() == cap->y() + 12);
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
// a second page of one row; a label no customer fills stays blank (no
// salutation alone on it).
TEST_F(AddressLabelsTest, PagesHoldSixRowsOfThree) {
  struct Case {
    int customers;
    int pages;
    int lastPageSalutations;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{4, 1, 4}, Case{11, 1, 11}, Case{18, 1, 18}, Case{19, 2, 1}}) {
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

// Every text of every label in one size, the names whole however long the
// archive keeps them, and each label's texts on its own label.
TEST_F(AddressLabelsTest, EveryLabelInOneSizeWithTheWholeName) {
  const QStringList customers{QStringLiteral("BAR SPORT"), QStringLiteral("HOTEL BELVEDERE - RISTORANTE LA TERRAZZA"),
                              QStringLiteral("SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & FIGLI"),
                              QStringLiteral("TABACCHI")};
  for (int n = 0; n < customers.size(); ++n) addCustomer(n + 1, customers[n]);
  const auto r = run(QString(), QString());
  ASSERT_TRUE(r);
  QList<PrintItem> texts;
  QSet<double> sizes;
  for (const PrintItem& i : r->itemsOnPage(1))
    if (i.kind == PrintItem::Kind::Text && !i.text.trimmed().isEmpty()) {
      texts << i;
      sizes << i.font.size;
    }
  EXPECT_EQ(sizes, QSet<double>{12});
  EXPECT_EQ(textsOverTexts(texts, 450, 650), QStringList());
  // Each name read back whole from its label's bold lines.
  QStringList read;
  for (double column : {15.0, 165.0, 310.0}) {
    for (double top : {30.0, 140.0}) {
      QStringList lines;
      for (const PrintItem& i : texts)
        if (i.font.bold && i.x() == column && i.y() > top && i.y() < top + 110) lines << i.text.trimmed();
      if (!lines.isEmpty()) read << lines.join(u' ');
    }
  }
  read.sort();
  EXPECT_EQ(read, customers);
  for (const PrintItem& i : texts) {
    const double right = i.x() < 165 ? 165 : i.x() < 310 ? 310 : 450;
    EXPECT_LE(inkOf(i, 450, 650).right(), right) << i.text.toStdString();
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
