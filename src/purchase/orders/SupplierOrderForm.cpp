/*
 * Shows one supplier order and runs its commands. loadOrder turns the opening into key_, fills the
 * boxes from the stored header and leaves the lines and totals to caltot, which the deriving form
 * supplies. From then on the commands work from key_, hasHeader_, supplier_ and supplierList_, and
 * a new order keeps number 0 until saveHeader takes over the number the save returns. The working
 * state's forsel and dforsel are kept in step because the supplier look-up starts from them. The
 * deriving form has to make its boxes and flex1 before buildButtons and loadOrder, which use them
 * without a null check.
 */
#include "purchase/orders/SupplierOrderForm.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/SupplierOrders.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "master/lookup/CallerRegister.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierBoxes.h"
#include "purchase/orders/SupplierOrderLinesGrid.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/lists/SupplierListForm.h"

namespace orva::purchase {

namespace supplier_order_form {

// A stored date as the boxes show it; none shows empty.
QString shownStoredDate(const QVariant& v) {
  // A null or unreadable value converts to an invalid QDate, which ends as an empty text instead
  // of reaching formatDate.
  const QDate d = v.toDate();
  return d.isValid() ? formatDate(d) : QString();
}

// A quantity box as the box shows it; an empty box is none.
Currency boxQuantity(const QLineEdit* box) { return parseTypedAmount(box->text()).value_or(Currency()); }

}  // namespace supplier_order_form

// The kind is kept by reference, not copied, so it has to outlive the form.
SupplierOrderForm::SupplierOrderForm(Context& ctx, const SupplierOrderFormKind& kind)
    : Form(ctx, QString::fromLatin1(kind.name)), ctx_(ctx), kind_(kind) {
}

void SupplierOrderForm::writesHeader() {
  // Every box the clerk types into is the header's, written by the Enter of
  // its boxes; the lines by their editor.
  writesItsBoxes();
}

void SupplierOrderForm::buildButtons() {
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogNewFolder, QStringLiteral("Crea bolla fornitore"),
                           QStringLiteral("BOLLA"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Crea controfattura fornitore"), QStringLiteral("Controfattura"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_FileIcon, QStringLiteral("Inserisce articoli "),
                           QStringLiteral("Ins. Articoli "));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina Ordine"), QStringLiteral("Cancella ordine"));
  Command7 = commandButton(*this, "Command7", QString::fromUtf8(kind_.confirmCaption),
                           QStringLiteral("Confermi tutte le quantità ordinate"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("EVASO"), QString::fromUtf8(kind_.badgeTip));
  // In a dialog Qt lets Enter press an auto-default button, and Enter here belongs to the boxes.
  // The search also reaches the buttons the deriving form made earlier.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  QWidget* before = nullptr;
  // Each button found is linked to the one before it. A name with no button sets before to null,
  // so in A, missing, C no link is made on either side and C starts a new chain.
  for (const char* name : kind_.buttonOrder) {
    QWidget* button = findChild<QPushButton*>(QString::fromLatin1(name));
    if (before && button) setTabOrder(before, button);
    before = button;
  }
  // Both receipt commands share bolla, where the form name passed here also picks the document
  // type.
  connect(Command1, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04")); });
  connect(Command3, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04a")); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { insArticoli(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command7, &QPushButton::clicked, this, [this] { confermaQuantita(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { lineClicked(at.row()); });
  // The code box has its double click caught in eventFilter, since QLineEdit has no signal for it.
  codforw->installEventFilter(this);
}

// The boxes, buttons and badge are put in their empty state first, so openOrder only has to add
// what a stored order has. caltot has to come after openOrder, because the lines are read by the
// key_ set there.
void SupplierOrderForm::loadOrder() {
  WorkingState& ws = ctx_.ws();
  // The supplier registers start blank; the order keeps its own supplier.
  ws.dforsel = "";
  ws.forsel = 0;
  ws.magatt = "";
  supplierList_.clear();
  // Without an opening both flags end up false, and closing the window then brings back no other
  // form unless a line is clicked first.
  const SupplierOrderBack back = opening_ ? opening_->back : SupplierOrderBack::Nothing;
  backToSelection_ = back == SupplierOrderBack::Selection;
  backToList_ = back == SupplierOrderBack::List;
  registerLookups();
  qcow->setText(QStringLiteral("0"));
  hideRecordedDocuments({numbolw, datbolw, numfaw, datfaw}, {noteLabels_, invoiceLabels_});
  enableOrderButtons(false);
  // Only showState shows the badge again, and it never hides it, so an order in another state
  // relies on this line.
  Command8->hide();
  openOrder();
  totcow->setText(QStringLiteral("0"));
  vedo();
  caltot();
  setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.str().leftJustified(30, u' ', true) + QStringLiteral("  ") + QString::number(ws.annolav));
}

// The series is not compared. A form holding stored order 120 matches an opening for 120 of the
// same company and year, but not one with number 0, while a form on an unsaved order matches only
// number 0.
bool SupplierOrderForm::isOn(const SupplierOrderOpening& opening) const {
  const documents::DocumentKey& o = opening.order;
  if (o.company != key_.company || o.year != key_.year) return false;
  return o.number == 0 ? !hasHeader_ : o.number == key_.number;
}

// An order without a header has nothing stored that another form could have changed, so it ignores
// the notice. The header's boxes are not filled again here.
void SupplierOrderForm::recordChanged(const RecordChange& change) {
  if (hasHeader_ && documents::changes(change, documents::kSupplierOrders, key_)) showStored([this] { caltot(); });
}

QString SupplierOrderForm::heldName() const { return heldDocumentName(kHeldSupplierOrder, hasHeader_ ? key_.number : 0, key_.year); }


// The order the opener named: its header when it has one. Opened on none,
// the form starts a new order of the company's working year.
void SupplierOrderForm::openOrder() {
  using supplier_order_form::shownStoredDate;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  documents::DocumentKey handed;
  if (opening_) {
    handed = opening_->order;
  } else {
    handed.company = ws.codsoc;
    handed.year = ws.annolav;
  }
  // The series is read from the database; "OF" stands in when there is no connection.
  key_ = documents::supplierOrderKey(handed.company, handed.year, handed.number,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  supplier_ = 0;
  std::optional<db::Recordset> header;
  // Number 0 means a new order, so the store is not asked for it.
  if (data && key_.number != 0) header = documents::DocumentStore(*data, documents::kSupplierOrders).header(key_);
  hasHeader_ = header.has_value();
  // A number whose header is not found takes the same path as a new order: an opening for 57 with
  // nothing stored ends with number 0, hasHeader_ false and both dates set to today.
  if (!header) {
    // A new order takes its number when its header is first saved.
    key_.number = 0;
    const QString today = formatDate(ctx_.clock().today());
    dataw->setText(today);
    datacow->setText(today);
    return;
  }
  enableOrderButtons(true);
  numerw->setText(QString::number(key_.number));
  supplier_ = int32_t(header->number(QStringLiteral("codfor")));
  // forsel and, below, dforsel take the order's own supplier, because f3Pressed starts the look-up
  // from them; loadOrder had blanked both.
  ws.forsel = supplier_;
  codforw->setText(QString::number(supplier_));
  datacow->setText(shownStoredDate(header->field(QStringLiteral("dataco"))));
  desforw->setText(header->text(QStringLiteral("dscfornitore")));
  ws.dforsel = desforw->text();
  riforw->setText(header->text(QStringLiteral("rifor")));
  dataw->setText(shownStoredDate(header->field(QStringLiteral("dataor"))));
  showHeader(*header);
  showRecordedDocuments({numbolw, datbolw, numfaw, datfaw}, {noteLabels_, invoiceLabels_}, *header);
  // The flag is copied out first, because the recordset is released before the supplier is read.
  const QString fulfilment = header->text(QStringLiteral("fl1ts"));
  header.reset();
  showState(fulfilment);
  showSupplier();
}

// The stored flag is trimmed before it is compared. A controlled order shows its badge only for a
// kind with showsControlled; for the others the badge stays hidden, as it does for any further
// state.
void SupplierOrderForm::showState(const QString& fulfilment) {
  namespace st = documents::supplier_order;
  const QString state = fulfilment.trimmed();
  if (state == st::kFulfilled) {
    Command8->setText(QStringLiteral("EVASO"));
    paintBox(Command8, QColor(255, 128, 128));
    Command8->show();
  } else if (state == st::kControlled && kind_.showsControlled) {
    Command8->setText(QStringLiteral("CONTROLLATO"));
    paintBox(Command8, QColor(0, 255, 0));
    Command8->show();
  }
}

// The result tells three cases apart: not found (all defaults), found but suspended, and shown.
// statosel goes back to "A" before the read, so an "S" left by an earlier supplier does not stick.
SupplierOrderForm::ShownSupplier SupplierOrderForm::showSupplierRecord(int32_t code) {
  WorkingState& ws = ctx_.ws();
  ws.statosel = "A";
  db::Database* data = ctx_.dataDb();
  const std::optional<master::SupplierRecord> s = data ? master::readSupplier(*data, code) : std::nullopt;
  if (!s) return {};
  // An absent state counts as not suspended. A suspended supplier returns here, before the boxes
  // and supplierList_ are touched, yet its agent is still handed back.
  if (s->stato && s->stato->trimmed() == QStringLiteral("S")) {
    messages().info(kMsgSupplierSuspended);
    ws.statosel = "S";
    return {true, true, s->agefor};
  }
  showSupplierBoxes({desforw, indirw, capw, cittaw, pivaw}, ws, *s);
  // The supplier's list is where the line editor prices the lines; the
  // working sale list stays as it is.
  if (s->codlif && !s->codlif->isEmpty()) {
    supplierList_ = *s->codlif;
  }
  return {true, false, s->agefor};
}

void SupplierOrderForm::reloadLines() { reloadSupplierOrderLines(*lines_, ctx_.dataDb(), key_); }

void SupplierOrderForm::vedo() { laySupplierOrderLines(*flex1); }

// Saves under the key_ held, with the supplier from supplier_ and not from the code box. With no
// database a default result comes back and no message is shown.
SupplierOrderHeaderResult SupplierOrderForm::saveHeader(const std::optional<SupplierOrderCustomer>& customer) {
  db::Database* data = ctx_.dataDb();
  if (!data) return {};
  SupplierOrderHeaderRequest request;
  request.key = key_;
  request.supplier = supplier();
  request.supplierName = desforw->text();
  request.reference = riforw->text();
  request.delivery = typedDate(datacow);
  request.today = ctx_.clock().today();
  request.customer = customer;
  const WriteDoor door(*this);
  const SupplierOrderHeaderResult result = saveSupplierOrderHeader(*data, request);
  // A vanished order is dealt with apart, before the outcome is turned into a message, and the
  // caller still gets the outcome.
  if (result.outcome == SupplierOrderHeaderOutcome::DocumentGone) {
    letGoOfGoneDocument(*this);
    return result;
  }
  if (!result.saved()) {
    const QString message = supplierOrderHeaderMessage(result.outcome);
    // Only a real failure goes through the door, which is given the database as well. A refusal
    // shows its own text, and one without a text stays silent.
    if (result.outcome == SupplierOrderHeaderOutcome::Failed) door.failed(WriteAction::Save, data, message);
    else if (!message.isEmpty()) messages().critical(message);
    return result;
  }
  // The lines, prints and receipts are keyed by key_, so the number has to be taken over before
  // any of them follows. A first save that returns 58 turns number 0 into 58, and from then on
  // isOn matches 58 and no longer a new order.
  key_.number = result.number;
  hasHeader_ = true;
  numerw->setText(QString::number(result.number));
  return result;
}

// The look-up starts from the order's supplier and the working supplier's
// name, or, from the name box, from the working supplier and the name typed.
bool SupplierOrderForm::f3Pressed(QWidget* field) {
  const WorkingState& ws = ctx_.ws();
  if (field == codforw) {
    openSupplierLookup({supplier(), ws.dforsel.str()});
    // A name starting with two blanks counts as no supplier, as in insArticoli, and the header is
    // then not saved.
    if (!desforw->text().startsWith(QStringLiteral("  "))) creot();
    return true;
  }
  if (field == desforw) {
    openSupplierLookup({ws.forsel, desforw->text()});
    return true;
  }
  return false;
}

// The look-ups are registered again at each opening, not just in loadOrder, so that the choice is
// handed back to this form.
void SupplierOrderForm::openSupplierLookup(const PartyLookupOpening& start) {
  registerLookups();
  showLookupFor(*this, ctx_.ws(), QStringLiteral("for04"), start);
}

// The card opens on the code in the box, not on supplier_, so a code typed but not yet confirmed
// can be looked at. Text that is no number reads as 0.
bool SupplierOrderForm::f4Pressed(QWidget* field) {
  if (field != codforw) return false;
  openSupplierCard(*this, ctx_, int32_t(codforw->text().trimmed().toLongLong()));
  return true;
}

// The labels are kept because loadOrder hides them and openOrder shows them together with their
// boxes, so this row has to exist before the order is loaded. Each list must hold at least two
// labels.
void SupplierOrderForm::addRecordedRow(QGridLayout* head, int row) {
  const RecordedDocumentLabels labels = recordedDocumentLabels(this);
  noteLabels_ = labels.note;
  invoiceLabels_ = labels.invoice;
  addHeaderRow(head, this, row, QString(),
               {{labels.note[0], 0}, {numbolw, 1}, {labels.note[1], 0}, {datbolw, 1}, {labels.invoice[0], 0},
                {numfaw, 1}, {labels.invoice[1], 0}, {datfaw, 1}});
}

// Returning true keeps the double click from the box, where Qt would select the text. Unlike F3 on
// the same box, this path does not call creot.
bool SupplierOrderForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codforw && event->type() == QEvent::MouseButtonDblClick) {
    openSupplierLookup({supplier(), ctx_.ws().dforsel.str()});
    return true;
  }
  return Form::eventFilter(watched, event);
}

// Both flags can be set: an order begun from the selection gets backToList_ too once a line is
// clicked, and then the selection is shown first and the list after it. Closing is never refused
// here.
bool SupplierOrderForm::queryClose() {
  if (backToSelection_ && forms().has(QStringLiteral("ord03"))) forms().show(QStringLiteral("ord03"));
  if (backToList_) showSupplierList(forms(), QStringLiteral("ord05"), supplierListOf(key_));
  return true;
}

// The commands.

void SupplierOrderForm::openLineEditor(int line, const QString& item, bool clicked) {
  chiaro();
  // A line clicked takes the received quantity after its item.
  const SupplierLineOpening opening{key_, desforw->text(), supplierList_,
                                    typedDate(dataw).value_or(ctx_.clock().today()), line, item, clicked};
  Ord01d* editor = forms().showFor<Ord01d>(*this, QStringLiteral("Ord01d"), opening);
  // An editor left open goes on from what it shows, on a new line.
  if (editor && line == 0) editor->startNewLine();
}

void SupplierOrderForm::insArticoli() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  backToList_ = false;
  ws.dforsel = desforw->text();
  // An empty name does not start with two blanks, so it needs its own test.
  if (desforw->text().startsWith(QStringLiteral("  ")) || desforw->text().isEmpty()) {
    messages().critical(kMsgChooseSupplier);
    return;
  }
  // A name can stand in its box with no supplier confirmed; supplier_ is then still 0 and no line
  // may be begun.
  if (supplier() == 0) {
    messages().critical(kMsgSupplierCodeZero);
    return;
  }
  openLineEditor(0, QString(), false);
}

void SupplierOrderForm::lineClicked(int row) {
  // An invalid QModelIndex has row -1.
  if (row < 0) return;
  // toInt sets this: " 12 " is trimmed and gives 12 and true, while a blank cell gives 0 and
  // false. The flag matters because 0 passed to openLineEditor would start a new line.
  bool whole = false;
  // The line's number and item are the row clicked, read together before
  // the editor closes: its closing reads the grid again, and another user's
  // deletion since would put another line's item on that row.
  const int line = gridValue(*lines_, row, QStringLiteral("Ns")).toString().trimmed().toInt(&whole);
  const QString item = gridValue(*lines_, row, QStringLiteral("Codice")).toString();
  // A row without a line number names no line to open.
  if (!whole) return;
  // Set only once the row is known to name a line, so a click on any other row does not change
  // where closing leads.
  backToList_ = true;
  // An editor holding a line the clerk keeps stays on it.
  forms().close(QStringLiteral("Ord01d"));
  if (forms().isOpen(QStringLiteral("Ord01d"))) return;
  openLineEditor(line, item, true);
}

void SupplierOrderForm::confermaQuantita() {
  db::Database* data = ctx_.dataDb();
  if (!data || lines_->rowCount() == 0) return;
  // The lines are written, none of the header's boxes.
  const WriteDoor door(*this, {});
  // A vanished order returns at once, but a failed write goes on to caltot, so the form shows what
  // is stored and not what was hoped for.
  switch (confirmAllQuantities(*data, key_, ctx_.clock().today(), kind_.splits)) {
    case SupplierOrderChange::Done: break;
    case SupplierOrderChange::DocumentGone: letGoOfGoneDocument(*this); return;
    case SupplierOrderChange::Failed: door.failed(WriteAction::Save, data, kMsgOrderWriteFailed); break;
  }
  // The order shows its lines as they now stand.
  caltot();
}

void SupplierOrderForm::bolla(const QString& form) {
  // A text that is not an amount counts as zero through boxQuantity, so it is refused like an
  // empty box.
  if (supplier_order_form::boxQuantity(qcow).isZero()) {
    messages().critical(kMsgNothingDelivered);
    return;
  }
  // The delivery note and the counter-invoice are later parts of the program.
  if (!forms().has(form)) return;
  // The selection is closed only after both checks, so a refused command leaves it as it was.
  forms().close(QStringLiteral("ord03"));
  const QString type =
      form == QStringLiteral("ord04") ? documents::doccode::kDdtAcq : documents::doccode::kFattAcqImm;
  forms().show<OrderReceiptTarget>(form, OrderReceiptOpening{key_, type});
}

void SupplierOrderForm::stampa() { showSupplierOrderPrint(ctx_, kind_.print, key_); }

void SupplierOrderForm::elimina() {
  if (!messages().ask(kAskOrderDelete, kTitleOrderDelete, MsgIcon::Information, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  {
    // What was typed went with the order.
    const WriteDoor door(*this);
    // hasHeader_ goes along with the key because an order not saved yet has number 0 and no stored
    // header.
    switch (deleteSupplierOrder(*data, {key_, hasHeader_})) {
      case SupplierOrderDeletion::Fulfilled: messages().critical(kMsgOrderFulfilled); return;
      case SupplierOrderDeletion::DocumentGone: letGoOfGoneDocument(*this); return;
      case SupplierOrderDeletion::Failed: door.failed(WriteAction::Delete, data, kMsgOrderWriteFailed); return;
      case SupplierOrderDeletion::Deleted: break;
    }
  }
  // Reached only when the order was deleted, as the other outcomes return above. The door's block
  // has ended by then, before the form is left.
  leaveForOrderList(*this, supplierListOf(key_));
}

// Refuses to leave a numbered order whose ordered quantity is zero: number 57 with total 0 gets
// the message. An order never saved has an empty number box, which reads as 0, so it can be left
// without lines.
void SupplierOrderForm::uscita() {
  if (totcow->text().isEmpty()) totcow->setText(QStringLiteral("0"));
  if (supplier_order_form::boxQuantity(totcow).isZero() && numerw->text().trimmed().toLongLong() != 0) {
    messages().critical(kMsgOrderWithoutItems);
    return;
  }
  close();
}

}  // namespace orva::purchase
