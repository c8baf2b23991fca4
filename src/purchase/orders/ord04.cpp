/*
 * Records the supplier's delivery note on one order. onLoad takes the order from `opening_`,
 * showOrder fills the boxes from its header and keeps `key_` and `state_`, and creaBolla checks
 * the boxes, builds a DeliveryNoteOnOrder and hands it to recordDeliveryNote under that key. A
 * recorded note, or an order no longer there, sends the user back to the order selection; the
 * other refusals leave the window open with what was typed.
 */
#include "purchase/orders/ord04.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/SupplierOrders.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/DeliveryNoteOnOrder.h"

namespace orva::purchase {

ord04::ord04(Context& ctx) : Form(ctx, QStringLiteral("ord04")), reason(*this, "DBCombo4"), ctx_(ctx) {
  numordw = entryBox(*this, "numordw", 10, Qt::AlignCenter);
  annordw = entryBox(*this, "annordw", 0, Qt::AlignCenter);
  datordw = entryBox(*this, "datordw", 10);
  takeDates(datordw);
  numbow = entryBox(*this, "numbow", 10);
  datbolw = entryBox(*this, "datbolw", 10);
  takeDates(datbolw);
  annobow = entryBox(*this, "annobow", 0, Qt::AlignCenter);
  colliw = entryBox(*this, "colliw", 0, Qt::AlignRight);
  pesow = entryBox(*this, "pesow", 0, Qt::AlignRight);
  spesew = entryBox(*this, "spesew", 0, Qt::AlignRight);
  notew = entryBox(*this, "notew", 0);
  // The note goes on the order the window was opened for.
  for (QLineEdit* shown : {numordw, annordw, datordw, annobow}) showOnly(shown);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Crea Bolla"));
  Command2->setFont(QFont(QStringLiteral("Courier New")));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QString());
  for (QPushButton* b : {Command2, Command6}) b->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, [this] { creaBolla(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
  setHighlightColours(lightGreen(), lightGrey());
  setEntryOrder({numbow, datbolw, reason.box(), colliw, pesow, spesew, notew});
  // The note recorded writes every box the clerk types into.
  writesItsBoxes();
  layOut();
}

void ord04::layOut() {
  auto* page = new QVBoxLayout(this);
  page->addWidget(numberFrame(this, QStringLiteral("Ordine"),
                              {{numordw, 1}, {headerLabel(this, "Anno"), 0}, {annordw, 1},
                               {headerLabel(this, "Data Ord."), 0}, {datordw, 1}}));
  page->addWidget(numberFrame(this, QStringLiteral("Bolla"),
                              {{numbow, 1}, {headerLabel(this, "Data Bolla"), 0}, {datbolw, 1},
                               {headerLabel(this, "Anno"), 0}, {annobow, 1}}));
  page->addLayout(transportRows(this, reason, colliw, pesow, spesew, notew));
  page->addLayout(splitButtonRow({Command2}, {Command6}));
}

void ord04::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.docsel = opening_.type;
  const int year = opening_.order.year;
  annordw->setText(QString::number(year != 0 ? year : ctx_.clock().today().year()));
  numordw->setText(QString::number(opening_.order.number));
  reason.load(ctx_);
  showOrder();
  setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.str().leftJustified(30, u' ', true) + QStringLiteral("  ") + QString::number(year));
  numbow->setFocus();
}

