#include "sales/counter/ven07.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/devices/CashRegisterPort.h"
#include "platform/devices/ReceiptPrinter.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "sales/counter/CounterListForms.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"
#include "print/CounterSaleDocument.h"
#include "print/CurrentPrinter.h"
#include "print/layouts/CounterLayouts.h"
#include "sales/counter/CounterDevices.h"
#include "sales/counter/ven07e.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/SaleChangeRefusal.h"
#include "sales/invoices/InvoiceDialog.h"

namespace orva::sales {

namespace counter_form {

QLineEdit* totalBox(Form& form, const char* name) {
  QLineEdit* box = displayBox(form, name);
  box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  box->setMaximumWidth(130);
  return box;
}

QGroupBox* framed(QWidget* parent, const QString& caption, QWidget* box) {
  auto* frame = new QGroupBox(caption, parent);
  auto* l = new QHBoxLayout(frame);
  l->setContentsMargins(4, 2, 4, 2);
  l->addWidget(box);
  return frame;
}

// The grid's quantity, which a line is recomputed with, and the columns the
// user types into: Prezzo, Sconto, Przsco, Gia, Totale.
constexpr int kQuantityColumn = 3;
constexpr int kPriceColumn = 4;
constexpr int kDiscountColumn = 5;
constexpr int kDiscountedColumn = 6;
constexpr int kStockNoteColumn = 7;
constexpr int kTotalColumn = 8;

QString amount(double value) { return formatNumber(value, QStringLiteral("###,##0.00")); }
QString price(double value) { return formatNumber(value, QStringLiteral("##0.00")); }

}  // namespace counter_form

ven07::ven07(Context& ctx) : Form(ctx, QStringLiteral("ven07")), ctx_(ctx) {
  using namespace counter_form;
  setWindowTitle(QStringLiteral("Gestione Vendita "));
  numerw = displayBox(*this, "numerw");
  dataw = displayBox(*this, "dataw");
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  codcliw->setMaximumWidth(90);
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  descliw->setMaxLength(45);
  DBCombo3 = make<QComboBox>(QStringLiteral("DBCombo3"));
  DBCombo3->setMinimumContentsLength(20);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  lines_ = new MirroredGridModel(this);
  lines_->setObjectName(QStringLiteral("venmo"));
  // Figures with the decimal comma: the amounts to cents, quantities and
  // stock as they are.
  lines_->setNumberText(&plainNumber);
  for (int column : {kPriceColumn, kDiscountColumn, kTotalColumn})
    lines_->setColumnNumberText(column, &counter_form::amount);
  lines_->setColumnNumberText(kDiscountedColumn, &counter_form::price);
  setUpGrid(*DBGrid1);
  DBGrid1->setModel(lines_);
  lines_->setEditableColumns({kPriceColumn, kDiscountColumn, kDiscountedColumn, kStockNoteColumn, kTotalColumn});
  editInPlace(*DBGrid1, [this] { calcola(); });
  // A price or discount typed in a cell is written by its Enter; one left
  // in the cell, or still being typed, is the clerk's edit.
  watchGrid(DBGrid1, [this] { return lines_->holdsTypedCells(); });
  Eanw = make<QLineEdit>(QStringLiteral("Eanw"));
  Eanw->setMaxLength(13);
  descrw = make<QLineEdit>(QStringLiteral("descrw"));
  perscow = make<QLineEdit>(QStringLiteral("perscow"));
  perscow->setMaximumWidth(80);
  perscow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  quantiw = totalBox(*this, "quantiw");
  totcow = totalBox(*this, "totcow");
  totscw = totalBox(*this, "totscw");
  Txttot = totalBox(*this, "Txttot");
  QFont big = Txttot->font();
  big.setBold(true);
  big.setPointSize(big.pointSize() + 3);
  Txttot->setFont(big);
  Command8 = commandButton(*this, "Command8", QStringLiteral("Scontrino"), QStringLiteral("Stampa Scontrino"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Fattura"), QStringLiteral("Crea e Stampa Fattura"));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Elimina"), QStringLiteral("Elimina  Vendita"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa Vendita"));
  Command9 = commandButton(*this, "Command9", QStringLiteral("Registratore"),
                           QStringLiteral("Invia la vendita al registratore di cassa"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));

  auto* head = new QGridLayout;
  head->addWidget(new QLabel(QStringLiteral("Numero"), this), 0, 0);
  head->addWidget(numerw, 0, 1);
  head->addWidget(new QLabel(QStringLiteral("Data"), this), 0, 2);
  head->addWidget(dataw, 0, 3);
  head->addWidget(new QLabel(QStringLiteral("Listino"), this), 0, 4);
  head->addWidget(DBCombo3, 0, 5);
  head->addWidget(new QLabel(QStringLiteral("Cliente"), this), 1, 0);
  head->addWidget(codcliw, 1, 1);
  head->addWidget(descliw, 1, 2, 1, 4);
  numerw->setMaximumWidth(90);
  dataw->setMaximumWidth(110);
  auto* entry = new QGridLayout;
  entry->addWidget(new QLabel(QStringLiteral("Codice Articolo"), this), 0, 0);
  entry->addWidget(new QLabel(QStringLiteral("Descrizione Articolo"), this), 0, 1);
  entry->addWidget(Eanw, 1, 0);
  entry->addWidget(descrw, 1, 1);
  entry->addWidget(framed(this, QStringLiteral("% Sco."), perscow), 0, 2, 2, 1);
  Eanw->setMinimumWidth(160);
  QFont scan = Eanw->font();
  scan.setPointSize(scan.pointSize() + 3);
  Eanw->setFont(scan);
  auto* totals = new QHBoxLayout;
  totals->addWidget(framed(this, QStringLiteral("Quantità"), quantiw));
  totals->addWidget(framed(this, QStringLiteral("Importo"), totcow));
  totals->addWidget(framed(this, QStringLiteral("Tot.Sconto"), totscw));
  totals->addWidget(framed(this, QStringLiteral("Importo Netto"), Txttot));
  totals->addWidget(framed(this, QStringLiteral("Scontrino"), Command8));
  totals->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(entry);
  layout->addLayout(totals);
  layout->addLayout(buttonRow({Command5, Command6, Command4, Command9}, Command2));
  resize(1000, 620);

  setEntryOrder({codcliw, descliw, Eanw, descrw, perscow});
  // A code scanned or typed is written by its Enter, as are the customer
  // and the discount; the customer and the list go with the sale's header.
  writesItsBoxes();
  // The description of the line scanned last, or empty for the item look-up
  // its Enter opens: the line is written from the code.
  notWritten({descrw}, NotWritten::ShownOnly);
  connect(DBCombo3, QOverload<int>::of(&QComboBox::activated), this, [this](int row) {
    customer_.priceList = DBCombo3->itemData(row).toString();
    ctx_.ws().lisatt = customer_.priceList;
  });
  connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { lineChosen(at.row()); });
  connect(Command8, &QPushButton::clicked, this, [this] { registra(true); });
  connect(Command5, &QPushButton::clicked, this, [this] { fattura(); });
  connect(Command6, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command9, &QPushButton::clicked, this, [this] { sta_sco(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
}

void ven07::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.magatt = "SI";
  ws.clisel = 0;
  // The printers listed afresh, the receipt printer's place among them
  // kept when it is no longer installed: a write of the printer list, no
  // box of the sale.
  {
    const WriteDoor door(*this, {});
    refillPrinterList(ctx_);
  }
  if (const std::optional<int> receipt = listedPrinterCode(ctx_, ws.stpscon)) ws.nstpscon = *receipt;
  sale_ = {opening_.day, ws.codsoc, opening_.year != 0 ? opening_.year : ws.annolav, opening_.number};
  // The lists and the invoice dialog that follow the sale work on its tables.
  ws.vengio = sale_.day ? "S" : "N";
  db::Database* data = ctx_.dataDb();
  std::optional<db::Recordset> header;
  if (data && sale_.number != 0) header = documents::DocumentStore(*data, sale_.tables()).header(sale_.key());
  customer_ = {};
  customer_.code = header ? int32_t(header->number(QStringLiteral("cliente"))) : ctx_.settings().counterCustomerCode();
  // The sale's list is its customer's; a customer no longer on file leaves
  // the sale's own, or the working list for a new sale.
  customer_.priceList = header ? header->text(QStringLiteral("codlis")).trimmed() : ws.lisatt.trimmed();
  // Whether the type chosen last takes the customer's last prices, as the sale opened.
  customer_.usesLastPrice = ws.salvatt == 1;
  customer_.clerk = ws.comatt;
  bofa_.clear();
  if (!header) sale_.number = 0;
  header.reset();
  codcliw->setText(QString::number(customer_.code));
  anagr();
  if (data) {
    if (const std::optional<master::CustomerRecord> c = master::readCustomer(*data, customer_.code))
      customer_.priceList = c->codlis.trimmed();
  }
  ws.lisatt = customer_.priceList;
  perscow->setText(QString::number(customer_.discount));
  DBCombo3->clear();
  if (data)
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codlis, dsclistino FROM listini ORDER BY dsclistino"));
         !rs.eof(); rs.moveNext())
      DBCombo3->addItem(rs.text(QStringLiteral("dsclistino")).trimmed(), rs.text(QStringLiteral("codlis")).trimmed());
  DBCombo3->setCurrentIndex(DBCombo3->findData(customer_.priceList));
  numerw->setText(QString::number(sale_.number));
  dataw->setText(formatDate(opening_.date.isValid() ? opening_.date : ctx_.clock().today()));
  reloadLines();
  caltot();
  registerCaller(ws, callerEntry::ven07);
  Command5->setEnabled(forms().has(QStringLiteral("bol02d")));
  setWindowTitle(QStringLiteral("Gestione Vendita   ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown() + QStringLiteral("  ") + QString::number(sale_.year) +
                 (sale_.day ? QString() : QStringLiteral("  (vendite chiuse)")));
  Eanw->setFocus();
}

void ven07::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const std::optional<master::CustomerRecord> c = master::readCustomer(*data, customer_.code);
  if (!c) return;
  customer_.name = c->dsccliente;
  descliw->setText(customer_.name.trimmed());
  customer_.discount = c->sconto.value_or(0);
  bofa_ = c->bofa;
  // The customer chosen last, for the look-ups that start from it.
  ws.clisel = customer_.code;
  ws.dclisel = customer_.name;
}

void ven07::creota() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QList<QWidget*> header{codcliw, descliw, DBCombo3};
  const WriteDoor door(*this, header);
  const SaleChange outcome = updateCounterSaleHeader(*data, sale_, customer_, ctx_.clock().today());
  // A sale not numbered yet takes its customer and list with its first line.
  if (!refused(outcome, WriteAction::Save) && !door.stored()) showRecord({}, header);
}


bool ven07::refused(SaleChange outcome, WriteAction action) {
  if (!saleChangeRefused(*this, outcome, action, ctx_.dataDb())) return false;
  // A sale another user deleted is let go of: the counter starts a new one.
  if (outcome == SaleChange::DocumentGone) startAgain();
  return true;
}

void ven07::recordChanged(const RecordChange& change) {
  if (sale_.number == 0 || !documents::changes(change, sale_.tables(), sale_.key())) return;
  // A code or a discount the clerk typed and has not entered stays.
  showStored([this] {
    reloadLines();
    caltot();
    Eanw->clear();
    descrw->clear();
  });
  Eanw->setFocus();
}

QString ven07::heldName() const {
  if (sale_.number == 0) return Form::heldName();
  return documentCaption(kTitleCounterSale, kDocumentCounterSale, sale_.number, sale_.year);
}

QString ven07::linesQuery(const QString& condition) const {
  QString sql = QStringLiteral(
      "SELECT bns AS Ns, articoli AS Codice, descrizione AS Descrizione, quantita AS Quantita, prezzo AS Prezzo, "
      "sconto AS Sconto, przsco AS Przsco, vgia AS Gia, totrig AS Totale, bannoc AS anno FROM ");
  sql += QLatin1String(sale_.day ? "venmot" : "venmo");
  return sql + QStringLiteral(" WHERE codute = ? AND bnumer = ? AND bannoc = ?") + condition;
}

void ven07::reloadLines() {
  reloadGrid(*lines_, ctx_.dataDb(), linesQuery(QStringLiteral(" ORDER BY bns")),
             {sale_.company, sale_.number, sale_.year});
  setGridWidths(*DBGrid1, 250, {400, 1600, 4500, 800, 1000, 700, 800, 600, 1100, 600});
  if (lines_->rowCount() > 0) DBGrid1->scrollToBottom();
}

void ven07::showScannedLine(bool sameSale, int lineNo) {
  // A scan adds the sale's last line and changes no other: the grid takes
  // that row alone, so that the clerk's next scan does not wait for every
  // row to be laid out and painted again. A new sale is read whole.
  if (sameSale && lines_->rowCount() == lineNo - 1 &&
      lines_->appendRows(ctx_.dataDb(), linesQuery(QStringLiteral(" AND bns = ?")),
                         {sale_.company, sale_.number, sale_.year, lineNo})) {
    DBGrid1->scrollToBottom();
    return;
  }
  reloadLines();
}

void ven07::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const CounterSaleTotals t = counterSaleTotals(*data, sale_);
  quantiw->setText(formatNumber(t.quantity, QStringLiteral("###,##0")));
  totcow->setText(formatNumber(t.gross, QStringLiteral("#,###,##0.00")));
  Txttot->setText(formatNumber(t.net, QStringLiteral("#,###,##0.00")));
  totscw->setText(formatNumber(t.discount, QStringLiteral("###,##0.00")));
  if (const auto percent = parseTypedAmount(perscow->text()))
    perscow->setText(formatNumber(*percent, QStringLiteral("###,##0.00")));
}

void ven07::carica() {
  // The sale shows its own writes as it makes them (a scan adds its row);
  // the line goes with the sale's header, its customer and list, and the
  // code box waits empty for the next scan.
  const WriteDoor door(*this, {codcliw, descliw, DBCombo3, Eanw});
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  ws.eansel = Eanw->text();
  if (!data || sale_.year == 0) {
    messages().critical(kMsgCounterNoNumber);
    return;
  }
  // Said before the code is read: nothing is asked of a sale that takes no line.
  if (counterSaleInvoiced(*data, sale_)) {
    messages().critical(kMsgCounterSaleInvoiced);
    Eanw->selectAll();
    return;
  }
  const ScanReading reading = readScan(*data, sale_.company, Eanw->text(), customer_);
  if (reading.refusal != ScanRefusal::None) {
    messages().critical(scanRefusalMessage(reading.refusal));
    Eanw->selectAll();
    return;
  }
  if (reading.line.total.isZero()) {
    const MessageRequest ask{kAskCounterZeroPrice, kTitleCounterZeroPrice, MsgIcon::Critical,
                             MsgButtons::YesNo, MsgAnswer::No};
    if (messages().show(ask) != MsgAnswer::Yes) {
      Eanw->selectAll();
      return;
    }
  }
  const ScanWrite w = writeScan(*data, sale_, customer_, reading.line, ctx_.clock().today(), ctx_.clock().now().time());
  if (!w.written) {
    refused(w.refusal(), WriteAction::Save);
    Eanw->selectAll();
    return;
  }
  const bool sameSale = sale_.number == w.number;
  sale_.number = w.number;
  numerw->setText(QString::number(w.number));
  descrw->setText(reading.line.description);
  showScannedLine(sameSale, w.lineNo);
  caltot();
  Eanw->clear();
  Eanw->setFocus();
}

void ven07::scontoGenerale() {
  const WriteDoor door(*this, {perscow});
  db::Database* data = ctx_.dataDb();
  if (perscow->text().trimmed().isEmpty()) perscow->setText(QStringLiteral("0"));
  if (data && sale_.number != 0 &&
      refuseAmount(*this,
                   documents::checkDiscountOnLines(documents::DocumentStore(*data, sale_.tables()), sale_.key(),
                                                   perscow->text()),
                   perscow))
    return;
  if (!typedCounterPercent(perscow->text())) {
    messages().critical(kMsgNotNumeric);
    return;
  }
  if (data && sale_.number != 0) {
    if (refused(applyOverallDiscount(*data, sale_, perscow->text()), WriteAction::Save)) return;
  }
  reloadLines();
  caltot();
  // A sale with no line yet has nothing to reprice: the percent is taken as shown.
  if (!door.stored()) showRecord({}, {perscow});
  Eanw->setFocus();
}

void ven07::startAgain() {
  FormRegistry& registry = forms();
  const CounterSaleOpening next{sale_.year, 0, {}, sale_.day};
  // The sale is registered or deleted (or was never written): what the
  // form showed goes with it, and the next sale starts.
  showRecord({});
  close();
  registry.show<ven07>(QStringLiteral("ven07"), next);
}

void ven07::registra(bool receipt) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const RegisterOutcome outcome = [&] {
    // The sale is registered: what the form showed goes with it.
    const WriteDoor door(*this);
    return registerCounterSale(*data, sale_, parseTypedAmount(Txttot->text()), ctx_.clock().today());
  }();
  switch (outcome) {
    case RegisterOutcome::Registered: break;
    case RegisterOutcome::NotFound: messages().critical(kMsgCounterSaleNotFound); return;
    case RegisterOutcome::DocumentGone: refused(SaleChange::DocumentGone, WriteAction::Save); return;
    case RegisterOutcome::AlreadyRegistered: messages().critical(kMsgSaleAlreadyRegistered); return;
    case RegisterOutcome::NoAmount: messages().critical(receipt ? kMsgCounterBadAmount : kMsgCounterZeroAmount); return;
    case RegisterOutcome::Failed: reportFailedWrite(WriteAction::Save, data, kMsgCounterWriteFailed); return;
  }
  if (receipt) {
    ReceiptPrinter printer(receiptPrinterTarget(ctx_.settings().receiptPrinter, ws.stpscon),
                           ctx_.settings().lpCommand);
    const QStringList text =
        receiptText(receiptLetterhead(*data, ws.codsoc, ws.dessoc.shown()), sale_.number, dataw->text(),
                    counterSaleLines(*data, sale_), Txttot->text());
    if (!printer.isConfigured())
      messages().critical(kMsgCounterNoReceiptPrinter);
    else if (!printer.print(text))
      messages().critical(kMsgCounterReceiptFailed + QStringLiteral(" ") + printer.errorString());
  }
  startAgain();
}

