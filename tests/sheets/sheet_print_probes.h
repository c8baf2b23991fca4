#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>

#include "platform/print/PrintRecorder.h"

namespace orva::test {

// What a sheet print left at a place of its page.

// The first text of a page at that place, or null.
inline const PrintItem* textAt(const PrintRecorder& r, int page, double x, double y) {
  static PrintItem found;
  for (const PrintItem& item : r.itemsOnPage(page)) {
    if (item.kind == PrintItem::Kind::Text && qAbs(item.x() - x) < 0.01 && qAbs(item.y() - y) < 0.01) {
      found = item;
      return &found;
    }
  }
  return nullptr;
}
// The box of the first page between those corners.
inline std::optional<PrintItem> boxAt(const PrintRecorder& r, double x1, double y1, double x2, double y2) {
  for (const PrintItem& item : r.itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Box && item.at == QPointF(x1, y1) && item.to == QPointF(x2, y2)) return item;
  return std::nullopt;
}
// The text at that place; "<none>" when nothing is printed there.
inline QString textOf(const PrintRecorder& r, int page, double x, double y) {
  const PrintItem* item = textAt(r, page, x, y);
  return item ? item->text : QStringLiteral("<none>");
}

// A box the first page must hold: its corners, colour and line width.
struct ExpectedBox {
  double x1, y1, x2, y2;
  QColor colour;
  int width;
};
inline void expectBoxes(const PrintRecorder& r, std::initializer_list<ExpectedBox> boxes) {
  for (const ExpectedBox& c : boxes) {
    SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1);
    const std::optional<PrintItem> b = boxAt(r, c.x1, c.y1, c.x2, c.y2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->color, c.colour);
    EXPECT_EQ(b->drawWidth, c.width);
  }
}

}  // namespace orva::test
