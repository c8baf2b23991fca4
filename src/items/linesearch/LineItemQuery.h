#pragma once

#include <QString>
#include <QVariantList>

namespace orva::items {

// The grid query of the supplier-line item search: one row per barcode of
// `codean`, with the item code, description, EAN code, supplier, the
// supplier's item code and the barcode's own counters (Codice, Descrizione,
// Ean, Fornitore, Cod_Art_For, Q_acq, Q_ven, Q_gia). Each search replaces
// the filter and the order; typed texts are bound values. The searches
// "from" a text walk an index of their column, so they answer at once on
// any number of barcodes.
class LineItemQuery {
 public:
  // Barcodes whose item code / description / supplier name / supplier's
  // item code is greater than or equal to the text, in that column's order.
  void codeFrom(const QString& text);
  void descriptionFrom(const QString& text);
  void supplierFrom(const QString& text);
  void supplierCodeFrom(const QString& text);
  // Barcodes whose description holds the text anywhere, taken literally
  // (trailing blanks do not count); every barcode when nothing is left of
  // the text. By description.
  void descriptionContaining(const QString& text);

  QString sql() const;
  const QVariantList& params() const { return params_; }

  static const QString kSelection;

 private:
  void from(const QString& column, const QString& text);
  QString filter_;
  QVariantList params_;
  QString order_;
};

}  // namespace orva::items
