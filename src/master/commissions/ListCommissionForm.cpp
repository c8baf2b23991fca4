#include "master/commissions/ListCommissionForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/agents/AgentMessages.h"
#include "master/commissions/ListCommissions.h"
#include "master/commissions/CommissionAmounts.h"
#include "platform/db/Database.h"
#include "platform/forms/FormButtons.h"
#include "app/SharedMessages.h"

namespace orva {

ListCommissionForm::ListCommissionForm(Context& ctx, const QString& name, const ListCommissionSetup& setup)
    : CommissionRowsForm(ctx, name, setup.caption, setup.exitTip, {600, 4000, 800}), setup_(setup) {
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  codlisw->setMaxLength(2);
  codlisw->setMaximumWidth(60);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setMaxLength(45);
  provviw = make<QLineEdit>(QStringLiteral("provviw"));
  provviw->setMaximumWidth(90);
  provviw->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Command1 = commandButton(*this, "Command1", QStringLiteral("Articoli"));
  buttons()->insertWidget(0, Command1);
  layOutBoxes({QStringLiteral("Listino"), QStringLiteral(" Descrizione Listino"), QStringLiteral(" % Provvig.")},
              {codlisw, deslisw, provviw}, {codlisw, provviw});
  resize(640, 420);
  // The per-item commissions may be part of a later build.
  Command1->setEnabled(forms().has(setup_.itemForm));
  connect(Command1, &QPushButton::clicked, this, [this] { articoli(); });
}

void ListCommissionForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = "";
  ws.dlisatt = "";
  Label1->setText(opening_.agentName.trimmed());
  CommissionRowsForm::onLoad();
}

void ListCommissionForm::reload() {
  // The table is one of the program's own, never typed.
  showRows(QStringLiteral("SELECT codlis AS Listino, dsclistino AS Descrizione, provvi AS Perc, codage FROM %1 "
                          "WHERE codage = ? ORDER BY codlis")
               .arg(setup_.kind.table),
           {agent()});
}

void ListCommissionForm::rowChosen(int row) {
  const QString code = cell(row, QStringLiteral("Listino")).toString();
  if (code.trimmed().isEmpty()) return;
  WorkingState& ws = ctx_.ws();
  const QString description = cell(row, QStringLiteral("Descrizione")).toString();
  ws.lisatt = code;
  ws.dlisatt = description;
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setText(commissionText(cell(row, QStringLiteral("Perc")).toDouble()));
  Command3->show();
}

void ListCommissionForm::openListLookup() {
  ctx_.ws().lisatt = codlisw->text();
  if (forms().has(setup_.listLookup)) forms().show(setup_.listLookup);
}

void ListCommissionForm::lookUpTypedList() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = codlisw->text();
  db::Database* data = ctx_.dataDb();
  const auto description = data ? master::listDescription(*data, setup_.kind, ws.lisatt.trimmed()) : std::nullopt;
  if (!description) return;
  deslisw->setText(*description);
  // The description goes with the list, so the per-item rows copy the
  // right one.
  ws.dlisatt = *description;
  provviw->setFocus();
}

void ListCommissionForm::listChosen(const QString& code, const QString& description) {
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setFocus();
}

void ListCommissionForm::salva() {
  const QString list = codlisw->text().trimmed();
  db::Database* data = ctx_.dataDb();
  const master::CommissionSave saved =
      data ? master::saveListCommission(*data, setup_.kind, agent(), list, deslisw->text(), provviw->text())
           : master::CommissionSave::Failed;
  switch (saved) {
    case master::CommissionSave::NoList:
      // A commission for no list would count for nothing.
      messages().critical(kMsgChooseListFirst);
      codlisw->setFocus();
      return;
    case master::CommissionSave::NotNumeric:
      messages().critical(kMsgNotNumeric);
      provviw->setFocus();
      return;
    case master::CommissionSave::Failed:
      reportFailedWrite(WriteAction::Save, data, setup_.notSaved);
      return;
    case master::CommissionSave::Saved:
      break;
  }
  ctx_.ws().lisatt = list;
  rowsChanged();
}

void ListCommissionForm::elimina() {
  db::Database* data = ctx_.dataDb();
  const QString list = ctx_.ws().lisatt.trimmed();
  if (!data || list.isEmpty()) return;
  switch (master::deleteListCommission(*data, setup_.kind, agent(), list)) {
    case master::CommissionDeletion::Missing:
      return;
    case master::CommissionDeletion::Failed:
      // A form with no sentence of its own for it still says why the
      // archive failed.
      if (!setup_.notDeleted.isEmpty() || data->writeFailure().failed())
        reportFailedWrite(WriteAction::Delete, data, setup_.notDeleted);
      return;
    case master::CommissionDeletion::Deleted:
      break;
  }
  rowDeleted();
}

void ListCommissionForm::articoli() {
  WorkingState& ws = ctx_.ws();
  if (ws.lisatt.trimmed().isEmpty()) {
    messages().critical(kMsgChooseListFirst);
    return;
  }
  // The per-item form works on this form's agent and working list.
  CommissionOpening items = opening_;
  items.list = ws.lisatt;
  items.listDescription = ws.dlisatt;
  forms().show<CommissionRowsForm>(setup_.itemForm, items);
}

bool ListCommissionForm::queryClose() {
  forms().show(setup_.agentsForm);
  return true;
}

}  // namespace orva
