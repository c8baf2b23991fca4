#include "platform/forms/TabOrder.h"

#include <QGridLayout>
#include <QLayout>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <tuple>

namespace orva {

namespace tab_order {

void collectLayout(const QLayout& layout, QList<QWidget*>& out);

void collectWidget(QWidget* w, QList<QWidget*>& out) {
  if (w->focusPolicy() & Qt::TabFocus) out.append(w);
  else if (w->layout()) collectLayout(*w->layout(), out);
}

void collectLayout(const QLayout& layout, QList<QWidget*>& out) {
  // (row, column, index): a grid's items in the order they are shown.
  QList<std::tuple<int, int, int>> places;
  const auto* grid = qobject_cast<const QGridLayout*>(&layout);
  for (int i = 0; i < layout.count(); ++i) {
    int row = 0, column = i, rows = 0, columns = 0;
    if (grid) grid->getItemPosition(i, &row, &column, &rows, &columns);
    places.append({row, column, i});
  }
  std::sort(places.begin(), places.end());
  for (const auto& [row, column, i] : places) {
    QLayoutItem* item = layout.itemAt(i);
    if (QWidget* w = item->widget()) collectWidget(w, out);
    else if (QLayout* inner = item->layout()) collectLayout(*inner, out);
  }
}

}  // namespace tab_order

void tabInLayoutOrder(QWidget& window) {
  if (!window.layout()) return;
  QList<QWidget*> order;
  tab_order::collectLayout(*window.layout(), order);
  if (order.isEmpty()) return;
  for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  // The chain is a ring: where a window opened without a focus enters it
  // depends on the order the widgets were built in, so the first is named.
  if (!window.focusWidget()) order.first()->setFocus();
}

}  // namespace orva
