#pragma once

#include <QString>
#include <QVariantList>

namespace orva::items {

// The grid query of the item look-up inside one price list: the rows of
// one list (`codlis`) of a list-row table (`listi01` for the sale lists,
// `listi02` for the supplier lists), columns Codice, Descrizione and codlis.
// Each search replaces the last; the typed text and the list code are bound
// values. Both searches walk an index led by the list code.
class ListItemQuery {
 public:
  // The list-row tables the look-up can search.
  static const QString kSaleRows;
  static const QString kSupplierRows;

  // Rows of `list` whose item code / description is greater than or equal
  // to the text, in that column's order.
  void codeFrom(const QString& text, const QString& list);
  void descriptionFrom(const QString& text, const QString& list);
  // Another list-row table, same search. One of the two above; anything
  // else keeps the table in use.
  void setTable(const QString& table);
  const QString& table() const { return table_; }
  // Another list, same search.
  void setList(const QString& list) { params_[0] = list; }
  QString list() const { return params_[0].toString(); }

  QString sql() const;
  const QVariantList& params() const { return params_; }

 private:
  QString table_ = kSaleRows;
  QString column_ = QStringLiteral("codart");
  QVariantList params_{QStringLiteral(""), QStringLiteral("")};
};

}  // namespace orva::items
