#include "purchase/orders/vindo03.h"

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
#include "app/SharedMessages.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/SupplierOrders.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "master/sites/SiteStore.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierOrderPrintOpening.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierOrderCommands.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/orders/SupplierOrderLinesGrid.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace vindo03_detail {

QString shownStoredDate(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() ? formatDate(d) : QString();
}

// A code box as a whole number: an empty box is 0 and shows "0"; none when
// it holds something else.
std::optional<int32_t> codeIn(QLineEdit* box) {
  if (box->text().trimmed().isEmpty()) box->setText(QStringLiteral("0"));
  bool whole = false;
  const int32_t code = box->text().trimmed().toInt(&whole);
  if (!whole) return std::nullopt;
  return code;
}

}  // namespace vindo03_detail

vindo03::vindo03(Context& ctx) : Form(ctx, QStringLiteral("vindo03")), ctx_(ctx) {
  buildBoxes();
  buildButtons();
  layOut();
  setEntryOrder({riforw, datacow, notecw, codforw, desforw, codcliw, codsedw});
}

void vindo03::buildBoxes() {
  numerw = entryBox(*this, "numerw", 0, Qt::AlignCenter);
  dataw = entryBox(*this, "dataw", 0, Qt::AlignRight);
  riforw = entryBox(*this, "riforw", 10);
  datacow = entryBox(*this, "datacow", 0, Qt::AlignRight);
  notecw = entryBox(*this, "notecw", 15);
  codforw = entryBox(*this, "codforw", 10, Qt::AlignCenter);
  desforw = entryBox(*this, "desforw", 45);
  pivaw = entryBox(*this, "pivaw", 10);
  capw = entryBox(*this, "capw", 10);
  indirw = entryBox(*this, "indirw", 45);
  cittaw = entryBox(*this, "cittaw", 10);
  codcliw = entryBox(*this, "codcliw", 10, Qt::AlignCenter);
  descliw = entryBox(*this, "descliw", 45);
  codsedw = entryBox(*this, "codsedw", 10, Qt::AlignCenter);
  desedew = entryBox(*this, "desedew", 45);
  numbolw = entryBox(*this, "numbolw", 10);
  datbolw = entryBox(*this, "datbolw", 10);
  numfaw = entryBox(*this, "numfaw", 10);
  datfaw = entryBox(*this, "datfaw", 10);
  totcow = entryBox(*this, "totcow", 6, Qt::AlignCenter);
  qcow = entryBox(*this, "qcow", 6, Qt::AlignCenter);
  for (QLineEdit* grey : {numerw, dataw}) {
    grey->setReadOnly(true);
    paintBox(grey, lightGrey());
  }
  for (QLineEdit* shown : {pivaw, capw, indirw, cittaw, desedew, numbolw, datbolw, numfaw, datfaw, totcow, qcow})
    showOnly(shown);
  flex1 = makeLinesGrid(*this, "flex1", lines_);
  for (QWidget* w : {static_cast<QWidget*>(codforw), static_cast<QWidget*>(codcliw)}) w->installEventFilter(this);
}

