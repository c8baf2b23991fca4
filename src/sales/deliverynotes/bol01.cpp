/*
 * Makes delivery notes from the customer order the dialog was opened on. The load reads the note
 * type once into the series, stock switch and last-price members and proposes a number, dates and
 * transport defaults; the confirmation checks the boxes, asks its questions and starts the run.
 * The run joins those members with the boxes into a single request, so it needs a load before it.
 * Only a run that made its notes closes the order form and goes on to the print; a refusal leaves
 * the dialog open with what was typed.
 */
#include "sales/deliverynotes/bol01.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/types/Val.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteNumbers.h"
#include "sales/deliverynotes/NotesFromOrder.h"

namespace orva::sales {

bol01::bol01(Context& ctx) : NoteTransportDialog(ctx, QStringLiteral("bol01")) {
  setWindowTitle(kTitleNoteFromOrder);
  ultimow = displayBox(*this, "ultimow");
  codcliw = displayBox(*this, "codcliw");
  descliw = displayBox(*this, "descliw", 45);
  notecw = make<QPlainTextEdit>(QStringLiteral("notecw"));
  notecw->setReadOnly(true);
  notecw->setFocusPolicy(Qt::NoFocus);
  notecw->setMaximumHeight(60);
  notecw->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The customer's notes, read from its card, are only shown.
  notWritten({notecw}, NotWritten::ShownOnly);
  Command2->setText(QStringLiteral("Crea Bolla"));

  QGridLayout* head = headGrid(ultimow);
  head->addWidget(new QLabel(QStringLiteral("Cliente"), this), 2, 0);
  head->addWidget(codcliw, 2, 1);
  head->addWidget(descliw, 2, 2);
  head->addWidget(new QLabel(QStringLiteral("Note"), this), 3, 0);
  head->addWidget(notecw, 3, 1, 1, 2);
  head->setColumnStretch(2, 1);
  codcliw->setMaximumWidth(90);
  layOut(head);
}

void bol01::onLoad() {
  WorkingState& ws = ctx_.ws();
  if (handed_) {
    opening_ = *handed_;
  } else {
    // With no order handed over, the whole opening is replaced, so nothing of an earlier one is
    // left: number 0, customer 0 and the working company.
    opening_ = NoteFromOrderOpening();
    opening_.order.company = ws.codsoc;
  }
  const int year = openYear(opening_.order.year);
  fillLists();
  loadDefaultReason();
  showDefault(DBCombo2, TransportTable::Carriage);
  showDefault(DBCombo3, TransportTable::CarriedBy);
  db::Database* data = ctx_.dataDb();
  if (data) {
    // A type without a series of its own numbers in the series named last.
    series_ = ws.numsel.trimmed();
    if (const auto type = app::readDocumentType(*data, opening_.noteType.trimmed())) {
      // The test is for null, not for empty: a type holding an empty series still replaces the one
      // taken from the working state above.
      if (!type->series.isNull()) {
        ws.numsel = type->series.toString();
        series_ = ws.numsel.trimmed();
      }
      // The working state takes the stock switch as stored; the member used by the run holds it
      // trimmed, with null turned into an empty text.
      ws.magatt.assignVariant(type->stock);
      stockSwitch_ = type->stock.isNull() ? QString() : type->stock.toString().trimmed();
      recordsLastPrice_ = type->savesPrices.toInt() == 1;
    }
  }
  showDefault(DBCombo1, TransportTable::Aspect);
  if (data) {
    // The counter and the notes of the year shown.
    const NoteSeriesNumbers numbers = noteSeriesNumbers(*data, {opening_.order.company, series_, year});
    // A series without a counter proposes nothing, so the number box is not filled here and the
    // user's own number goes to the run.
    if (numbers.proposed) numbow->setText(QString::number(*numbers.proposed));
    ultimow->setText(QString::number(numbers.last));
  }
  pesow->setText(QStringLiteral("0"));
  colliw->setText(QStringLiteral("0"));
  spesew->setText(QStringLiteral("0"));
  notew->clear();
  const QDate today = ctx_.clock().today();
  data1w->setText(formatDate(today));
  // Leaving a day after the document date is the starting proposal: a note of 10 March proposes 11
  // March, which does not raise the date question of creaBolla().
  data2w->setText(formatDate(today.addDays(1)));
  oraw->setText(timeText());
  clearDialogState();
  copiew->setText(QStringLiteral("3"));
  codcliw->setText(QString::number(opening_.customer));
  descliw->setText(opening_.customerName.trimmed());
  if (data) {
    if (const auto customer = master::readCustomer(*data, opening_.customer)) notecw->setPlainText(customer->note);
  }
  data1w->setFocus();
}

void bol01::creaBolla() {
  // The refusals come before the questions, and numbersTaken() is not reached when checkDates()
  // refuses, so the user is never asked about boxes that do not pass.
  if (!checkDates() || !numbersTaken()) return;
  const MessageRequest question{{}, kTitleNoteFromOrder, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No};
  const auto ask = [this, question](const QString& text) {
    MessageRequest q = question;
    q.text = text;
    return messages().show(q) == MsgAnswer::Yes;
  };
  // The number must follow the last one directly. With 41 as the last, 42 gives 1 and passes in
  // silence; 45 gives 4 and 41 gives 0, and both ask.
  if (val(numbow->text()) - val(ultimow->text()) != 1 && !ask(kAskNoteNumberNotInSequence)) return;
  // The dates as the dialog's boxes show them, checked above; an empty box
  // is day 0.
  const auto day = [this](QLineEdit* box) {
    const std::optional<QDate> date = typedDate(box);
    return box->text().trimmed().isEmpty() || !date ? 0 : dayNumber(*date);
  };
  // Leaving on the document date itself is accepted without a question; only an earlier day asks.
  if (day(data2w) < day(data1w) && !ask(kAskNoteDatesNotInOrder)) return;
  // The copies are taken after both questions, so a No changes nothing beyond the dialog.
  takeCopies();
  elabora();
}

bool bol01::elabora() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) {
    messages().critical(kMsgNoteWriteFailed);
    return false;
  }
  // Cleared before the write, so a refused run leaves no customer or site selected. The customer
  // is filled in again at the end, from the order's header.
  ws.clisel = 0;
  ws.sedsel = 0;
  NotesFromOrderRequest r;
  r.company = opening_.order.company;
  // The year comes from the box, not from the order handed over, and serves both to find the order
  // and to number the notes.
  r.year = int(val(annobow->text()));
  r.order = opening_.order.number;
  r.documentType = opening_.noteType.trimmed();
  r.series = series_;
  r.stockSwitch = stockSwitch_;
  r.recordsLastPrice = recordsLastPrice_;
  r.numberBox = int32_t(val(numbow->text()));
  r.transport = transport();
  // A new note is to invoice unless its reason says otherwise.
  r.reasonState = reason().mark.trimmed().isEmpty() ? documents::state::kToInvoice : reason().mark.trimmed();
  r.expensesVatCode = ws.ivatrasp.text();
  NotesFromOrderResult made;
  {
    // The notes made hold what the dialog shows.
    const WriteDoor door(*this);
    made = makeNotesFromOrder(*data, r);
    if (made.outcome != NotesFromOrderOutcome::Made) {
      door.failed(WriteAction::Save, data, notesFromOrderMessage(made.outcome));
      // Another clerk's note took the number meanwhile: the counter as it now stands.
      if (made.outcome == NotesFromOrderOutcome::NumberUsed) {
        const NoteSeriesNumbers numbers = noteSeriesNumbers(*data, {r.company, series_, r.year});
        if (numbers.proposed) numbow->setText(QString::number(*numbers.proposed));
        ultimow->setText(QString::number(numbers.last));
      }
      return false;
    }
  }
  const documents::DocumentKey order{r.company, r.year, r.order, QString()};
  if (const auto header = documents::DocumentStore(*data, documents::kCustomerOrders).header(order))
    ws.clisel = int32_t(header->number(QStringLiteral("cliente")));
  // The order goes; this dialog carries on to the print.
  forms().closeFrom(*this, QStringLiteral("ven02"));
  // Its A4 run goes back to the orders, the form it came from.
  handToPrintForm(r.documentType, {r.company, r.year, made.firstNumber, r.series}, made.lastNumber,
                  app::AfterRangePrint::BackToOrderList);
  return true;
}

}  // namespace orva::sales
