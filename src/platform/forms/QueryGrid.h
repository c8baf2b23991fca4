#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QTableView;
struct sqlite3_stmt;

namespace orva {

namespace db {
class Database;
class StatementPool;
}  // namespace db

// The model of a grid bound to a query, read only. The row selector column
// on the left stays blank, as on the old grids, rather than numbering the
// rows. Columns are headed by the query's names or aliases (the program's
// captions); a field selected under its bare name is headed by the shared
// caption of that field (fieldCaption), and a form's own caption wins. A grid can show its values as Italian users read them,
// whatever the machine's locale: decimal numbers with the comma, dates
// (stored as ISO text) as dd/mm/yyyy. The values behind the display stay as
// stored (gridValue).
//
// The query runs on the connection's cached native statements (those the
// recordsets use): a reload binds the values and steps only the first block
// of rows; the view asks for the next block as it scrolls (canFetchMore /
// fetchMore), as Qt's own query models do, with the same block sizes. A cell
// is kept as SQLite gave it and becomes a Qt value only when it is shown or
// read. Values read as Qt's SQLite driver gives them: whole numbers as
// qlonglong, decimals as double, text as QString, Null as a null QString.
class GridModel : public QAbstractTableModel {
 public:
  explicit GridModel(QObject* parent = nullptr);
  ~GridModel() override;

  // How a decimal number reads: plainNumber, or a form's own rule.
  using NumberText = QString (*)(double);
  // Decimal numbers of the given columns (of every column when none is
  // named) shown through `text`; the columns named stand on the right.
  void setNumberText(NumberText text, const QList<int>& columns = {});
  // The numbers of one column, whole ones too, shown through `text`,
  // whatever the rule above says, standing on the right.
  void setColumnNumberText(int column, NumberText text) { columnText_.insert(column, text); }
  // The columns, by name or alias, that hold dates.
  void setDateColumns(const QSet<QString>& columns) { dateColumns_ = columns; }
  // The heading of the column of a name or alias (any case) in place of
  // that name, from now on and after every reload; the name still finds
  // the column. For a query that selects a field under its bare name.
  void setCaption(const QString& name, const QString& caption);

  // Runs `sql` on `db` with `params` bound in order and takes in the first
  // block of rows. False, the grid empty and without columns, when the
  // database is not open or the query fails.
  bool reload(db::Database* db, const QString& sql, const QVariantList& params);
  // A long list opened at any row at once: the query gives `rows` rows (the
  // caller counted them with the same filter). The grid knows them all from
  // the start and reads a block of rows where the view looks (the same SQL
  // with LIMIT and OFFSET, which must have no LIMIT of its own), nothing in
  // between. False as reload().
  bool reloadCounted(db::Database* db, const QString& sql, const QVariantList& params, int rows);
  // Adds the rows of `sql` (the same columns, bound with `params`) after
  // the rows held, as rows inserted: the view paints only what it has not
  // shown, where a reload repaints every row. For a document whose new
  // line comes last in the grid's order. Only onto a grid that holds every
  // row of its query (not a counted one, nothing left to fetch); false,
  // the grid unchanged, otherwise or when the query fails or gives other
  // columns. The grid's own query stays the one of its last reload.
  bool appendRows(db::Database* db, const QString& sql, const QVariantList& params);
  // Reads `sql` with `params` on `db` (a write under the grid since). When
  // they are the query of the last reload and it gives at least as many
  // rows as the views know, with the same columns, the views are told only
  // of the rows whose cells changed (and of rows added after the last):
  // a row written repaints alone, and the views keep their current row and
  // their column widths. Otherwise, and for a counted grid, as reload().
  bool readAgain(db::Database* db, const QString& sql, const QVariantList& params);
  // No rows, no columns.
  void clear();

  // The value of a cell as stored; an invalid QVariant outside the rows
  // taken in.
  QVariant value(int row, int column) const;
  // The column of a name or alias; -1 when there is none.
  int columnIndex(const QString& name) const;
  // The columns' names (and, with a row, its values), as a query record.
  QSqlRecord record() const;
  QSqlRecord record(int row) const;
  // The SQL of the last reload.
  const QString& lastQuery() const { return sql_; }
  // True when the rows can no longer be read: the database the grid was
  // filled from has been closed (or it was never filled).
  bool lostItsDatabase() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  bool canFetchMore(const QModelIndex& parent = {}) const override;
  void fetchMore(const QModelIndex& parent = {}) override;

 protected:
  // Called when a reload or clear has replaced the rows.
  virtual void queryChange() {}

 private:
  // One cell as SQLite gave it: a number, or text and blobs as a slice of
  // its block's `bytes`. Its type is kept beside it in the block, so that a
  // cell takes eight bytes: a long list is a lot of cells, and memory the
  // program has not touched yet costs more to fill than the rows' reading.
  union Cell {
    int64_t integer;
    double real;
    struct {
      uint32_t offset;
      uint32_t size;
    } slice;
  };
  // Rows as SQLite gave them, a block of them at a time: row after row, the
  // cells of each, their types (SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT,
  // SQLITE_BLOB, SQLITE_NULL) and the bytes of their texts. A text the row
  // before holds in the same column is not stored again: the cell takes the
  // same slice.
  struct Block {
    std::vector<Cell> cells;
    std::vector<uint8_t> types;
    std::string bytes;
    int rows = 0;
    void clear() {
      cells.clear();
      types.clear();
      bytes.clear();
      rows = 0;
    }
  };
  // Where a cell is: its block and its place among the block's cells.
  struct CellAt {
    const Block* block = nullptr;
    size_t index = 0;
  };

