/*
 * Enters and changes a delivery note: its header, its lines and the actions on the whole note,
 * such as deleting, blocking, printing and invoicing. The load reads the stored header into the
 * key, state, customer and site members, and the handlers work from these rather than from the
 * boxes. Enter confirms a box and moves on, function keys open look-ups, and a look-up's answer
 * comes back through receive(). Much is shared with other forms through the working state, which
 * the load clears and then fills from the note. Actions that hand the note on first ask the
 * tracker of newly made notes, because closing the entry can give a new note without lines back.
 */
#include "sales/deliverynotes/bol04.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "master/agents/AgentLookup.h"
#include "master/codes/CodeStore.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/bol01a.h"
#include "documents/DocumentChange.h"
#include "master/sites/sed03.h"
#include "sales/deliverynotes/NoteDeletion.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/bol02a.h"

namespace orva::sales {

bol04::bol04(Context& ctx)
    : DocumentEntryForm(ctx, QStringLiteral("bol04"),
                        {callerEntry::bol04, QStringLiteral("Note"), IdleLineButtons::Hidden,
                         QStringLiteral("Bolla")}) {
  buildHeader();
  buildLines();
  layOut();
  connectControls();
  // A header box is written when the header is stored, not by its Enter:
  // a customer or carrier confirmed on a note whose header is not saved
  // with it is still unwritten.
  writesEntry({codtraw}, {Lottow, colliw, scow, Statow});
  setEntryOrder({numerw, dataw, codcliw, descliw, codsedw, codlisw, codtraw, codarw, Eanw, descrw, umw, Lottow,
                 colliw, quanw, prezzow, scow, ivaw, Statow});
  // The tab order starts with the keys of the header.
  setTabOrder(numerw, dataw);
  // Each pair continues the one before, giving numerw, dataw, codcliw, codsedw, codlisw. Qt builds
  // the chain call by call, so these lines must keep their order.
  setTabOrder(dataw, codcliw);
  setTabOrder(codcliw, codsedw);
  setTabOrder(codsedw, codlisw);
}

void bol04::buildHeader() {
  numerw = make<QLineEdit>(QStringLiteral("numerw"));
  dataw = make<QLineEdit>(QStringLiteral("dataw"));
  takeDates(dataw);
  tipnumw = make<QLineEdit>(QStringLiteral("tipnumw"));
  tipdocw = make<QLineEdit>(QStringLiteral("tipdocw"));
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  destraw = make<QLineEdit>(QStringLiteral("destraw"));
  // receive() recognises this box and codsedw by their object names, so a renamed box would no
  // longer take the look-up's choice into the note.
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  codsedw = make<QLineEdit>(QStringLiteral("codsedw"));
  desedew = make<QLineEdit>(QStringLiteral("desedew"));
  indsedw = make<QLineEdit>(QStringLiteral("indsedw"));
  codfattw = make<QLineEdit>(QStringLiteral("codfattw"));
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  codpagw = make<QLineEdit>(QStringLiteral("codpagw"));
  // Qt applies the limit to text set by code as well as to typing: a name of 50 characters would
  // show its first 45.
  descliw->setMaxLength(45);
  codlisw->setMaxLength(2);
  for (QLineEdit* name : {desedew, indsedw, destraw}) name->setMaxLength(35);
  for (QLineEdit* box : {tipnumw, tipdocw, destraw, desedew, indsedw, codfattw, deslisw, codpagw}) showOnly(box);
  numerw->setAlignment(Qt::AlignRight);
}

void bol04::buildLines() {
  codarw = makeLineBox(*this, "codarw");
  Eanw = makeLineBox(*this, "Eanw");
  descrw = makeLineBox(*this, "descrw");
  umw = makeLineBox(*this, "umw");
  Lottow = makeLineBox(*this, "Lottow");
  colliw = makeLineBox(*this, "colliw");
  quanw = makeLineBox(*this, "quanw");
  prezzow = makeLineBox(*this, "prezzow");
  scow = makeLineBox(*this, "scow");
  ivaw = makeLineBox(*this, "ivaw");
  Statow = makeLineBox(*this, "Statow");
  bnsw = make<QLineEdit>(QStringLiteral("bnsw"));
  showOnly(bnsw);
  for (QLineEdit* centred : {umw, Lottow, Statow}) centred->setAlignment(Qt::AlignCenter);

  flex1 = makeLinesGrid(*this, "flex1", lines_, {QStringLiteral("bdator")});

  quantiw = make<QLineEdit>(QStringLiteral("quantiw"));
  imporw = make<QLineEdit>(QStringLiteral("imporw"));
  totscw = make<QLineEdit>(QStringLiteral("totscw"));
  impnew = make<QLineEdit>(QStringLiteral("impnew"));
  showTotalBoxes({quantiw, imporw, totscw, impnew});

  Command1 = commandButton(*this, "Command1", QStringLiteral("Fattura"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella Riga"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa Bolla"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("B/S"), QStringLiteral("Blocca / Sblocca Bolla"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Elimina tutta la Bolla"),
                           QStringLiteral("Elimina"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla Operazione"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"));
  // In a dialog Qt lets Enter press an auto-default button. Here Enter confirms the box being
  // typed in, so no button may claim it.
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
    b->setAutoDefault(false);
}

void bol04::layOut() {
  auto* page = new QVBoxLayout(this);

  // The header: a label, then the row's boxes; the first boxes line up.
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data DDT"), 0}, {dataw, 0}, {headerLabel(this, "Tipo documento"), 0},
                {tipnumw, 0}, {tipdocw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Listino"), 0}, {codlisw, 0}, {deslisw, 2},
                {headerLabel(this, "CodPag"), 0}, {codpagw, 0}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede "),
               {{codsedw, 0}, {desedew, 3}, {indsedw, 3}, {headerLabel(this, "Cod.fattur."), 0}, {codfattw, 1}});
  addHeaderRow(head, this, 3, QStringLiteral("Trasportatore"), {{codtraw, 0}, {destraw, 3}, {new QWidget(this), 4}});
  fixWidths({{numerw, 80}, {dataw, 95}, {tipnumw, 36}, {codcliw, 80}, {codsedw, 80}, {codtraw, 80}, {codlisw, 36},
             {codpagw, 60}});
  page->addLayout(head);

  page->addWidget(flex1, 1);

  // The line being entered, its labels above its boxes.
  page->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice"), codarw, 130},
                                      {QStringLiteral(" Codice Ean"), Eanw, 120},
                                      {QStringLiteral(" Descrizione Articolo"), descrw, 0},
                                      {QStringLiteral("UM"), umw, 36},
                                      {QStringLiteral("Lotto"), Lottow, 100},
                                      {QStringLiteral("Colli"), colliw, 70},
                                      {QStringLiteral(" Qua.tà"), quanw, 80},
                                      {QStringLiteral("Prezzo V."), prezzow, 90},
                                      {QStringLiteral("Scon."), scow, 55},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral("St"), Statow, 30},
                                      {QStringLiteral(" Ns"), bnsw, 45}}));

  page->addLayout(splitButtonRow({Command8, Command3, Command7}, {Command5}));

  auto* bottom = new QHBoxLayout;
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Quantità", quantiw}, {"Importo", imporw}, {"Sconto", totscw}, {"Importo Netto", impnew}}) {
    box->setMinimumWidth(110);
    // The titles are plain char literals and "Quantità" has a letter outside ASCII, so they are
    // decoded as UTF-8; reading them as Latin-1 would garble it.
    bottom->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  }
  // The stretch takes up the spare width, which keeps the totals at the left and the four buttons
  // at the right edge.
  bottom->addStretch(1);
  for (QPushButton* b : {Command1, Command6, Command4, Command2}) bottom->addWidget(b, 0, Qt::AlignBottom);
  page->addLayout(bottom);
  resize(1180, 680);
}

