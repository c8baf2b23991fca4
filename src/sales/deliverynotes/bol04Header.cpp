// The header side of the delivery-note entry: the customer, site, list and
// carrier shown (`anagr`), the number check and the header save.

#include <QLineEdit>
#include <utility>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentHeader.h"
#include "master/codes/CodeStore.h"
#include "platform/format/ItalianDate.h"
#include "sales/deliverynotes/NoteHeaderSave.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/deliverynotes/NoteParties.h"
#include "sales/deliverynotes/bol04.h"

namespace orva::sales {

namespace bol04_header {

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

}  // namespace bol04_header

// Reads the customer, site, list and carrier afresh: a customer found
// gives the note its current list, payment terms and agent. What is not
// found leaves the boxes as they are; a carrier not found is said.
bool bol04::anagr() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  takeCustomer(*data);
  if (const std::optional<NoteSite> site = readNoteSite(*data, customer_, site_)) {
    desedew->setText(site->name);
    indsedw->setText(site->address);
    if (!site->customerCode.isEmpty()) codfattw->setText(site->customerCode);
    codsedw->setText(QString::number(site_));
  }
  deslisw->clear();
  codlisw->setText(codlisw->text().trimmed());
  showPriceList();
  const int32_t carrier = bol04_header::boxNumber(codtraw);
  ctx_.ws().trasel = carrier;
  if (carrier == 0) return true;
  if (const std::optional<QString> name = readCarrierName(*data, carrier)) {
    destraw->setText(*name);
    return true;
  }
  destraw->clear();
  messages().critical(kMsgCarrierMissing);
  codtraw->setFocus();
  return false;
}

// The payment terms are the card's only: a customer not found has none.
// The registers take what the card gave, for the look-ups and cards
// opened later.
void bol04::takeCustomer(db::Database& data) {
  WorkingState& ws = ctx_.ws();
  customerCard_.payment = 0;
  customerCard_.payment2 = 0;
  const std::optional<NoteCustomer> card = readNoteCustomer(data, customer_);
  if (!card) return;
  customerCard_ = *card;
  codcliw->setText(QString::number(customer_));
  descliw->setText(card->name);
  codlisw->setText(card->priceList.trimmed());
  codpagw->setText(QString::number(card->payment));
  ws.dclisel = card->name;
  ws.lisatt = card->priceList;
  ws.agesel = card->agent;
}

// The list typed or shown becomes the note's list, which the items read.
void bol04::showPriceList() {
  const FixedText<2> list = codlisw->text();
  ctx_.ws().lisatt = list;
  db::Database* data = ctx_.dataDb();
  const std::optional<QString> name = data ? readPriceListName(*data, list.str()) : std::nullopt;
  deslisw->setText(name.value_or(QString()));
}

// A date outside the year the note is numbered in is refused as no date.
std::optional<QDate> bol04::typedDate() const {
  const std::optional<QDate> date = Form::typedDate(dataw);
  if (!date || date->year() != key_.year) return std::nullopt;
  return date;
}

void bol04::ctrnum() {
  WorkingState& ws = ctx_.ws();
  const int32_t number = bol04_header::boxNumber(numerw);
  if (const std::optional<QDate> date = typedDate()) ws.datadoc = *date;
  db::Database* data = ctx_.dataDb();
  if (key_.number == 0 && number != 0 && data && noteNumberTaken(*data, {key_.company, key_.year, number, key_.series}))
    messages().critical(kMsgNoteNumberExists);
}

documents::FieldValues bol04::headerFields(const QDate& date) const {
  documents::DocumentHeader h;
  h.date = date;
  h.customerName = documents::storedCustomerName(customerCard_.name);
  h.customer = customer_;
  h.site = bol04_header::boxNumber(codsedw);
  h.siteName = desedew->text();
  h.clerk = ctx_.ws().comatt;
  h.documentType = documents::storedDocumentType(docType_);
  h.priceList = codlisw->text();
  h.agent = customerCard_.agent;
  h.carrier = bol04_header::boxNumber(codtraw);
  return documents::headerFields(h);
}

NoteHeaderRequest bol04::headerRequest(const QDate& date) const {
  return {{key_.company, key_.year, bol04_header::boxNumber(numerw), key_.series}, key_.number, state_,
          headerFields(date), customerCard_.payment, customer_ != storedCustomer_};
}

bool bol04::creot() {
  WorkingState& ws = ctx_.ws();
  ws.trasel = bol04_header::boxNumber(codtraw);
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const WriteDoor door(*this, headerBoxes());
  const NoteHeaderResult result = saveNoteHeader(*data, headerRequest(*date));
  if (result.outcome == NoteHeaderOutcome::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return false;
  }
  if (!result.saved()) {
    door.failed(WriteAction::Save, data, noteHeaderMessage(result.outcome));
    if (result.outcome == NoteHeaderOutcome::CarrierMissing) codtraw->setFocus();
    return false;
  }
  headerSaved(result.number, *date);
  return true;
}

// A new note is numbered only once it has a customer: leaving a note that
// has none wastes no number.
void bol04::saveHeader() {
  if (bol04_header::boxNumber(numerw) == 0 && customer_ == 0) return;
  creot();
}

void bol04::headerSaved(int32_t number, const QDate& date) {
  WorkingState& ws = ctx_.ws();
  const bool otherNumber = number != key_.number;
  if (key_.number == 0) made_.made({key_.company, key_.year, number, key_.series});
  key_.number = number;
  // The header stored holds what its boxes show.
  storedCustomer_ = customer_;
  numerw->setText(QString::number(number));
  ws.datadoc = date;
  // A renumbered note shows the lines of the number it now has.
  if (otherNumber) caltot();
}

void bol04::dateConfirmed() {
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    return;
  }
  dataw->setText(formatDate(*date));
  ctrnum();
  // On to the customer; a refused write takes the focus to its own box.
  codcliw->setFocus();
  saveHeader();
}

void bol04::forgetSite() {
  site_ = 0;
  for (QLineEdit* box : {codsedw, desedew, indsedw, codfattw}) box->clear();
}

void bol04::customerConfirmed() {
  WorkingState& ws = ctx_.ws();
  const int32_t typed = bol04_header::boxNumber(codcliw);
  // Another customer takes its own site of the note's site number; one
  // that has none is at no site, rather than at the site of the customer
  // before.
  db::Database* data = ctx_.dataDb();
  if (typed != customer_ && data && !readNoteSite(*data, typed, site_)) forgetSite();
  customer_ = typed;
  ws.clisel = customer_;
  ws.sedsel = site_;
  // A customer just chosen in the note's own look-up (which refuses a
  // suspended one) is saved with the note at once; a typed one waits.
  const bool chosenInLookUp = std::exchange(chosenInLookUp_, false);
  if (!anagr()) return;
  if (chosenInLookUp) saveHeader();
  descliw->setFocus();
}

void bol04::siteConfirmed() {
  site_ = bol04_header::boxNumber(codsedw);
  ctx_.ws().sedsel = site_;
  if (!anagr()) return;
  codarw->setFocus();
  saveHeader();
}

// A carrier none has is said by anagr, the focus kept in its box; the
// header writes refuse it until it is corrected. One that exists is stored
// at once in a note that has its header; a new note's header waits for
// its customer, as its number does.
void bol04::carrierConfirmed() {
  if (!anagr()) return;
  // On to the customer; a refused write takes the focus to its own box.
  codcliw->setFocus();
  if (key_.number != 0) creot();
}

}  // namespace orva::sales
