/*
 * Carries out the buttons of the supplier-order form and its closing. What the next window needs
 * travels in the shared WorkingState: handOrderOn writes the order and supplier there before
 * another form opens, `rigsel` and `artsel` name the line to edit, and `danuovo` and `daelenco`
 * decide what queryClose shows.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"
#include "purchase/orders/ord02.h"

// The commands of the supplier-order entry and its closing.

namespace orva::purchase {

namespace ord02_commands {

// A total box's quantity as the box shows it; an empty box is none.
Currency shownQuantity(const QLineEdit* box) { return parseTypedAmount(box->text()).value_or(Currency()); }

}  // namespace ord02_commands

// A date box that gives no date hands on today; the working year `annolav` goes into reading what
// was typed.
void ord02::handOrderOn() {
  WorkingState& ws = ctx_.ws();
  ws.nrdocf = key_.number;
  ws.annodocf = key_.year;
  ws.forsel = supplier_;
  ws.dforsel = desforw->text();
  ws.datadoc = parseTypedDate(dataw->text(), ws.annolav).value_or(ctx_.clock().today());
}

// The quantity tested is the one in the box, as caltot last showed it, not a fresh read of the
// lines. `ord03` is closed before the new form is shown.
void ord02::bolla(const QString& form) {
  if (ord02_commands::shownQuantity(qcow).isZero()) {
    messages().critical(kMsgNothingDelivered);
    return;
  }
  // The delivery note and the counter-invoice are later parts of the program.
  if (!forms().has(form)) return;
  handOrderOn();
  forms().close(QStringLiteral("ord03"));
  forms().show(form);
}

// An order that has a number cannot be left this way with nothing ordered: number 12 with a total
// of 0 stays open, while number 0 closes. queryClose does not repeat this check.
void ord02::uscita() {
  if (totcow->text().isEmpty()) totcow->setText(QStringLiteral("0"));
  if (ord02_commands::shownQuantity(totcow).isZero() && numerw->text().trimmed().toLongLong() != 0) {
    messages().critical(kMsgOrderWithoutItems);
    return;
  }
  close();
}

bool ord02::queryClose() {
  WorkingState& ws = ctx_.ws();
  if (ws.danuovo == "S" && forms().has(QStringLiteral("ord03"))) forms().show(QStringLiteral("ord03"));
  if (ws.daelenco == "S" && forms().has(QStringLiteral("ord05"))) forms().show(QStringLiteral("ord05"));
  return true;
}

void ord02::stampa() {
  handOrderOn();
  showSupplierOrderPrint(ctx_, OrderPrintCaller::Order, key_.number, key_.year);
}

// `rigsel` must be set before this call: 0 makes the editor start a new line, another value leaves
// it on the line named.
void ord02::openLineEditor() {
  handOrderOn();
  chiaro();
  Form* editor = forms().show(QStringLiteral("Ord01d"));
  // An editor left open goes on from what it shows, on a new line.
  if (auto* lines = dynamic_cast<Ord01d*>(editor); lines && ctx_.ws().rigsel == 0) lines->startNewLine();
}

void ord02::insArticoli() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.daelenco = "";
  ws.dforsel = desforw->text();
  ws.datadoc = parseTypedDate(dataw->text(), ws.annolav).value_or(ctx_.clock().today());
  if (ws.dforsel.str().startsWith(QStringLiteral("  ")) || desforw->text().isEmpty()) {
    messages().critical(kMsgChooseSupplier);
    return;
  }
  if (supplier_ == 0) {
    messages().critical(kMsgSupplierCodeZero);
    return;
  }
  ws.rigsel = 0;
  openLineEditor();
}

// An open editor is closed first so that it starts again on the clicked row, named by its `Ns`
// value, instead of going on from what it shows.
void ord02::lineClicked(int row) {
  if (row < 0) return;
  WorkingState& ws = ctx_.ws();
  ws.daelenco = "S";
  forms().close(QStringLiteral("Ord01d"));
  ws.artsel = gridValue(*lines_, row, QStringLiteral("Codice")).toString();
  ws.rigsel = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  openLineEditor();
}

void ord02::elimina() {
  if (!messages().ask(kAskOrderDelete, kTitleOrderDelete, MsgIcon::Information, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  switch (deleteSupplierOrder(*data, key_)) {
    case SupplierOrderDeletion::Fulfilled: messages().critical(kMsgOrderFulfilled); return;
    case SupplierOrderDeletion::Failed: reportFailedWrite(WriteAction::Delete, data, kMsgOrderWriteFailed); return;
    case SupplierOrderDeletion::Deleted: break;
  }
  WorkingState& ws = ctx_.ws();
  // Cleared only after the deletion, so that the working state no longer names the deleted order.
  ws.nrdocf = 0;
  leaveForOrderList(*this);
}

void ord02::confermaQuantita() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!confirmAllQuantities(*data, key_, ctx_.clock().today()))
    reportFailedWrite(WriteAction::Save, data, kMsgOrderWriteFailed);
  // Runs after a failure too, so the form shows what is stored.
  caltot();
}

void ord02::creaLotti() {
  if (!messages().ask(kAskCreateLots, kTitleCreateLots, MsgIcon::Information, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!createOrderLots(*data, key_)) {
    reportFailedWrite(WriteAction::Save, data, kMsgOrderWriteFailed);
    return;
  }
  reloadLines();
  if (lines_->rowCount() > 0) {
    selectFirstRow(*flex1);
    vedo();
  }
  messages().info(kMsgLotsCreated);
}

}  // namespace orva::purchase