void vindo03::buildButtons() {
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogNewFolder, QStringLiteral("Crea bolla fornitore"),
                           QStringLiteral("BOLLA"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Crea controfattura fornitore"), QStringLiteral("Controfattura"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_FileIcon, QStringLiteral("Inserisce articoli "),
                           QStringLiteral("Ins. Articoli "));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina Ordine"), QStringLiteral("Cancella ordine"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Confermi Tutto"),
                           QStringLiteral("Confermi tutte le quantità ordinate"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("EVASO"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  paintBox(Command8, QColor(255, 128, 128));
  connect(Command1, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04")); });
  connect(Command3, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04a")); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { insArticoli(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command7, &QPushButton::clicked, this, [this] { confermiTutto(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { lineClicked(at.row()); });
}

void vindo03::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  auto* numbolLabel = new QLabel(QStringLiteral("Nr.Bolla "), this);
  auto* datbolLabel = new QLabel(QStringLiteral("Del"), this);
  auto* numfaLabel = new QLabel(QStringLiteral("Nr.Fatt."), this);
  auto* datfaLabel = new QLabel(QStringLiteral("Del"), this);
  noteLabels_ = {numbolLabel, datbolLabel};
  invoiceLabels_ = {numfaLabel, datfaLabel};
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Rif.ord.for."), 0},
                {riforw, 1}, {headerLabel(this, "Dt.cons."), 0}, {datacow, 0}, {notecw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"), {{codforw, 0}, {desforw, 3}, {pivaw, 1}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{capw, 0}, {indirw, 3}, {cittaw, 1}});
  addHeaderRow(head, this, 3, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Sede"), 0}, {codsedw, 0}, {desedew, 2}});
  addHeaderRow(head, this, 4, QString(),
               {{numbolLabel, 0}, {numbolw, 1}, {datbolLabel, 0}, {datbolw, 1}, {numfaLabel, 0}, {numfaw, 1},
                {datfaLabel, 0}, {datfaw, 1}});
  fixWidths({{numerw, 80}, {dataw, 95}, {datacow, 95}, {codforw, 80}, {codcliw, 80}, {codsedw, 60}, {capw, 60}});
  auto* top = new QHBoxLayout;
  top->addLayout(head, 1);
  auto* quantities = new QGroupBox(QStringLiteral("Quantità"), this);
  auto* q = new QGridLayout(quantities);
  q->addWidget(new QLabel(QStringLiteral("Ord."), quantities), 0, 0);
  q->addWidget(totcow, 0, 1);
  q->addWidget(new QLabel(QStringLiteral("Con."), quantities), 1, 0);
  q->addWidget(qcow, 1, 1);
  top->addWidget(quantities);
  page->addLayout(top);
  page->addWidget(flex1, 1);
  auto* lower = new QHBoxLayout;
  lower->addLayout(splitButtonRow({Command1, Command3, Command5, Command7}, {Command4, Command6, Command2}), 1);
  lower->addWidget(Command8);
  page->addLayout(lower);
  resize(1100, 680);
}

void vindo03::registerLookups() {
  WorkingState& ws = ctx_.ws();
  registerSecondSupplierOrderCaller(ws);
  registerOrderLineCaller(ws);
}

void vindo03::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.dforsel = "";
  ws.aggcos = "";
  ws.magatt = "";
  ws.forsel = 0;
  registerLookups();
  qcow->setText(QStringLiteral("0"));
  for (QLineEdit* w : {numbolw, datbolw, numfaw, datfaw}) w->hide();
  for (QLabel* l : noteLabels_ + invoiceLabels_) l->hide();
  enableOrderButtons(false);
  Command8->hide();
  openOrder();
  totcow->setText(QStringLiteral("0"));
  vedo();
  caltot();
  setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.str().leftJustified(30, u' ', true) + QStringLiteral("  ") + QString::number(ws.annolav));
  (hasHeader_ ? static_cast<QWidget*>(Command5) : codforw)->setFocus();
}

void vindo03::openOrder() {
  using vindo03_detail::shownStoredDate;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  key_ = documents::supplierOrderKey(ws.codsoc, ws.annodocf, ws.nrdocf,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  std::optional<db::Recordset> header;
  if (data && key_.number != 0) header = documents::DocumentStore(*data, documents::kSupplierOrders).header(key_);
  hasHeader_ = header.has_value();
  isNew_ = !hasHeader_;
  ws.nuovodoc = isNew_ ? "S" : "N";
  fulfilment_.clear();
  if (!header) {
    const QString today = formatDate(ctx_.clock().today());
    dataw->setText(today);
    datacow->setText(today);
    return;
  }
  enableOrderButtons(true);
  numerw->setText(QString::number(key_.number));
  ws.forsel = int32_t(header->number(QStringLiteral("codfor")));
  codforw->setText(QString::number(ws.forsel));
  datacow->setText(shownStoredDate(header->field(QStringLiteral("dataco"))));
  desforw->setText(header->text(QStringLiteral("dscfornitore")));
  ws.dforsel = desforw->text();
  riforw->setText(header->text(QStringLiteral("rifor")));
  dataw->setText(shownStoredDate(header->field(QStringLiteral("dataor"))));
  if (!header->isNull(QStringLiteral("notec"))) notecw->setText(header->text(QStringLiteral("notec")));
  if (!header->isNull(QStringLiteral("fl1ts"))) fulfilment_ = header->text(QStringLiteral("fl1ts"));
  if (!header->isNull(QStringLiteral("cliente")))
    codcliw->setText(QString::number(header->number(QStringLiteral("cliente"))));
  if (!header->isNull(QStringLiteral("dsccliente"))) descliw->setText(header->text(QStringLiteral("dsccliente")));
  if (!header->isNull(QStringLiteral("codsede")))
    codsedw->setText(QString::number(header->number(QStringLiteral("codsede"))));
  const QVariant noteNumber = header->field(QStringLiteral("numbol"));
  const QVariant noteDate = header->field(QStringLiteral("datbol"));
  const QVariant invoiceNumber = header->field(QStringLiteral("numfa"));
  const QVariant invoiceDate = header->field(QStringLiteral("datafa"));
  header.reset();
  if (documents::isFulfilledOrder(fulfilment_)) Command8->show();
  anagr();
  if (!noteDate.isNull()) {
    numbolw->setText(noteNumber.toString());
    datbolw->setText(shownStoredDate(noteDate));
    for (QWidget* w : {static_cast<QWidget*>(numbolw), static_cast<QWidget*>(datbolw)}) w->show();
    for (QLabel* l : noteLabels_) l->show();
  }
  if (!invoiceDate.isNull()) {
    numfaw->setText(invoiceNumber.toString());
    datfaw->setText(shownStoredDate(invoiceDate));
    for (QWidget* w : {static_cast<QWidget*>(numfaw), static_cast<QWidget*>(datfaw)}) w->show();
    for (QLabel* l : invoiceLabels_) l->show();
  }
}

void vindo03::enableOrderButtons(bool enabled) {
  for (QPushButton* b : {Command1, Command3, Command5, Command6, Command7}) b->setEnabled(enabled);
  // The order's own print is there only when its print forms are.
  const QString print = supplierOrderPrintForm(ctx_.ws().prgfat.str(), OrderPrintCaller::OrderWithCustomer);
  Command4->setEnabled(enabled && forms().has(print));
}

void vindo03::vedo() {
  laySupplierOrderLines(*flex1);
}

void vindo03::caltot() {
  reloadSupplierOrderLines(*lines_, ctx_.dataDb(), key_);
  if (isNew_) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const documents::SupplierOrderTotals t = documents::supplierOrderTotals(*data, key_);
  totcow->setText(formatNumber(t.ordered, QStringLiteral("###,###")));
  qcow->setText(formatNumber(t.delivered, QStringLiteral("###,##0")));
}

bool vindo03::anagr() {
  WorkingState& ws = ctx_.ws();
  ws.statosel = "A";
  ws.aggcos = "";
  db::Database* data = ctx_.dataDb();
  if (!data) return true;
  if (const std::optional<master::SupplierRecord> s = master::readSupplier(*data, ws.forsel)) {
    if (s->stato && s->stato->trimmed() == QStringLiteral("S")) {
      messages().info(kMsgSupplierSuspended);
      ws.statosel = "S";
      return false;
    }
    desforw->setText(s->dscfornitore);
    ws.dforsel = s->dscfornitore;
    indirw->setText(s->indirizzo);
    capw->setText(s->cap);
    cittaw->setText(s->citta);
    pivaw->setText(s->piva);
    // The supplier's list is where the line editor prices the lines; the
    // working sale list stays as it is.
    if (s->codlif && !s->codlif->isEmpty()) ws.lisfor = *s->codlif;
    if (!s->aggcosti.isEmpty()) ws.aggcos = s->aggcosti;
  }
  if (const std::optional<int32_t> customer = vindo03_detail::codeIn(codcliw)) {
    ws.clisel = *customer;
    if (const auto c = master::readCustomer(*data, *customer)) {
      codcliw->setText(QString::number(*customer));
      descliw->setText(c->dsccliente);
    }
  }
  if (const std::optional<int32_t> site = vindo03_detail::codeIn(codsedw)) {
    ws.sedsel = *site;
    if (const auto s = readSite(*data, ws.clisel, *site)) desedew->setText(s->desede);
  }
  return true;
}

bool vindo03::creot() {
  using vindo03_detail::codeIn;
  const std::optional<int32_t> customer = codeIn(codcliw);
  const std::optional<int32_t> site = codeIn(codsedw);
  WorkingState& ws = ctx_.ws();
  if (ws.forsel == 0) return false;
  if (!customer || !site) {
    messages().critical(kMsgNotNumeric);
    (customer ? codsedw : codcliw)->setFocus();
    return false;
  }
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  SupplierOrderHeaderRequest request;
  request.key = key_;
  request.supplier = ws.forsel;
  request.supplierName = desforw->text();
  request.reference = riforw->text();
  request.delivery = parseTypedDate(datacow->text(), ws.annolav);
  request.today = ctx_.clock().today();
  request.customer = SupplierOrderCustomer{*customer, descliw->text(), *site, notecw->text()};
  const SupplierOrderHeaderResult result = saveSupplierOrderHeader(*data, request);
  if (!result.saved()) {
    const QString message = supplierOrderHeaderMessage(result.outcome);
    if (result.outcome == SupplierOrderHeaderOutcome::Failed) reportFailedWrite(WriteAction::Save, data, message);
    else if (!message.isEmpty()) messages().critical(message);
    return false;
  }
  key_.number = result.number;
  hasHeader_ = true;
  isNew_ = false;
  ws.nrdocf = result.number;
  ws.annodocf = key_.year;
  ws.nuovodoc = "N";
  numerw->setText(QString::number(result.number));
  return true;
}

void vindo03::supplierConfirmed(QWidget* next) {
  if (!anagr()) return;
  if (!creot()) return;
  chiaro();
  enableOrderButtons(true);
  next->setFocus();
}

void vindo03::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  if (field == QStringLiteral("codforw")) ctx_.ws().forsel = int32_t(value.trimmed().toLongLong());
  if (field == QStringLiteral("codcliw")) ctx_.ws().clisel = int32_t(value.trimmed().toLongLong());
}

bool vindo03::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == riforw || field == datacow || field == notecw) {
    creot();
    chiaro();
    (field == riforw ? static_cast<QWidget*>(datacow) : codforw)->setFocus();
    return false;
  }
  if (field == codforw) {
    if (codforw->text().trimmed().isEmpty()) return false;
    bool whole = false;
    const int32_t code = codforw->text().trimmed().toInt(&whole);
    if (!whole) {
      messages().critical(kMsgNotNumeric);
      return false;
    }
    ws.forsel = code;
    supplierConfirmed(desforw);
    return false;
  }
  if (field == desforw) {
    supplierConfirmed(Command5);
    if (ws.statosel == "A") paintBox(desforw, highlightColour());
    return false;
  }
  if (field == codcliw) {
    creot();
    codsedw->setFocus();
    return false;
  }
  if (field == codsedw) {
    creot();
    Command5->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

void vindo03::openSupplierLookup() {
  registerLookups();
  if (forms().has(QStringLiteral("for04"))) forms().show(QStringLiteral("for04"));
}

void vindo03::openCustomerLookup() {
  registerLookups();
  if (forms().has(QStringLiteral("cli04"))) forms().show(QStringLiteral("cli04"));
}

bool vindo03::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codforw) {
    openSupplierLookup();
    if (!desforw->text().startsWith(QStringLiteral("  "))) creot();
    return true;
  }
  if (field == desforw) {
    ws.dforsel = desforw->text();
    openSupplierLookup();
    return true;
  }
  if (field == codcliw) {
    openCustomerLookup();
    return true;
  }
  if (field == codsedw) {
    if (const std::optional<int32_t> customer = vindo03_detail::codeIn(codcliw)) ws.clisel = *customer;
    if (ws.clisel == 0) {
      messages().critical(kMsgNoCustomerChosen);
      return true;
    }
    registerLookups();
    if (forms().has(QStringLiteral("sed03"))) forms().show(QStringLiteral("sed03"));
    return true;
  }
  return false;
}

