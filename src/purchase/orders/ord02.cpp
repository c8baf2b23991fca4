#include "purchase/orders/ord02.h"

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
#include "app/procedures/DateCheck.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/SupplierOrders.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/SupplierOrderHeader.h"
#include "purchase/orders/SupplierOrderLinesGrid.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace ord02_detail {

const QString kTotalShown = QStringLiteral("#,###,##0.00");
const QString kQuantityShown = QStringLiteral("###,##0.00");

QColor blue() { return QColor(0, 0, 255); }

void paintText(QLineEdit* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, colour);
  box->setPalette(p);
}

// A stored date as the boxes show it; none shows empty.
QString shownDate(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() ? formatDate(d) : QString();
}

}  // namespace ord02_detail

ord02::ord02(Context& ctx) : Form(ctx, QStringLiteral("ord02")), ctx_(ctx) {
  buildBoxes();
  buildButtons();
  layOut();
  setEntryOrder({datacow, riforw, desforw, numerw, dataw, codforw});
}

void ord02::buildBoxes() {
  using ord02_detail::blue;
  using ord02_detail::paintText;
  datacow = entryBox(*this, "datacow", 10, Qt::AlignRight);
  riforw = entryBox(*this, "riforw", 10);
  desforw = entryBox(*this, "desforw", 45);
  codforw = entryBox(*this, "codforw", 10, Qt::AlignCenter);
  numerw = entryBox(*this, "numerw", 0, Qt::AlignCenter);
  dataw = entryBox(*this, "dataw", 10, Qt::AlignRight);
  indirw = entryBox(*this, "indirw", 0);
  capw = entryBox(*this, "capw", 0);
  cittaw = entryBox(*this, "cittaw", 0);
  pivaw = entryBox(*this, "pivaw", 0);
  Text1 = entryBox(*this, "Text1", 10);
  numbolw = entryBox(*this, "numbolw", 0);
  datbolw = entryBox(*this, "datbolw", 0);
  numfaw = entryBox(*this, "numfaw", 0);
  datfaw = entryBox(*this, "datfaw", 0);
  numerw->setReadOnly(true);
  for (QLineEdit* grey : {numerw, dataw}) paintBox(grey, lightGrey());
  for (QLineEdit* b : {desforw, codforw, indirw, capw, cittaw, pivaw}) paintText(b, blue());
  for (QLineEdit* shown : {indirw, capw, cittaw, pivaw, numbolw, datbolw, numfaw, datfaw}) showOnly(shown);

  flex1 = makeLinesGrid(*this, "flex1", lines_);

  totcow = entryBox(*this, "totcow", 0, Qt::AlignCenter);
  qcow = entryBox(*this, "qcow", 0, Qt::AlignCenter);
  imponw = entryBox(*this, "imponw", 0, Qt::AlignRight);
  imposw = entryBox(*this, "imposw", 0, Qt::AlignRight);
  totalw = entryBox(*this, "totalw", 0, Qt::AlignRight);
  for (QLineEdit* total : {totcow, qcow, imponw, imposw, totalw}) showOnly(total);

  // A four-digit date is completed at once: "1503" is the 15th of March of the working year.
  for (QLineEdit* date : {datacow, dataw}) {
    connect(date, &QLineEdit::textChanged, this, [this, date](const QString& text) {
      if (text.size() != 4) return;
      WorkingState& ws = ctx_.ws();
      ws.datain = text;
      ctrdata(ctx_);
      date->setText(ws.dataout.trimmed());
    });
  }
  codforw->installEventFilter(this);
}

