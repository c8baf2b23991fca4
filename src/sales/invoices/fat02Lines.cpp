// The invoice entry's header confirmations, its line side and its totals.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "master/codes/CodeStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/invoices/InvoiceHeaderSave.h"
#include "sales/invoices/InvoiceItem.h"
#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"
#include "sales/invoices/InvoiceTotals.h"
#include "sales/CarrierBox.h"
#include "sales/invoices/fat02.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace fat02_lines {

// The invoice's lines as the grid shows them, under the program's names.
const QString kLinesSelect = QStringLiteral(
    "SELECT bns AS Ns, articoli AS Codice, eanrig AS CodiceEan, descrizione AS Descrizione, lotto AS Lotto, "
    "colli AS Colli, quantita AS Quantita, prezzo AS Prezzo, sconto AS Sconto, sconto2 AS Sconto2, iva, "
    "unitam AS UM, totrig AS Totale, bflag1 AS Stato, bannoc AS anno, bnumer AS numero, codute, costof, cosmp, "
    "scopro, commesso, dsccolore AS colore, taglia AS Taglia, tipmov, numbo, annobo, codtipdoc, codtipdocbo, "
    "przpro AS PrezzoP FROM fatmo");

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

QString amount(Currency value, const char* pattern) { return formatNumber(value, QString::fromLatin1(pattern)); }

}  // namespace fat02_lines

// ---- Header -------------------------------------------------------------

// The party, site, list and carrier, read afresh (`anagr`/`anagrf`): the
// header writes the party's current agent, payment terms and invoice-to
// customer, which the form holds from here on.
bool fat02::anagr() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  descliw->clear();
  party_.name.clear();
  const bool supplier = supplierParty();
  if (!supplier) {
    desedew->clear();
    party_.payment = 0;
  }
  const std::optional<InvoiceParty> party =
      supplier ? readInvoiceSupplier(*data, party_.code) : readInvoiceCustomer(*data, party_.code);
  if (party) {
    if (party->suspended && loadingNew_) {
      messages().info(supplier ? kMsgSupplierSuspended : kMsgCustomerSuspended);
      party_.active = false;
      return true;
    }
    party_.active = true;
    codcliw->setText(QString::number(party_.code));
    descliw->setText(party->name);
    party_.name = party->name;
    party_.agent = party->agent;
    if (!supplier) {
      party_.payment = party->payment;
      party_.invoiceTo = party->invoiceTo;
      if (party->paysStampDuty && typeStampDuty_ == QStringLiteral("S") && bolliw->text().trimmed().isEmpty())
        bolliw->setText(party->stampDuty);
    }
    if (!party->priceList.trimmed().isEmpty() || !supplier) priceList_ = party->priceList;
  }
  if (!supplier) {
    if (const std::optional<InvoiceSite> site = readInvoiceSite(*data, party_.code, site_)) {
      desedew->setText(site->name);
      desede2w->setText(site->name2);
      codsedw->setText(QString::number(site_));
    }
  }
  deslisw->clear();
  codlisw->setText(priceList_.trimmed());
  priceList_ = codlisw->text();
  if (const std::optional<QString> name = readListName(*data, codlisw->text(), supplier)) deslisw->setText(*name);
  if (supplier) return true;
  return showCarrierName(*this, *data, codtraw, destraw);
}

// The carrier typed is one of the carriers: a code none has is refused in
// its box, which keeps the focus, and no header is written with it. One
// that exists is stored at once in an invoice that has its header; a new
// invoice's header waits for its customer.
void fat02::carrierConfirmed() {
  db::Database* data = ctx_.dataDb();
  if (!data || !showCarrierName(*this, *data, codtraw, destraw)) return;
  // On to the stamp duty; a refused write takes the focus to its own box.
  bolliw->setFocus();
  if (held_ != 0) creot();
}

