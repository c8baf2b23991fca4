#include "master/commissions/ItemCommissionForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "master/commissions/CommissionAmounts.h"
#include "master/commissions/ItemCommissions.h"
#include "master/lookup/LookupCaller.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"

namespace orva {

namespace item_commission_form_detail {

QLineEdit* amountBox(Form& form, const char* name) {
  auto* b = form.make<QLineEdit>(QString::fromLatin1(name));
  b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  b->setMaximumWidth(90);
  return b;
}

// The grid's column names of the seven amounts, in the boxes' order.
const char* const kAmountColumns[] = {"Prz_Min", "Perc1", "Prz_1", "Perc2", "Prz_2", "Perc3", "Prz_3"};

// The grid's columns typed into in place (after the locked code,
// description and minimum price) and the fields they hold.
constexpr int kCodeColumn = 0;
constexpr int kFirstPairColumn = 3;
const char* const kPairFields[] = {"pro1", "pre1", "pro2", "pre2", "pro3", "pre3"};

}  // namespace item_commission_form_detail

ItemCommissionForm::ItemCommissionForm(Context& ctx, const QString& formName, const QString& table,
                                       const QString& caption)
    : CommissionRowsForm(ctx, formName, caption, QStringLiteral("Uscita programma"),
                         {1500, 3000, 800, 600, 800, 600, 800, 600, 800}),
      table_(table) {
  using namespace item_commission_form_detail;
  codarw = make<QLineEdit>(QStringLiteral("codarw"));
  codarw->setMaxLength(15);
  desarw = make<QLineEdit>(QStringLiteral("desarw"));
  desarw->setMaxLength(70);
  premiw = amountBox(*this, "premiw");
  pro1w = amountBox(*this, "pro1w");
  pre1w = amountBox(*this, "pre1w");
  pro2w = amountBox(*this, "pro2w");
  pre2w = amountBox(*this, "pre2w");
  pro3w = amountBox(*this, "pro3w");
  pre3w = amountBox(*this, "pre3w");
  QList<QLineEdit*> entry = amountBoxes();
  entry.prepend(codarw);
  layOutBoxes({QStringLiteral("    Articolo"), QStringLiteral(" Descrizione Articolo"), QStringLiteral("Prz_ Min"),
               QStringLiteral("Perc1"), QStringLiteral("Prz_1"), QStringLiteral("Perc2"), QStringLiteral("Prz_2"),
               QStringLiteral("Perc3"), QStringLiteral("Prz_3")},
              {codarw, desarw, premiw, pro1w, pre1w, pro2w, pre2w, pro3w, pre3w}, entry);
  resize(980, 460);

  connect(codarw, &QLineEdit::textEdited, this, [this](const QString& text) { item_ = text; });
  QSet<int> pairs;
  for (int i = 0; i < int(std::size(kPairFields)); ++i) pairs.insert(kFirstPairColumn + i);
  editCellsInPlace(pairs, [this](int row, int column, const QString& text) { return cellTyped(row, column, text); });
  takeRowsInGrid(kCodeColumn, [this](int row) { deleteRow(row); });
}

void ItemCommissionForm::onLoad() {
  // The list of this opening: a later change of the working list elsewhere
  // does not move the rows written here.
  list_ = opening_.list.trimmed();
  listDescription_ = opening_.listDescription.trimmed();
  item_ = "";
  Label1->setText(QStringLiteral("Listino  ") + opening_.list.str() + QStringLiteral("  ") +
                  opening_.listDescription.str());
  CommissionRowsForm::onLoad();
}

void ItemCommissionForm::reload() {
  // The table is one of the two per-item tables, never typed.
  showRows(QStringLiteral("SELECT codart AS Codice, desart AS Descrizione, premi AS Prz_Min, pro1 AS Perc1, "
                          "pre1 AS Prz_1, pro2 AS Perc2, pre2 AS Prz_2, pro3 AS Perc3, pre3 AS Prz_3, "
                          "codlis, dsclistino, codage FROM %1 WHERE codage = ? AND codlis = ? "
                          "ORDER BY codart")
               .arg(table_),
           {agent(), list_});
}

void ItemCommissionForm::openItemLookup() {
  ListItemLookupOpening opening;
  opening.opener = formName();
  // The look-up offers the items of this form's list, whatever list was
  // chosen elsewhere since it opened, and hands its choice back here.
  opening.list = list_;
  opening.typedCode = codarw->text();
  item_ = opening.typedCode;
  forms().show<ListItemLookupTarget>(QStringLiteral("Art16"), opening);
}

void ItemCommissionForm::takeListItem(const ChosenListItem& item) {
  item_ = item.code;
  codarw->setText(item_.str());
  desarw->setText(item.description);
  raise();
  activateWindow();
  premiw->setFocus(Qt::OtherFocusReason);
}

void ItemCommissionForm::lookUpTypedItem() {
  item_ = codarw->text();
  db::Database* db = ctx_.dataDb();
  const auto description = db ? commissionItemDescription(*db, codarw->text()) : std::nullopt;
  if (!description) return;
  desarw->setText(*description);
  premiw->setFocus();
}

void ItemCommissionForm::rowChosen(int row) {
  const QString code = cell(row, QStringLiteral("Codice")).toString();
  if (code.trimmed().isEmpty()) return;
  item_ = code;
  codarw->setText(code.trimmed());
  desarw->setText(cell(row, QStringLiteral("Descrizione")).toString());
  const QList<QLineEdit*> boxes = amountBoxes();
  for (int i = 0; i < boxes.size(); ++i) {
    const QVariant amount = cell(row, QString::fromLatin1(item_commission_form_detail::kAmountColumns[i]));
    boxes[i]->setText(commissionText(amount.toDouble()));
  }
  Command3->show();
}

void ItemCommissionForm::salva() {
  const QString item = codarw->text();
  db::Database* db = ctx_.dataDb();
  // A row for no item, or for a code no item has, would count for nothing:
  // the box must hold an item of the archive, not a code left behind.
  if (item.trimmed().isEmpty() || !db || !commissionItemDescription(*db, item)) {
    messages().critical(kMsgChooseItemFirst);
    codarw->setFocus();
    return;
  }
  double amounts[7];
  const QList<QLineEdit*> boxes = amountBoxes();
  for (int i = 0; i < boxes.size(); ++i) {
    const std::optional<double> amount = commissionAmount(boxes[i]->text());
    if (!amount) {
      messages().critical(kMsgNotNumeric);
      boxes[i]->setFocus();
      return;
    }
    amounts[i] = *amount;
    // An empty box is stored, and shown, as 0.
    if (boxes[i]->text().trimmed().isEmpty()) boxes[i]->setText(QStringLiteral("0"));
  }
  ItemCommission row;
  row.desart = desarw->text();
  row.premi = amounts[0];
  row.pro1 = amounts[1];
  row.pre1 = amounts[2];
  row.pro2 = amounts[3];
  row.pre2 = amounts[4];
  row.pro3 = amounts[5];
  row.pre3 = amounts[6];
  item_ = item;
  {
    const WriteDoor door(*this);
    if (!saveItemCommission(*db, table_, agent(), list_, listDescription_, item, row)) {
      door.failed(WriteAction::Save, db, kMsgCommissionsNotSaved);
      return;
    }
  }
  rowsChanged();
}

void ItemCommissionForm::elimina() {
  db::Database* db = ctx_.dataDb();
  {
    // What the boxes showed went with the row.
    const WriteDoor door(*this);
    if (!db || !deleteItemCommission(*db, table_, agent(), list_, item_.trimmed())) return;
  }
  rowDeleted(emptiedOnDelete());
}

QList<QLineEdit*> ItemCommissionForm::emptiedOnDelete() const {
  // Every box: the deleted row's amounts must not be carried into the next
  // item saved.
  QList<QLineEdit*> boxes = amountBoxes();
  boxes << codarw << desarw;
  return boxes;
}

void ItemCommissionForm::deleteRow(int row) {
  const QString code = cell(row, QStringLiteral("Codice")).toString();
  if (code.trimmed().isEmpty()) return;
  item_ = code;
  elimina();
}

bool ItemCommissionForm::appendItem(const QString& code) {
  db::Database* db = ctx_.dataDb();
  if (!db || code.trimmed().isEmpty()) {
    reload();
    // An empty code begins no row: nothing was typed to keep.
    return db;
  }
  // A row for a code no item has would count for nothing.
  const std::optional<QString> description = commissionItemDescription(*db, code);
  if (!description) {
    messages().critical(kMsgChooseItemFirst);
    reload();
    return false;
  }
  {
    // A row begun in the grid: the boxes above are not its.
    const WriteDoor door(*this, {});
    const ItemCommissionAdd added = addItemCommission(*db, table_, agent(), list_, listDescription_, code, *description);
    switch (added) {
      case ItemCommissionAdd::Added: break;
      case ItemCommissionAdd::Taken: messages().critical(kMsgGridDuplicateKey); break;
      case ItemCommissionAdd::Failed: door.failed(WriteAction::Save, db, kMsgCommissionsNotSaved); break;
    }
    if (added != ItemCommissionAdd::Added) {
      reload();
      return false;
    }
  }
  reload();
  // On to the new row's first percentage.
  const QString addedCode = FixedText<15>(code).str();
  for (int r = 0; r < DBGrid1->model()->rowCount(); ++r)
    if (cell(r, QStringLiteral("Codice")).toString() == addedCode)
      DBGrid1->setCurrentIndex(DBGrid1->model()->index(r, item_commission_form_detail::kFirstPairColumn));
  return true;
}

bool ItemCommissionForm::cellTyped(int row, int column, const QString& text) {
  using namespace item_commission_form_detail;
  if (isBlankLine(row)) {
    if (column == kCodeColumn) return appendItem(text);
    // A new row is begun by its item.
    messages().critical(kMsgChooseItemFirst);
    reload();
    return false;
  }
  const int pair = column - kFirstPairColumn;
  db::Database* db = ctx_.dataDb();
  if (!db || pair < 0 || pair >= int(std::size(kPairFields))) return false;
  const QString item = cell(row, QStringLiteral("Codice")).toString();
  // Stored as typed: an emptied cell holds no value.
  std::optional<double> value;
  if (!text.trimmed().isEmpty()) {
    value = commissionAmount(text);
    if (!value) {
      messages().critical(kMsgNotNumeric);
      reload();
      return false;
    }
  }
  // A cell of the grid: the boxes above are not its.
  const WriteDoor door(*this, {});
  const bool written =
      setItemCommissionField(*db, table_, agent(), list_, item, QString::fromLatin1(kPairFields[pair]), value);
  if (!written) door.failed(WriteAction::Save, db, kMsgCommissionsNotSaved);
  reload();
  return written;
}

}  // namespace orva