bool vindo03::f4Pressed(QWidget* field) {
  if (field != codforw) return false;
  WorkingState& ws = ctx_.ws();
  ws.forsel = int32_t(codforw->text().trimmed().toLongLong());
  db::Database* data = ctx_.dataDb();
  if (data && master::readSupplier(*data, ws.forsel) && forms().has(QStringLiteral("for01")))
    forms().show(QStringLiteral("for01"));
  return true;
}

bool vindo03::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == codforw) {
      openSupplierLookup();
      return true;
    }
    if (watched == codcliw) {
      openCustomerLookup();
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

bool vindo03::queryClose() {
  WorkingState& ws = ctx_.ws();
  // A closed order takes no more choices from the look-ups.
  ws.chiamaord = "";
  if (ws.chiamav == "S") ws.chiamav = "";
  if (ws.danuovo == "S" && forms().has(QStringLiteral("ord03"))) forms().show(QStringLiteral("ord03"));
  if (ws.daelenco == "S" && forms().has(QStringLiteral("ord05"))) forms().show(QStringLiteral("ord05"));
  return true;
}

// The commands.

namespace vindo03_commands {

// A quantity box as the box shows it; an empty box is none.
Currency boxQuantity(const QLineEdit* box) { return parseTypedAmount(box->text()).value_or(Currency()); }

}  // namespace vindo03_commands

void vindo03::handOrderOn() {
  WorkingState& ws = ctx_.ws();
  ws.nrdocf = key_.number;
  ws.annodocf = key_.year;
  ws.dforsel = desforw->text();
  ws.datadoc = parseTypedDate(dataw->text(), ws.annolav).value_or(ctx_.clock().today());
}

void vindo03::openLineEditor() {
  handOrderOn();
  chiaro();
  Form* editor = forms().show(QStringLiteral("Ord01d"));
  if (auto* lines = dynamic_cast<Ord01d*>(editor); lines && ctx_.ws().rigsel == 0) lines->startNewLine();
}

void vindo03::insArticoli() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.daelenco = "";
  ws.dforsel = desforw->text();
  if (ws.dforsel.str().startsWith(QStringLiteral("  ")) || desforw->text().isEmpty()) {
    messages().critical(kMsgChooseSupplier);
    return;
  }
  ws.rigsel = 0;
  openLineEditor();
}

