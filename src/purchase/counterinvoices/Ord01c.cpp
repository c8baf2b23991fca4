/*
 * Adapts the supplier line editor to the lines of a counter-invoice by overriding the steps in
 * which the two differ. The opening hands over the document key, and the cost check, the write,
 * the deletion and the lock test all work on that document. Enter leads the clerk from cost to
 * ordered quantity to received quantity, where the item, the lock and the cost are checked before
 * the price is reached. Writing and deleting go through functions that return an outcome, which is
 * turned here into a message, a focus change or the closing of the form.
 */
#include "purchase/counterinvoices/Ord01c.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/forms/EntryBoxes.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceLineWrite.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

Ord01c::Ord01c(Context& ctx) : Ord01d(ctx, QStringLiteral("Ord01c")) {}

void Ord01c::onLoad() {
  Ord01d::onLoad();
  // The reference list is the one a counter-invoice's prices go to first.
  lisr->setChecked(true);
  lisrefw->setText(referenceList_.leftJustified(2, u' ', true) + QStringLiteral("  ") +
                   referenceListName_.leftJustified(25, u' ', true));
  nameDocument(QStringLiteral("Controfattura"));
}

void Ord01c::takeOrder(const SupplierLineOpening& opening) {
  key_ = opening.document;
  key_.series = key_.series.trimmed();
  supplierName_ = opening.supplierName;
  supplierList_ = opening.supplierList;
  date_ = opening.date;
}

const documents::DocumentTables& Ord01c::lineTables() const { return documents::kCounterInvoices; }

int Ord01c::callerEntryOf() const { return callerEntry::Ord01c; }

// Reads the state afresh at each call, so a counter-invoice locked while the editor is open is
// noticed. Without a database it answers false, which means only that no lock was found; `carica`
// stops by itself in that case.
bool Ord01c::documentLocked() {
  db::Database* data = ctx_.dataDb();
  if (!data || !readCounterInvoiceState(*data, key_, ctx_.clock().today()).locked) return false;
  messages().critical(kMsgCounterInvoiceLocked);
  return true;
}

// Returns false for the three boxes handled here, having moved the focus itself; other boxes are
// left to the base form.
bool Ord01c::enterPressed(QWidget* field) {
  if (field == costofw) {
    normalise(costofw);
    if (calcos()) colliw->setFocus();
  } else if (field == colliw) {
    normalise(colliw);
    // The received quantity starts equal to the ordered one: 10 typed as ordered puts 10 in the
    // next box, where the clerk can change it. Confirming the ordered quantity again overwrites a
    // received quantity typed earlier.
    quanciw->setText(colliw->text());
    quanciw->setFocus();
  } else if (field == quanciw) {
    // The order matters: the cost is computed only for a kept item on an unlocked document, and
    // the focus moves on only when all three tests pass.
    if (itemKept() && !documentLocked() && receivedCosted()) pvw->setFocus();
  } else {
    return Ord01d::enterPressed(field);
  }
  return false;
}

void Ord01c::vedo_car() {
  const ItemViewQuery q = earlierReceiptsView(item_, ReceiptsListed::EveryCompanyAndYear);
  showView(carichi, receipts_, q.sql, q.params, {1100, 700, 2200, 700, 800});
}

void Ord01c::chiaro() {
  Ord01d::chiaro();
  for (QLineEdit* b : {quanciw, percew}) paintBox(b, restColour());
}

bool Ord01c::calcos() {
  const QString received = quanciw->text();
  return runCost([&received](SupplierLineBoxes& boxes) { return computeCounterLineCost(boxes, received); });
}

bool Ord01c::carica() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  SupplierLineRequest r = lineRequest();
  const WriteDoor door(*this);
  const CounterLineResult result = writeCounterInvoiceLine(*data, r);
  // The request's boxes are shown again before the outcome is looked at, so the clerk sees the
  // values the write worked with even when it refused the line.
  percew->setText(r.boxes.markup);
  pvw->setText(r.boxes.price);
  pviw->setText(r.boxes.priceWithVat);
  colliw->setText(r.boxes.ordered);
  switch (result.outcome) {
    case CounterLineOutcome::Written: break;
    case CounterLineOutcome::NotNumeric: sayCostRefusal({result.box, result.fault}); return false;
    case CounterLineOutcome::Failed: door.failed(WriteAction::Save, data, counterLineMessage(result)); return false;
    case CounterLineOutcome::UnknownVat:
      messages().critical(counterLineMessage(result));
      ivaw->setFocus();
      return false;
    case CounterLineOutcome::NoDocument: letGoOfGoneDocument(*this); return false;
    default: messages().critical(counterLineMessage(result)); return false;
  }
  // The next line starts from its own item: a goods discount or a VAT code
  // left from this one would price another item's cost, and the sale lists
  // with it, by this item's terms.
  for (QLineEdit* own : {smw, ivaw}) own->clear();
  // Reached only after `Written`; the refusals return earlier and leave the line in the boxes to
  // be corrected.
  clearForNextLine();
  return true;
}

void Ord01c::elimina() {
  if (!messages().ask(kAskDeleteOrderLine, kTitleDeleteOrderLine, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  // Line number 0 is a line not yet stored: there is nothing to delete, and the form simply
  // closes.
  if (data && lineNo_ != 0) {
    const WriteDoor door(*this);
    const CounterLineOutcome done = deleteCounterInvoiceLine(*data, key_, lineNo_, ctx_.clock().today());
    if (done == CounterLineOutcome::Failed) {
      door.failed(WriteAction::Delete, data, counterLineMessage({done}));
      return;
    }
    if (done == CounterLineOutcome::NoDocument) {
      letGoOfGoneDocument(*this);
      return;
    }
    // Refusals other than the two above, a locked document for instance, are told to the clerk and
    // keep the editor open with its line.
    if (done != CounterLineOutcome::Written) {
      messages().critical(counterLineMessage({done}));
      return;
    }
  }
  // The line is given up, deleted or never written: nothing of it is asked about.
  showRecord({});
  close();
}

}  // namespace orva::purchase
