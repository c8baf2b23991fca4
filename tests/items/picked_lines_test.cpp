#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTypes.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/ReturnPick.h"
#include "items/pickgrids/art07.h"
#include "items/pickgrids/art08.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "purchase/orders/SupplierOrderPicks.h"
#include "purchase/returns/ReturnDocument.h"
#include "purchase/returns/ReturnPicks.h"
#include "sales/orders/ven02.h"

namespace orva::test {
namespace {

// Every column of one stored line but its number, as text: what "the same
// line" means.
QMap<QString, QString> storedLine(db::Database& data, const QString& table, const QString& numberField, int32_t number,
                                  int bns) {
  QMap<QString, QString> line;
  // The demo's documents are of its working year.
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT * FROM %1 WHERE bannoc = 2012 AND %2 = ? AND bns = ?").arg(table, numberField),
      {number, bns});
  if (rs.eof()) return {{QStringLiteral("<no line>"), QString::number(bns)}};
  for (int i = 0; i < rs.fieldCount(); ++i) {
    const QString name = rs.fieldName(i);
    if (name == u"bns") continue;
    const QVariant v = rs.field(name);
    line.insert(name, v.isNull() ? QStringLiteral("<null>") : v.toString());
  }
  return line;
}
// The columns where two stored lines differ, each with both values.
QStringList differences(const QMap<QString, QString>& picked, const QMap<QString, QString>& typed) {
  QStringList differ;
  QStringList names = picked.keys() + typed.keys();
  names.removeDuplicates();
  for (const QString& name : names)
    if (picked.value(name, "<none>") != typed.value(name, "<none>"))
      differ << QStringLiteral("%1: picked '%2', typed '%3'").arg(name, picked.value(name, "<none>"), typed.value(name, "<none>"));
  return differ;
}

QVariant stored(db::Database& data, const QString& sql, const QVariantList& params) {
  auto rs = db::Recordset::query(data, sql, params);
  return rs.eof() ? QVariant() : rs.field(rs.fieldName(0));
}

// On the fresh demo, a picked line stores what the same item typed stores,
// column by column, in each grid that writes lines.
class PickedLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    data = fx.ctx().dataDb();
    ASSERT_NE(data, nullptr);
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }
  void exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(data->exec(sql, params)) << data->lastError().toStdString();
  }

  // Demo order 1 of 2012 in its entry, with RISME (item 8) typed: 3 pieces.
  sales::ven02* orderWithTypedLine(const QString& ean = QString()) {
    auto* f = fx.ctx().forms().show<sales::ven02>(
        QStringLiteral("ven02"), DocumentOpening{{1, 2012, 1, QStringLiteral("OC")}, documents::doccode::kOrdCli});
    EXPECT_NE(f, nullptr);
    if (!f) return nullptr;
    f->codarw->setText(QStringLiteral("8"));
    f->Eanw->setText(ean);
    EXPECT_TRUE(f->dear()) << fx.msgs().lastText().toStdString();
    f->quanw->setText(QStringLiteral("3"));
    EXPECT_TRUE(f->carica()) << fx.msgs().lastText().toStdString();
    return f;
  }
  int lastOrderLine() { return stored(*data, "SELECT MAX(bns) FROM movimenti WHERE bnumer = 1 AND bannoc = 2012", {}).toInt(); }

  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(PickedLinesTest, TheOrdersListPickIsTheLineTypedAndMovesNoStock) {
  sales::ven02* f = orderWithTypedLine();
  ASSERT_NE(f, nullptr);
  const int typed = lastOrderLine();
  const QVariant soldBefore = stored(*data, "SELECT qven FROM listi01 WHERE codlis = '01' AND codart = '8'", {});
  const QVariant onHandBefore = stored(*data, "SELECT qgia FROM articoli WHERE codart = '8'", {});
  exec("UPDATE listi01 SET Colli = 3 WHERE codlis = '01' AND codart = '8'");
  f->Command15->click();
  auto* grid = dynamic_cast<items::art07*>(fx.ctx().forms().find(QStringLiteral("art07")));
  ASSERT_NE(grid, nullptr);
  grid->Command1->click();
  ASSERT_EQ(lastOrderLine(), typed + 1);
  const QMap<QString, QString> picked = storedLine(*data, "movimenti", "bnumer", 1, typed + 1);
  EXPECT_EQ(differences(picked, storedLine(*data, "movimenti", "bnumer", 1, typed)).join("; ").toStdString(), "");
  // RISME at 3,64 in the customer's list, priced as typed.
  EXPECT_EQ(picked.value("prezzo").toDouble(), 3.64);
  // An order line moves no counter: the list row's and the item's stay.
  EXPECT_EQ(stored(*data, "SELECT qven FROM listi01 WHERE codlis = '01' AND codart = '8'", {}), soldBefore);
  EXPECT_EQ(stored(*data, "SELECT qgia FROM articoli WHERE codart = '8'", {}), onHandBefore);
  EXPECT_EQ(stored(*data, "SELECT Colli FROM listi01 WHERE codlis = '01' AND codart = '8'", {}), QVariant());
}

