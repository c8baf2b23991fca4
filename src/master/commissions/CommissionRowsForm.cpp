#include "master/commissions/CommissionRowsForm.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/agents/StaleGrid.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/GridEditing.h"
#include "platform/forms/TabOrder.h"
#include "platform/PlatformMessages.h"

namespace orva {

namespace commission_rows_detail {

// The agent's rows and, once the form takes rows in the grid, a blank last
// line under them (shown when every row has been read) whose key cell can
// be typed into, for a new row.
class RowsWithBlankLine : public MirroredGridModel {
 public:
  using MirroredGridModel::MirroredGridModel;
  void setBlankLineKey(int column) {
    beginResetModel();
    keyColumn_ = column;
    endResetModel();
  }
  bool isBlankLine(int row) const {
    return keyColumn_ >= 0 && !canFetchMore() && row == MirroredGridModel::rowCount();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    const int stored = MirroredGridModel::rowCount(parent);
    return parent.isValid() || keyColumn_ < 0 || canFetchMore() || columnCount() == 0 ? stored : stored + 1;
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override {
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && isBlankLine(section)) return QStringLiteral("*");
    return MirroredGridModel::headerData(section, orientation, role);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags f = MirroredGridModel::flags(index);
    if (index.isValid() && index.column() == keyColumn_ && isBlankLine(index.row())) f |= Qt::ItemIsEditable;
    return f;
  }
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override {
    if (role == Qt::EditRole && index.isValid() && index.column() == keyColumn_ && isBlankLine(index.row())) {
      mirror(index.row(), index.column(), value.toString());
      return true;
    }
    return MirroredGridModel::setData(index, value, role);
  }

