#include "platform/forms/QueryGrid.h"

#include <sqlite3.h>

#include <QDate>
#include <QHeaderView>
#include <QSqlField>
#include <QTableView>
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/db/Database.h"
#include "platform/db/StatementCache.h"
#include "platform/db/Values.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FieldCaptions.h"

namespace orva {

namespace query_grid_detail {

// The rows taken in at a reload, and added at each fetch after it: the
// block sizes of Qt's query models, so that a grid shows as many rows as
// it always did.
constexpr int kFirstBlock = 256;
constexpr int kNextBlock = 255;
// The rows of a block of stepped rows as the grid keeps them.
constexpr int kBlockRows = 256;

// Null as Qt's SQLite driver gives it.
QVariant nullValue() { return QVariant(QMetaType::fromType<QString>()); }

// The room of the blocks given up, kept for the grids opened next, at most
// this many bytes: enough for a long list to open again without asking the
// system for new memory, whose every new page costs more than the rows
// read into it.
constexpr size_t kSpareRoom = size_t(16) << 20;

// The blocks given up and the room they take, kept for the next grid of the
// thread (a grid lives on the thread of its views).
template <class Block>
struct SpareBlocks {
  std::vector<std::unique_ptr<Block>> blocks;
  size_t room = 0;

  ~SpareBlocks() { gone() = true; }
  // Null once the thread's spare blocks are gone: a grid that outlives
  // them, at the program's end, frees its own blocks.
  static SpareBlocks* ofThisThread() {
    if (gone()) return nullptr;
    thread_local SpareBlocks spare;
    return &spare;
  }
  static bool& gone() {
    thread_local bool flag = false;
    return flag;
  }
  static size_t roomOf(const Block& block) {
    return block.cells.capacity() * sizeof(block.cells[0]) + block.types.capacity() + block.bytes.capacity();
  }
};

}  // namespace query_grid_detail

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

GridModel::~GridModel() {
  endQuery();
  giveUpBlocks(fetched_);
}

std::unique_ptr<GridModel::Block> GridModel::emptyBlock() {
  auto* spare = query_grid_detail::SpareBlocks<Block>::ofThisThread();
  if (!spare || spare->blocks.empty()) return std::make_unique<Block>();
  std::unique_ptr<Block> block = std::move(spare->blocks.back());
  spare->blocks.pop_back();
  spare->room -= spare->roomOf(*block);
  return block;
}

void GridModel::giveUpBlocks(std::vector<std::unique_ptr<Block>>& blocks) {
  auto* spare = query_grid_detail::SpareBlocks<Block>::ofThisThread();
  for (std::unique_ptr<Block>& block : blocks) {
    const size_t room = spare ? spare->roomOf(*block) : 0;
    if (!spare || spare->room + room > query_grid_detail::kSpareRoom) break;
    block->clear();
    spare->room += room;
    spare->blocks.push_back(std::move(block));
  }
  blocks.clear();
}

void GridModel::setNumberText(NumberText text, const QList<int>& columns) {
  numberText_ = text;
  numberColumns_ = columns;
}

void GridModel::endQuery() {
  if (stmt_ && pool_) pool_->giveBack(stmt_);
  stmt_ = nullptr;
  atEnd_ = true;
}

void GridModel::resetRows() {
  endQuery();
  // The blocks keep their room for the next rows, as one store would keep
  // its capacity: a search reloads the grid at every keystroke, and memory
  // given back and asked for again costs more than the rows themselves.
  for (size_t b = 0; b < fetchedBlocks_; ++b) fetched_[b]->clear();
  fetchedBlocks_ = 0;
  blocks_.clear();
  lastTexts_.clear();
  counted_ = false;
  rows_ = 0;
}

void GridModel::clear() {
  beginResetModel();
  resetRows();
  pool_.reset();
  names_.clear();
  dateIndexes_.clear();
  sql_.clear();
  params_.clear();
  endResetModel();
  queryChange();
}

sqlite3_stmt* GridModel::start(db::Database* db, const QString& sql, const QVariantList& params) {
  params_ = params;
  db::StatementPool* pool = db ? db::DatabaseInternals::pool(*db, sql) : nullptr;
  sqlite3_stmt* stmt = pool ? pool->take(nullptr) : nullptr;
  if (!stmt) return nullptr;
  pool_ = pool->shared_from_this();
  bool ok = true;
  for (int i = 0; ok && i < params_.size(); ++i) ok = db::values::bind(stmt, i + 1, params_.at(i)) == SQLITE_OK;
  if (!ok) {
    pool_->giveBack(stmt);
    return nullptr;
  }
  const int columns = sqlite3_column_count(stmt);
  bool same = columns == names_.size();
  for (int c = 0; same && c < columns; ++c) same = names_.at(c) == QLatin1String(sqlite3_column_name(stmt, c));
  if (!same) {
    names_.clear();
    for (int c = 0; c < columns; ++c) names_ << QString::fromUtf8(sqlite3_column_name(stmt, c));
  }
  findDateColumns();
  return stmt;
}

void GridModel::findDateColumns() {
  dateIndexes_.clear();
  for (const QString& name : std::as_const(dateColumns_))
    if (const int c = columnIndex(name); c >= 0) dateIndexes_.insert(c);
}

bool GridModel::reload(db::Database* db, const QString& sql, const QVariantList& params) {
  return replaceRows(db, sql, params, -1);
}

bool GridModel::appendRows(db::Database* db, const QString& sql, const QVariantList& params) {
  if (counted_ || !atEnd_ || stmt_ || names_.isEmpty()) return false;
  // What the grid's own query keeps, put back once the rows are in.
  const QStringList names = names_;
  const QVariantList params0 = params_;
  const std::shared_ptr<db::StatementPool> pool0 = pool_;
  const auto putBack = [&] {
    pool_ = pool0;
    params_ = params0;
    if (names_ != names) {
      names_ = names;
      dateIndexes_.clear();
      for (const QString& name : std::as_const(dateColumns_))
        if (const int c = columnIndex(name); c >= 0) dateIndexes_.insert(c);
    }
  };
  sqlite3_stmt* stmt = start(db, sql, params);
  if (!stmt || names_ != names) {
    if (stmt) pool_->giveBack(stmt);
    putBack();
    return false;
  }
  // Stepped to its end (which gives the statement back) before the rows
  // are announced, as a fetch does.
  stmt_ = stmt;
  atEnd_ = false;
  const int held = stepTo(std::numeric_limits<int>::max());
  putBack();
  if (held > rows_) {
    beginInsertRows({}, rows_, held - 1);
    rows_ = held;
    endInsertRows();
  }
  return true;
}

bool GridModel::readAgain(db::Database* db, const QString& sql, const QVariantList& params) {
  if (counted_ || !pool_ || sql != sql_ || params != params_) return reload(db, sql, params);
  // Read aside first: the views see these rows until the new ones are in.
  GridModel fresh;
  if (!fresh.reload(db, sql, params)) return reload(db, sql, params);
  const int known = rows_;
  const int held = fresh.stepTo(known);
  if (held < known || fresh.names_ != names_) {
    fresh.rows_ = held;
    beginResetModel();
    takeRowsOf(fresh);
    endResetModel();
    queryChange();
    return true;
  }
  std::vector<int> changed;
  for (int row = 0; row < known; ++row)
    if (!sameRow(fresh, row)) changed.push_back(row);
  fresh.rows_ = known;
  takeRowsOf(fresh);
  queryChange();
  // Rows the query gives now past those known (a short list that had
  // them all): announced as rows inserted.
  if (held > known) {
    beginInsertRows({}, known, held - 1);
    rows_ = held;
    endInsertRows();
  }
  const int last = int(names_.size()) - 1;
  for (size_t i = 0; i < changed.size();) {
    size_t j = i;
    while (j + 1 < changed.size() && changed[j + 1] == changed[j] + 1) ++j;
    emit dataChanged(index(changed[i], 0), index(changed[j], std::max(0, last)));
    i = j + 1;
  }
  return true;
}

bool GridModel::sameRow(const GridModel& other, int row) const {
  const CellAt mine = fetchedCell(row, 0);
  const CellAt theirs = other.fetchedCell(row, 0);
  for (size_t c = 0; c < size_t(names_.size()); ++c) {
    const uint8_t type = mine.block->types[mine.index + c];
    if (type != theirs.block->types[theirs.index + c]) return false;
    const Cell a = mine.block->cells[mine.index + c];
    const Cell b = theirs.block->cells[theirs.index + c];
    switch (type) {
      case SQLITE_NULL: break;
      case SQLITE_INTEGER:
        if (a.integer != b.integer) return false;
        break;
      case SQLITE_FLOAT:
        if (std::memcmp(&a.real, &b.real, sizeof a.real) != 0) return false;
        break;
      default:
        if (a.slice.size != b.slice.size ||
            std::memcmp(mine.block->bytes.data() + a.slice.offset, theirs.block->bytes.data() + b.slice.offset,
                        a.slice.size) != 0)
          return false;
    }
  }
  return true;
}

void GridModel::takeRowsOf(GridModel& other) {
  std::swap(fetched_, other.fetched_);
  std::swap(fetchedBlocks_, other.fetchedBlocks_);
  std::swap(stmt_, other.stmt_);
  std::swap(atEnd_, other.atEnd_);
  std::swap(pool_, other.pool_);
  // The values stay with the statement bound to them.
  std::swap(params_, other.params_);
  std::swap(rows_, other.rows_);
  blocks_.clear();
  lastTexts_.clear();
  other.lastTexts_.clear();
  if (names_ != other.names_) {
    names_ = other.names_;
    findDateColumns();
  }
}

bool GridModel::reloadCounted(db::Database* db, const QString& sql, const QVariantList& params, int rows) {
  return replaceRows(db, sql, params, std::max(0, rows));
}

bool GridModel::replaceRows(db::Database* db, const QString& sql, const QVariantList& params, int counted) {
  beginResetModel();
  resetRows();
  sql_ = sql;
  sqlite3_stmt* stmt = start(db, counted >= 0 ? sql + QStringLiteral(" LIMIT ? OFFSET ?") : sql, params);
  if (!stmt) {
    pool_.reset();
    names_.clear();
    dateIndexes_.clear();
  } else if (counted >= 0) {
    // Started only to know that it runs and to name the columns: the blocks
    // are read where the view looks.
    pool_->giveBack(stmt);
    counted_ = true;
    rows_ = counted;
  } else {
    stmt_ = stmt;
    atEnd_ = false;
    rows_ = stepTo(query_grid_detail::kFirstBlock);
  }
  endResetModel();
  queryChange();
  return stmt != nullptr;
}

void GridModel::takeRow(sqlite3_stmt* stmt, Block& block) const {
  const size_t columns = size_t(names_.size());
  // The row before in the same block, whose texts this row may repeat.
  const size_t before = block.rows > 0 ? block.cells.size() - columns : 0;
  for (size_t c = 0; c < columns; ++c) {
    // The column's value taken once and read as it is: the statement is the
    // grid's own, stepped on its connection's thread, so nothing changes it
    // while its row is read.
    sqlite3_value* value = sqlite3_column_value(stmt, int(c));
    const auto type = uint8_t(sqlite3_value_type(value));
    Cell cell;
    switch (type) {
      case SQLITE_INTEGER: cell.integer = sqlite3_value_int64(value); break;
      case SQLITE_FLOAT: cell.real = sqlite3_value_double(value); break;
      case SQLITE_NULL: cell.integer = 0; break;
      default: {
        const void* p = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(value))
                                            : sqlite3_value_blob(value);
        const auto n = uint32_t(sqlite3_value_bytes(value));
        if (block.rows > 0 && block.types[before + c] == type) {
          const Cell above = block.cells[before + c];
          if (above.slice.size == n && (n == 0 || std::memcmp(block.bytes.data() + above.slice.offset, p, n) == 0)) {
            cell = above;
            break;
          }
        }
        cell.slice.offset = uint32_t(block.bytes.size());
        cell.slice.size = n;
        if (n > 0) block.bytes.append(static_cast<const char*>(p), n);
      }
    }
    block.cells.push_back(cell);
    block.types.push_back(type);
  }
  ++block.rows;
}

