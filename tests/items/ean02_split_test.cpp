#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/barcodes/ean02.h"
#include "logistic_fixture.h"
#include "platform/PlatformMessages.h"

namespace orva::items {
namespace {

class Ean02Test : public test::ItemsFormTest {
 protected:
  void SetUp() override {
    ItemsFormTest::SetUp();
    ws().nrdoc = 15;
    ws().rigsel = 2;
    ws().artsel = "1234";
    ws().dartlis = "MAGLIA COTONE";
  }
  void addSplit(const QString& ean, double ordered, int line = 2, int company = 1) {
    exec("INSERT INTO ordean (codutente, bannoc, bnumer, bns, codare, eanare, colare, tagliare, qord, qcon) "
         "VALUES (?, 2012, 15, ?, '1234', ?, 'ROSSO', 'M', ?, 0)",
         {company, line, ean, ordered});
  }
  int splitRows(int line = 2) {
    return scalar("SELECT COUNT(*) FROM ordean WHERE bnumer = 15 AND bns = ?", {line}).toInt();
  }
};

TEST_F(Ean02Test, ConfirmClosesWhenSomethingIsOrdered) {
  addSplit("2000000000015", 0);
  addSplit("2000000000022", 0);
  addSplit("2000000000039", 2);
  addSplit("2000000000046", 0, 3);  // another line of the same order
  ean02* f = open<ean02>("ean02");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Altri  Codici  Ean ");
  EXPECT_EQ(f->codarw->text(), "1234");
  EXPECT_EQ(f->desarw->text(), "MAGLIA COTONE");
  EXPECT_EQ(f->rows()->storedRows(), 3);
  f->Command2->click();
  EXPECT_TRUE(msgs().shown().isEmpty());
  EXPECT_FALSE(isOpen("ean02"));
  EXPECT_EQ(splitRows(), 3);
}

TEST_F(Ean02Test, ZeroTotalsAreRefusedAndTheirRowsGoOnClosing) {
  struct Case {
    QList<double> ordered;
  };
  const std::vector<Case> cases = {{{0, 0, 0}}, {{2, -2}}, {{0.5, 0.25, -0.75}}, {{}}};
  for (const Case& c : cases) {
    exec("DELETE FROM ordean");
    int n = 0;
    for (double q : c.ordered) addSplit(QStringLiteral("200000000%1").arg(++n, 4, 10, QChar(u'0')), q);
    addSplit("2000000000046", 5, 3);
    msgs().clear();
    ean02* f = open<ean02>("ean02");
    f->Command2->click();
    EXPECT_EQ(msgs().lastText(), items::kMsgAllZero);
    EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(isOpen("ean02"));
    EXPECT_EQ(splitRows(), c.ordered.size());
    f->close();
    EXPECT_FALSE(isOpen("ean02"));
    EXPECT_EQ(splitRows(), 0);
    EXPECT_EQ(splitRows(3), 1);  // the other line keeps its split
  }
}

TEST_F(Ean02Test, QuantitiesTypedInTheGridCountAndMovingSetsTheCurrentCode) {
  addSplit("2000000000015", 0);
  addSplit("2000000000022", 0);
  ean02* f = open<ean02>("ean02");
  InPlaceTableModel* m = f->rows();
  const int qord = m->fieldIndex("qord");
  EXPECT_FALSE(m->flags(m->index(0, m->fieldIndex("eanare"))) & Qt::ItemIsEditable);
  EXPECT_TRUE(m->flags(m->index(0, qord)) & Qt::ItemIsEditable);

  f->DBGrid1->setCurrentIndex(m->index(1, qord));
  EXPECT_EQ(ws().eansel, "2000000000022");
  EXPECT_EQ(ws().colsel.trimmed(), "ROSSO");
  // A quantity beyond what the field holds is refused, never stored wrapped round.
  EXPECT_FALSE(m->setData(m->index(1, qord), "99999999999999999999"));
  EXPECT_EQ(msgs().lastText(), kMsgNotNumeric);
  msgs().clear();
  ASSERT_TRUE(m->setData(m->index(1, qord), "3"));
  f->Command2->click();
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_FALSE(isOpen("ean02"));
  EXPECT_EQ(scalar("SELECT qord FROM ordean WHERE eanare = '2000000000022'").toDouble(), 3);
  EXPECT_EQ(splitRows(), 2);
}

}  // namespace
}  // namespace orva::items
