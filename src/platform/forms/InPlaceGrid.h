#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QAbstractItemDelegate>
#include <QHash>
#include <QPointer>
#include <QList>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <functional>

#include "platform/db/Schema.h"
#include "platform/types/Decimal.h"
#include "platform/PlatformMessages.h"

namespace orva {
class Form;
class MessageService;
enum class WriteAction;
namespace db {
class Database;
}
}  // namespace orva

namespace orva {

// The rows of one declared table, edited in place the way the old bound
// grids were: every field of the table is a column, in the table's order;
// a changed row is written when the cursor leaves it or the form closes
// (Enter only ends the edit of the field), a blank last line takes a new
// row, and deleting removes rows at once. What is typed is stored as typed: the only refusals
// are a text that is no number in a numeric field (the field keeps its
// value), a row whose unique key another row already has, a write the
// store refuses (the row goes back to what is stored), and the deletion of a
// row, or a change of its code, while rows of other tables still name it
// (the schema's references): they would name a record no longer there. Text is cut at the
// field's declared width. Rows are read with bound filter values and written
// one row per transaction.
// Cells read as Italian users write them, whatever the machine's locale:
// numbers with the decimal comma as stored (12,5), dates as dd/mm/yyyy; a
// typed point is the decimal comma, and a date is typed as the date fields
// take it ("ddmm" takes the working year; a text that is no date is refused
// with the date fields' message and the cell keeps its value). Columns are
// headed by the captions a form gives them, else by the shared caption of
// each field (fieldCaption), else by the field's name.
class InPlaceTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The database is asked of `store` at every read and write (the program
  // may close and reopen it while the form is open); null is a store that
  // cannot be reached.
  using Store = std::function<db::Database*()>;
  InPlaceTableModel(Store store, const QString& table, MessageService& messages, QObject* parent = nullptr);

  // The year a typed "ddmm" date falls in (the working year); none: such a
  // date is refused.
  void setWorkingYear(std::function<int()> year) { workingYear_ = std::move(year); }
  // The heading of a field's column, in place of its name.
  void setCaption(const QString& field, const QString& caption);

  // Rows shown: those whose `columns` equal `values`; a new row takes these
  // values too.
  void setFilter(const QStringList& columns, const QVariantList& values);
  // Order of the rows shown.
  void setOrder(const QStringList& columns);
  // A further condition on the rows shown, joined to the filter with AND:
  // SQL written by the calling code over declared field names, with '?' for
  // its values, bound in order (typed text never enters the SQL). Empty:
  // none. A new row does not take its values.
  void setCondition(const QString& sql, const QVariantList& params = {});
  // The form's own check of a row about to be written, given the row's
  // values in field order: false refuses the write (the check shows its own
  // message, or none) and the row goes back to what is stored.
  using RowCheck = std::function<bool(const QVector<QVariant>& values)>;
  void setRowCheck(RowCheck check) { rowCheck_ = std::move(check); }
  // Whether the blank last line takes new rows, and whether rows can be
  // deleted; both off at first.
  void setCanAdd(bool on);
  void setCanDelete(bool on) { canDelete_ = on; }
  bool canAdd() const { return canAdd_; }
  bool canDelete() const { return canDelete_; }
  // A locked field is shown but cannot be typed in.
  void setLocked(const QString& field, bool locked = true);
  // A held field is typed into as the others, but what is typed in it is
  // the form's, never the table's: the model keeps it for each stored row,
  // through every select(), and never writes it (a row whose only change is
  // its held value goes to no store); the value stored in the table is not
  // shown. The blank last line takes no held value alone. One field, or none.
  void holdField(const QString& field);
  // The rows holding a held value (none empty), in the order they were
  // first given one, each by its rowid.
  struct Held {
    qint64 rowid = 0;
    QVariant value;
  };
  QList<Held> heldValues() const;
  bool isHeld(int column) const { return column >= 0 && column == held_; }
  bool holdsValues() const { return !heldOrder_.isEmpty(); }
  // The held values are let go of (what they were typed for is done).
  void dropHeldValues();

  // Reads the rows again; pending edits are dropped. False when the store
  // failed (the grid is then empty).
  bool select();

  const db::TableDef& table() const { return def_; }
  int fieldIndex(const QString& field) const;
  // The rows of the table shown, without the blank last line.
  int storedRows() const { return int(rows_.size()); }
  bool isNewRowLine(int row) const { return canAdd_ && row == int(rows_.size()); }
  bool hasPendingRow() const { return pending_ >= 0; }
  // Whether the text last handed to setData was refused as no value of its
  // field (the user was told; the cell keeps its value).
  bool lastTextRefused() const { return lastTextRefused_; }

  // A row's values as they are held (a pending edit included): the value
  // in its field's type, a date as a QDate, none as an invalid QVariant.
  QVariant value(int row, const QString& field) const;
  QString text(int row, const QString& field) const;
  // A number field as the decimal it was written from; none reads as 0.
  Decimal decimal(int row, const QString& field) const;
  QDate date(int row, const QString& field) const;     // none is a null date

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // Cells show (and offer for editing) numbers with the decimal comma, so
  // what is shown reads back as the same value.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  // A stored row's value in its field's type, a pending edit included; Null
  // (or the blank last line) is an invalid QVariant.
  QVariant storedValue(int row, int column) const;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Writes the row being edited; true when there is none. The view calls it
  // when the cursor leaves the row and before the form closes.
  bool writePendingRow();
  // The views' own submit, when an edit is confirmed: the row stays pending
  // until the cursor leaves it, as in the old grids.
  bool submit() override { return true; }
  // Drops the edits of the row being edited (Escape).
  void revert() override;
  bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
  // Deletes the stored rows among `rows` (the blank line stays), in one
  // transaction; the row being edited is written first when it is not one
  // of them. False, with a message, when the store refused or another
  // table still names one of them (said as such): then none goes.
  bool removeRowList(QList<int> rows);

 private:
  struct Row {
    qint64 rowid = 0;  // 0: a new row not written yet
    QVector<QVariant> values;
  };

  // The typed text in the column's type; false, after telling the user,
  // when it does not fit.
  bool toFieldValue(int column, const QVariant& typed, QVariant* out) const;
  db::ColumnType typeOf(int column) const { return def_.columns.at(column).type; }
  bool write(Row& row, QString* refusal);
  bool keyTaken(db::Database& db, const Row& row);
  // The code by which other tables name a row holding `values`, in the
  // order of the table's references; empty when nothing names its rows.
  QVariantList referenceKey(db::Database& db, const QVector<QVariant>& values) const;
  enum class Deletion { Deleted, InUse, Failed };
  Deletion deleteStored(db::Database& db, const QList<int>& rows);
  void dropPendingNewRow();
  // A refused row: a new one is taken away, a stored one shows what is stored.
  void restoreRefusedRow(int row);
  // A write or deletion the store did not take (or a row other tables name),
  // said as the form the grid belongs to says it (Form::reportFailedWrite;
  // the form is the model's parent); a grid of no form shows `refusal`.
  void reportStoreRefusal(WriteAction action, const QString& refusal);
  // The form the grid is in, when it is in one.
  const Form* ownerForm() const;
  struct OwnRows;
  void emitRowChanged(int row);
  // The held value of a row just written, kept (or let go of when empty).
  void keepHeld(const Row& row);

  Store store_;
  MessageService& messages_;
  db::TableDef def_;
  QStringList filterColumns_;
  QVariantList filterValues_;
  QStringList order_;
  QString condition_;
  QVariantList conditionParams_;
  RowCheck rowCheck_;
  QVector<bool> locked_;
  QHash<int, QString> captions_;
  std::function<int()> workingYear_;
  bool canAdd_ = false;
  bool canDelete_ = false;
  bool lastTextRefused_ = false;
  QList<Row> rows_;
  int held_ = -1;                    // the held field's column
  QHash<qint64, QVariant> heldRows_;  // its values, by rowid
  QList<qint64> heldOrder_;
  int pending_ = -1;
  QVector<QVariant> original_;  // the pending row as stored
};

// The view of an InPlaceTableModel: record selectors (the row headers select
// whole rows), blue text, editing as soon as a key is typed, the Delete key
// on whole selected rows deletes them, and leaving a row writes it.
// A typed text the model refuses keeps its cell's editor open with the text
// selected and the focus in it, so the user corrects it where it was typed
// (Escape gives the cell its value back). The refusal's message is modal:
// while it is up, and until the key that raised it has been dealt with, the
// editor is neither committed again nor closed, whoever asks (the editor's
// own Enter, a form's Enter handler, the focus leaving for the message), so
// no editor is ever taken away under a commit still working on it.
class InPlaceGridView : public QTableView {
  Q_OBJECT