GridModel::CellAt GridModel::countedCell(int row, int column) const {
  const int number = row / query_grid_detail::kFirstBlock;
  auto found = blocks_.find(number);
  if (found == blocks_.end()) {
    Block block;
    if (pool_ && !pool_->isClosed()) {
      if (sqlite3_stmt* stmt = pool_->take(nullptr)) {
        bool ok = true;
        for (int i = 0; ok && i < params_.size(); ++i) ok = db::values::bind(stmt, i + 1, params_.at(i)) == SQLITE_OK;
        sqlite3_bind_int(stmt, int(params_.size()) + 1, query_grid_detail::kFirstBlock);
        sqlite3_bind_int64(stmt, int(params_.size()) + 2, qint64(number) * query_grid_detail::kFirstBlock);
        block.cells.reserve(size_t(query_grid_detail::kFirstBlock) * size_t(names_.size()));
        block.types.reserve(block.cells.capacity());
        while (ok && sqlite3_step(stmt) == SQLITE_ROW) takeRow(stmt, block);
        pool_->giveBack(stmt);
      }
    }
    found = blocks_.emplace(number, std::move(block)).first;
  }
  const Block& block = found->second;
  const int at = row - number * query_grid_detail::kFirstBlock;
  if (at >= block.rows) return {};
  return {&block, size_t(at) * size_t(names_.size()) + size_t(column)};
}

