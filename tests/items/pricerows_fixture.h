#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QPushButton>
#include <QTableView>

#include "card_fixture.h"
#include "items/pricelists/rows/RowsGridModel.h"
#include "items/pricelists/rows/art12.h"
#include "master/lookup/LookupCaller.h"

// The helpers live in a namespace of their own: other fixtures of this
// test program declare helpers of the same names.
namespace orva::test::rows_editor {

using items::pricerows::art12;

// A VAT code with its rate.
inline void addVatRate(db::Database& data, const QString& code, double rate) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, ?)"),
                        {code, "IVA " + code, rate}));
}

// A sale list header: the given fields over a description and no switches.
inline void addSaleList(db::Database& data, const QString& code, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codlis"), code);
  if (!fields.contains(QStringLiteral("dsclistino"))) fields.insert(QStringLiteral("dsclistino"), "LISTINO " + code);
  addRow(data, QStringLiteral("listini"), fields);
}

// A row of a sale list.
inline void addListRow(db::Database& data, const QString& list, const QString& item, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codlis"), list);
  fields.insert(QStringLiteral("codart"), item);
  addRow(data, QStringLiteral("listi01"), fields);
}

// A field of the row of (list, item); "<no row>" when there is none.
inline QVariant listRowField(db::Database& data, const QString& list, const QString& item, const QString& field) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? AND codart = ?"),
                                 {list, item});
  return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
}

inline int listRows(db::Database& data, const QString& list) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ?"), {list}).toInt();
}

// The price-list rows editor on the working list of the catalogue.
class PriceRowsTest : public ItemFormsTest {
 protected:
  art12* openEditor(const QString& list, const QString& description = QStringLiteral("DAL CATALOGO"),
                    double markup = 0) {
    PriceListOpening opening;
    opening.list = list;
    opening.description = description;
    opening.markup = Currency::fromDouble(markup);
    art12* editor = fx.ctx().forms().show<art12>(QStringLiteral("art12"), opening);
    if (editor) {
      // Keys go to the active window, as when the user types.
      QApplication::setActiveWindow(editor);
      EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    }
    return editor;
  }

  // The item codes the grid shows, top to bottom.
  static QStringList codes(const art12* editor) {
    QStringList found;
    for (int row = 0; row < editor->model().rowCount(); ++row)
      found << editor->model().cellText(row, items::pricerows::column::Codice).trimmed();
    return found;
  }

  static QString cell(const art12* editor, int row, int column) { return editor->model().cellText(row, column); }

  // Types `text` into a box and presses Enter in it.
  static void typeEnter(art12* editor, QLineEdit* box, const QString& text) {
    box->setFocus();
    box->setText(text);
    editor->pressKey(box, Qt::Key_Return);
  }
};

}  // namespace orva::test::rows_editor
