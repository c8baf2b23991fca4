#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "platform/forms/InPlaceGrid.h"
#include "card_fixture.h"

// Named apart: other fixtures of this test program have helpers of the
// same names (inline functions of one namespace would be taken as one).
namespace orva::test::itemrows_fx {

// A sale list header.
inline void addSaleList(db::Database& data, const QString& code, const QString& description, const QVariant& markup,
                        const QDate& validFrom = QDate(2012, 1, 1)) {
  addRow(data, QStringLiteral("listini"),
         {{QStringLiteral("codlis"), code}, {QStringLiteral("dsclistino"), description},
          {QStringLiteral("perce"), markup}, {QStringLiteral("datval"), validFrom}});
}

// A row of `item` in `list`, with the given fields.
inline void addListRow(db::Database& data, const QString& list, const QString& item, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codlis"), list);
  fields.insert(QStringLiteral("codart"), item);
  addRow(data, QStringLiteral("listi01"), fields);
}

inline void addSubgroup(db::Database& data, int code, const QString& description, const QVariant& markup,
                        const QString& mark = {}) {
  addRow(data, QStringLiteral("sottogruppi"),
         {{QStringLiteral("codsot"), code}, {QStringLiteral("dscsotto"), description},
          {QStringLiteral("ricarica"), markup}, {QStringLiteral("sel"), mark.isEmpty() ? QVariant() : mark}});
}

// A field of the first row of `item` in `list`.
inline QVariant listRowField(db::Database& data, const QString& list, const QString& item, const QString& field) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? AND codart = ?"),
                                 {list, item});
  return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
}

inline int rowsOf(db::Database& data, const QString& list, const QString& item) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ? AND codart = ?"), {list, item})
      .toInt();
}

// Types `text` over a grid cell as a user does (the old text selected
// first) and confirms it with Enter; the cursor stays on the row.
inline void typeInCell(InPlaceGridView* grid, int row, int column, const QString& text) {
  const QModelIndex cell = grid->model()->index(row, column);
  grid->setCurrentIndex(cell);
  grid->edit(cell);
  auto* editor = grid->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  if (text.isEmpty()) QTest::keyClick(editor, Qt::Key_Backspace);
  else QTest::keyClicks(editor, text);
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The cursor goes to another row: the row left is written.
inline void leaveRow(InPlaceGridView* grid, int row, int toRow) {
  ASSERT_NE(row, toRow);
  grid->setCurrentIndex(grid->model()->index(toRow, grid->currentIndex().column()));
}

}  // namespace orva::test::itemrows_fx