void vindo03::lineClicked(int row) {
  if (row < 0) return;
  bool whole = false;
  const int line = gridValue(*lines_, row, QStringLiteral("Ns")).toString().trimmed().toInt(&whole);
  // A row without a line number names no line to open.
  if (!whole) return;
  WorkingState& ws = ctx_.ws();
  ws.daelenco = "S";
  forms().close(QStringLiteral("Ord01d"));
  ws.artsel = gridValue(*lines_, row, QStringLiteral("Codice")).toString();
  ws.rigsel = line;
  openLineEditor();
}

void vindo03::confermiTutto() {
  db::Database* data = ctx_.dataDb();
  if (!data || lines_->rowCount() == 0) return;
  if (!confirmAllQuantities(*data, key_, ctx_.clock().today(), SplitConfirmation::Confirmed))
    reportFailedWrite(WriteAction::Save, data, kMsgOrderWriteFailed);
  // The order shows its lines as they now stand.
  caltot();
}

void vindo03::bolla(const QString& form) {
  if (vindo03_commands::boxQuantity(qcow).isZero()) {
    messages().critical(kMsgNothingDelivered);
    return;
  }
  if (!forms().has(form)) return;
  handOrderOn();
  forms().close(QStringLiteral("ord03"));
  forms().show(form);
}

void vindo03::stampa() {
  handOrderOn();
  showSupplierOrderPrint(ctx_, OrderPrintCaller::OrderWithCustomer, key_.number, key_.year);
}

void vindo03::elimina() {
  if (!messages().ask(kAskOrderDelete, kTitleOrderDelete, MsgIcon::Information, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  switch (deleteSupplierOrder(*data, key_)) {
    case SupplierOrderDeletion::Fulfilled: messages().critical(kMsgOrderFulfilled); return;
    case SupplierOrderDeletion::Failed: reportFailedWrite(WriteAction::Delete, data, kMsgOrderWriteFailed); return;
    case SupplierOrderDeletion::Deleted: break;
  }
  ctx_.ws().nrdocf = 0;
  leaveForOrderList(*this);
}

void vindo03::uscita() {
  if (totcow->text().isEmpty()) totcow->setText(QStringLiteral("0"));
  if (vindo03_commands::boxQuantity(totcow).isZero() && numerw->text().trimmed().toLongLong() != 0) {
    messages().critical(kMsgOrderWithoutItems);
    return;
  }
  close();
}

}  // namespace orva::purchase