TEST_F(PickedLinesTest, TheOrdersBarcodePickIsTheLineTypedWithThatBarcode) {
  sales::ven02* f = orderWithTypedLine(QStringLiteral("9000000000087"));
  ASSERT_NE(f, nullptr);
  const int typed = lastOrderLine();
  const QVariant onHandBefore = stored(*data, "SELECT qgia FROM articoli WHERE codart = '8'", {});
  const QVariant codeBefore = stored(*data, "SELECT egia FROM codean WHERE eanare = '9000000000087'", {});
  exec("UPDATE codean SET qtaord = 3 WHERE eanare = '9000000000087'");
  f->Command16->click();
  auto* grid = dynamic_cast<items::art08*>(fx.ctx().forms().find(QStringLiteral("art08")));
  ASSERT_NE(grid, nullptr);
  grid->conferma();
  ASSERT_EQ(lastOrderLine(), typed + 1);
  const QMap<QString, QString> picked = storedLine(*data, "movimenti", "bnumer", 1, typed + 1);
  EXPECT_EQ(differences(picked, storedLine(*data, "movimenti", "bnumer", 1, typed)).join("; ").toStdString(), "");
  EXPECT_EQ(picked.value("prezzo").toDouble(), 3.64);
  EXPECT_EQ(picked.value("eanrig").trimmed(), "9000000000087");
  EXPECT_EQ(stored(*data, "SELECT qgia FROM articoli WHERE codart = '8'", {}), onHandBefore);
  EXPECT_EQ(stored(*data, "SELECT egia FROM codean WHERE eanare = '9000000000087'", {}), codeBefore);
  EXPECT_EQ(stored(*data, "SELECT qtaord FROM codean WHERE eanare = '9000000000087'", {}).toDouble(), 0);
}

// Supplier 1's order 1 of 2012: PASTA (item 1) typed in the line editor at
// what it proposes from the supplier's list 02 "LISTINO ACQUISTI
// ALIMENTARI" (0,620 less 5 and 2), and the same picked.
TEST_F(PickedLinesTest, TheSupplierOrdersListPickIsTheLineTypedAtTheSuppliersListCosts) {
  purchase::SupplierLineRequest order;
  order.key = {1, 2012, 1, QString()};
  order.supplierName = QStringLiteral("MOLINO BERGAMASCO S.P.A.");
  order.date = QDate(2012, 1, 10);
  order.today = QDate(2012, 1, 10);
  const int before = stored(*data, "SELECT MAX(bns) FROM ordini WHERE bnumer = 1 AND bannoc = 2012", {}).toInt();

  purchase::SupplierLineRequest typed = order;
  typed.item = QStringLiteral("1");
  typed.description = QStringLiteral("PASTA DI SEMOLA SPAGHETTI 500 G");
  typed.unit = QStringLiteral("PZ");
  typed.supplierCode = stored(*data, "SELECT codafo FROM articoli WHERE codart = '1'", {}).toString();
  typed.ean = QStringLiteral("9000000000018");
  typed.received = QStringLiteral("0");
  typed.boxes = {"04", "0,620", "5", "2", "0", "", "2", "0", "0,577", "0", "0", "0"};
  ASSERT_EQ(purchase::writeSupplierLine(*data, typed).outcome, purchase::SupplierLineOutcome::Written);

  // The grid offers list 02 of `listi02`, only the supplier's items.
  exec("UPDATE listi02 SET Colli = 2 WHERE codlis = '02' AND codart = '1'");
  exec("UPDATE listi02 SET Colli = 5 WHERE codlis = '02' AND codart = '4'");  // the other supplier's cheese
  const items::PicksRun run = items::confirmListPicks(
      *data, {QStringLiteral("listi02"), QStringLiteral("02"), order.supplierName},
      [order](db::Database& d, const QList<items::PickedItem>& picks) {
        return purchase::writeSupplierOrderPicks(d, order, QStringLiteral("02"), picks);
      });
  ASSERT_EQ(run.outcome, items::PickOutcome::Written) << run.refusal.toStdString();
  EXPECT_EQ(run.lines, 1);
  const QMap<QString, QString> picked = storedLine(*data, "ordini", "bnumer", 1, before + 2);
  EXPECT_EQ(differences(picked, storedLine(*data, "ordini", "bnumer", 1, before + 1)).join("; ").toStdString(), "");
  EXPECT_NEAR(picked.value("costof").toDouble(), 0.577, 1e-9);
  EXPECT_NEAR(picked.value("costob").toDouble(), 0.62, 1e-9);
  EXPECT_EQ(stored(*data, "SELECT Colli FROM listi02 WHERE codlis = '02' AND codart = '4'", {}).toDouble(), 5);
}

