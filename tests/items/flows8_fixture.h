#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <memory>

#include "app/MainStartup.h"
#include "card_fixture.h"
#include "platform/print/PrintRecorder.h"

// The windows of the sale price lists as a user goes through them, one
// after the other, each opened by the window or menu entry before it.
// Helpers named apart from the other fixtures of this test program.
namespace orva::test::flows8 {

// A list header with its markup and switches.
inline void addSaleListHeader(db::Database& data, const QString& code, const QString& description, double markup,
                              QVariantMap more = {}) {
  more.insert(QStringLiteral("codlis"), code);
  more.insert(QStringLiteral("dsclistino"), description);
  more.insert(QStringLiteral("perce"), markup);
  more.insert(QStringLiteral("datval"), QDate(2012, 1, 1));
  more.insert(QStringLiteral("sel"), QStringLiteral("Si"));
  addRow(data, QStringLiteral("listini"), more);
}

// An item in a goods group with its finished cost, VAT code and one barcode.
inline void addGroupItem(db::Database& data, const QString& code, const QString& description, int group,
                         const QString& groupName, double cost, const QString& vat, const QString& ean,
                         QVariantMap more = {}) {
  more.insert(QStringLiteral("desart"), description);
  if (!more.contains(QStringLiteral("tipart"))) more.insert(QStringLiteral("tipart"), QStringLiteral("1"));
  more.insert(QStringLiteral("codgru"), group);
  more.insert(QStringLiteral("desgru"), groupName);
  more.insert(QStringLiteral("cofart"), cost);
  more.insert(QStringLiteral("ivart"), vat);
  if (!more.contains(QStringLiteral("umart"))) more.insert(QStringLiteral("umart"), QStringLiteral("PZ"));
  more.insert(QStringLiteral("imbart"), 6);
  more.insert(QStringLiteral("codafo"), "F-" + code);
  more.insert(QStringLiteral("desfor"), QStringLiteral("FORNITORE SPA"));
  more.insert(QStringLiteral("fl3art"), QStringLiteral("S"));
  addItem(data, code, more);
  addBarcode(data, ean, code);
}

inline void addVatCode(db::Database& data, const QString& code, double rate) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                        {code, "IVA " + code, rate}));
}

inline QVariant listField(db::Database& data, const QString& list, const QString& item, const QString& field) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? AND codart = ?"),
                                 {list, item});
  return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
}

inline int listRowCount(db::Database& data, const QString& list) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ?"), {list}).toInt();
}

// The row of a grid whose first column shows `code`; -1 when none.
inline int gridRowOf(const QTableView* grid, const QString& code, int column = 0) {
  const QAbstractItemModel* m = grid->model();
  for (int row = 0; row < m->rowCount(); ++row)
    if (m->index(row, column).data().toString().trimmed() == code) return row;
  return -1;
}

// The user moves the grid's cursor to row `row`.
inline void moveTo(QTableView* grid, int row) {
  ASSERT_GE(row, 0);
  grid->setCurrentIndex(grid->model()->index(row, 0));
}

// Makes a window the active one, as the user's click on it does, so that
// keys go where they go on screen.
inline void activate(QWidget* window) {
  QApplication::setActiveWindow(window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}

// Company 1, year 2012, the printers of the workstation in client.mdb and
// every form registered.
class FlowTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    fx.withClientDb();
    refillPrinters(fx.ctx());
    fx.ws().dessoc = "ALIMENTARI ROSSI SRL";
    fx.ws().prgfat = "1";
  }

  template <class F>
  F* openForm(const QString& name) {
    return fx.ctx().forms().findAs<F>(name);
  }

  std::shared_ptr<PrintRecorder> sheet = std::make_shared<PrintRecorder>();
};

}  // namespace orva::test::flows8