GridModel::CellAt GridModel::fetchedCell(int row, int column) const {
  const Block& block = *fetched_[size_t(row / query_grid_detail::kBlockRows)];
  return {&block, size_t(row % query_grid_detail::kBlockRows) * size_t(names_.size()) + size_t(column)};
}

int GridModel::rowsHeld() const {
  return fetchedBlocks_ == 0 ? 0
                             : int(fetchedBlocks_ - 1) * query_grid_detail::kBlockRows + fetched_[fetchedBlocks_ - 1]->rows;
}

int GridModel::stepTo(int rows) {
  int held = rowsHeld();
  if (atEnd_ || !stmt_) return held;
  if (!pool_ || pool_->isClosed()) {  // the database closed under the grid
    stmt_ = nullptr;
    atEnd_ = true;
    return held;
  }
  const size_t blockCells = size_t(query_grid_detail::kBlockRows) * size_t(names_.size());
  while (held < rows) {
    if (sqlite3_step(stmt_) != SQLITE_ROW) {
      endQuery();
      break;
    }
    if (fetchedBlocks_ == 0 || fetched_[fetchedBlocks_ - 1]->rows == query_grid_detail::kBlockRows) {
      if (fetchedBlocks_ == fetched_.size()) fetched_.push_back(emptyBlock());
      Block& next = *fetched_[fetchedBlocks_++];
      next.cells.reserve(blockCells);
      next.types.reserve(blockCells);
    }
    takeRow(stmt_, *fetched_[fetchedBlocks_ - 1]);
    ++held;
  }
  return held;
}

