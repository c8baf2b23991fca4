#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace orva {
class InPlaceTableModel;
}

namespace orva::items {

// The rows a pick grid shows: a condition over declared fields with its
// values bound (typed text never enters the SQL), and an order. The searches
// "from" a text compare as the table's text collation does.
struct PickGridRows {
  QString condition;
  QVariantList params;
  QStringList order;
};

// Shows `rows` in the grid's model, reading them again.
void showPickRows(InPlaceTableModel& model, const PickGridRows& rows);

// Rows of one sale list (the list itself is the model's filter).
namespace listRows {
// Every row, or only the stocked ones (`tipges` "M"), by description.
PickGridRows all(bool stockedOnly);
// From a description / an item code on, by description / by code.
PickGridRows descriptionFrom(const QString& text, bool stockedOnly);
PickGridRows codeFrom(const QString& text, bool stockedOnly);
// The rows whose description holds the text anywhere, taken literally;
// every row when the text is empty. By description.
PickGridRows containing(const QString& text);
}  // namespace listRows

// Barcodes (`codean`) for the sale grid.
namespace saleCodes {
// Every code of every list, by description, item, model and size.
PickGridRows all();
// The codes of list `list` from a description on, in the same order.
PickGridRows descriptionFrom(const QString& text, const QString& list);
// The codes of every list from an item code on, by item code.
PickGridRows itemFrom(const QString& text);
}  // namespace saleCodes

// Barcodes of one supplier whose items are in that supplier's own list
// (`listi02` rows of `list`), for the return grid.
namespace returnCodes {
// By description, item, model and size.
PickGridRows all(const QString& list, const QString& supplier);
PickGridRows descriptionFrom(const QString& text, const QString& list, const QString& supplier);
// From the supplier's own item code on, by that code.
PickGridRows supplierCodeFrom(const QString& text, const QString& list, const QString& supplier);
}  // namespace returnCodes

}  // namespace orva::items