// The party of a header is the one the box shows: a choice a look-up wrote
// into the box and nobody confirmed yet is read now, without a word.
void fat02::followPartyBox() {
  const int32_t shown = fat02_lines::boxNumber(codcliw);
  if (shown == party_.code) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  party_ = HeldParty{};
  party_.code = shown;
  const std::optional<InvoiceParty> party =
      supplierParty() ? readInvoiceSupplier(*data, shown) : readInvoiceCustomer(*data, shown);
  if (!party) return;
  party_.name = party->name;
  party_.agent = party->agent;
  party_.active = true;
  if (!supplierParty()) {
    party_.payment = party->payment;
    party_.invoiceTo = party->invoiceTo;
  }
}

void fat02::forgetSite() {
  site_ = 0;
  for (QLineEdit* box : {codsedw, desedew, desede2w}) box->clear();
}

void fat02::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  if (field == codcliw->objectName()) {
    // No site but the one chosen with the customer, which follows.
    if (fat02_lines::boxNumber(codcliw) != party_.code && !supplierParty()) forgetSite();
    followPartyBox();
  } else if (field == codsedw->objectName()) {
    site_ = fat02_lines::boxNumber(codsedw);
  }
}

void fat02::customerConfirmed() {
  const int32_t typed = fat02_lines::boxNumber(codcliw);
  // Another customer takes its own site of the invoice's site number; one
  // that has none is at no site, rather than at the site of the customer
  // before.
  db::Database* data = ctx_.dataDb();
  if (typed != party_.code && !supplierParty() && data && !readInvoiceSite(*data, typed, site_)) forgetSite();
  party_.code = typed;
  ctx_.ws().clisel = party_.code;
  if (!anagr()) return;
  codsedw->setFocus();
  if (descliw->text().isEmpty() && party_.code != 0) {
    messages().critical(kMsgCustomerMissing);
    codcliw->setFocus();
    return;
  }
  if (party_.active) creot();
}

void fat02::siteConfirmed() {
  site_ = fat02_lines::boxNumber(codsedw);
  ctx_.ws().sedsel = site_;
  followPartyBox();
  if (!anagr()) return;
  codarw->setFocus();
  if (descliw->text().isEmpty() && party_.code != 0) {
    messages().critical(kMsgCustomerMissing);
    codcliw->setFocus();
    return;
  }
  if (desedew->text().isEmpty() && site_ != 0) {
    messages().critical(kMsgSiteMissing);
    codsedw->setFocus();
    return;
  }
  creot();
}

documents::FieldValues fat02::headerFields() const {
  documents::DocumentHeader h;
  h.customerName = documents::storedCustomerName(party_.name);
  h.site = fat02_lines::boxNumber(codsedw);
  h.siteName = desedew->text();
  h.clerk = ctx_.ws().comatt;
  h.priceList = codlisw->text();
  h.documentType = documents::storedDocumentType(docType_);
  h.payment = party_.payment;
  h.agent = party_.agent;
  h.carrier = fat02_lines::boxNumber(codtraw);
  h.stampDuty = parseTypedAmount(bolliw->text()).value_or(Currency());
  // The customer to invoice is the invoice's own column.
  return documents::headerFields(h).set(QStringLiteral("codfat"), party_.invoiceTo);
}

// The header as the form holds it, under `number`.
InvoiceHeaderRequest fat02::headerRequest(int32_t number, const QDate& date) const {
  InvoiceHeaderRequest r;
  r.key = {key_.company, key_.year, number, key_.series};
  r.heldNumber = held_;
  r.customer = party_.code;
  r.supplierParty = supplierParty();
  r.date = date;
  r.lastInvoiceDate = lastInvoiceDate_;
  r.fields = headerFields();
  return r;
}

// Answers a refusal of the header write; true when the user confirmed an
// earlier date and the write is to be made again.
bool fat02::answerHeader(InvoiceHeaderOutcome outcome) {
  if (outcome == InvoiceHeaderOutcome::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return false;
  }
  if (outcome == InvoiceHeaderOutcome::EarlierDate)
    return messages().show({kAskInvoiceEarlierDate, QString(), MsgIcon::None, MsgButtons::YesNo, MsgAnswer::Yes}) ==
           MsgAnswer::Yes;
  const QString text = invoiceHeaderMessage(outcome);
  if (!text.isEmpty()) sayRefusal(*this, ctx_.dataDb(), {text, false, invoiceHeaderBox(outcome)});
  if (outcome == InvoiceHeaderOutcome::NumberUsed) {
    // The form keeps what was typed: an invoice it holds goes back to its
    // own number, a new one waits for another.
    if (held_ != 0) numerw->setText(QString::number(held_));
    numerw->setFocus();
  }
  return false;
}