void bol04::connectControls() {
  // Qt sends this signal only for a valid index, so takeBackLine() is not called with row -1 by a
  // click on the empty part of the grid.
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { fattura(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { blocca(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
  // A QLineEdit has no double-click signal, so the customer look-up is opened from eventFilter(),
  // which sees the box's events only because of this call.
  codcliw->installEventFilter(this);
}

void bol04::onLoad() {
  WorkingState& ws = ctx_.ws();
  // These selections must be cleared before openNote(), which fills list, site, customer and agent
  // again from a stored note. For a new note they stay empty, so nothing of the note entered
  // before carries over.
  ws.lisatt = "";
  ws.sedsel = 0;
  ws.clisel = 0;
  ws.agesel = 0;
  ws.trasel = 0;
  // An empty result means a new note. This comes before showDocumentType(), which needs the type
  // read here and tells a new note by its number 0.
  const std::optional<QDate> stored = openNote(opening());
  lineKind_ = documents::line_kind::kItem;
  paintNoteButton();
  showDocumentType();
  keepTypeAndSeries(docType_);
  if (!stored) {
    dataw->setText(formatDate(ctx_.clock().today()));
    numerw->setText(QStringLiteral("0"));
  } else {
    numerw->setText(QString::number(key_.number));
    dataw->setText(formatDate(*stored));
  }
  // An empty entry row, on a new line; no line taken back.
  clearLine();
  // Shown only now because a new note may have taken its type's series in showDocumentType().
  tipnumw->setText(key_.series);
  caltot();
  registerCaller(ws, callerEntry::bol04);
  // The invoice dialog, the print dialog and the lists may be part of a
  // later build.
  Command1->setEnabled(forms().has(QStringLiteral("bol02a")));
  Command4->setEnabled(forms().has(QStringLiteral("bol01a")));
  // The title names the working company and year, which come from the working state and not from
  // the note's key.
  setWindowTitle(QStringLiteral("Gestione bolle  ") + QString::number(ws.codsoc) + u' ' + ws.dessoc.shown() + u' ' +
                 QString::number(ws.annolav));
  numerw->setFocus();
}

// The note the opener named: its header when it has one, which gives the
// customer, site, list, state, date, payment and carrier shown. The
// working state takes the note's customer, site, list, agent and date as
// the later look-ups and forms read them.
std::optional<QDate> bol04::openNote(const DocumentOpening& opening) {
  WorkingState& ws = ctx_.ws();
  key_ = opening.key;
  key_.series = key_.series.trimmed();
  docType_ = opening.type.trimmed();
  // The members start from a new note's values: to invoice, no customer, no site. A stored header
  // then overwrites them, so a note that is not found cannot keep the state of the one shown
  // earlier.
  state_ = documents::state::kToInvoice;
  customer_ = 0;
  storedCustomer_ = 0;
  customerCard_ = NoteCustomer();
  site_ = 0;
  made_.forget();
  std::optional<QDate> stored;
  if (db::Database* data = ctx_.dataDb()) {
    std::optional<db::Recordset> header = documents::DocumentStore(*data, documents::kDeliveryNotes).header(key_);
    if (header) {
      customer_ = int32_t(header->number(QStringLiteral("cliente")));
      // The stored customer starts equal to the one shown. Keep the two apart: receive() changes
      // only customer_, and the other still holds what the header was read with.
      storedCustomer_ = customer_;
      customerCard_.name = header->text(QStringLiteral("dsccliente")).trimmed();
      customerCard_.agent = int32_t(header->number(QStringLiteral("agente")));
      site_ = int(header->number(QStringLiteral("codsede")));
      // The box shows the price list code trimmed, while the working state takes the text as the
      // note holds it.
      const QString list = header->text(QStringLiteral("codlis"));
      codlisw->setText(list.trimmed());
      state_ = header->text(QStringLiteral("flagfa")).trimmed();
      stored = header->date(QStringLiteral("dataor"));
      if (!header->isNull(QStringLiteral("codpagamento")))
        codpagw->setText(QString::number(header->number(QStringLiteral("codpagamento"))));
      if (!header->isNull(QStringLiteral("codtra")))
        codtraw->setText(QString::number(header->number(QStringLiteral("codtra"))));
      ws.clisel = customer_;
      ws.sedsel = site_;
      ws.lisatt = list;
      ws.agesel = customerCard_.agent;
      ws.datadoc = *stored;
    }
  }
  // A new note has no number until its header is saved.
  if (!stored) key_.number = 0;
  // Called for new and stored notes alike, and only after customer, site and number are settled.
  anagr();
  return stored;
}

// The note's type gives its description, its stock switch and whether it
// records the customers' last prices; a new note also takes the type's
// series (an existing one keeps the series it is stored under). A type not
// on file moves no stock and records no price.
void bol04::showDocumentType() {
  db::Database* data = ctx_.dataDb();
  const std::optional<app::DocumentType> type = data ? app::readDocumentType(*data, docType_) : std::nullopt;
  // Reset ahead of the early return, so that a type not on file cannot leave the switches of the
  // type shown before.
  stockSwitch_.clear();
  recordsLastPrice_ = false;
  if (!type) return;
  const QString series = type->series.isNull() ? QString() : type->series.toString().trimmed();
  // With a type numbered in series B, a new note opened in series A moves to B, while note 12
  // stored in A stays there. An empty or null type series leaves the opener's.
  if (key_.number == 0 && !series.isEmpty()) key_.series = series;
  tipdocw->setText(type->description.toString());
  // Trimmed here, with null as an empty text, for this form's own stock changes; the working state
  // below gets the text untrimmed.
  stockSwitch_ = type->stock.isNull() ? QString() : type->stock.toString().trimmed();
  recordsLastPrice_ = !type->savesPrices.isNull() && type->savesPrices.toInt() == 1;
  // The stock switch the stock procedures and later forms read.
  ctx_.ws().magatt = type->stock.isNull() ? QString() : type->stock.toString();
}

bool bol04::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codcliw && event->type() == QEvent::MouseButtonDblClick) {
    // A double click starts the look-up with code 0 and the customer's name, whereas F3 hands on
    // the code typed in the box.
    ctx_.ws().clisel = 0;
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{0, customerCard_.name});
    // Returning true ends the event here, so the line edit does not also select the word under the
    // pointer.
    return true;
  }
  return Form::eventFilter(watched, event);
}

bool bol04::enterPressed(QWidget* field) {
  // Boxes whose Enter only moves on.
  if (moveOnEnter(field, {{numerw, dataw}, {descliw, codsedw}, {Lottow, colliw},
                          {colliw, quanw}, {descrw, quanw}, {scow, ivaw}}))
    return false;
  // Each box dealt with in this chain ends in the false at the bottom; only a box unknown to it
  // gets the base form's answer.
  if (field == dataw) {
    dateConfirmed();
  } else if (field == codcliw) {
    customerConfirmed();
  } else if (field == codsedw) {
    siteConfirmed();
  } else if (field == codlisw) {
    showPriceList();
    codarw->setFocus();
  } else if (field == codtraw) {
    carrierConfirmed();
  } else if (field == codarw) {
    itemConfirmed();
  } else if (field == quanw) {
    quanw->setText(commaDecimalText(quanw->text()));
    prezzow->setFocus();
  } else if (field == prezzow) {
    priceConfirmed();
  } else if (field == ivaw || field == umw || field == Statow || field == Eanw) {
    // Enter in any of these four boxes loads the line. That includes the unit and the EAN code,
    // which stand in the middle of the row, so they do not move on to the next box as their
    // neighbours do.
    carica();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool bol04::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    // An empty box is given a 0 before it is read, so the look-up starts from code 0 and the box
    // shows the same.
    if (codcliw->text().isEmpty()) codcliw->setText(QStringLiteral("0"));
    // What was typed goes to the registers the look-up starts from; the
    // name half is the note's customer's.
    const int32_t typed = int32_t(master::wholeNumber(codcliw->text()));
    ws.clisel = typed;
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{typed, customerCard_.name});
  } else if (field == descliw) {
    ws.dclisel = descliw->text();
    // The name typed is paired with the customer the note already has, not with whatever stands
    // unconfirmed in the code box.
    openLookup(QStringLiteral("cli04"), PartyLookupOpening{customer_, descliw->text()});
  } else if (field == codsedw) {
    // Sites belong to a customer, so without one there is only the message. The key still counts
    // as handled and does not reach the base form.
    if (customer_ != 0) openSiteLookup();
    else messages().critical(kMsgNoCustomerChosen);
  } else if (field == codtraw) {
    ws.trasel = int32_t(master::wholeNumber(codtraw->text()));
    openAgentLookup(ctx_, agentCallerEntry::bol04, formName());
  } else if (field == codarw) {
    lookUpItem();
  } else {
    return DocumentEntryForm::f3Pressed(field);
  }
  return true;
}

