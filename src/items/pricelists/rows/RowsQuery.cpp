/*
 * Builds the SQL of the rows editor's grid. loading() and search() set filter, parameters and
 * order together, and the statements are put together from them, so the table rows follow the same
 * filter and order as the last load or search.
 */
#include "items/pricelists/rows/RowsQuery.h"

namespace orva::items::pricerows {

// The order of the columns must match the numbers in namespace `column` (`Sel` 0 to `DataFi` 17);
// `imbart` and `tipges` come after them. The aliases `Datav`, `DataIn` and `DataFi` are also the
// names by which the grid model knows its date columns.
const QString RowsQuery::kSelect = QStringLiteral(
    "SELECT [Sel] as Sel,[codart] as Codice,[desart] as Descrizione,[cofart] as Costo,[ricart] as Ric,"
    "[przart] as Prezzo,[scopro] as Sconto,[przpro] as PrezzoS,[umart] as UM, [ivart] as Iva,[PrzPub] as PrzPub,"
    "[datval] as Datav,[codafo] as ArtFor,[desfor] as Fornitore,[desgru],[codlis],[datpri] as DataIn,"
    "[datprf]as DataFi,[imbart],[tipges] FROM listi01   ");

namespace rows_query_detail {

const char* columnOf(RowsQuery::Search by) {
  switch (by) {
    case RowsQuery::Search::Description: return "desart";
    case RowsQuery::Search::Code: return "codart";
    case RowsQuery::Search::SupplierCode: return "codafo";
    case RowsQuery::Search::Supplier: return "desfor";
  }
  return "codart";
}

}  // namespace rows_query_detail

void RowsQuery::loading(const QString& list) {
  // A blank list leaves no filter, so the rows of every list are read.
  if (list.trimmed().isEmpty()) {
    filter_.clear();
    params_.clear();
  } else {
    filter_ = QStringLiteral(" WHERE codlis = ?");
    params_ = {list};
  }
  order_ = QStringLiteral(" ORDER BY codart");
  orderedBy_ = Search::Code;
}

void RowsQuery::search(Search by, const QString& text, const QString& list) {
  // The column names come from this file only.
  const QString column = QString::fromLatin1(rows_query_detail::columnOf(by));
  filter_ = QStringLiteral(" WHERE %1 >= ? AND codlis = ?").arg(column);
  // In the order of the placeholders: text, then list. The >= starts the rows at the text and runs
  // on to the end of the list, so "M" also brings descriptions beginning with "N".
  params_ = {text, list};
  order_ = QStringLiteral(" ORDER BY ") + column;
  orderedBy_ = by;
}

QString RowsQuery::tableRowsSql() const { return QStringLiteral("SELECT * FROM listi01") + filter_ + order_; }

// Keeps the current order but not the filter, so marked rows outside the last search are included;
// its one placeholder is the list.
QString RowsQuery::markedSql() const { return kSelect + QStringLiteral(" WHERE codlis = ? AND sel = 'X'") + order_; }

}  // namespace orva::items::pricerows