 public:
  explicit InPlaceGridView(QWidget* parent = nullptr);
  void setGridModel(InPlaceTableModel* model);
  InPlaceTableModel* gridModel() const { return model_; }
  // Widths as the old forms gave them, in twips.
  void setColumnTwips(int column, int twips);
  // Ends an edit in progress, then writes the row being edited (a form
  // calls it before it closes). False when the row was refused.
  // False as well while the cell holds a refused text (its editor stays
  // open with the focus in it).
  bool finishEditing();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void commitData(QWidget* editor) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

 private:
  // The editor open in the current cell, if any.
  QWidget* openEditor() const;

  InPlaceTableModel* model_ = nullptr;
  // A commit under way: a close asked for meanwhile waits for its end.
  bool committing_ = false;
  QPointer<QWidget> closeAskedEditor_;
  QAbstractItemDelegate::EndEditHint closeAskedHint_ = QAbstractItemDelegate::NoHint;
  bool closeAsked_ = false;
  // The editor whose text was just refused, until the events already queued
  // behind that refusal have run.
  QPointer<QWidget> refusedEditor_;
  int refusals_ = 0;
};

// One column as a form's grid shows it: the field, its heading (null: the
// field's shared caption), its width in twips (0 keeps the grid's default,
// below 0 hides it) and whether it is locked.
struct GridColumn {
  const char* field;
  const char* caption;
  int twips;
  bool locked;
};

// Shows the model's fields in the order of `columns`, with their headings,
// widths and locks; fields not named are hidden.
void arrangeGridColumns(InPlaceGridView& view, InPlaceTableModel& model, const QList<GridColumn>& columns);

}  // namespace orva
