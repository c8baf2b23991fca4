#pragma once

#include <QString>
#include <QVariantList>

namespace orva::items {

// The item list's grid query: a fixed selection of nine columns (Codice,
// Descrizione, UM, Imballo, Iva, ArtFor, Fornitore, Costo, desgru), then a
// filter, then an order. Each search replaces the filter and the order; the
// switch between items in and out of the price lists replaces the filter
// only. Typed texts are bound values, never part of the SQL text. The
// searches "from" a text walk an index of their column, so they answer at
// once on any number of items.
class ItemListQuery {
 public:
  // Loading: every item by code, or, with a price-list filter ("1" in the
  // lists, "2" out of them), the items of that kind from `fromCode` on.
  void loading(const QString& priceListFlag, const QString& fromCode);
  // Items whose code / supplier's code / supplier name / description is
  // greater than or equal to the text, in that column's order.
  void codeFrom(const QString& text);
  void supplierCodeFrom(const QString& text);
  void supplierFrom(const QString& text);
  void descriptionFrom(const QString& text);
  // Items whose column holds the text anywhere, taken literally; every item
  // when the text is empty. In that column's order.
  void descriptionContaining(const QString& text);
  void supplierContaining(const QString& text);
  void supplierCodeContaining(const QString& text);
  // Every item by description.
  void allByDescription();
  // The items in ("1") or out of ("2") the price lists, in the order in use.
  void priceListKind(const QString& flag);
  // The one item with this code.
  void onlyItem(const QString& code);

  QString sql() const;
  const QVariantList& params() const { return params_; }
  // The query of the one row with `code` among the rows this query lists.
  QString sqlOfRow() const;
  QVariantList paramsOfRow(const QString& code) const;

  static const QString kSelection;

 private:
  void set(const QString& filter, const QVariantList& params, const QString& order);
  void contains(const QString& column, const QString& text);
  QString filter_;
  QVariantList params_;
  QString order_ = QStringLiteral(" ORDER BY codart");
};

}  // namespace orva::items