void ven07::fattura() {
  if (sale_.company == 0) {
    messages().info(kMsgCounterNoCompany);
    return;
  }
  if (bofa_ != QStringLiteral("F")) {
    messages().info(kMsgCounterNotInvoiced);
    return;
  }
  const std::optional<Currency> amount = parseTypedAmount(Txttot->text());
  if (!amount) {
    messages().critical(kMsgCounterBadAmount);
    return;
  }
  const InvoiceFromSaleOpening opening{sale_, app::doccode::kFattImmNm, customer_.code, customer_.name, *amount};
  // The dialog goes with the sale's window.
  if (forms().has(QStringLiteral("bol02d"))) forms().showFor<bol02d>(*this, QStringLiteral("bol02d"), opening);
}

void ven07::elimina() {
  db::Database* data = ctx_.dataDb();
  // An invoiced sale is not offered for deletion (the write refuses it all the same).
  if (data && counterSaleInvoiced(*data, sale_)) {
    refused(SaleChange::Invoiced, WriteAction::Delete);
    return;
  }
  const MessageRequest ask{kAskCounterDelete, kTitleCounterDelete, MsgIcon::Critical, MsgButtons::YesNo, MsgAnswer::No};
  if (messages().show(ask) != MsgAnswer::Yes) return;
  if (data && sale_.number != 0) {
    const WriteDoor door(*this, {});
    if (refused(deleteCounterSale(*data, sale_), WriteAction::Delete)) return;
  }
  startAgain();
}

