#pragma once

#include <QHash>
#include <QPair>

#include "platform/forms/QueryGrid.h"

namespace orva::items::pricerows {

// The columns of the editor's grid, as the select part lists them (the
// grid's fixed column on the left is the row header, not one of these).
namespace column {
inline constexpr int Sel = 0;
inline constexpr int Codice = 1;
inline constexpr int Descrizione = 2;
inline constexpr int Costo = 3;
inline constexpr int Ric = 4;
inline constexpr int Prezzo = 5;
inline constexpr int Sconto = 6;
inline constexpr int PrezzoS = 7;
inline constexpr int UM = 8;
inline constexpr int Iva = 9;
inline constexpr int PrzPub = 10;
inline constexpr int Datav = 11;
inline constexpr int ArtFor = 12;
inline constexpr int Fornitore = 13;
inline constexpr int desgru = 14;
inline constexpr int codlis = 15;
inline constexpr int DataIn = 16;
inline constexpr int DataFi = 17;
}  // namespace column

// The rows editor's grid: the query's values as users read them (amounts
// with the decimal comma, dates as dd/mm/yyyy), and cells the editor has
// just written to the database shown with their new text until the next
// reload, so that a mark or a stored row shows without reading the whole
// list again (the one grid that writes what it shows over its query, so
// kept apart).
class RowsGridModel : public GridModel {
 public:
  explicit RowsGridModel(QObject* parent = nullptr);
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The text a cell shows; empty outside the rows.
  QString cellText(int row, int column) const;
  void setCellText(int row, int column, const QString& text);

 protected:
  void queryChange() override;

 private:
  QHash<QPair<int, int>, QString> written_;
};

}  // namespace orva::items::pricerows
