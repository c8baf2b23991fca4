/*
 * Checks how an order line's quantity is split over the barcodes of its item, one ordean row per
 * barcode. Three tests insert such rows, open the ean02 form on one order line, press its confirm
 * button and compare messages, open forms and table content. They pin one rule: a split whose
 * quantities sum to zero cannot be confirmed, and closing the form then removes its rows. The last
 * test works without the form and has addOrderSplitRows build the rows from codean, twice, to show
 * that a repeat only adds what is new.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/barcodes/OrderSplit.h"
#include "items/barcodes/ean02.h"
#include "platform/forms/FormRegistry.h"
#include "logistic_fixture.h"
#include "platform/PlatformMessages.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

class Ean02Test : public test::ItemsFormTest {
 protected:
  // The split of line 2 of order 15, as its line editor hands it over.
  ean02* openSplit() {
    // The key's four numbers stand in the order codutente, bannoc, bnumer, bns; they must match
    // what addSplit writes by default, or the form opens on no rows.
    return ctx().forms().open<ean02>(QStringLiteral("ean02"),
                                     OrderSplitOpening{{1, 2012, 15, 2}, "1234", "MAGLIA COTONE", ""});
  }
  void addSplit(const QString& ean, double ordered, int line = 2, int company = 1) {
    exec("INSERT INTO ordean (codutente, bannoc, bnumer, bns, codare, eanare, colare, tagliare, qord, qcon) "
         "VALUES (?, 2012, 15, ?, '1234', ?, 'ROSSO', 'M', ?, 0)",
         {company, line, ean, ordered});
  }
  // Counts by order and line only, so rows added for another company would be included.
  int splitRows(int line = 2) {
    return scalar("SELECT COUNT(*) FROM ordean WHERE bnumer = 15 AND bns = ?", {line}).toInt();
  }
};

// The sum decides, not each row: 0 + 0 + 2 is enough to confirm, and the two rows left at zero
// stay stored.
TEST_F(Ean02Test, ConfirmClosesWhenSomethingIsOrdered) {
  addSplit("2000000000015", 0);
  addSplit("2000000000022", 0);
  addSplit("2000000000039", 2);
  addSplit("2000000000046", 0, 3);  // another line of the same order
  ean02* f = openSplit();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Altri  Codici  Ean ");
  EXPECT_EQ(f->codarw->text(), "1234");
  EXPECT_EQ(f->desarw->text(), "MAGLIA COTONE");
  EXPECT_EQ(f->rows()->storedRows(), 3);
  test::click(f->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty());
  EXPECT_FALSE(isOpen("ean02"));
  EXPECT_EQ(splitRows(), 3);
}

TEST_F(Ean02Test, ZeroTotalsAreRefusedAndTheirRowsGoOnClosing) {
  struct Case {
    QList<double> ordered;
  };
  // Each list sums to zero in a different way: all zeros, a negative that cancels, fractions that
  // binary doubles hold exactly (0.5 + 0.25 - 0.75), and no rows at all.
  const std::vector<Case> cases = {{{0, 0, 0}}, {{2, -2}}, {{0.5, 0.25, -0.75}}, {{}}};
  for (const Case& c : cases) {
    exec("DELETE FROM ordean");
    int n = 0;
    // The counter is padded to four digits, giving distinct 13-digit codes: 2000000000001,
    // 2000000000002 and so on.
    for (double q : c.ordered) addSplit(QStringLiteral("200000000%1").arg(++n, 4, 10, QChar(u'0')), q);
    addSplit("2000000000046", 5, 3);
    msgs().clear();
    ean02* f = openSplit();
    test::click(f->Command2);
    EXPECT_EQ(msgs().lastText(), items::kMsgAllZero);
    EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
    EXPECT_TRUE(isOpen("ean02"));
    // The refusal itself deletes nothing, so the user can still correct the quantities; the rows
    // go only with the close below.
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
  ean02* f = openSplit();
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
  // Drops the refusal message, so that the check after confirming sees only what confirming itself
  // says.
  msgs().clear();
  ASSERT_TRUE(m->setData(m->index(1, qord), "3"));
  // No explicit save comes between typing and confirming: the 3 just typed must count in the total
  // (0 + 3) and be in the table once the form has closed.
  test::click(f->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_FALSE(isOpen("ean02"));
  EXPECT_EQ(scalar("SELECT qord FROM ordean WHERE eanare = '2000000000022'").toDouble(), 3);
  EXPECT_EQ(splitRows(), 2);
}

// The split rows are made from the item's barcodes, with their model and
// size and nothing ordered; made again, the rows kept keep their quantities
// and only a barcode added since gets its row.
TEST_F(Ean02Test, TheSplitRowsAreMadeFromTheItemsBarcodes) {
  // The barcode of item 9999 must be neither counted nor split.
  exec("INSERT INTO codean (eanare, codare, colare, tagliare) VALUES ('2000000000022', '1234', 'BLU', 'L'), "
       "('2000000000015', '1234', 'ROSSO', 'M'), ('2000000000039', '9999', 'VERDE', 'S')");
  const OrderLineKey line{1, 2012, 15, 2};
  EXPECT_EQ(barcodeCount(*data, "1234"), 2);
  // Item codes also occur padded with blanks to 15 characters; both spellings must find the same
  // barcodes.
  EXPECT_EQ(barcodeCount(*data, "1234           "), 2);
  ASSERT_TRUE(addOrderSplitRows(*data, line, "1234           "));
  // Each row becomes one string in the order of the SELECT, trimmed so that padding does not
  // matter; sorting by eanare makes the result independent of insertion order.
  const auto rows = [this] {
    QStringList shown;
    for (auto rs = db::Recordset::query(*data, "SELECT codare, eanare, colare, tagliare, qord, qcon FROM ordean "
                                               "WHERE codutente = 1 AND bannoc = 2012 AND bnumer = 15 AND bns = 2 "
                                               "ORDER BY eanare");
         !rs.eof(); rs.moveNext()) {
      QStringList f;
      for (int i = 0; i < 6; ++i) f << rs.field(rs.fieldName(i)).toString().trimmed();
      shown << f.join(u'/');
    }
    return shown;
  };
  EXPECT_EQ(rows(), (QStringList{"1234/2000000000015/ROSSO/M/0/0", "1234/2000000000022/BLU/L/0/0"}));

  exec("UPDATE ordean SET qord = 4 WHERE eanare = '2000000000015'");
  exec("INSERT INTO codean (eanare, codare, colare, tagliare) VALUES ('2000000000046', '1234', 'NERO', 'XL')");
  // The first call passed the padded code, this one the short one: the two existing rows must
  // still be recognised, not doubled.
  ASSERT_TRUE(addOrderSplitRows(*data, line, "1234"));
  EXPECT_EQ(rows(), (QStringList{"1234/2000000000015/ROSSO/M/4/0", "1234/2000000000022/BLU/L/0/0",
                                 "1234/2000000000046/NERO/XL/0/0"}));
  // Another line of the order has rows of its own.
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ordean WHERE bns <> 2").toInt(), 0);
}

}  // namespace
}  // namespace orva::items
