#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "platform/print/PrintRecorder.h"

namespace orva::test {

// The left and right edges of a printed row's cells.
using CellEdges = QList<std::pair<double, double>>;

// The plain texts of `size` points or smaller (set smaller to fit) on page
// `page` (the rows of a listing: its headings are bold, its totals larger)
// that start inside one of `cells` and whose ink, as the recorder measures
// it in their own font, passes that cell's right edge.
inline QStringList textsPastTheirCells(PrintRecorder& r, int page, double size, const CellEdges& cells) {
  QStringList crossing;
  for (const PrintItem& i : r.itemsOnPage(page)) {
    if (i.kind != PrintItem::Kind::Text || i.font.size > size || i.font.bold || i.text.trimmed().isEmpty()) continue;
    for (const auto& [left, right] : cells) {
      if (i.x() < left || i.x() >= right) continue;
      r.setFontName(i.font.name);
      r.setFontSize(i.font.size);
      if (i.x() + r.textWidth(i.text.trimmed()) > right) crossing << i.text;
    }
  }
  return crossing;
}

}  // namespace orva::test