// A new invoice whose number was taken since it was proposed (another user
// saved first): the next free number is offered; true when the user took
// it, the number box showing it.
bool fat02::offerNextNumber(InvoiceHeaderOutcome outcome) {
  db::Database* data = ctx_.dataDb();
  if (outcome != InvoiceHeaderOutcome::NumberUsed || held_ != 0 || !data) return false;
  const int32_t taken = fat02_lines::boxNumber(numerw);
  const std::optional<int32_t> next = nextFreeInvoiceNumber(*data, {key_.company, key_.year, taken, key_.series});
  if (!next || !messages().ask(kAskInvoiceNextNumber.arg(taken).arg(*next), QString(), MsgIcon::Question,
                               MsgAnswer::Yes))
    return false;
  numerw->setText(QString::number(*next));
  return true;
}

void fat02::headerWritten(int32_t number) {
  const bool renumbered = number != held_;
  if (held_ == 0) made_.made({key_.company, key_.year, number, key_.series});
  held_ = number;
  key_.number = number;
  if (renumbered) caltot();
}

bool fat02::creot() {
  if (bolliw->text().trimmed().isEmpty()) bolliw->setText(QStringLiteral("0"));
  const std::optional<QDate> date = typedDate();
  if (!date) {
    messages().info(kMsgBadDate);
    dataw->setFocus();
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  const WriteDoor door(*this, headerBoxes());
  followPartyBox();
  InvoiceHeaderRequest r = headerRequest(fat02_lines::boxNumber(numerw), *date);
  const StampDuty stamp = shownStampDuty();
  InvoiceHeaderOutcome outcome = saveInvoiceHeaderAndTotals(*data, r, stamp);
  if (outcome == InvoiceHeaderOutcome::EarlierDate && answerHeader(outcome)) {
    r.earlierDateConfirmed = true;
    outcome = saveInvoiceHeaderAndTotals(*data, r, stamp);
  }
  if (offerNextNumber(outcome)) {
    r.key.number = fat02_lines::boxNumber(numerw);
    outcome = saveInvoiceHeaderAndTotals(*data, r, stamp);
  }
  if (invoiceHeaderSaved(outcome)) {
    const bool renumbered = r.key.number != held_;
    headerWritten(r.key.number);
    if (!renumbered) caltot();  // the totals a changed stamp duty stored with the header
    return true;
  }
  if (outcome != InvoiceHeaderOutcome::EarlierDate) answerHeader(outcome);
  return false;
}

// ---- Lines ----------------------------------------------------------------

void fat02::vedo() {
  const QList<int> twips{400, 1000, 1500, 3500, 1100, 800, 800, 900, 700, 700, 500, 500, 1200, 500};
  layLineGrid(*flex1, 200, twips);
}

void fat02::reloadLines() {
  using namespace fat02_lines;
  readLines(kLinesSelect, documents::kInvoices);
  vedo();
}

void fat02::itemConfirmed() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = codarw->text();
  if (!codarw->text().startsWith(u' ') && !codarw->text().isEmpty()) dear();
  colliw->setFocus();
}

