#pragma once

#include "platform/forms/MirroredGridModel.h"

namespace orva::sales {

// The route grid's rows (routeGridQuery): stop rows in the colours of
// their document kind, bold on every cell ("F" invoices, "B" delivery
// notes, the kind as written); numbers with the decimal comma; the entry
// boxes' text mirrored into the cells while the user types.
class RouteGridModel : public MirroredGridModel {
 public:
  explicit RouteGridModel(QObject* parent = nullptr);

  // The columns by their captions (those of the route sheet where it
  // prints them).
  static inline const QString kCustomer = QStringLiteral("Codice");
  static inline const QString kName = QStringLiteral("Ragione sociale");
  static inline const QString kSequence = QStringLiteral("Seq");
  static inline const QString kSiteName = QStringLiteral("Sede Consegna");
  static inline const QString kItem = QStringLiteral("Cod. Art.");
  static inline const QString kQuantity = QStringLiteral("Q_ta");
  static inline const QString kSold = QStringLiteral("Ven");
  static inline const QString kPrice = QStringLiteral("Prezzo");
  static inline const QString kSite = QStringLiteral("codsede");
  static inline const QString kKind = QStringLiteral("Tipo_Doc");
  static inline const QString kMark = QStringLiteral("stampa");
  static inline const QString kRowId = QStringLiteral("riga");

  bool isStopRow(int row) const;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace orva::sales