  // A reload; `counted` >= 0 for reloadCounted.
  bool replaceRows(db::Database* db, const QString& sql, const QVariantList& params, int counted);
  // Steps rows until `rows` are held or the query ends; the rows held.
  int stepTo(int rows);
  // The rows stepped so far.
  int rowsHeld() const;
  // Reads the current row of `stmt` into `block`.
  void takeRow(sqlite3_stmt* stmt, Block& block) const;
  // Takes the statement of `sql` from `db` with the values bound and the
  // column names read; null when it cannot run.
  sqlite3_stmt* start(db::Database* db, const QString& sql, const QVariantList& params);
  // A counted grid's cell, its block read first when needed; no block when
  // the block holds no such row.
  CellAt countedCell(int row, int column) const;
  // A stepped row's cell.
  CellAt fetchedCell(int row, int column) const;
  void endQuery();
  void resetRows();
  // True when row `row` holds the same cells here and in `other` (both
  // stepped that far, with the same columns).
  bool sameRow(const GridModel& other, int row) const;
  // Takes the rows `other` read (and gives it these), with its columns.
  void takeRowsOf(GridModel& other);
  void findDateColumns();

  QString sql_;
  QVariantList params_;  // bound without copying: kept while the query runs
  std::shared_ptr<db::StatementPool> pool_;
  sqlite3_stmt* stmt_ = nullptr;  // taken from pool_ while rows remain
  bool atEnd_ = true;
  QStringList names_;
  QHash<QString, QString> captions_;  // by lower-case name
  int rows_ = 0;  // the rows the views know of
  NumberText numberText_ = nullptr;
  QList<int> numberColumns_;
  QHash<int, NumberText> columnText_;
  QSet<QString> dateColumns_;
  QSet<int> dateIndexes_;
  // The text each column read last, with the bytes it was made from: a
  // column's texts repeat row after row (a type, a state, a date, an empty
  // box), and a repeat shares the text made before instead of making it
  // again.
  struct LastText {
    const std::string* bytes = nullptr;
    uint32_t offset = 0;
    uint32_t size = 0;
    int row = -1;
    QString text;
  };
  mutable std::vector<LastText> lastTexts_;
  // The text of the cell of `row` and `column`, a slice of `bytes`, shared
  // with the column's last one when their bytes are the same: the column's
  // last text itself, valid until the column's next text is read (taken by
  // reference, a text read is counted once more, not twice).
  const QString& cellText(int row, int column, const std::string& bytes, uint32_t offset, uint32_t size) const;

  // The rows stepped, in blocks of a fixed number of rows: a long list grows
  // by a block at a time and never copies the rows it holds, and a block
  // stays where it is (the last texts point into it).
  std::vector<std::unique_ptr<Block>> fetched_;
  size_t fetchedBlocks_ = 0;  // the blocks of fetched_ in use; the others are room kept
  // An empty block for the next rows, and the blocks of a grid that goes
  // away given up for the next grid, which fills them without asking the
  // system for new memory.
  static std::unique_ptr<Block> emptyBlock();
  static void giveUpBlocks(std::vector<std::unique_ptr<Block>>& blocks);
  // A counted grid: the rows read, block by block, where the view looked.
  bool counted_ = false;
  mutable std::map<int, Block> blocks_;
};

// Grids bound to a query: the query is prepared on the data database's
// connection with its values bound in order, never pasted into the SQL.
// False when the database is not open or the query fails; the grid is then
// empty.
bool reloadGrid(GridModel& model, db::Database* db, const QString& sql, const QVariantList& params = {});

// The value of column `column` (its name or alias in the query) in row
// `row`; an invalid QVariant when there is no such row or column.
QVariant gridValue(const GridModel& model, int row, const QString& column);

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
// The same for the one row `row` (a row written since the columns were laid
// out): columns `first` to `last` widen to show its cells, within `widest`.
void widenToRow(QTableView& grid, int row, int first, int last, int widest = 0);
// The model read again by `read` with the columns as they were laid out
// (a reset of the model gives them their default widths back).
void readAgainAsLaidOut(QTableView& grid, const std::function<void()>& read);
// Makes the first row the current one (the row Enter chooses), when there
// is one.
void selectFirstRow(QTableView& grid);
// Reads the grid's rows again with `read`, the cursor staying on the row it
// stood on (the last one when fewer are left).
void readAgainOnRow(QTableView& grid, const std::function<void()>& read);
// Makes the row whose `column` holds `value` the current one, when the grid
// shows one (a list read again stays on the document it stood on).
void selectRowWith(QTableView& grid, const GridModel& model, const QString& column, const QVariant& value);

// The text of a search box as the bound value of a search "from" it: an
// empty box is the empty text, from which every text is greater or equal;
// a null QString would be bound as Null and match nothing.
QString searchFromText(const QString& typed);

}  // namespace orva