bool fat02::dear() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  followPartyBox();
  if (itemFilled_.clearFor(codarw->text()) && Eanw->text().isEmpty()) {
    ws.colsel = "";
    ws.tagsel = "";
  }
  InvoiceItemFields f{descrw->text(), prezzow->text(), scow->text(), ivaw->text(), umw->text(), Eanw->text(),
                      ws.colsel.str(),  ws.tagsel.str()};
  const InvoiceItemResult r =
      readInvoiceItem(*data, key_.company, party_.code, codlisw->text(), codarw->text(), Eanw->text(), f);
  descrw->setText(r.fields.description);
  prezzow->setText(r.fields.price);
  scow->setText(r.fields.discount);
  ivaw->setText(r.fields.vat);
  umw->setText(r.fields.unit);
  Eanw->setText(r.fields.ean);
  ws.eansel = r.fields.ean;
  ws.colsel = r.fields.colour;
  ws.tagsel = r.fields.size;
  itemFilled_.remember(codarw->text(), {prezzow, scow, Eanw, descrw, ivaw, umw});
  // A damaged archive read as a missing item is said as the damage.
  if (r.outcome == InvoiceItemOutcome::UnknownBarcode) sayRefusal(*this, data, {kMsgUnknownItem, false, {}});
  if (r.outcome == InvoiceItemOutcome::NotInList) sayRefusal(*this, data, {kMsgItemNotInList, false, {}});
  return r.outcome == InvoiceItemOutcome::Read;
}

// The quantity and price boxes take a typed point as the decimal comma; a
// number the line cannot take is refused at once, in the box.
bool fat02::numberConfirmed(QLineEdit* box, QWidget* next) {
  box->setText(commaDecimalText(box->text()));
  if (const auto refusal = documents::checkTypedAmounts({quanw->text(), prezzow->text(), scow->text(), sco2w->text()})) {
    InvoiceLineResult refused;
    refused.outcome = InvoiceLineOutcome::BadAmount;
    refused.amount = refusal;
    refuseLine(refused);
    return false;
  }
  if (!parseTypedAmount(box->text())) {
    messages().critical(kMsgNotNumeric);
    box->setFocus();
    return false;
  }
  if (next) next->setFocus();
  return true;
}

bool fat02::carica() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // Every line is written with the invoice's header.
  const WriteDoor door(*this, entryBoxes());
  const std::optional<QDate> date = typedDate();
  followPartyBox();
  InvoiceLineRequest r;
  r.header = headerRequest(fat02_lines::boxNumber(numerw), date.value_or(QDate()));
  r.dateText = date ? formatDate(*date) : dataw->text();
  r.textLine = lineKind_ == documents::line_kind::kText;
  r.takenBack = takenBack_;
  r.takenBackState = takenBackState_;
  r.entry = {codarw->text(), Eanw->text(), descrw->text(), Lottow->text(), colliw->text(), quanw->text(),
             umw->text(),    prezzow->text(), scow->text(), sco2w->text(), ivaw->text(),   Statow->text()};
  r.stockSwitch = stockSwitch_;
  r.recordsLastPrice = recordsLastPrice_;
  r.negativeQuantities = negativeQuantities_;
  r.clerk = ws.comatt;
  r.stamp = shownStampDuty();
  InvoiceLineResult result = writeInvoiceLine(*data, r);
  if (result.outcome == InvoiceLineOutcome::HeaderRefused && result.header == InvoiceHeaderOutcome::EarlierDate &&
      answerHeader(result.header)) {
    r.header.earlierDateConfirmed = true;
    result = writeInvoiceLine(*data, r);
  }
  if (result.outcome == InvoiceLineOutcome::HeaderRefused && offerNextNumber(result.header)) {
    r.header.key.number = fat02_lines::boxNumber(numerw);
    result = writeInvoiceLine(*data, r);
  }
  const bool written = result.written();
  if (written) {
    headerWritten(r.header.key.number);
    const bool textLine = lineKind_ == documents::line_kind::kText;
    lineKind_ = documents::line_kind::kItem;
    clearLine();
    paintNoteButton();
    if (textLine) paintFieldBase(descrw, Form::lightGrey());
    codarw->setFocus();
  } else if (!(result.outcome == InvoiceLineOutcome::HeaderRefused &&
               result.header == InvoiceHeaderOutcome::EarlierDate)) {
    refuseLine(result);
  }
  caltot();
  // A line another user changed since it was taken back: shown as it now is.
  if (result.outcome == InvoiceLineOutcome::ChangedMeanwhile) takeBackLine(rowOfLine(r.takenBack));
  return written;
}