void ord02::buildButtons() {
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogNewFolder, QStringLiteral("Crea bolla fornitore"),
                           QStringLiteral("BOLLA"));
  Command3 = pictureButton(*this, "Command3", QStyle::SP_FileDialogDetailedView,
                           QStringLiteral("Crea controfattura fornitore"), QStringLiteral("Controfattura"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_FileIcon, QStringLiteral("Inserisce articoli "),
                           QStringLiteral("Ins. Articoli "));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina Ordine"), QStringLiteral("Cancella ordine"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Confermi tutte le quantità"),
                           QStringLiteral("Confermi tutte le quantità ordinate"));
  Command9 = commandButton(*this, "Command9", QStringLiteral("Creazione Lotti"), QStringLiteral("Creazione lotti"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("EVASO"), QStringLiteral("Uscita programma"));
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04")); });
  connect(Command3, &QPushButton::clicked, this, [this] { bolla(QStringLiteral("ord04a")); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { insArticoli(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command7, &QPushButton::clicked, this, [this] { confermaQuantita(); });
  connect(Command9, &QPushButton::clicked, this, [this] { creaLotti(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { lineClicked(at.row()); });
}

void ord02::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  auto* numbolLabel = new QLabel(QStringLiteral("Nr.Bolla "), this);
  auto* datbolLabel = new QLabel(QStringLiteral("Del"), this);
  auto* numfaLabel = new QLabel(QStringLiteral("Nr.Fatt."), this);
  auto* datfaLabel = new QLabel(QStringLiteral("Del"), this);
  noteLabels_ = {numbolLabel, datbolLabel};
  invoiceLabels_ = {numfaLabel, datfaLabel};
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Dt.di cons."), 0},
                {datacow, 0}, {headerLabel(this, "Rif.ord.for."), 0}, {riforw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"),
               {{codforw, 0}, {desforw, 3}, {headerLabel(this, "Tel."), 0}, {Text1, 1}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{indirw, 3}, {capw, 0}, {cittaw, 2}, {pivaw, 1}});
  addHeaderRow(head, this, 3, QString(),
               {{numbolLabel, 0}, {numbolw, 1}, {datbolLabel, 0}, {datbolw, 1}, {numfaLabel, 0}, {numfaw, 1},
                {datfaLabel, 0}, {datfaw, 1}});
  fixWidths({{numerw, 80}, {dataw, 95}, {datacow, 95}, {codforw, 80}, {capw, 60}});
  page->addLayout(head);
  page->addWidget(flex1, 1);

  auto* totals = new QGroupBox(QStringLiteral("TOTALI"), this);
  auto* totalRow = new QHBoxLayout(totals);
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Q.Ordinate", totcow}, {"Q.Consegnate", qcow}, {"Imponibile", imponw}, {"Imposta", imposw},
           {"Totale", totalw}}) {
    box->setMinimumWidth(95);
    totalRow->addWidget(totalFrame(this, QString::fromUtf8(title), box));
  }
  auto* lower = new QHBoxLayout;
  lower->addWidget(totals, 1);
  lower->addWidget(Command8);
  page->addLayout(lower);
  page->addLayout(splitButtonRow({Command1, Command3, Command5, Command7, Command9}, {Command4, Command6, Command2}));
  resize(1100, 680);
}

void ord02::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.dforsel = "";
  ws.forsel = 0;
  ws.lisfor = "";
  ws.aggcos = "";
  ws.magatt = "";
  qcow->setText(QStringLiteral("0"));
  for (QWidget* w : {static_cast<QWidget*>(numbolw), static_cast<QWidget*>(datbolw), static_cast<QWidget*>(numfaw),
                     static_cast<QWidget*>(datfaw)})
    w->hide();
  for (QLabel* l : noteLabels_ + invoiceLabels_) l->hide();
  enableOrderButtons(false);
  Command8->hide();
  openOrder();
  totcow->setText(QStringLiteral("0"));
  vedo();
  caltot();
  registerSupplierOrderCaller(ws);
  setWindowTitle(QStringLiteral("Gestione Ordini a Fornitori  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.str().leftJustified(30, u' ', true) + QStringLiteral("  ") + QString::number(ws.annolav));
  datacow->setFocus();
}

// The order the opener named: its header when it has one.
void ord02::openOrder() {
  using ord02_detail::shownDate;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  key_ = documents::supplierOrderKey(ws.codsoc, ws.annodocf, ws.nrdocf,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  std::optional<db::Recordset> header;
  if (data && key_.number != 0) header = documents::DocumentStore(*data, documents::kSupplierOrders).header(key_);
  hasHeader_ = header.has_value();
  if (!header) {
    const QString today = formatDate(ctx_.clock().today());
    dataw->setText(today);
    datacow->setText(today);
    return;
  }
  enableOrderButtons(true);
  numerw->setText(QString::number(key_.number));
  supplier_ = int32_t(header->number(QStringLiteral("codfor")));
  ws.forsel = supplier_;
  codforw->setText(QString::number(supplier_));
  datacow->setText(shownDate(header->field(QStringLiteral("dataco"))));
  desforw->setText(header->text(QStringLiteral("dscfornitore")));
  ws.dforsel = desforw->text();
  riforw->setText(header->text(QStringLiteral("rifor")));
  dataw->setText(shownDate(header->field(QStringLiteral("dataor"))));
  const QString fulfilment = header->text(QStringLiteral("fl1ts"));
  const QVariant noteNumber = header->field(QStringLiteral("numbol"));
  const QVariant noteDate = header->field(QStringLiteral("datbol"));
  const QVariant invoiceNumber = header->field(QStringLiteral("numfa"));
  const QVariant invoiceDate = header->field(QStringLiteral("datafa"));
  header.reset();
  showState(fulfilment);
  anagr(supplier_);
  if (!noteDate.isNull()) {
    showRecorded(numbolw, datbolw, noteNumber, noteDate);
    for (QLabel* l : noteLabels_) l->show();
  }
  if (!invoiceDate.isNull()) {
    showRecorded(numfaw, datfaw, invoiceNumber, invoiceDate);
    for (QLabel* l : invoiceLabels_) l->show();
  }
}

void ord02::showState(const QString& fulfilment) {
  namespace st = documents::supplier_order;
  const QString state = fulfilment.trimmed();
  if (state == st::kFulfilled) {
    Command8->setText(QStringLiteral("EVASO"));
    paintBox(Command8, QColor(255, 128, 128));
    Command8->show();
  } else if (state == st::kControlled) {
    Command8->setText(QStringLiteral("CONTROLLATO"));
    paintBox(Command8, QColor(0, 255, 0));
    Command8->show();
  }
}

void ord02::showRecorded(QLineEdit* number, QLineEdit* date, const QVariant& numberValue, const QVariant& dateValue) {
  number->setText(numberValue.toString());
  date->setText(ord02_detail::shownDate(dateValue));
  number->show();
  date->show();
}

void ord02::enableOrderButtons(bool enabled) {
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6, Command7}) b->setEnabled(enabled);
}

void ord02::reloadLines() {
  reloadSupplierOrderLines(*lines_, ctx_.dataDb(), key_);
}

void ord02::vedo() {
  laySupplierOrderLines(*flex1);
}

void ord02::caltot() {
  using namespace ord02_detail;
  reloadLines();
  documents::SupplierOrderTotals t;
  if (db::Database* data = ctx_.dataDb()) t = documents::supplierOrderTotals(*data, key_);
  imposw->setText(formatNumber(t.tax, kTotalShown));
  imponw->setText(formatNumber(t.taxable, kTotalShown));
  totalw->setText(formatNumber(t.total, kTotalShown));
  totcow->setText(formatNumber(t.ordered, kQuantityShown));
  qcow->setText(formatNumber(t.delivered, kQuantityShown));
}

bool ord02::anagr(int32_t supplier) {
  WorkingState& ws = ctx_.ws();
  ws.statosel = "A";
  ws.aggcos = "";
  suspended_ = false;
  db::Database* data = ctx_.dataDb();
  const std::optional<master::SupplierRecord> s = data ? master::readSupplier(*data, supplier) : std::nullopt;
  if (!s) return true;
  if (s->stato && s->stato->trimmed() == QStringLiteral("S")) {
    messages().info(kMsgSupplierSuspended);
    ws.statosel = "S";
    suspended_ = true;
    return false;
  }
  desforw->setText(s->dscfornitore);
  ws.dforsel = s->dscfornitore;
  indirw->setText(s->indirizzo);
  capw->setText(s->cap);
  cittaw->setText(s->citta);
  pivaw->setText(s->piva);
  if (s->codlif && !s->codlif->isEmpty()) ws.lisfor = *s->codlif;
  ws.agesel = s->agefor.value_or(0);
  if (!s->aggcosti.isEmpty()) ws.aggcos = s->aggcosti;
  return true;
}

bool ord02::creot() {
  if (supplier_ == 0) return false;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  SupplierOrderHeaderRequest request;
  request.key = key_;
  request.supplier = supplier_;
  request.supplierName = desforw->text();
  request.reference = riforw->text();
  request.delivery = parseTypedDate(datacow->text(), ctx_.ws().annolav);
  request.today = ctx_.clock().today();
  const SupplierOrderHeaderResult result = saveSupplierOrderHeader(*data, request);
  if (!result.saved()) {
    const QString message = supplierOrderHeaderMessage(result.outcome);
    if (result.outcome == SupplierOrderHeaderOutcome::Failed) reportFailedWrite(WriteAction::Save, data, message);
    else if (!message.isEmpty()) messages().critical(message);
    supplierRefused_ = result.outcome == SupplierOrderHeaderOutcome::UnknownSupplier;
    return false;
  }
  WorkingState& ws = ctx_.ws();
  key_.number = result.number;
  hasHeader_ = true;
  ws.nrdocf = result.number;
  ws.nuovodoc = "N";
  numerw->setText(QString::number(result.number));
  return true;
}

void ord02::supplierConfirmed(int32_t supplier, QWidget* next) {
  if (supplier != 0) {
    supplier_ = supplier;
    ctx_.ws().forsel = supplier;
    anagr(supplier);
  }
  if (suspended_) return;
  supplierRefused_ = false;
  const bool saved = creot();
  chiaro();
  if (saved) enableOrderButtons(true);
  // A supplier refused keeps the focus in its code.
  (supplierRefused_ ? codforw : next)->setFocus();
}

void ord02::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  // The supplier chosen in the look-up is the one the next save names.
  if (field == QStringLiteral("codforw")) supplier_ = int32_t(value.trimmed().toLongLong());
}

bool ord02::enterPressed(QWidget* field) {
  if (field == datacow || field == riforw) {
    creot();
    chiaro();
    (field == datacow ? static_cast<QWidget*>(codforw) : datacow)->setFocus();
    return false;
  }
  if (field == codforw) {
    int32_t code = 0;
    if (!codforw->text().trimmed().isEmpty()) {
      bool whole = false;
      code = codforw->text().trimmed().toInt(&whole);
      if (!whole) {
        messages().critical(kMsgNotNumeric);
        return false;
      }
    }
    supplierConfirmed(code, desforw);
    return false;
  }
  if (field == desforw) {
    supplierConfirmed(ctx_.ws().forsel, Command5);
    if (!suspended_) paintBox(desforw, highlightColour());
    return false;
  }
  return Form::enterPressed(field);
}

// The supplier look-up, handing its choice to this form whatever form
// registered since (the line editor does).
void ord02::openSupplierLookup() {
  registerSupplierOrderCaller(ctx_.ws());
  if (forms().has(QStringLiteral("for04"))) forms().show(QStringLiteral("for04"));
}

bool ord02::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == flex1 && hasHeader_) {
    // The item chosen starts a new line in the received-line editor.
    handOrderOn();
    ws.artsel = "";
    ws.desric = "";
    ws.rigsel = 0;
    forms().close(QStringLiteral("Ord01"));
    openLookupFor(forms(), ws, callerEntry::ord02, QStringLiteral("art07o"));
    return true;
  }
  if (field == codforw) {
    ws.forsel = supplier_;
    openSupplierLookup();
    if (!desforw->text().startsWith(QStringLiteral("  "))) creot();
    return true;
  }
  if (field == desforw) {
    ws.dforsel = desforw->text();
    openSupplierLookup();
    return true;
  }
  return false;
}

bool ord02::f4Pressed(QWidget* field) {
  if (field != codforw) return false;
  WorkingState& ws = ctx_.ws();
  ws.forsel = int32_t(codforw->text().trimmed().toLongLong());
  db::Database* data = ctx_.dataDb();
  if (data && master::readSupplier(*data, ws.forsel) && forms().has(QStringLiteral("for01")))
    forms().show(QStringLiteral("for01"));
  return true;
}

bool ord02::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codforw && event->type() == QEvent::MouseButtonDblClick) {
    ctx_.ws().forsel = supplier_;
    openSupplierLookup();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva::purchase