 private:
  int keyColumn_ = -1;
};

}  // namespace commission_rows_detail

CommissionRowsForm::CommissionRowsForm(Context& ctx, const QString& name, const QString& caption,
                                       const QString& exitTip, const QList<int>& widths)
    : Form(ctx, name), ctx_(ctx), widths_(widths) {
  setWindowTitle(caption);
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  rows_ = new commission_rows_detail::RowsWithBlankLine(this);
  rows_->setNumberText(fourDecimalNumber);
  rows_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*DBGrid1);
  DBGrid1->setModel(rows_);
  Command3 = commandButton(*this, "Command3", QStringLiteral("Elimina"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, exitTip);
  buttons_ = new QHBoxLayout;
  buttons_->addWidget(Command3);
  buttons_->addStretch(1);
  buttons_->addWidget(Command2);

  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { chooseRow(current.row()); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void CommissionRowsForm::layOutBoxes(const QStringList& labels, const QList<QLineEdit*>& boxes,
                                     const QList<QLineEdit*>& entry) {
  boxes_ = boxes;
  auto* row = new QGridLayout;
  for (int i = 0; i < boxes.size(); ++i) {
    row->addWidget(new QLabel(labels[i], this), 0, i);
    row->addWidget(boxes[i], 1, i);
  }
  row->setColumnStretch(1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(row);
  layout->addWidget(DBGrid1);
  layout->addLayout(buttons_);
  setEntryOrder(QList<QWidget*>(entry.cbegin(), entry.cend()));
  keyBox_ = entry.first();
  saveBox_ = entry.last();
  // The row's save writes the amounts typed after the key (the key box
  // chooses the row: a key typed and looked up is no edit by itself, and
  // the description beside it shows the key's); the grid's cells are
  // written as they are given, or by the closing.
  writesItsBoxes();
  notWritten({keyBox_}, NotWritten::Search);
  QList<QWidget*> shown;
  for (QLineEdit* box : boxes)
    if (!entry.contains(box)) shown << box;
  notWritten(shown, NotWritten::ShownOnly);
}

void CommissionRowsForm::chooseRow(int row) {
  // What was typed for the row in the boxes is asked about before another
  // row is shown there.
  if (!mayDropUnsavedEdit()) return;
  showRecord([this, row] { rowChosen(row); });
}

void CommissionRowsForm::onLoad() {
  tabInLayoutOrder(*this);
  agent_ = opening_.agent;
  ctx_.ws().artsel = "";
  Command3->hide();
  reload();
  keyBox_->setFocus();
}

void CommissionRowsForm::showRows(const QString& sql, const QVariantList& params) {
  reloadGrid(*rows_, ctx_.dataDb(), sql, params);
  vedo();
}

void CommissionRowsForm::editCellsInPlace(const QSet<int>& columns, CellWriter typed) {
  rows_->setEditableColumns(columns);
  cellWriter_ = std::move(typed);
  DBGrid1->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::DoubleClicked);
  // A cell's text is given when its editor commits it; the row is written
  // once the view has let the editor go (or by the close, if it comes first).
  connect(rows_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& at) {
    if (!at.isValid()) return;
    givenCells_.append({at.row(), at.column(), rows_->cellText(at.row(), at.column())});
    QMetaObject::invokeMethod(this, [this] { writeGivenCells(); }, Qt::QueuedConnection);
  });
}

bool CommissionRowsForm::writeGivenCells() {
  while (!givenCells_.isEmpty()) {
    const GivenCell given = givenCells_.takeFirst();
    if (!cellWriter_(given.row, given.column, given.text)) {
      // The rows were read again: the later cells' rows may have moved.
      givenCells_.clear();
      return false;
    }
  }
  return true;
}

bool CommissionRowsForm::queryClose() {
  if (!cellWriter_) return true;
  commitOpenCell(*DBGrid1);
  return writeGivenCells();
}

void CommissionRowsForm::takeRowsInGrid(int keyColumn, std::function<void(int row)> deleted) {
  static_cast<commission_rows_detail::RowsWithBlankLine*>(rows_)->setBlankLineKey(keyColumn);
  deleted_ = std::move(deleted);
  DBGrid1->installEventFilter(this);
}

bool CommissionRowsForm::isBlankLine(int row) const {
  return static_cast<const commission_rows_detail::RowsWithBlankLine*>(rows_)->isBlankLine(row);
}

bool CommissionRowsForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == DBGrid1 && deleted_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // A cell being typed into holds the focus and takes its own Delete.
    const int row = DBGrid1->currentIndex().row();
    if (row >= 0 && !isBlankLine(row)) deleted_(row);
    return true;
  }
  return Form::eventFilter(watched, event);
}

void CommissionRowsForm::vedo() { setGridWidths(*DBGrid1, 200, widths_); }

QVariant CommissionRowsForm::cell(int row, const QString& column) const { return gridValue(*rows_, row, column); }

void CommissionRowsForm::rowsChanged() {
  reload();
  showRecord([this] {
    for (QLineEdit* box : std::as_const(boxes_)) box->clear();
  });
  keyBox_->setFocus();
}

void CommissionRowsForm::rowDeleted(const QList<QLineEdit*>& emptied) {
  reload();
  showRecord([&] {
    for (QLineEdit* box : emptied.isEmpty() ? boxes_ : emptied) box->clear();
  });
  keyBox_->setFocus();
  Command3->hide();
}

bool CommissionRowsForm::enterPressed(QWidget* field) {
  if (field == keyBox_) {
    if (keyBox_->text().isEmpty()) openLookup();
    else lookUpTyped();
    return false;
  }
  if (field == saveBox_) {
    salva();
    return false;
  }
  return Form::enterPressed(field);
}

bool CommissionRowsForm::f3Pressed(QWidget* field) {
  if (field != keyBox_) return false;
  openLookup();
  return true;
}

void CommissionRowsForm::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*rows_)) reload();
}

void openCommissions(Form& from, const QString& name, const CommissionOpening& opening) {
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = from.forms();
  // A form kept open (a typed cell refused) opens nothing else.
  if (!from.close()) return;
  registry.show<CommissionRowsForm>(name, opening);
}

}  // namespace orva