bool GridModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !atEnd_; }

void GridModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || atEnd_) return;
  // Stepped before the rows are announced: a block that finds none
  // announces nothing.
  const int held = stepTo(rows_ + query_grid_detail::kNextBlock);
  if (held == rows_) return;
  beginInsertRows({}, rows_, held - 1);
  rows_ = held;
  endInsertRows();
}

QVariant GridModel::value(int row, int column) const {
  if (row < 0 || row >= rows_ || column < 0 || column >= names_.size()) return {};
  const CellAt at = counted_ ? countedCell(row, column) : fetchedCell(row, column);
  if (!at.block) return {};
  const Cell cell = at.block->cells[at.index];
  const std::string& bytes = at.block->bytes;
  switch (at.block->types[at.index]) {
    case SQLITE_INTEGER: return QVariant(qlonglong(cell.integer));
    case SQLITE_FLOAT: return QVariant(cell.real);
    case SQLITE_TEXT: return QVariant(cellText(row, column, bytes, cell.slice.offset, cell.slice.size));
    case SQLITE_BLOB: return QVariant(QByteArray(bytes.data() + cell.slice.offset, qsizetype(cell.slice.size)));
    default: return query_grid_detail::nullValue();
  }
}

const QString& GridModel::cellText(int row, int column, const std::string& bytes, uint32_t offset,
                                   uint32_t size) const {
  if (lastTexts_.size() != size_t(names_.size())) lastTexts_.assign(size_t(names_.size()), {});
  LastText& last = lastTexts_[size_t(column)];
  const char* text = bytes.data() + offset;
  // The rows' bytes are only appended to until a reload, which forgets the
  // last texts: a slice read before still holds what it held. A block
  // stores a text repeated from the row before as the same slice, so within
  // a block the same slice is the same text, and another slice of the row
  // after the last one read is another text.
  const bool sameBlock = last.bytes == &bytes;
  if (sameBlock && last.offset == offset && last.size == size) {
    last.row = row;
    return last.text;
  }
  if (last.bytes && !(sameBlock && last.row == row - 1) && last.size == size &&
      (size == 0 || std::memcmp(last.bytes->data() + last.offset, text, size) == 0)) {
    last.row = row;
    return last.text;
  }
  last.bytes = &bytes;
  last.offset = offset;
  last.size = size;
  last.row = row;
  last.text = QString::fromUtf8(text, qsizetype(size));
  return last.text;
}