// The order's header: the note recorded on it, or a new one for today.
void ord04::showOrder() {
  db::Database* data = ctx_.dataDb();
  // Emptied first, so that when no header is found the state of a previous order cannot block
  // creaBolla; recordDeliveryNote then answers for the missing order.
  state_.clear();
  const documents::DocumentKey& order = opening_.order;
  // The key needs the series of the supplier orders, read from the database; without a database
  // "OF" stands in and no header is read.
  key_ = documents::supplierOrderKey(order.company, order.year, order.number,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  std::optional<db::Recordset> h;
  if (data) h = documents::DocumentStore(*data, documents::kSupplierOrders).header(key_);
  if (!h) return;
  const auto date = [](const QVariant& v) { return v.isNull() ? QString() : formatDate(v.toDate()); };
  // A field that is Null shows as an empty box, so it can be told from a stored 0.
  const auto amount = [&h](const char* f) {
    return h->isNull(QString::fromLatin1(f)) ? QString() : plainNumber(h->field(QString::fromLatin1(f)));
  };
  // Trimmed because creaBolla compares it whole with the fulfilled state.
  state_ = h->text(QStringLiteral("fl1ts")).trimmed();
  datordw->setText(date(h->field(QStringLiteral("dataor"))));
  // No note date means no note recorded yet: today's date and zero amounts are proposed, and the
  // note's number is left for the clerk to type.
  if (h->isNull(QStringLiteral("datbol"))) {
    const QDate today = ctx_.clock().today();
    datbolw->setText(formatDate(today));
    annobow->setText(QString::number(today.year()));
    for (QLineEdit* zero : {pesow, colliw, spesew}) zero->setText(QStringLiteral("0"));
    notew->clear();
    return;
  }
  datbolw->setText(date(h->field(QStringLiteral("datbol"))));
  numbow->setText(h->text(QStringLiteral("numbol")));
  annobow->setText(QString::number(h->field(QStringLiteral("datbol")).toDate().year()));
  pesow->setText(amount("peso"));
  colliw->setText(amount("colli"));
  spesew->setText(amount("spese"));
  notew->setText(h->text(QStringLiteral("note")));
}

// From the number Enter goes to the date and then straight to the button; packages, weight and
// expenses form a second path to the same button. A box not in the table, such as the reason, is
// left to Form.
bool ord04::enterPressed(QWidget* field) {
  if (field == numbow) chiaro();
  if (moveOnEnter(field, {{numbow, datbolw}, {datbolw, Command2}, {colliw, pesow}, {pesow, spesew},
                          {spesew, Command2}, {notew, spesew}}))
    return false;
  return Form::enterPressed(field);
}

// Returns true only when the note has been recorded. The checks on the boxes all come before the
// write, so a refusal there changes nothing in the database.
bool ord04::creaBolla() {
  const int year = ctx_.ws().annolav;
  const std::optional<QDate> date = parseTypedDate(datbolw->text(), year);
  // A date typed but unreadable is told apart from an empty one: "abc" stops here, while an empty
  // box passes and is refused below as missing, after the number has been checked.
  if (!datbolw->text().trimmed().isEmpty() && !date) {
    messages().info(kMsgNoteDateWrong);
    return false;
  }
  if (numbow->text().trimmed().isEmpty()) {
    messages().critical(kMsgReceiptNumberMissing);
    return false;
  }
  if (!date) {
    messages().critical(kMsgReceiptDateMissing);
    return false;
  }
  // This is the state read when the window opened; a change made since then can only show in the
  // outcome of recordDeliveryNote.
  if (state_ == documents::supplier_order::kFulfilled) {
    messages().critical(kMsgOrderAlreadyFulfilled);
    return false;
  }
  DeliveryNoteOnOrder note;
  note.number = numbow->text();
  note.date = *date;
  note.causale = reason.description();
  note.note = notew->text();
  if (!readTypedAmounts(*this, {{pesow, &note.weight}, {colliw, &note.packages}, {spesew, &note.expenses}}))
    return false;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  DeliveryNoteRecording recorded = DeliveryNoteRecording::Failed;
  {
    // The block ends the door's life before the other outcomes are reported and before the form is
    // left; only a failed write is said while it is still open.
    const WriteDoor door(*this);
    recorded = recordDeliveryNote(*data, key_, note, ctx_.clock().today());
    if (recorded == DeliveryNoteRecording::Failed) {
      door.failed(WriteAction::Save, data, deliveryNoteRecordingMessage(recorded));
      return false;
    }
  }
  switch (recorded) {
    case DeliveryNoteRecording::Recorded: break;
    case DeliveryNoteRecording::NoOrder:
      messages().critical(deliveryNoteRecordingMessage(recorded));
      leaveForOrderSelection(*this);
      return false;
    case DeliveryNoteRecording::Fulfilled:
    case DeliveryNoteRecording::OutOfRange: messages().critical(deliveryNoteRecordingMessage(recorded)); return false;
    case DeliveryNoteRecording::Failed: return false;  // said through the door
  }
  WorkingState& ws = ctx_.ws();
  // Cleared only after a recorded note and before leaving, so that the working state no longer
  // carries this order's supplier or document type.
  ws.forsel = 0;
  ws.docsel = "";
  ws.numsel = "";
  leaveForOrderSelection(*this);
  return true;
}


}  // namespace orva::purchase
