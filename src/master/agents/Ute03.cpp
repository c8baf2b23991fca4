/*
 * Shows and edits one agent's commission percentages, one row per sale price list. The agent is
 * taken from `ageatt` when the form opens and stays in agent_. A row chosen in the grid or a code
 * typed in codlisw fills the boxes; Enter on the percentage saves, after which the grid is read
 * again and the boxes are emptied. The chosen list is kept in `lisatt` of the working state, which
 * elimina and articoli use in place of the box, so code that picks a list must set it too.
 */
#include "master/agents/Ute03.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"
#include "master/agents/AgentCommissions.h"
#include "master/agents/AgentMessages.h"
#include "master/agents/StaleGrid.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"

namespace orva {

namespace ute03_detail {

// A percentage as the boxes show it: decimal comma, no trailing zeros.
QString percentText(const QVariant& v) {
  // A missing percentage leaves the box empty instead of showing 0. Below, 15 significant digits
  // hide binary rounding: 0.30000000000000004 becomes "0,3", and 12.50 becomes "12,5".
  if (!v.isValid() || v.isNull()) return {};
  return QString::number(v.toDouble(), 'g', 15).replace(u'.', u',');
}

}  // namespace ute03_detail

Ute03::Ute03(Context& ctx) : Form(ctx, QStringLiteral("Ute03")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Provvigioni Agente"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  // As wide as `codlis` in the commission tables; the 45 of the description below matches
  // `dsclistino` in the same way.
  codlisw->setMaxLength(2);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setMaxLength(45);
  provviw = make<QLineEdit>(QStringLiteral("provviw"));
  provviw->setAlignment(Qt::AlignRight);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  data1_ = new GridModel(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*DBGrid1);
  // Percentages with the decimal comma, whatever the machine's locale.
  DBGrid1->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
  DBGrid1->setModel(data1_);
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command1->setText(QStringLiteral("Articoli"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Elimina"));
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command2->setToolTip(QStringLiteral("Uscita"));

  auto* boxes = new QGridLayout;
  boxes->addWidget(new QLabel(QStringLiteral("Listino"), this), 0, 0);
  boxes->addWidget(new QLabel(QStringLiteral(" Descrizione Listino"), this), 0, 1);
  boxes->addWidget(new QLabel(QStringLiteral(" % Provvig."), this), 0, 2);
  boxes->addWidget(codlisw, 1, 0);
  boxes->addWidget(deslisw, 1, 1);
  boxes->addWidget(provviw, 1, 2);
  boxes->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command3);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(boxes);
  layout->addWidget(DBGrid1);
  layout->addLayout(buttons);
  resize(620, 420);

  // The description is left out of the order, since it is filled from the list's code.
  setEntryOrder({codlisw, provviw});
  // The per-item commissions belong to a part of the program that may not
  // be built yet.
  Command1->setEnabled(forms().has(QStringLiteral("Ute04")));

  // Setting the model gives the view a new selection model, so this connection must come after
  // setModel.
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChosen(current.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void Ute03::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The agent is fixed for this opening, whatever other forms do with
  // `ageatt` meanwhile.
  agent_ = ws.ageatt;
  // With no list chosen, articoli refuses and elimina does nothing, so a list left over from
  // another form cannot be acted on.
  ws.lisatt = "";
  ws.dlisatt = "";
  ws.artsel = "";
  Label1->setText(ws.dageatt.trimmed());
  Command3->hide();
  reload();
  codlisw->setFocus();
}

// Reads the rows of agent_, not of `ageatt`, and sets the column widths again after each refill.
void Ute03::reload() {
  reloadGrid(*data1_, ctx_.dataDb(), master::kAgentCommissionsGrid, {agent_});
  vedo();
}

void Ute03::vedo() {
  setGridWidths(*DBGrid1, 200, {600, 4000, 800});
}

void Ute03::clearBoxes() {
  codlisw->clear();
  deslisw->clear();
  provviw->clear();
}

// Copies the chosen row into the boxes and the working state, and makes Elimina visible. A row
// without a list code changes nothing, so the boxes and `lisatt` keep their earlier values.
void Ute03::rowChosen(int row) {
  const QVariant list = gridValue(*data1_, row, QStringLiteral("Listino"));
  if (list.isNull() || list.toString().trimmed().isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  const QString description = gridValue(*data1_, row, QStringLiteral("Descrizione")).toString();
  codlisw->setText(list.toString());
  deslisw->setText(description);
  provviw->setText(ute03_detail::percentText(gridValue(*data1_, row, QStringLiteral("Perc"))));
  ws.lisatt = list.toString();
  ws.dlisatt = description;
  Command3->show();
}

// The typed code goes into `lisatt` before it is looked up, so it is kept there even when no
// description is found. The focus moves on to the percentage only for a list that has one.
void Ute03::listEntered() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = codlisw->text();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const auto description = master::saleListDescription(*data, ws.lisatt.trimmed());
  if (!description) return;
  deslisw->setText(*description);
  ws.dlisatt = *description;
  provviw->setFocus();
}

// Puts the typed code, which may be empty, into `lisatt` before the lookup form is shown. Does
// nothing more when that form is not registered.
void Ute03::openListLookup() {
  ctx_.ws().lisatt = codlisw->text();
  if (forms().has(QStringLiteral("lis09"))) forms().show(QStringLiteral("lis09"));
}

// The percentage is passed on as text, and the answer says what was wrong with it. A refusal
// leaves the boxes as typed; a missing list or a bad number also puts the focus on the box to
// correct.
void Ute03::salva() {
  WorkingState& ws = ctx_.ws();
  const QString list = codlisw->text().trimmed();
  db::Database* data = ctx_.dataDb();
  const master::CommissionSave saved =
      data ? master::saveListCommission(*data, agent_, list, deslisw->text(), provviw->text())
           : master::CommissionSave::Failed;
  switch (saved) {
    case master::CommissionSave::NoList:
      messages().critical(master::kMsgChooseListFirst);
      codlisw->setFocus();
      return;
    case master::CommissionSave::NotNumeric:
      messages().critical(kMsgGridNotNumeric);
      provviw->setFocus();
      return;
    case master::CommissionSave::Failed:
      messages().critical(kMsgGridRowNotSaved);
      return;
    case master::CommissionSave::Saved:
      break;
  }
  ws.lisatt = list;
  // The refill comes before the clearing: if it changes the current row, rowChosen fills the boxes
  // again, and they must end up empty for the next entry.
  reload();
  clearBoxes();
  codlisw->setFocus();
}

void Ute03::elimina() {
  db::Database* data = ctx_.dataDb();
  const QString list = ctx_.ws().lisatt.trimmed();
  if (!data || list.isEmpty()) return;
  // A list with no commission row for this agent ends here without a message, and the boxes stay
  // as they are.
  switch (master::deleteListCommission(*data, agent_, list)) {
    case master::CommissionDeletion::Missing:
      return;
    case master::CommissionDeletion::Failed:
      messages().critical(kMsgGridRowNotDeleted);
      return;
    case master::CommissionDeletion::Deleted:
      break;
  }
  reload();
  clearBoxes();
  codlisw->setFocus();
  // Hidden after the refill, because a row change during it would run rowChosen and show the
  // button again.
  Command3->hide();
}

void Ute03::articoli() {
  WorkingState& ws = ctx_.ws();
  if (ws.lisatt.trimmed().isEmpty()) {
    messages().critical(master::kMsgChooseListFirst);
    return;
  }
  // Other forms may have changed `ageatt` since the opening, so this form's agent is put back
  // before the items form is shown.
  ws.ageatt = agent_;
  forms().show(QStringLiteral("Ute04"));
}

// Enter drives the entry: an empty code opens the lookup, a typed one is looked up, and Enter on
// the percentage saves, as no button does. The called methods place the focus themselves.
bool Ute03::enterPressed(QWidget* field) {
  if (field == codlisw) {
    if (codlisw->text().isEmpty()) openListLookup();
    else listEntered();
    return false;
  }
  if (field == provviw) {
    salva();
    return false;
  }
  return Form::enterPressed(field);
}

// Unlike Enter, F3 opens the lookup even when a code is already typed.
bool Ute03::f3Pressed(QWidget* field) {
  if (field != codlisw) return false;
  openListLookup();
  return true;
}

bool Ute03::queryClose() {
  // However it is closed, the agents form comes back.
  forms().show(QStringLiteral("ute02"));
  return true;
}

void Ute03::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // The event comes both when the window gains and when it loses activation, hence the
  // isActiveWindow test. Refilling only a grid that lost its database leaves the chosen row alone
  // on an ordinary return to the form.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data1_)) reload();
}

}  // namespace orva
