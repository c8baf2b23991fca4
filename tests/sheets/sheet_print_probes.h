#pragma once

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

}  // namespace orva::test
