// The header side of the order entry: the customer, site, list and carrier
// shown (`anagr`), the typed number, and the header save.

#include <QLineEdit>

#include "app/Context.h"
#include "documents/DocumentHeader.h"
#include "master/codes/CodeStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/sites/SiteStore.h"
#include "platform/format/ItalianDate.h"
#include "sales/deliverynotes/NoteParties.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/ven02.h"

namespace orva::sales {

namespace ven02_header {

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

}  // namespace ven02_header

// Reads the customer, site, list and carrier afresh: the order's lines take
// the customer's current list. What is not found leaves the boxes as they are.
void ven02::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ws.pagsel = 0;
  if (const std::optional<master::CustomerRecord> customer = master::readCustomer(*data, ws.clisel)) {
    codcliw->setText(QString::number(ws.clisel));
    descliw->setText(customer->dsccliente);
    ws.dclisel = customer->dsccliente;
    ws.scosel = customer->sconto.value_or(0);
    ws.lisatt = customer->codlis;
    ws.agesel = customer->agente;
    ws.pagsel = orderPaymentCode(ws.codsoc, customer->codpagamento.value_or(0), customer->codpagamento2);
    ws.statosel = customer->stato;
    bofacli_ = customer->bofa.trimmed();
  }
  if (const std::optional<SiteRecord> site = readSite(*data, ws.clisel, ws.sedsel)) {
    desedew->setText(site->desede);
    const QList<QPair<QLineEdit*, QString>> others{
        {indsedw, site->indirizzo}, {desede2w, site->desede2}, {locsedw, site->citta}, {telefonow, site->telefono1}};
    for (const auto& [b, text] : others)
      if (!text.isEmpty()) b->setText(text);
    codsedw->setText(QString::number(ws.sedsel));
  }
  deslisw->clear();
  codlisw->setText(ws.lisatt.trimmed());
  ws.lisatt = codlisw->text();
  if (const std::optional<QString> list = readPriceListName(*data, codlisw->text())) deslisw->setText(*list);
  ws.trasel = ven02_header::boxNumber(codtraw);
  if (ws.trasel != 0) {
    if (const std::optional<QString> carrier = readCarrierName(*data, ws.trasel)) {
      destraw->setText(*carrier);
    } else {
      messages().critical(kMsgCarrierMissing);
      codtraw->setFocus();
    }
  }
}

std::optional<QDate> ven02::typedDate() const { return Form::typedDate(dataw); }

documents::FieldValues ven02::headerFields(const QDate& date) const {
  const WorkingState& ws = ctx_.ws();
  documents::DocumentHeader h;
  h.date = date;
  h.customerName = ws.dclisel.str();
  h.customer = ws.clisel;
  h.site = ws.sedsel;
  h.siteName = desedew->text();
  h.clerk = ws.comatt;
  h.priceList = codlisw->text();
  h.agent = ws.agesel;
  h.payment = ws.pagsel;
  h.carrier = ws.trasel;
  return documents::headerFields(h);
}

// A number typed for a new order: the order under it, when there is one,
// opens in the form instead of a second header being written.
void ven02::numberConfirmed() {
  WorkingState& ws = ctx_.ws();
  const int32_t typed = ven02_header::boxNumber(numerw);
  db::Database* data = ctx_.dataDb();
  if (typed != 0 && typed != key_.number && data &&
      orderExists(*data, orderKey(key_.company, key_.year, typed, key_.series))) {
    ws.nrord = typed;
    onLoad();
    return;
  }
  if (typed == 0 && key_.number != 0) numerw->setText(QString::number(key_.number));
  dataw->setFocus();
}

bool ven02::creot() {
  WorkingState& ws = ctx_.ws();
  ws.trasel = ven02_header::boxNumber(codtraw);
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    return false;
  }
  ws.datadoc = *date;
  if (ws.statosel == "S") {
    messages().critical(kMsgOrderSuspended);
    close();
    return false;
  }
  // A new order is numbered only once it has a customer: a date confirmed
  // alone writes nothing and uses no number.
  if (key_.number == 0 && ws.clisel == 0) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const int32_t typed = key_.number == 0 ? ven02_header::boxNumber(numerw) : key_.number;
  const OrderHeaderRequest request{orderKey(key_.company, key_.year, typed, key_.series), key_.number,
                                   headerFields(*date)};
  const OrderHeaderResult result = saveOrderHeader(*data, request);
  if (!result.saved()) {
    reportFailedWrite(WriteAction::Save, data, orderHeaderMessage(result.outcome));
    return false;
  }
  headerSaved(result.number);
  return true;
}

void ven02::headerSaved(int32_t number) {
  WorkingState& ws = ctx_.ws();
  key_.number = number;
  numerw->setText(QString::number(number));
  ws.nrord = number;
  ws.nuovodoc = "N";
}

void ven02::dateConfirmed() {
  if (!typedDate()) {
    messages().info(kMsgBadDate);
    return;
  }
  dataw->setText(formatDate(*typedDate()));
  creot();
  if (isVisible()) codcliw->setFocus();
}

void ven02::customerConfirmed() {
  WorkingState& ws = ctx_.ws();
  ws.clisel = ven02_header::boxNumber(codcliw);
  anagr();
  if (ws.statosel == "A") creot();
  if (isVisible() && ws.statosel != "S") descliw->setFocus();
}

void ven02::siteConfirmed() {
  ctx_.ws().sedsel = ven02_header::boxNumber(codsedw);
  anagr();
  creot();
  if (isVisible()) codtraw->setFocus();
}

void ven02::carrierConfirmed() {
  ctx_.ws().trasel = ven02_header::boxNumber(codtraw);
  anagr();
  creot();
  if (isVisible()) codarw->setFocus();
}

}  // namespace orva::sales