void ven07::sta_sco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const CashRegisterCommands commands = cashRegisterCommands(
      counterSaleLines(*data, sale_), parseCashDepartments(ctx_.settings().cashRegisterDepartments));
  if (!commands.missingCode.isEmpty()) {
    messages().critical(kMsgCashRegisterNoDepartment + QStringLiteral(" (") + commands.missingCode + QStringLiteral(")"));
    return;
  }
  CashRegisterPort port(ctx_.settings().cashRegister);
  if (!port.send(commands.bytes)) messages().critical(kMsgCashRegisterFailed);
}

void ven07::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const print::PrintedDocument doc = print::readPrintedCounterSale(*data, sale_, ctx_.clock().now());
  if (doc.lines.isEmpty()) {
    messages().info(kMsgCounterNothingToPrint);
    return;
  }
  print::printOnCurrentPrinter(ctx_, print::counterSaleLayout(), doc);
}

void ven07::lineChosen(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  CounterLineOpening line;
  line.sale = sale_;
  line.lineNo = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  line.quantity = float(gridValue(*lines_, row, QStringLiteral("Quantita")).toDouble());
  line.description = gridValue(*lines_, row, QStringLiteral("Descrizione")).toString();
  line.item = gridValue(*lines_, row, QStringLiteral("Codice")).toString();
  if (forms().has(QStringLiteral("ven07e"))) forms().show<ven07e>(QStringLiteral("ven07e"), line);
}