// Supplier 3's return 3 of 2012 (list 01 "LISTINO ACQUISTI BEVANDE"): VINO
// ROSSO (item 6) by its second barcode, typed and picked.
TEST_F(PickedLinesTest, TheReturnsBarcodePickIsTheLineTypedPricedFromTheSuppliersList) {
  const std::optional<purchase::ReturnItemFields> read =
      purchase::readReturnItem(*data, QStringLiteral("01"), QStringLiteral("6"), QStringLiteral("8001234500061"));
  ASSERT_TRUE(read);
  // What one piece costs by the supplier's list: 3,90 less 5% with one
  // free in eleven ("10+1"); not the sale list's price, not the card's cost.
  EXPECT_EQ(read->price, "3,368");
  // The barcode typed stays: it is the item's.
  EXPECT_EQ(read->ean, "8001234500061");

  purchase::ReturnHeader header;
  header.key = {1, 2012, 3, documents::typeSeries(*data, documents::doccode::kDdtResFor, QStringLiteral("BR"))};
  header.heldNumber = 3;
  header.dateText = QStringLiteral("20/03/2012");
  header.supplier = 3;
  header.supplierName = QStringLiteral("DISTILLERIA DEL GARDA S.N.C.");
  header.priceList = QStringLiteral("01");
  header.documentType = QStringLiteral("DDTRESFOR");
  purchase::ReturnLineRequest typed;
  typed.header = header;
  typed.entry = {"6", read->ean, read->description.trimmed(), "1", read->price, "", read->vat, read->unit.trimmed()};
  const int before = stored(*data, "SELECT MAX(bns) FROM resmo WHERE bnumer = 3 AND bannoc = 2012", {}).toInt();
  const purchase::ReturnLineResult t = purchase::writeReturnLine(*data, typed);
  ASSERT_TRUE(t.written()) << int(t.outcome);
  const QVariant codeAfterTyped = stored(*data, "SELECT egia FROM codean WHERE eanare = '8001234500061'", {});

  const items::ReturnPickRun run = items::confirmReturnPick(
      *data, QStringLiteral("8001234500061"), [header](db::Database& d, const QList<items::PickedItem>& picks) {
        return purchase::writeReturnPicks(d, header, picks);
      });
  ASSERT_EQ(run.outcome, items::ReturnPickOutcome::Written) << run.refusal.toStdString();
  const QMap<QString, QString> picked = storedLine(*data, "resmo", "bnumer", 3, before + 2);
  EXPECT_EQ(differences(picked, storedLine(*data, "resmo", "bnumer", 3, before + 1)).join("; ").toStdString(), "");
  // Its goods leave the barcode as the typed piece's did.
  EXPECT_EQ(stored(*data, "SELECT egia FROM codean WHERE eanare = '8001234500061'", {}).toDouble(),
            codeAfterTyped.toDouble() - 1);
}

}  // namespace
}  // namespace orva::test