void fat02::refuseLine(const InvoiceLineResult& result) {
  if (result.outcome == InvoiceLineOutcome::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return;
  }
  if (result.outcome == InvoiceLineOutcome::HeaderRefused) {
    answerHeader(result.header);
    return;
  }
  sayRefusal(*this, ctx_.dataDb(), invoiceLineRefusal(result));
}

void fat02::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {Eanw, codarw, descrw, quanw, Lottow, colliw, ivaw, umw, bnsw, prezzow, scow, sco2w})
    box->clear();
  Statow->setText(QStringLiteral("V"));
  ws.eansel = "";
  ws.artsel = "";
  takenBack_ = 0;
  itemFilled_.forget();
  takenBackState_.clear();
  showLineButtons(false);
  lineSettled();
}

void fat02::takeBackLine(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  itemFilled_.forget();
  takeBackCells(*lines_, row,
                {{bnsw, "Ns"},
                 {codarw, "Codice"},
                 {Eanw, "CodiceEan"},
                 {descrw, "Descrizione"},
                 {Lottow, "Lotto"},
                 {colliw, "Colli"},
                 {quanw, "Quantita"},
                 {prezzow, "Prezzo"},
                 {scow, "Sconto"},
                 {sco2w, "Sconto2"},
                 {ivaw, "iva"},
                 {umw, "UM"},
                 {Statow, "Stato"}});
  takenBack_ = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  takenBackState_ = documents::takenBackLineState(ctx_.dataDb(), documents::kInvoices, key_, takenBack_);
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  lineTakenBack(row);
}

// The line taken back is dropped; the next line starts from the entry's
// defaults, none of its values: a state "O" left in its box would give
// goods free, a discount would come off a line it was never typed for.
void fat02::annulla() {
  clearLine();
  paintFieldBase(descrw, Form::lightGrey());
}

// "Note": with the item box empty the line becomes a text line.
void fat02::switchNote() {
  if (lineKind_ != documents::line_kind::kItem) return;
  if (codarw->text().isEmpty()) {
    lineKind_ = documents::line_kind::kText;
    // The defaults of a text line are no typing.
    showRecord(
        [this] {
          ivaw->clear();
          umw->clear();
          prezzow->setText(QStringLiteral("0"));
          quanw->setText(QStringLiteral("0"));
        },
        {ivaw, umw, prezzow, quanw});
  }
  waitIn(descrw, Form::yellow());
  QPalette p = Command8->palette();
  p.setColor(QPalette::Button, Form::yellow());
  Command8->setPalette(p);
  Command8->setText(QStringLiteral("Ins.Note"));
}

void fat02::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  // The entry row shows the next line once the line went.
  const WriteDoor door(*this, lineBoxes());
  const InvoiceLineDeletion d =
      data ? deleteInvoiceLine(*data, heldDocument(), takenBack_, stockSwitch_, shownStampDuty())
           : InvoiceLineDeletion{};
  if (d.change == InvoiceChange::DocumentGone) {
    letGoOfGoneDocument(*this, &made_);
    return;
  }
  if (d.change == InvoiceChange::Locked) {
    messages().critical(kMsgInvoiceLocked);
    return;
  }
  if (d.change == InvoiceChange::Annulled) {
    messages().critical(kMsgInvoiceAnnulled);
    return;
  }
  if (d.change == InvoiceChange::Failed) {
    door.failed(WriteAction::Delete, data, kMsgInvoiceWriteFailed);
    return;
  }
  annulla();
  prezzow->setText(QStringLiteral("0"));
  caltot();
}

// ---- Totals ---------------------------------------------------------------

// An empty stamp-duty box counts as none; it stays empty so that the
// customer's stamp duty can still be proposed into it.
StampDuty fat02::shownStampDuty() const {
  return {parseTypedAmount(bolliw->text()).value_or(Currency()), ctx_.ws().ivabolli.text()};
}