void ven07::calcola() {
  // The line is written from the grid's cells, no box of the form.
  const WriteDoor door(*this, {});
  using namespace counter_form;
  const int row = DBGrid1->currentIndex().row();
  db::Database* data = ctx_.dataDb();
  if (!data || row < 0 || row >= lines_->rowCount()) return;
  const QString quantityText = lines_->cellText(row, kQuantityColumn);
  const QString priceText = lines_->cellText(row, kPriceColumn);
  const QString discountText = lines_->cellText(row, kDiscountColumn);
  const QString stockText = lines_->cellText(row, kStockNoteColumn).trimmed();
  if (refuseAmount(*this, documents::checkTypedAmounts({quantityText, priceText, discountText, {}}), nullptr)) return;
  const std::optional<Currency> price = parseTypedAmount(priceText);
  const std::optional<Currency> quantity = parseTypedAmount(quantityText);
  const std::optional<Currency> stock = stockText.isEmpty() ? std::nullopt : parseTypedAmount(stockText);
  if (!price || !quantity || (!stockText.isEmpty() && !stock) || !lineDiscount(*price, discountText, *quantity)) {
    messages().critical(kMsgNotNumeric);
    return;
  }
  const int lineNo = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  const SaleChange outcome = recomputeSaleLine(*data, sale_, lineNo, *price, discountText, stock);
  if (refused(outcome, WriteAction::Save)) {
    // The grid shows the line as it stands.
    if (outcome == SaleChange::Invoiced) reloadLines();
    return;
  }
  reloadLines();
  DBGrid1->setCurrentIndex(lines_->index(row, kPriceColumn));
  caltot();
  Eanw->setFocus();
}