bool bol04::f4Pressed(QWidget* field) {
  // F4 opens a card only from the carrier box, with the code as typed there; the base form answers
  // for the other boxes.
  if (field != codtraw) return DocumentEntryForm::f4Pressed(field);
  openAgentCard(ctx_, codtraw->text());
  return true;
}

bool bol04::f12Pressed(QWidget* field) {
  // F12 leaves the form only from the item code box; elsewhere it is reported as not handled.
  if (field != codarw) return false;
  uscita();
  return true;
}

bool bol04::editable() {
  // The refusal is shown here, so callers simply return on false. The answer rests on state_,
  // which recordChanged() keeps in step with the stored note.
  if (documents::isEditableNote(state_)) return true;
  messages().critical(kMsgNoteNotEditable);
  return false;
}

void bol04::recordChanged(const RecordChange& change) {
  // A note not yet saved has number 0 and no stored row to follow; changes to other documents are
  // ignored as well.
  if (key_.number == 0 || !documents::changes(change, documents::kDeliveryNotes, key_)) return;
  // Only the state and the totals are refreshed, so the header boxes keep what is being typed. If
  // the header can no longer be read, the last known state stays.
  showStored([this] {
    if (db::Database* data = ctx_.dataDb()) {
      if (const auto header = documents::DocumentStore(*data, documents::kDeliveryNotes).header(key_))
        state_ = header->text(QStringLiteral("flagfa")).trimmed();
    }
    caltot();
  });
}

