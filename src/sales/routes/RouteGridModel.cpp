/*
 * Paints the stop rows of the route grid by their document kind and leaves all other cells and
 * roles to MirroredGridModel.
 */
#include "sales/routes/RouteGridModel.h"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "platform/format/ItalianNumber.h"

namespace orva::sales {

namespace route_grid {

// Nothing is trimmed: "F" followed by a blank is not "F", and such a row keeps the plain look.
QString exact(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace route_grid

// These columns go by position, so a column added or moved ahead of them means changing the
// numbers.
RouteGridModel::RouteGridModel(QObject* parent) : MirroredGridModel(parent) {
  // Q_ta, Giac, Ven, Prezzo.
  setNumberText(plainNumber, {8, 9, 10, 11});
}

bool RouteGridModel::isStopRow(int row) const {
  return route_grid::exact(gridValue(*this, row, kMark)) == QStringLiteral("S");
}

QVariant RouteGridModel::data(const QModelIndex& index, int role) const {
  const bool painted = role == Qt::FontRole || role == Qt::ForegroundRole || role == Qt::BackgroundRole;
  if (!index.isValid() || !painted || !isStopRow(index.row())) return MirroredGridModel::data(index, role);
  const QString kind = route_grid::exact(gridValue(*this, index.row(), kKind));
  const bool invoice = kind == QStringLiteral("F");
  if (!invoice && kind != QStringLiteral("B")) return MirroredGridModel::data(index, role);
  switch (role) {
    case Qt::FontRole: {
      QFont bold;
      bold.setBold(true);
      return bold;
    }
    case Qt::ForegroundRole: return QBrush(invoice ? QColor(255, 84, 1) : QColor(0, 168, 81));
    // Only the background is left here, as painted lets just three roles through.
    default: return QBrush(invoice ? QColor(255, 255, 205) : QColor(0, 255, 214));
  }
}

}  // namespace orva::sales
