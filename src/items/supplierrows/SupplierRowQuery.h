#pragma once

#include <QString>
#include <QVariantList>

namespace orva::items {

// The grid query of the supplier-list rows editor: a fixed selection of the
// row's columns under the headings users know (Codice, Descrizione, CostoB,
// Sco1, Sco2, Sco3, SM, Conai, CostoF, UM, Iva, Datav, ArtFor, Fornitore,
// then desgru, codlis, imbart, tipges), a filter and an order. Each search
// replaces the filter and the order; typed texts are bound, never part of
// the SQL. Every search keeps to the list being edited and walks an index
// of the list and the searched column.
class SupplierRowQuery {
 public:
  // `list` is the list being edited; blank for none.
  explicit SupplierRowQuery(const QString& list = {}) : list_(list) { loading(); }

  // The list's rows by item code; with no list, the rows of every list.
  void loading();
  // The list's rows whose description / item code / supplier's item code /
  // supplier name is greater than or equal to the text, in that column's
  // order.
  void descriptionFrom(const QString& text);
  void codeFrom(const QString& text);
  void supplierCodeFrom(const QString& text);
  void supplierFrom(const QString& text);

  QString sql() const { return kSelection + filter_ + order_; }
  const QVariantList& params() const { return params_; }
  // Whether the rows this query lists hold the item `code` of `list`: a
  // query of that one row, with its values.
  QString rowSql() const;
  QVariantList rowParams(const QString& code, const QString& list) const;

  static const QString kSelection;

 private:
  void from(const QString& column, const QString& text);
  QString list_;
  QString filter_;
  QVariantList params_;
  QString order_;
};

}  // namespace orva::items