int GridModel::columnIndex(const QString& name) const { return int(names_.indexOf(name)); }

QSqlRecord GridModel::record() const {
  QSqlRecord rec;
  for (const QString& name : names_) rec.append(QSqlField(name));
  return rec;
}

QSqlRecord GridModel::record(int row) const {
  QSqlRecord rec = record();
  if (row < 0 || row >= rows_) return rec;
  for (int c = 0; c < names_.size(); ++c) rec.setValue(c, value(row, c));
  return rec;
}

bool GridModel::lostItsDatabase() const { return !pool_ || pool_->isClosed(); }

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(names_.size()); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  // The columns a number text is named for read as figures do: on the right.
  if (role == Qt::TextAlignmentRole && index.isValid() &&
      ((numberText_ && numberColumns_.contains(index.column())) || columnText_.contains(index.column())))
    return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  if (!index.isValid()) return {};
  const QVariant v = value(index.row(), index.column());
  if (role != Qt::DisplayRole || v.isNull() || !v.isValid()) return v;
  if (dateIndexes_.contains(index.column())) {
    const QDate date = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return date.isValid() ? formatDate(date) : v;
  }
  // A column of figures shows a whole stored value as it shows any other
  // (SQLite gives back 264.0 as the integer 264).
  const bool whole = v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
  if (v.typeId() == QMetaType::Double || whole) {
    if (const NumberText own = columnText_.value(index.column())) return own(v.toDouble());
    if (!whole && numberText_ && (numberColumns_.isEmpty() || numberColumns_.contains(index.column())))
      return numberText_(v.toDouble());
  }
  return v;
}

