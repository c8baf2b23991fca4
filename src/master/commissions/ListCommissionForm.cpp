/*
 * Runs the per-list commission window of one agent, for either kind of agent according to its
 * setup. A list reaches the form by typing, by the look-up or by a grid row, and is kept in
 * `list_` and `listDescription_`, mirrored in the program's working list. Deleting and opening the
 * per-item form act on that kept list, while saving reads the boxes and then makes their code the
 * working list. The database work is left to the functions of ListCommissions, whose result codes
 * are turned into messages and focus moves here.
 */
#include "master/commissions/ListCommissionForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "master/agents/AgentMessages.h"
#include "master/commissions/ListCommissions.h"
#include "master/commissions/CommissionAmounts.h"
#include "master/commissions/PriceListLookup.h"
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
  // Position 0 puts "Articoli" ahead of the buttons already in the row.
  buttons()->insertWidget(0, Command1);
  layOutBoxes({QStringLiteral("Listino"), QStringLiteral(" Descrizione Listino"), QStringLiteral(" % Provvig.")},
              {codlisw, deslisw, provviw}, {codlisw, provviw});
  resize(640, 420);
  // The per-item commissions may be part of a later build.
  Command1->setEnabled(forms().has(setup_.itemForm));
  connect(Command1, &QPushButton::clicked, this, [this] { articoli(); });
}

void ListCommissionForm::onLoad() {
  // Drops the list left from an earlier opening, here and in the working state. The second
  // QString() is an empty description, not a missing one, so the description is cleared as well.
  workOnList(QString(), QString());
  Label1->setText(opening_.agentName.trimmed());
  CommissionRowsForm::onLoad();
}

void ListCommissionForm::workOnList(const QString& code, const std::optional<QString>& description) {
  WorkingState& ws = ctx_.ws();
  list_ = code;
  ws.lisatt = code;
  // Without a description only the code changes, and the one kept before stays in both places.
  if (!description) return;
  listDescription_ = *description;
  ws.dlisatt = *description;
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
  // A row with no list code, such as a blank line, leaves the boxes and the working list alone.
  if (code.trimmed().isEmpty()) return;
  const QString description = cell(row, QStringLiteral("Descrizione")).toString();
  workOnList(code, description);
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setText(commissionText(cell(row, QStringLiteral("Perc")).toDouble()));
  Command3->show();
}

void ListCommissionForm::openListLookup() {
  // The code typed is the form's list from here on, even when the look-up
  // hands nothing back.
  list_ = codlisw->text();
  if (forms().has(setup_.listLookup))
    forms().show<PriceListLookup>(setup_.listLookup, PriceListLookupOpening{codlisw->text()});
}

void ListCommissionForm::lookUpTypedList() {
  // The typed code becomes the working list before it is looked up, so it counts even when no list
  // has it; this is how a code not found can still be deleted or opened.
  workOnList(codlisw->text(), std::nullopt);
  db::Database* data = ctx_.dataDb();
  // With no database open the code is treated like one that was not found.
  const auto description = data ? master::listDescription(*data, setup_.kind, list_.trimmed()) : std::nullopt;
  if (!description) return;
  deslisw->setText(*description);
  // The description goes with the list, so the per-item rows copy the
  // right one.
  workOnList(codlisw->text(), *description);
  provviw->setFocus();
}

void ListCommissionForm::listChosen(const QString& code, const QString& description) {
  // Only the form's own copy is set: PriceListLookup::choose has already written the working list
  // before it calls this.
  list_ = code;
  listDescription_ = description;
  codlisw->setText(code);
  deslisw->setText(description);
  provviw->setFocus();
}

void ListCommissionForm::salva() {
  const QString list = codlisw->text().trimmed();
  db::Database* data = ctx_.dataDb();
  {
    // The block ends the door's life before the rows are shown again below.
    const WriteDoor door(*this);
    // No database counts as a failed save, so it takes the same refusal path as a write that did
    // not go through.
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
        door.failed(WriteAction::Save, data, setup_.notSaved);
        return;
      case master::CommissionSave::Saved:
        break;
    }
  }
  // Reached only after a successful save. The code is kept trimmed, and the description already
  // held is not touched.
  workOnList(list, std::nullopt);
  rowsChanged();
}

void ListCommissionForm::elimina() {
  db::Database* data = ctx_.dataDb();
  // Taken from the kept list, not from the box: a code typed over without Enter or F3 does not
  // change which row is deleted.
  const QString list = list_.trimmed();
  if (!data || list.isEmpty()) return;
  {
    // What the boxes showed went with the row.
    const WriteDoor door(*this);
    switch (master::deleteListCommission(*data, setup_.kind, agent(), list)) {
      // With no row to delete, the form returns without a message and the boxes stay as they are.
      case master::CommissionDeletion::Missing:
        return;
      case master::CommissionDeletion::Failed:
        // A form with no sentence of its own for it still says why the
        // archive failed.
        if (!setup_.notDeleted.isEmpty() || data->writeFailure().failed())
          door.failed(WriteAction::Delete, data, setup_.notDeleted);
        return;
      case master::CommissionDeletion::Deleted:
        break;
    }
  }
  rowDeleted();
}

void ListCommissionForm::articoli() {
  // The per-item rows are keyed by list, so the form is not opened without one.
  if (list_.trimmed().isEmpty()) {
    messages().critical(kMsgChooseListFirst);
    return;
  }
  // The per-item form works on this form's agent and list.
  CommissionOpening items = opening_;
  items.list = list_;
  items.listDescription = listDescription_;
  // Shown through the common base class, because `itemForm` names a different form for each kind
  // of agent.
  forms().show<CommissionRowsForm>(setup_.itemForm, items);
}

bool ListCommissionForm::queryClose() {
  // When the base form refuses to close, this one stays open and the agents form is not brought
  // up.
  if (!CommissionRowsForm::queryClose()) return false;
  forms().show(setup_.agentsForm);
  return true;
}

}  // namespace orva