void ven07::uscita() {
  const WorkingState& ws = ctx_.ws();
  // Taken before closing: the form may be gone once closed.
  FormRegistry& registry = forms();
  const CounterSale sale = sale_;
  if (!close()) return;
  const QString list = ws.daven01 != "S" && ws.daven01a == "S" ? QStringLiteral("ven01a") : QStringLiteral("ven01");
  // A list closed meanwhile lists the sales of this sale's tables and year.
  showCounterList(registry, list, counterListOfSale(sale));
}

bool ven07::enterPressed(QWidget* field) {
  if (field == Eanw) {
    if (Eanw->text().isEmpty() || Eanw->text().startsWith(u' '))
      registra(false);
    else
      carica();
    return false;
  }
  if (field == descrw) {
    if (descrw->text().trimmed().isEmpty()) {
      // The look-ups answer this sale, whatever window registers meanwhile.
      openLookupFor(*this, ctx_.ws(), callerEntry::ven07, QStringLiteral("Art14"));
    } else if (!Eanw->text().isEmpty() && !Eanw->text().startsWith(u' ')) {
      carica();
    }
    return false;
  }
  if (field == codcliw) {
    const int32_t code = int32_t(parseNumber(codcliw->text()).value_or(0));
    if (code == 0) {
      f3Pressed(codcliw);
      return false;
    }
    if (db::Database* data = ctx_.dataDb(); data && counterSaleInvoiced(*data, sale_)) {
      // The invoice was made out to the sale's customer.
      messages().critical(kMsgCounterSaleInvoiced);
      codcliw->setText(QString::number(customer_.code));
      return false;
    }
    customer_.code = code;
    anagr();
    creota();
    Eanw->setFocus();
    return false;
  }
  if (field == descliw) {
    if (descliw->text().trimmed().isEmpty()) f3Pressed(descliw);
    else Eanw->setFocus();
    return false;
  }
  if (field == perscow) {
    scontoGenerale();
    return false;
  }
  if (field == DBGrid1) {
    calcola();
    return false;
  }
  return Form::enterPressed(field);
}

bool ven07::f3Pressed(QWidget* field) {
  if (field != codcliw && field != descliw) return false;
  openLookupFor(*this, ctx_.ws(), callerEntry::ven07, QStringLiteral("cli04"));
  return true;
}

}  // namespace orva::sales