void GridModel::setCaption(const QString& name, const QString& caption) {
  captions_.insert(name.toLower(), caption);
  if (!names_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(names_.size()) - 1);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < names_.size())
  {
    const QString& name = names_.at(section);
    if (const auto own = captions_.constFind(name.toLower()); own != captions_.cend()) return *own;
    return fieldHeading(name);
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool reloadGrid(GridModel& model, db::Database* db, const QString& sql, const QVariantList& params) {
  return model.reload(db, sql, params);
}

QVariant gridValue(const GridModel& model, int row, const QString& column) {
  return model.value(row, model.columnIndex(column));
}

void setUpGrid(QTableView& grid) {
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setTabKeyNavigation(false);
  grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
}

namespace grid_widths {

// The old forms measured in twips: 15 to a pixel on a 96-dpi screen.
int pixels(int twips) { return (twips + 7) / 15; }

}  // namespace grid_widths

void setGridWidths(QTableView& grid, int selectorTwips, const QList<int>& columnTwips) {
  grid.verticalHeader()->setFixedWidth(grid_widths::pixels(selectorTwips));
  // Never narrower than the column's heading: the old forms' fonts were
  // smaller than today's.
  for (int i = 0; i < columnTwips.size(); ++i)
    grid.setColumnWidth(i, std::max(grid_widths::pixels(columnTwips[i]), grid.horizontalHeader()->sectionSizeHint(i)));
}

void widenToContents(QTableView& grid, int first, int last, int widest) {
  for (int column = first; column <= last; ++column) {
    const int laidOut = grid.columnWidth(column);
    grid.resizeColumnToContents(column);
    const int fit = grid.columnWidth(column);
    grid.setColumnWidth(column, std::max(laidOut, widest > 0 ? std::min(fit, widest) : fit));
  }
}

void widenToRow(QTableView& grid, int row, int first, int last, int widest) {
  const QAbstractItemModel* model = grid.model();
  if (!model || row < 0 || row >= model->rowCount()) return;
  for (int column = first; column <= last; ++column) {
    const int fit = grid.sizeHintForIndex(model->index(row, column)).width() + (grid.showGrid() ? 1 : 0);
    const int wanted = widest > 0 ? std::min(fit, widest) : fit;
    if (wanted > grid.columnWidth(column)) grid.setColumnWidth(column, wanted);
  }
}

void readAgainAsLaidOut(QTableView& grid, const std::function<void()>& read) {
  const QHeaderView& header = *grid.horizontalHeader();
  QList<int> widths;
  for (int column = 0; column < header.count(); ++column) widths << header.sectionSize(column);
  read();
  for (int column = 0; column < widths.size() && column < header.count(); ++column)
    grid.setColumnWidth(column, widths[column]);
}

void selectFirstRow(QTableView& grid) {
  QAbstractItemModel* model = grid.model();
  if (!model || model->rowCount() == 0) return;
  grid.setCurrentIndex(model->index(0, 0));
}

void readAgainOnRow(QTableView& grid, const std::function<void()>& read) {
  const int row = grid.currentIndex().isValid() ? grid.currentIndex().row() : -1;
  read();
  QAbstractItemModel* model = grid.model();
  const int rows = model ? model->rowCount() : 0;
  if (row >= 0 && rows > 0) grid.setCurrentIndex(model->index(std::min(row, rows - 1), 0));
}

void selectRowWith(QTableView& grid, const GridModel& model, const QString& column, const QVariant& value) {
  if (!value.isValid()) return;
  for (int row = 0; row < model.rowCount(); ++row) {
    if (gridValue(model, row, column) == value) {
      grid.setCurrentIndex(model.index(row, 0));
      return;
    }
  }
}

QString searchFromText(const QString& typed) { return typed.isNull() ? QStringLiteral("") : typed; }

}  // namespace orva
