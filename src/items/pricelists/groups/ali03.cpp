/*
 * Shows goods groups and subgroups on two tabs, each an editable grid under two search boxes, with
 * printing and the recalculation of public prices. The constructor builds the widgets and connects
 * them; onLoad then binds the grids to their tables through Data1 and Data2, and the methods that
 * use these check them for null. Each change in a search box goes through search, which reloads
 * that tab's grid. Searches, prints, the full recalculation and closing first finish the row being
 * edited, so that what was typed is stored before the tables are read or the form goes.
 */
#include "items/pricelists/groups/ali03.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/print/PrintSurface.h"
#include "app/company/FieldColour.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pricelists/groups/GroupPrints.h"
#include "items/pricelists/groups/SubgroupRecalculation.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"
#include "app/SharedMessages.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace ali03_detail {

// The searches are starting points, not filters on a match: 20 in the code box shows code 20 and
// all that follow, and a description shows the rows from that text onward. Each goes with an order
// on the same field, so the nearest row comes first.
const QString kCondCodeFrom = QStringLiteral("codgru >= ?");
const QString kCondDescriptionFrom = QStringLiteral("dscgruppo >= ?");
const QString kCondSubCodeFrom = QStringLiteral("codsot >= ?");
const QString kCondSubDescriptionFrom = QStringLiteral("dscsotto >= ?");
const QString kCondMarked = QStringLiteral("sel = ?");

// A code box's text as the search takes it: its leading number (0 when it
// has none) rounded to a whole number, halves to even.
qlonglong codeFrom(const QString& text) { return static_cast<qlonglong>(roundHalfEven(val(text), 0)); }

// Lays the two boxes under their labels. Adding them to the layout makes the new row widget their
// parent in place of the tab page, so they live as long as the row does.
QWidget* searchRow(QWidget* parent, QLineEdit* code, QLineEdit* description) {
  auto* row = new QWidget(parent);
  auto* g = new QGridLayout(row);
  g->setContentsMargins(0, 0, 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Codice "), row), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Descrizione "), row), 0, 1);
  g->addWidget(code, 1, 0);
  g->addWidget(description, 1, 1);
  g->setColumnStretch(1, 1);
  return row;
}

}  // namespace ali03_detail

