// The header side of the delivery-note entry: the customer, site, list and
// carrier shown (`anagr`), the number check and the header save.

#include <QLineEdit>

#include "app/Context.h"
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
// found leaves the boxes as they are.
void bol04::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ws.pagsel = 0;
  ws.pag2sel = 0;
  if (const std::optional<NoteCustomer> customer = readNoteCustomer(*data, ws.clisel)) {
    codcliw->setText(QString::number(ws.clisel));
    descliw->setText(customer->name);
    ws.dclisel = customer->name;
    ws.scosel = customer->discount;
    ws.lisatt = customer->priceList;
    ws.agesel = customer->agent;
    ws.pagsel = customer->payment;
    codpagw->setText(QString::number(ws.pagsel));
    ws.pag2sel = customer->payment2;
  }
  if (const std::optional<NoteSite> site = readNoteSite(*data, ws.clisel, ws.sedsel)) {
    desedew->setText(site->name);
    indsedw->setText(site->address);
    if (!site->customerCode.isEmpty()) codfattw->setText(site->customerCode);
    codsedw->setText(QString::number(ws.sedsel));
  }
  deslisw->clear();
  codlisw->setText(ws.lisatt.trimmed());
  showPriceList();
  ws.trasel = bol04_header::boxNumber(codtraw);
  if (ws.trasel != 0) {
    if (const std::optional<QString> carrier = readCarrierName(*data, ws.trasel)) destraw->setText(*carrier);
    else messages().critical(kMsgCarrierMissing);
  }
}

// The list typed or shown becomes the note's list, which the items read.
void bol04::showPriceList() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = codlisw->text();
  db::Database* data = ctx_.dataDb();
  const std::optional<QString> name = data ? readPriceListName(*data, ws.lisatt.str()) : std::nullopt;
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
  ws.nrdoc = bol04_header::boxNumber(numerw);
  if (const std::optional<QDate> date = typedDate()) ws.datadoc = *date;
  db::Database* data = ctx_.dataDb();
  if (key_.number == 0 && ws.nrdoc != 0 && data &&
      noteNumberTaken(*data, {key_.company, key_.year, ws.nrdoc, key_.series}))
    messages().critical(kMsgNoteNumberExists);
}

documents::FieldValues bol04::headerFields(const QDate& date) const {
  const WorkingState& ws = ctx_.ws();
  documents::DocumentHeader h;
  h.date = date;
  h.customerName = ws.dclisel.shown();
  h.customer = ws.clisel;
  h.site = bol04_header::boxNumber(codsedw);
  h.siteName = desedew->text();
  h.clerk = ws.comatt;
  h.documentType = documents::storedDocumentType(docType_);
  h.priceList = codlisw->text();
  h.agent = ws.agesel;
  h.carrier = ws.trasel;
  return documents::headerFields(h);
}

bool bol04::creot() {
  WorkingState& ws = ctx_.ws();
  ws.nrdoc = bol04_header::boxNumber(numerw);
  ws.trasel = bol04_header::boxNumber(codtraw);
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const NoteHeaderRequest request{{key_.company, key_.year, ws.nrdoc, key_.series}, key_.number, state_,
                                  headerFields(*date), ws.pagsel};
  const NoteHeaderResult result = saveNoteHeader(*data, request);
  if (!result.saved()) {
    reportFailedWrite(WriteAction::Save, data, noteHeaderMessage(result.outcome));
    return false;
  }
  headerSaved(result.number, *date);
  return true;
}

// A new note is numbered only once it has a customer: leaving a note that
// has none wastes no number.
void bol04::saveHeader() {
  if (bol04_header::boxNumber(numerw) == 0 && ctx_.ws().clisel == 0) return;
  creot();
}

void bol04::headerSaved(int32_t number, const QDate& date) {
  WorkingState& ws = ctx_.ws();
  const bool otherNumber = number != key_.number;
  key_.number = number;
  numerw->setText(QString::number(number));
  ws.nrdoc = number;
  ws.nuovodoc = "N";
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
  saveHeader();
  codcliw->setFocus();
}

void bol04::customerConfirmed() {
  WorkingState& ws = ctx_.ws();
  ws.clisel = bol04_header::boxNumber(codcliw);
  anagr();
  if (ws.statosel == "A") saveHeader();
  descliw->setFocus();
}

void bol04::siteConfirmed() {
  WorkingState& ws = ctx_.ws();
  ws.sedsel = bol04_header::boxNumber(codsedw);
  anagr();
  saveHeader();
  codarw->setFocus();
}

void bol04::carrierConfirmed() {
  ctx_.ws().trasel = bol04_header::boxNumber(codtraw);
  anagr();
  codcliw->setFocus();
}

}  // namespace orva::sales