// Shows the invoice's figures; writes nothing, so opening or browsing an
// invoice leaves it as it was issued.
void fat02::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  showTotals(invoiceTotals(*data, key_, shownStampDuty()));
}

// The stamp duty typed: the invoice's totals are recomputed and stored.
void fat02::storeTotals() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals are stored with the stamp duty typed.
  const WriteDoor door(*this, {bolliw});
  const InvoiceTotals t = storeInvoiceTotals(*data, key_, shownStampDuty());
  if (!t.summary.inRange)
    messages().critical(kMsgAmountOutOfRange);
  else if (t.headerFound && !t.locked && !t.stored)
    door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed);
  showTotals(t);
}

// The summary rows and totals are the ones the header holds, what the
// invoice was issued with; the quantity, gross amount and discounts, which
// the header does not keep, come from its lines.
void fat02::showTotals(const InvoiceTotals& t) {
  using fat02_lines::amount;
  for (int r = 0; r < 5; ++r)
    for (QLineEdit* box : {ivaRows[r], impoRows[r], impsRows[r], divaRows[r]}) box->clear();
  const documents::VatSummary& shown = t.headerFound ? t.held : t.summary;
  const std::vector<documents::VatSummaryRow> rows = documents::vatSummaryRows(shown, 5, false);
  for (size_t r = 0; r < rows.size(); ++r) {
    ivaRows[r]->setText(rows[r].code);
    impoRows[r]->setText(amount(rows[r].taxable, "#,###,##0.00"));
    impsRows[r]->setText(amount(rows[r].tax, "#,###,##0.00"));
    divaRows[r]->setText(rows[r].description);
  }
  quantiw->setText(amount(t.summary.quantity, "###,##0.00"));
  totscw->setText(amount(shown.freeGoods, "#,###,##0.00"));
  tsconw->setText(amount(t.summary.discount, "###,##0.00"));
  timplw->setText(amount(t.summary.gross, "###,##0.00"));
  timpw->setText(amount(shown.taxable, "#,###,##0.00"));
  tivaw->setText(amount(shown.tax, "#,###,##0.00"));
  totalew->setText(amount(shown.total, "###,##0.00"));
  int last = 0;
  for (int row = 0; row < lines_->rowCount(); ++row)
    last = std::max(last, gridValue(*lines_, row, QStringLiteral("Ns")).toInt());
  bnsw->setText(QString::number(last + 1));
  if (!t.summary.overflowCodes.isEmpty())
    messages().critical(kMsgVatSummaryIncomplete.arg(t.summary.overflowCodes.join(QStringLiteral(", "))));
}

// An invoice of the handheld import shows the summary it was stored with.
void fat02::showStoredSummary() {
  using fat02_lines::amount;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kInvoices).header(key_);
  if (!h) return;
  Currency quantity;
  for (int row = 0; row < lines_->rowCount(); ++row)
    quantity += Currency::fromVariant(gridValue(*lines_, row, QStringLiteral("Quantita")));
  quantiw->setText(amount(quantity, "###,##0.00"));
  int shown = 0;
  for (int k = 1; k <= 4; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    const QString code = h->text(QStringLiteral("iva") + n).trimmed();
    if (k > 1 && (code.isEmpty() || code == QStringLiteral("0"))) continue;
    ivaRows[shown]->setText(code);
    impoRows[shown]->setText(amount(h->money(QStringLiteral("imp") + n), "#,###,##0.00"));
    impsRows[shown]->setText(amount(h->money(QStringLiteral("ims") + n), "#,###,##0.00"));
    ++shown;
  }
  timpw->setText(amount(h->money(QStringLiteral("totimp")), "#,###,##0.00"));
  totalew->setText(amount(h->money(QStringLiteral("totale")), "###,##0.00"));
  tivaw->setText(amount(h->money(QStringLiteral("totiva")), "#,###,##0.00"));
  tsconw->setText(amount(h->money(QStringLiteral("sconto")), "###,##0.00"));
  timplw->setText(amount(h->money(QStringLiteral("totimp")) + h->money(QStringLiteral("sconto")), "###,##0.00"));
}

}  // namespace orva::sales
