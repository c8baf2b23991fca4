#pragma once

#include <QString>
#include <QVariantList>

namespace orva::items::pricerows {

// The rows editor's grid query, kept in its three parts: the fixed select
// part (the grid's twenty columns), a filter part and an order part. Each
// search replaces the filter and the order; values typed or handed over go
// in as bound parameters, never into the SQL text. Every filter but the
// one of a blank list names the list, so the searches walk the list's own
// indexes and answer at once on any number of rows.
class RowsQuery {
 public:
  // The select part: Sel, Codice, Descrizione, Costo, Ric, Prezzo, Sconto,
  // PrezzoS, UM, Iva, PrzPub, Datav, ArtFor, Fornitore, desgru, codlis,
  // DataIn, DataFi, imbart, tipges.
  static const QString kSelect;

  // What each search box looks for: the rows of the list whose field sorts
  // at or after the typed text, in that field's order.
  enum class Search { Description, Code, SupplierCode, Supplier };

  // The rows of `list` by item code; the rows of every list when `list` is
  // blank.
  void loading(const QString& list);
  void search(Search by, const QString& text, const QString& list);

  // The grid's query and its values.
  QString sql() const { return kSelect + filter_ + order_; }
  const QVariantList& params() const { return params_; }
  // The same rows with every column of `listi01`, for the writers that walk
  // them (the public-price recalculation).
  QString tableRowsSql() const;
  // The marked rows of `list`, in the current order.
  QString markedSql() const;
  static QVariantList markedParams(const QString& list) { return {list}; }
  // The order part (" ORDER BY codart" unless a search chose another),
  // and the search whose order it is (by code at loading).
  const QString& order() const { return order_; }
  Search orderedBy() const { return orderedBy_; }

 private:
  QString filter_;
  QVariantList params_;
  QString order_ = QStringLiteral(" ORDER BY codart");
  Search orderedBy_ = Search::Code;
};

}  // namespace orva::items::pricerows