// The tab widget has to exist before the two build calls, which parent their pages to it, and the
// boxes, grids and buttons before the entry order and the connections that use them. No table is
// read here; that waits for onLoad.
ali03::ali03(Context& ctx) : Form(ctx, QStringLiteral("ali03")), ctx_(ctx) {
  using namespace ali03_detail;
  setWindowTitle(QStringLiteral("Gruppi e Sottogruppi "));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  buildGroupsTab();
  buildSubgroupsTab();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(560, 480);
  // Enter goes from the code to the description; both take the highlight.
  setEntryOrder({codcw, ricw});
  // The boxes above the grids are searches; the grids' cells are written
  // as their rows are left.
  watchGrid(DBGrid1);
  watchGrid(DBGrid2);
  // textChanged fires on each change of the text, typed or set by code, so every keystroke runs a
  // new search.
  connect(codcw, &QLineEdit::textChanged, this, [this] { groupCodeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { groupDescriptionChanged(); });
  connect(codc2w, &QLineEdit::textChanged, this, [this] { subgroupCodeChanged(); });
  connect(ric2w, &QLineEdit::textChanged, this, [this] { subgroupDescriptionChanged(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampaGruppi(); });
  connect(Command3, &QPushButton::clicked, this, [this] { stampaSottogruppi(); });
  connect(Command5, &QPushButton::clicked, this, [this] { ricalcola(); });
  for (QPushButton* b : {Command1, Command2}) connect(b, &QPushButton::clicked, this, [this] { close(); });
}

// The goods groups, searched by code or by description.
void ali03::buildGroupsTab() {
  using namespace ali03_detail;
  auto* groups = new QWidget(SSTab1);
  codcw = make<QLineEdit>(QStringLiteral("codcw"), groups);
  ricw = make<QLineEdit>(QStringLiteral("ricw"), groups);
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"), groups);
  Command4 = make<QPushButton>(QStringLiteral("Command4"), groups);
  Command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command4->setToolTip(QStringLiteral("Stampa Elenco Gruppi"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* groupsLayout = new QVBoxLayout(groups);
  groupsLayout->addWidget(searchRow(groups, codcw, ricw));
  groupsLayout->addWidget(DBGrid1, 1);
  auto* groupButtons = new QHBoxLayout;
  groupButtons->addWidget(Command4);
  groupButtons->addStretch(1);
  groupButtons->addWidget(Command1);
  groupButtons->addWidget(Command2);
  // The button row has no parent until this call; joining the page's layout makes the page the
  // parent of its buttons.
  groupsLayout->addLayout(groupButtons);
  SSTab1->addTab(groups, QStringLiteral("Gruppi"));
}

void ali03::buildSubgroupsTab() {
  using namespace ali03_detail;
  auto* subgroups = new QWidget(SSTab1);
  codc2w = make<QLineEdit>(QStringLiteral("codc2w"), subgroups);
  ric2w = make<QLineEdit>(QStringLiteral("ric2w"), subgroups);
  DBGrid2 = make<InPlaceGridView>(QStringLiteral("DBGrid2"), subgroups);
  Command3 = make<QPushButton>(QStringLiteral("Command3"), subgroups);
  Command3->setText(QStringLiteral("Stampa"));
  Command3->setToolTip(QStringLiteral("Stampa Elenco Sottogruppi"));
  Command5 = make<QPushButton>(QStringLiteral("Command5"), subgroups);
  Command5->setText(QStringLiteral("Ricalcola P.V."));
  Command5->setToolTip(QStringLiteral("Ricalcola prezzi di vendita "));
  auto* subgroupsLayout = new QVBoxLayout(subgroups);
  subgroupsLayout->addWidget(searchRow(subgroups, codc2w, ric2w));
  subgroupsLayout->addWidget(DBGrid2, 1);
  auto* subgroupButtons = new QHBoxLayout;
  subgroupButtons->addWidget(Command3);
  subgroupButtons->addWidget(Command5);
  subgroupButtons->addStretch(1);
  subgroupsLayout->addLayout(subgroupButtons);
  SSTab1->addTab(subgroups, QStringLiteral("Sottogruppi"));
}

// Makes the model of one grid, open to adding and deleting rows. It reads nothing yet: the caller
// sets the order and calls select.
InPlaceTableModel* ali03::bind(InPlaceGridView* grid, const QString& table) {
  Context* ctx = &ctx_;
  // The database and, below, the working year are passed as functions, so the model can ask for
  // the current ones rather than keep those of load time. They hold a pointer to the context,
  // which must outlive the model; the model itself is deleted with the form.
  auto* model = new InPlaceTableModel([ctx] { return ctx->dataDb(); }, table, messages(), this);
  model->setWorkingYear([ctx] { return ctx->ws().annolav; });
  grid->setGridModel(model);
  model->setCanAdd(true);
  model->setCanDelete(true);
  return model;
}

// Both grids start with no condition, ordered by description. The first change in a code box
// replaces that order with one by code.
void ali03::onLoad() {
  Data1 = bind(DBGrid1, QStringLiteral("gruppi"));
  Data1->setObjectName(QStringLiteral("Data1"));
  Data1->setOrder({QStringLiteral("dscgruppo")});
  Data1->select();
  vedo();

  Data2 = bind(DBGrid2, QStringLiteral("sottogruppi"));
  Data2->setObjectName(QStringLiteral("Data2"));
  Data2->setOrder({QStringLiteral("dscsotto")});
  Data2->select();
  vedo2();
  codcw->setFocus();
}

// Called after each select of Data1, at load and after a search, to lay out the columns again.
// vedo2 does the same for Data2.
void ali03::vedo() {
  if (!Data1) return;
  arrangeGridColumns(*DBGrid1, *Data1,
                            {{"codgru", "Codice", 800, false},
                             {"dscgruppo", "Descrizione", 4500, false},
                             {"ricarica", "Ricarica", 900, false}});
}

void ali03::vedo2() {
  if (!Data2) return;
  arrangeGridColumns(*DBGrid2, *Data2,
                            {{"sel", "Sel", 400, false},
                             {"codsot", "Codice", 800, false},
                             {"dscsotto", "Descrizione", 4200, false},
                             {"ricarica", "Ricarica", 900, false}});
}

// Clears the highlight of the last search. search calls it before colouring its own box, so one
// box at most stays marked, whichever tab it is on.
void ali03::chiaro() {
  for (QWidget* w : {static_cast<QWidget*>(codcw), static_cast<QWidget*>(ricw), static_cast<QWidget*>(codc2w),
                     static_cast<QWidget*>(ric2w), static_cast<QWidget*>(DBGrid1)})
    paintFieldBase(w, Qt::white);
}

// The shared path of the four boxes. The new condition and order replace the former ones, so code
// and description searches do not combine: the box changed last decides, even if the other still
// holds text.
void ali03::search(QLineEdit* box, InPlaceGridView* grid, InPlaceTableModel* model,
                   const QString& condition, const QVariant& from, const QString& order) {
  chiaro();
  paintFieldBase(box, yellow());
  if (!model) return;
  // A row being edited is written before the rows are read again.
  grid->finishEditing();
  // The value is bound to the condition's placeholder, so quotes in a typed description need no
  // escaping.
  model->setCondition(condition, {from});
  model->setOrder({order});
  model->select();
  if (grid == DBGrid1) vedo();
  else vedo2();
}

void ali03::groupCodeChanged() {
  // "12.5" searches from 12 and "13.5" from 14, halves going to even; an empty box searches from
  // 0.
  search(codcw, DBGrid1, Data1, ali03_detail::kCondCodeFrom, ali03_detail::codeFrom(codcw->text()),
         QStringLiteral("codgru"));
}

void ali03::groupDescriptionChanged() {
  search(ricw, DBGrid1, Data1, ali03_detail::kCondDescriptionFrom, ricw->text(), QStringLiteral("dscgruppo"));
}

void ali03::subgroupCodeChanged() {
  search(codc2w, DBGrid2, Data2, ali03_detail::kCondSubCodeFrom, ali03_detail::codeFrom(codc2w->text()),
         QStringLiteral("codsot"));
}

void ali03::subgroupDescriptionChanged() {
  search(ric2w, DBGrid2, Data2, ali03_detail::kCondSubDescriptionFrom, ric2w->text(), QStringLiteral("dscsotto"));
}

// Prints what the grid holds at that moment, so a search narrows the printed list and sets its
// order. The lines are copied from the model before the printer is asked for; the two tables
// differ in their code and description fields but share `ricarica`.
void ali03::print(InPlaceGridView* grid, InPlaceTableModel* model, const QString& codeField,
                  const QString& descriptionField, bool subgroups) {
  if (!model) return;
  grid->finishEditing();
  QList<items::GroupLine> lines;
  for (int row = 0; row < model->storedRows(); ++row) {
    lines.append({model->value(row, codeField), model->value(row, descriptionField),
                  model->value(row, QStringLiteral("ricarica"))});
  }
  const QString printer = ctx_.printerForPrint();
  const std::shared_ptr<PrintSurface> surface = ctx_.destinations().printer(printer);
  // No surface means the printer could not be had, which is reported apart from a document that
  // failed while printing.
  if (!surface) {
    messages().critical(printerRefusal(printer));
    return;
  }
  const bool printed =
      subgroups ? items::printSubgroupList(*surface, lines) : items::printGroupList(*surface, lines);
  if (!printed) messages().critical(kMsgPrintFailed.arg(surface->errorString()));
}

void ali03::stampaGruppi() {
  print(DBGrid1, Data1, QStringLiteral("codgru"), QStringLiteral("dscgruppo"), false);
}

void ali03::stampaSottogruppi() {
  print(DBGrid2, Data2, QStringLiteral("codsot"), QStringLiteral("dscsotto"), true);
}

// Asks first, then runs over all marked subgroups, whatever the search boxes say. Any answer but
// Yes leaves both the grid and the tables untouched.
void ali03::ricalcola() {
  const MessageRequest ask{kAskRecalculateSalePrices, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes};
  if (messages().show(ask) != MsgAnswer::Yes) return;
  if (!Data2) return;
  // A mark typed on the row being edited takes part.
  DBGrid2->finishEditing();
  // This only makes the grid show the subgroups taking part, and it stays so after the run. The
  // run reads the marks from the table itself, which is why the edited row has to be stored first.
  Data2->setCondition(ali03_detail::kCondMarked, {QStringLiteral("S")});
  Data2->setOrder({QStringLiteral("dscsotto")});
  Data2->select();
  vedo2();
  db::Database* data = ctx_.dataDb();
  // The run writes the lists' prices, none of the form's grids.
  const WriteDoor door(*this, {});
  // Without a database the run counts as failed and takes the same message as a refused write.
  const std::optional<items::SubgroupRecalculationDone> done =
      data ? items::recalculateMarkedSubgroups(*data, ctx_.clock().today()) : std::nullopt;
  if (!done) {
    door.failed(WriteAction::Save, data, kMsgRecalculationFailed);
    return;
  }
  // Reached only after the commit, so a failed run leaves the last chosen item, VAT code and group
  // as they were.
  leaveLastRows(done->last);
  messages().info(done->written > 0 ? kMsgRecalculationDone.arg(done->written) : kMsgRecalculationNone);
}

// The item, VAT code and group of the last rows the run read and wrote are
// the last chosen for the forms that follow, as the run always left them.
void ali03::leaveLastRows(const items::SubgroupRecalculationLast& last) {
  WorkingState& ws = ctx_.ws();
  // Each value is taken only if the run set it. A run that read list rows but wrote none changes
  // the item and keeps the earlier VAT code and group.
  if (last.item) ws.artsel = *last.item;
  if (last.vat) ws.ivasel = *last.vat;
  if (last.group) ws.dgrusel = *last.group;
}

// Recalculates the subgroup of the current grid row alone, marked or not. Unlike ricalcola it does
// not empty `variati`: its rows join those already there, numbered again from 1.
void ali03::elabora() {
  if (!Data2) return;
  const int row = DBGrid2->currentIndex().row();
  db::Database* data = ctx_.dataDb();
  // Without a current row the index is -1; a row past the stored ones has no subgroup to price.
  if (!data || row < 0 || row >= Data2->storedRows()) return;
  const items::SubgroupMarkup subgroup{Data2->text(row, QStringLiteral("dscsotto")),
                                       Data2->decimal(row, QStringLiteral("ricarica"))};
  // The run writes the lists' prices, none of the form's grids; the door
  // outlives the transaction, so it sees its commit.
  const WriteDoor door(*this, {});
  db::Transaction tx(*data);
  items::SubgroupRecalculation run(*data, ctx_.clock().today());
  // The commit is tried only when every row was written; otherwise the method returns with the
  // transaction uncommitted.
  if (!run.elabora(subgroup) || !tx.commit()) return door.failed(WriteAction::Save, data, kMsgRecalculationFailed);
  leaveLastRows(run.last());
}

// Enter in the groups' description box moves into the grid; in other fields the entry order of the
// base form applies.
bool ali03::enterPressed(QWidget* field) {
  if (field == ricw) {
    DBGrid1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// Escape closes the form only from the two search boxes of the groups tab; elsewhere it is
// reported as not handled.
bool ali03::escapePressed(QWidget* field) {
  if (field != codcw && field != ricw) return false;
  close();
  return true;
}

bool ali03::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      (watched == codcw || watched == ricw)) {
    DBGrid1->setFocus();
    // Returning true ends the event here, so the box never sees the Down key.
    return true;
  }
  return Form::eventFilter(watched, event);
}

// Never refuses the closing; it only has both grids finish the row being edited, on whichever tab
// it is.
bool ali03::queryClose() {
  DBGrid1->finishEditing();
  DBGrid2->finishEditing();
  return true;
}

}  // namespace orva
