// The header side of the order entry: the customer, site, list and carrier
// shown (`anagr`), the typed number, and the header save.

#include <QLineEdit>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentHeader.h"
#include "master/codes/CodeStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/format/ItalianDate.h"
#include "sales/CarrierBox.h"
#include "sales/deliverynotes/NoteParties.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/ven02.h"

namespace orva::sales {

namespace ven02_header {

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

}  // namespace ven02_header

// Reads the customer, site, list and carrier afresh into the form: the
// order's lines take the customer's current list. What is not found leaves
// the boxes, and the customer's terms, as they are; a carrier not found is
// said.
bool ven02::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  customer_.payment = 0;
  if (const std::optional<master::CustomerRecord> customer = master::readCustomer(*data, customer_.code)) {
    codcliw->setText(QString::number(customer_.code));
    descliw->setText(customer->dsccliente);
    customer_.name = customer->dsccliente;
    customer_.discount = customer->sconto.value_or(0);
    customer_.agent = customer->agente;
    customer_.payment = orderPaymentCode(ws.codsoc, customer->codpagamento.value_or(0), customer->codpagamento2);
    customer_.state = customer->stato;
    customer_.bofa = customer->bofa.trimmed();
    codlisw->setText(customer->codlis);
    // The customer chosen last, for the forms and look-ups that start from it.
    ws.clisel = customer_.code;
    ws.dclisel = customer_.name;
  }
  if (const std::optional<SiteRecord> site = readSite(*data, customer_.code, site_)) {
    desedew->setText(site->desede);
    const QList<QPair<QLineEdit*, QString>> others{
        {indsedw, site->indirizzo}, {desede2w, site->desede2}, {locsedw, site->citta}, {telefonow, site->telefono1}};
    for (const auto& [b, text] : others)
      if (!text.isEmpty()) b->setText(text);
    codsedw->setText(QString::number(site_));
  }
  deslisw->clear();
  codlisw->setText(codlisw->text().trimmed());
  ws.lisatt = codlisw->text();
  if (const std::optional<QString> list = readPriceListName(*data, codlisw->text())) deslisw->setText(*list);
  return showCarrierName(*this, *data, codtraw, destraw);
}

std::optional<QDate> ven02::typedDate() const { return Form::typedDate(dataw); }

documents::FieldValues ven02::headerFields(const QDate& date) const {
  documents::DocumentHeader h;
  h.date = date;
  h.customerName = documents::storedCustomerName(customer_.name);
  h.customer = customer_.code;
  h.site = site_;
  h.siteName = desedew->text();
  h.clerk = ctx_.ws().comatt;
  h.priceList = codlisw->text();
  h.agent = customer_.agent;
  h.payment = customer_.payment;
  h.carrier = ven02_header::boxNumber(codtraw);
  return documents::headerFields(h);
}

// A number typed for a new order: the order under it, when there is one,
// opens in the form instead of a second header being written.
void ven02::numberConfirmed() {
  const int32_t typed = ven02_header::boxNumber(numerw);
  db::Database* data = ctx_.dataDb();
  const documents::DocumentKey other = orderKey(key_.company, key_.year, typed, key_.series);
  if (typed != 0 && typed != key_.number && data && orderExists(*data, other)) {
    // The form is built anew on that order, as its list opens it: the
    // number typed asks for it, and is no edit of this one.
    showRecord({}, {numerw});
    forms().open<DocumentEntryForm>(formName(), DocumentOpening{other, opening().type});
    return;
  }
  if (typed == 0 && key_.number != 0) numerw->setText(QString::number(key_.number));
  dataw->setFocus();
}

bool ven02::creot() {
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    return false;
  }
  if (customer_.state == "S") {
    messages().critical(kMsgOrderSuspended);
    // A suspended customer's order takes nothing more: what was typed goes.
    showRecord({});
    close();
    return false;
  }
  // A new order is numbered only once it has a customer: a date confirmed
  // alone writes nothing and uses no number.
  if (key_.number == 0 && customer_.code == 0) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const WriteDoor door(*this, headerBoxes());
  const int32_t typed = key_.number == 0 ? ven02_header::boxNumber(numerw) : key_.number;
  const OrderHeaderRequest request{orderKey(key_.company, key_.year, typed, key_.series), key_.number,
                                   headerFields(*date)};
  const OrderHeaderResult result = saveOrderHeader(*data, request);
  if (result.outcome == OrderHeaderOutcome::DocumentGone) {
    letGoOfGoneDocument(*this);
    return false;
  }
  if (!result.saved()) {
    sayRefusal(*this, data, orderHeaderRefusal(result.outcome));
    return false;
  }
  headerSaved(result.number);
  return true;
}

void ven02::headerSaved(int32_t number) {
  key_.number = number;
  numerw->setText(QString::number(number));
}

void ven02::dateConfirmed() {
  if (!typedDate()) {
    messages().info(kMsgBadDate);
    return;
  }
  dataw->setText(formatDate(*typedDate()));
  // On to the customer; a refused write takes the focus to its own box.
  if (isVisible()) codcliw->setFocus();
  creot();
}

void ven02::forgetSite() {
  site_ = 0;
  for (QLineEdit* box : {codsedw, desedew, indsedw, desede2w, locsedw, telefonow}) box->clear();
}

void ven02::customerConfirmed() {
  const int32_t typed = ven02_header::boxNumber(codcliw);
  // Another customer takes its own site of the order's site number; one
  // that has none is at no site, rather than at the site of the customer
  // before.
  db::Database* data = ctx_.dataDb();
  if (typed != customer_.code && data && !readSite(*data, typed, site_)) forgetSite();
  customer_.code = typed;
  // A code no customer has is refused in its box: no header takes it, nor
  // the name of the customer shown before it.
  if (typed != 0 && data && !master::readCustomer(*data, typed)) {
    descliw->clear();
    messages().critical(kMsgCustomerMissing);
    codcliw->setFocus();
    return;
  }
  if (!anagr()) return;
  // A suspended customer is said here, as the other entries say it: the
  // order takes no header and no number, the focus stays for another code.
  if (customer_.state == "S") {
    messages().critical(kMsgOrderSuspended);
    codcliw->setFocus();
    return;
  }
  if (isVisible()) descliw->setFocus();
  if (customer_.state == "A") creot();
}

void ven02::siteConfirmed() {
  site_ = ven02_header::boxNumber(codsedw);
  // A code that is no site of the customer is refused in its box: no
  // header takes it, nor the site shown before it.
  db::Database* data = ctx_.dataDb();
  if (site_ != 0 && data && !readSite(*data, customer_.code, site_)) {
    for (QLineEdit* shown : {desedew, desede2w, indsedw, locsedw, telefonow}) shown->clear();
    messages().critical(kMsgSiteMissing);
    codsedw->setFocus();
    return;
  }
  if (!anagr()) return;
  if (isVisible()) codtraw->setFocus();
  creot();
}

// A carrier no carrier has is said by anagr, the focus kept in its box, and
// no header is written with it.
void ven02::carrierConfirmed() {
  if (!anagr()) return;
  if (isVisible()) codarw->setFocus();
  creot();
}

void ven02::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  if (field == codcliw->objectName()) {
    // A customer chosen on the look-up's first page comes without a site;
    // its site, when one was chosen, follows in the site box.
    const int32_t chosen = ven02_header::boxNumber(codcliw);
    if (chosen != customer_.code) forgetSite();
    customer_.code = chosen;
    site_ = 0;
    anagr();
  } else if (field == codsedw->objectName()) {
    site_ = ven02_header::boxNumber(codsedw);
    anagr();
  }
}

}  // namespace orva::sales
