#include "app/company/ute08.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "app/CallerRegisters.h"
#include "app/Context.h"
#include "app/RecordTexts.h"
#include "app/company/FieldColour.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

namespace ute08_layout {

// Widths of the old grid, in twips (15 to a pixel).
constexpr int kColumnTwips[] = {600, 3400, 3350, 1400, 1400, 1400};
constexpr int kSelectorTwips = 300;
constexpr int kTwipsPerPixel = 15;

}  // namespace ute08_layout


ute08::ute08(Context& ctx) : Form(ctx, QStringLiteral("ute08")), ctx_(ctx) {
  // A list of the companies, each chosen or deleted: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Gestione Utenti"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral("   Società selezionate "));
  deslisw = listTitleBox(*this);
  colourListTitle(deslisw);
  const QList<SearchBox> searches = makeRecordSearchBoxes(*this, *this);

  model_ = new QStandardItemModel(0, 6, this);
  model_->setHorizontalHeaderLabels({QStringLiteral("Codice"), QStringLiteral("Descrizione"),
                                     QStringLiteral("Indirizzo"), QStringLiteral("P_Iva"),
                                     QStringLiteral("Anno_Maga"), QStringLiteral("Anno_Cont")});
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  flex1->setModel(model_);
  // Read-only rows, whole rows chosen, and Tab going on to the buttons.
  setUpGrid(*flex1);
  flex1->verticalHeader()->setFixedWidth(ute08_layout::kSelectorTwips / ute08_layout::kTwipsPerPixel);
  flex1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  command2 = commandButton(*this, "command2", QStringLiteral("Nuovo"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Visualizza/Modifica"));
  Cmdesc = commandButton(*this, "Cmdesc", QStringLiteral("Uscita"));
  stackList(*this, titleRow(Label1, deslisw), searchBoxRow(this, searches), flex1,
            buttonRow({command2, Command6, Command4}, Cmdesc));

  setEntryOrder({ricw, pivaw, indw, codw});
  // Down and Right in the name search have uses of their own.
  ricw->installEventFilter(this);

  searchAsTyped(this, recordSearchOrder(*this), [this](QLineEdit* box) { search(box); });
  onRowClicks(flex1, this, [this](int row) { rowClicked(row); }, [this](int row) { rowDoubleClicked(row); });
  connect(command2, &QPushButton::clicked, this, [this] { nuovo(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { visualizza(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });

  // Opening: no look-up caller is registered while the list is open.
  clearCallerRegister(ctx_.ws().chiama);
  vedo();
  deslisw->setText(stateTitle(QString()));
  resize(1000, 500);
}

void ute08::vedo() {
  model_->removeRows(0, model_->rowCount());
  if (db::Database* data = ctx_.dataDb()) {
    for (const CompanyListRow& c : listCompanies(*data, search_, searchText_)) {
      QList<QStandardItem*> items{new QStandardItem(QString::number(c.code)), new QStandardItem(c.name),
                                  new QStandardItem(c.address), new QStandardItem(c.vat),
                                  new QStandardItem(QString::number(c.stockYear)),
                                  new QStandardItem(QString::number(c.accountYear))};
      items[ColCode]->setData(c.code, Qt::UserRole);
      model_->appendRow(items);
    }
  }
  for (int c = 0; c < model_->columnCount(); ++c)
    flex1->setColumnWidth(c, ute08_layout::kColumnTwips[c] / ute08_layout::kTwipsPerPixel);
  // After loading, the first company is the highlighted one.
  if (model_->rowCount() > 0) flex1->setCurrentIndex(model_->index(0, ColCode));
}

int ute08::rowCode(int row) const {
  if (row < 0 || row >= model_->rowCount()) return 0;
  return model_->index(row, ColCode).data(Qt::UserRole).toInt();
}

int ute08::currentRow() const {
  const QModelIndex i = flex1->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void ute08::chiaro() { Form::chiaro(); }

void ute08::search(QLineEdit* box) {
  // Typing in a search box drops the company chosen so far.
  ctx_.ws().codsoc = 0;
  search_ = box == ricw    ? CompanySearch::Name
            : box == pivaw ? CompanySearch::Vat
            : box == indw  ? CompanySearch::Address
                           : CompanySearch::Code;
  searchText_ = box->text();
  chiaro();
  paintFieldBase(box, highlightColour());
  vedo();
}

void ute08::rowClicked(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  ctx_.ws().codsoc = rowCode(row);
}

void ute08::rowDoubleClicked(int row) {
  if (row < 0 || row >= model_->rowCount()) return;
  ctx_.ws().codsoc = rowCode(row);
  openSettings();
}

void ute08::gridEnter() {
  const int row = currentRow();
  WorkingState& ws = ctx_.ws();
  ws.codsoc = rowCode(row);
  if (row >= 0) ws.dessoc = model_->index(row, ColName).data().toString();
  if (ws.codsoc != 0) openSettings();
  else messages().critical(kMsgChooseCompanyFirst);
}

void ute08::visualizza() {
  const int row = currentRow();
  if (row >= 0) ctx_.ws().codsoc = rowCode(row);
  if (ctx_.ws().codsoc != 0) openSettings();
  else messages().critical(kMsgChooseCompanyFirst);
}

void ute08::visualizzaEnter() {
  // From the keyboard the list makes way for the settings; the company is
  // the one chosen, not the highlighted row.
  const int code = ctx_.ws().codsoc;
  close();
  if (code != 0) openSettings();
  else messages().critical(kMsgChooseCompanyFirst);
}

void ute08::nuovo() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ctx_.ws().codsoc = nextCompanyCode(*data);
  openSettings();
}

void ute08::elimina() {
  // The company deleted is the one the user sees highlighted.
  const int row = currentRow();
  const int code = rowCode(row);
  if (row < 0 || code == 0) {
    messages().critical(kMsgChooseCompanyFirst);
    return;
  }
  // Unlike the other lists' deletions, this question answers No by default.
  if (!messages().ask(kMsgConfirmCompanyDeletion, {}, MsgIcon::None, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The list shows the company gone itself.
  const WriteDoor door(*this, {});
  switch (deleteCompany(*data, code)) {
    case CompanyDeletion::Deleted:
      vedo();
      return;
    case CompanyDeletion::HasInvoices:
    case CompanyDeletion::Missing:
      messages().critical(kMsgCompanyNotDeletable);
      return;
    case CompanyDeletion::Failed:
      door.failed(WriteAction::Delete, data, kMsgCompanyDeletionFailed);
      return;
  }
}

void ute08::openSettings() {
  // The settings always belong to the company now in `codsoc`: an open
  // settings form loads again.
  forms().reload(QStringLiteral("ute07"));
}

bool ute08::buttonEnterPressed(QPushButton* button) {
  if (button != Command4) return false;
  visualizzaEnter();
  return true;
}

bool ute08::enterPressed(QWidget* field) {
  if (field == codw) {
    Command4->setFocus();
    return false;
  }
  if (field == flex1) {
    gridEnter();
    return false;
  }
  return Form::enterPressed(field);
}

bool ute08::eventFilter(QObject* watched, QEvent* event) {
  if (downToGrid(watched, event, {ricw}, flex1)) return true;
  if (watched == ricw && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Right) {
    pivaw->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

bool ute08::queryClose() {
  ctx_.ws().tiposel = "";
  return true;
}

}  // namespace orva