void bol04::receive(const QString& field, const QString& value) {
  // The box is filled first because both branches below read the code back from it.
  receiveIntoField(*this, field, value);
  if (field == codcliw->objectName()) {
    // Taken whole, as a customer confirmed is: its card, and no site but
    // the one chosen with it, which follows.
    const int32_t chosen = int32_t(master::wholeNumber(codcliw->text()));
    // Compared before customer_ is overwritten. Choosing customer 120 again on a note of customer
    // 120 keeps its site; choosing 135 drops it, since the old site belongs to the other customer.
    if (chosen != customer_) forgetSite();
    customer_ = chosen;
    chosenInLookUp_ = true;
    if (db::Database* data = ctx_.dataDb()) takeCustomer(*data);
  } else if (field == codsedw->objectName()) {
    site_ = int(master::wholeNumber(codsedw->text()));
  }
}

void bol04::openSiteLookup() {
  // The look-up hands this note the site chosen, with the customer it was
  // opened on.
  openLookupFor(*this, ctx_.ws(), callerEntry::bol04, QStringLiteral("sed03"),
                SiteLookupOpening{customer_, customerCard_.name});
}

void bol04::elimina() {
  // Checked before the question, so the user is not asked to confirm a deletion that would be
  // refused anyway.
  if (!editable()) return;
  if (!messages().ask(kAskNoteDelete, kTitleNoteDelete, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  {
    // What was typed went with the note. The lists showing the note read
    // themselves again; the list the note was opened from stays behind.
    const WriteDoor door(*this);
    // The state and stock switch go along as this form holds them; without a database the result
    // is Failed and takes the ordinary refusal path.
    const NoteChange done = data ? deleteNote(*data, key_, state_, stockSwitch_) : NoteChange::Failed;
    if (changeRefused(door, done, WriteAction::Delete)) return;
  }
  // Sets the two customers equal, as openNote() leaves them, before close() runs queryClose().
  storedCustomer_ = customer_;
  close();
}

// True tells the caller to stop. A note that no longer exists is handled apart: the form lets go
// of it together with its new-note tracker, and no write failure is reported through the door.
bool bol04::changeRefused(const WriteDoor& door, NoteChange done, WriteAction action) {
  if (done == NoteChange::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return true;
  }
  // An empty message is what marks success here, so an outcome added to NoteChange that refuses
  // the change must have a text, or the caller would carry on as if it had been written.
  const QString refusal = noteChangeMessage(done);
  if (refusal.isEmpty()) return false;
  door.failed(action, ctx_.dataDb(), refusal);
  return true;
}

void bol04::blocca() {
  // There is no editable() test on this path: the question is asked whatever the note's state, and
  // the same button both blocks and unblocks.
  if (!messages().ask(kAskNoteBlock, kTitleNoteBlock, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  {
    // The block is no box of the form's.
    const WriteDoor door(*this, {});
    const NoteChange done = data ? toggleNoteBlock(*data, key_) : NoteChange::Failed;
    if (changeRefused(door, done, WriteAction::Save)) return;
  }
  // Reached only after the change was accepted; a refusal returns above and leaves the entry open.
  closeAndShow(QStringLiteral("bol10"));
}

void bol04::stampa() {
  // The print's dialog closes this entry, which would give the new note back.
  if (made_.refusesHandingOn(*this, ctx_.dataDb(), documents::kMsgDocumentNothingToPrint)) {
    codarw->setFocus();
    return;
  }
  // This entry stays open behind the dialog. It is closed by the run of bol01a once the note is
  // written, so giving the dialog up returns here.
  if (forms().has(QStringLiteral("bol01a")))
    forms().showFor<bol01a>(*this, QStringLiteral("bol01a"), DocumentOpening{key_, docType_});
}

void bol04::fattura() {
  // Tested on the state held by the form, ahead of everything else, so an invoiced note never gets
  // as far as closing the entry.
  if (state_ == documents::state::kInvoiced) {
    messages().critical(kMsgNoteAlreadyInvoiced);
    return;
  }
  // Tested before close(), since otherwise the entry would go with no dialog to follow it.
  if (!forms().has(QStringLiteral("bol02a"))) return;
  // Closing this entry would give a new note without lines back, under the
  // invoice's dialog.
  if (made_.refusesHandingOn(*this, ctx_.dataDb(), kMsgInvoiceRunNothing)) {
    codarw->setFocus();
    return;
  }
  FormRegistry& registry = forms();
  // A close that is turned down stops the invoice too. The key and type are read after closing, so
  // the form object must still exist at that point.
  if (!close()) return;
  registry.show<bol02a>(QStringLiteral("bol02a"), DocumentOpening{key_, docType_});
}

bool bol04::queryClose() {
  // Every way of closing passes here, so this is where a newly made note is settled. The form
  // closes whatever comes of it; the text passed is the one for a failed write.
  made_.leave(*this, ctx_.dataDb(), kMsgNoteWriteFailed);
  return true;
}

void bol04::uscita() {
  // The list is shown again only when the working state holds "S"; otherwise no form is named to
  // follow.
  closeAndShow(ctx_.ws().selbol == "S" ? QStringLiteral("bol05") : QString());
}

}  // namespace orva::sales
