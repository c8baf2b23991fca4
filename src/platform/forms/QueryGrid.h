#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <QSqlQueryModel>

class QTableView;

namespace orva {

namespace db {
class Database;
}

// The model of a grid bound to a query, read only. The row selector column
// on the left stays blank, as on the old grids, rather than numbering the
// rows. Columns are headed by the query's names or aliases (the program's
// captions). A grid can show its values as Italian users read them,
// whatever the machine's locale: decimal numbers with the comma, dates
// (stored as ISO text) as dd/mm/yyyy. The values behind the display stay as
// stored (gridValue).
class GridModel : public QSqlQueryModel {
 public:
  using QSqlQueryModel::QSqlQueryModel;

  // How a decimal number reads: plainNumber, or a form's own rule.
  using NumberText = QString (*)(double);
  // Decimal numbers of the given columns (of every column when none is
  // named) shown through `text`.
  void setNumberText(NumberText text, const QList<int>& columns = {});
  // The columns, by name or alias, that hold dates.
  void setDateColumns(const QSet<QString>& columns) { dateColumns_ = columns; }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  NumberText numberText_ = nullptr;
  QList<int> numberColumns_;
  QSet<QString> dateColumns_;
};

// Grids bound to a query: the query is prepared on the data database's
// connection with its values bound in order, never pasted into the SQL.
// False when the database is not open or the query fails; the grid is then
// empty.
bool reloadGrid(QSqlQueryModel& model, db::Database* db, const QString& sql, const QVariantList& params = {});

// The value of column `column` (its name or alias in the query) in row
// `row`; an invalid QVariant when there is no such row or column.
QVariant gridValue(const QSqlQueryModel& model, int row, const QString& column);

// A grid for the look-ups and lists: whole rows selected one at a time,
// nothing edited in place.
void setUpGrid(QTableView& grid);
// Column widths given in twips, as the old forms laid them out: the row
// selector column first, then the data columns from the first; columns not
// given keep their width.
void setGridWidths(QTableView& grid, int selectorTwips, const QList<int>& columnTwips);
// Today's fonts are wider than the old grids': columns `first` to `last`
// widen to show their contents, never narrower than laid out, and, when
// `widest` (pixels) is not 0, no wider than that unless laid out wider.
void widenToContents(QTableView& grid, int first, int last, int widest = 0);
// Makes the first row the current one (the row Enter chooses), when there
// is one.
void selectFirstRow(QTableView& grid);

// The text of a search box as the wildcard pattern of a "contains" search:
// "%" + text + "%", with LIKE's own wildcards in the text taken literally
// (escape character "\"). Goes into the query as a bound value.
QString containsPattern(const QString& text);
inline constexpr const char* kLikeEscape = " ESCAPE '\\'";

// The text of a search box as the bound value of a search "from" it: an
// empty box is the empty text, from which every text is greater or equal;
// a null QString would be bound as Null and match nothing.
QString searchFromText(const QString& typed);

}  // namespace orva
