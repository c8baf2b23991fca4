#include "sales/creditnotes/fat04.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/FieldColour.h"
#include "documentforms/DocumentFormParts.h"
#include "app/procedures/Virgola.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "documents/NumberedHeader.h"
#include "master/codes/CodeStore.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"
#include "sales/creditnotes/CreditNoteCommands.h"
#include "sales/creditnotes/CreditNoteItem.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"
#include "app/SharedMessages.h"

namespace orva::sales {

namespace fat04_form {

const QString kLinesSelect = QStringLiteral(
    "SELECT bns AS Ns, articoli AS Codice, quantita AS Quantita, eanrig AS CodiceEan, descrizione AS Descrizione, "
    "prezzo AS Prezzo, przpro AS PrezzoP, sconto AS Sconto, totrig AS Totale, bannoc AS anno, bnumer AS numero, "
    "codute, colli, iva, unitam, costof, cosmp, scopro, commesso, dsccolore AS colore, taglia AS Taglia, tipmov, "
    "numbo, annobo FROM fatmo");
constexpr int kLinesShownFromTheTop = 13;
// The columns of kLinesSelect the user types into.
constexpr int kQuantityColumn = 2;
constexpr int kDescriptionColumn = 4;
constexpr int kPriceColumn = 5;
constexpr int kPromotionColumn = 6;
constexpr int kDiscountColumn = 7;

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

QString amount(Currency value, const char* pattern) { return formatNumber(value, QString::fromLatin1(pattern)); }

}  // namespace fat04_form

fat04::fat04(Context& ctx)
    : DocumentEntryForm(ctx, QStringLiteral("fat04"),
                        {callerEntry::fat04, QStringLiteral("Art."), IdleLineButtons::Hidden}) {
  lineKind_ = documents::line_kind::kItem;
  setWindowTitle(QStringLiteral("Gestione Note Credito"));
  for (auto [box, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&numerw, "numerw"}, {&dataw, "dataw"}, {&codcliw, "codcliw"}, {&descliw, "descliw"},
           {&codsedw, "codsedw"}, {&desedew, "desedew"}, {&codlisw, "codlisw"}, {&deslisw, "deslisw"},
           {&desutew, "desutew"}, {&bnsw, "bnsw"}, {&quantiw, "quantiw"},
           {&totscw, "totscw"}, {&timpw, "timpw"}, {&tivaw, "tivaw"}, {&totalew, "totalew"}})
    *box = make<QLineEdit>(QString::fromLatin1(name));
  for (auto [box, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&Eanw, "Eanw"}, {&codarw, "codarw"}, {&descrw, "descrw"}, {&quanw, "quanw"}, {&umw, "umw"},
           {&prezzow, "prezzow"}, {&ivaw, "ivaw"}})
    *box = makeLineBox(*this, name);
  makeVatSummary(*this, ivaRows, impoRows, impsRows);
  for (QLineEdit* box : {desedew, deslisw, desutew, bnsw, quantiw, totscw, timpw, tivaw, totalew}) showOnly(box);
  codlisw->setMaxLength(2);
  {
    using namespace fat04_form;
    DBGrid1 = makeEditedLinesGrid(*this, "DBGrid1", edited_,
                                  {kQuantityColumn, kDescriptionColumn, kPriceColumn, kPromotionColumn, kDiscountColumn},
                                  [this] { calcola(); });
    lines_ = edited_;
  }

  Command1 = commandButton(*this, "Command1", QStringLiteral("Ricalcola Totali"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella riga"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa Fattura"),
                           QStringLiteral("Stampa"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_DialogApplyButton, QStringLiteral("Pagamento con Assegno"),
                           QStringLiteral("Assegno"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella tutta la fattura"),
                           QStringLiteral("Elimina"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"), QStringLiteral("Inserisce Note"));
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
    b->setAutoDefault(false);
  layOut();
  setEntryOrder({numerw, dataw, codcliw, descliw, codsedw, codlisw, Eanw, codarw, descrw, quanw, umw, prezzow, ivaw});
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { ricalcola(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { regven(); });
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaNota(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
}

void fat04::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Società"), 0},
                {desutew, 2}});
  addHeaderRow(head, this, 1, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Lis."), 0}, {codlisw, 0}, {deslisw, 2}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede "), {{codsedw, 0}, {desedew, 3}, {new QWidget(this), 3}});
  fixWidths({{numerw, 80}, {dataw, 95}, {codcliw, 80}, {codsedw, 80}, {codlisw, 36}});
  page->addLayout(head);
  page->addWidget(DBGrid1, 1);
  page->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice Ean"), Eanw, 120},
                                      {QStringLiteral(" Codice"), codarw, 120},
                                      {QStringLiteral(" Descrizione"), descrw, 0},
                                      {QStringLiteral(" Quantità"), quanw, 80},
                                      {QStringLiteral("UM"), umw, 36},
                                      {QStringLiteral("Prezzo"), prezzow, 90},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral(" Ns"), bnsw, 45}}));
  page->addLayout(splitButtonRow({Command8, Command3, Command7, Command1}, {}));
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(
      vatSummaryGrid(this, {"Aliq.", "  Imponibile", "  Imposta"}, ivaRows, impoRows, impsRows, nullptr, false));
  for (const auto& [title, box] : std::initializer_list<std::pair<const char*, QLineEdit*>>{
           {"Totale Quantità", quantiw}, {"Totale Sconto", totscw}, {"Tot.Imponibile", timpw},
           {"Totale Iva", tivaw}, {"Totale Fattura", totalew}}) {
    box->setMinimumWidth(100);
    box->setAlignment(Qt::AlignRight);
    bottom->addWidget(totalFrame(this, QString::fromUtf8(title), box), 0, Qt::AlignTop);
  }
  bottom->addStretch(1);
  page->addLayout(bottom);
  page->addLayout(splitButtonRow({}, {Command6, Command5, Command4, Command2}));
  resize(1100, 700);
}

void fat04::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.eansel = "";
  ws.lisatt = "";
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.rigsel = 0;
  lineKind_ = documents::line_kind::kItem;
  db::Database* data = ctx_.dataDb();
  QString series = ws.numsel.trimmed();
  if (data) {
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed()); type && !type->series.isNull())
      series = type->series.toString().trimmed();
  }
  key_ = {ws.codsoc, ws.annolav, ws.nrdoc, series};
  held_ = 0;
  if (data) {
    if (std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kInvoices).header(key_)) {
      ws.clisel = int32_t(h->number(QStringLiteral("cliente")));
      ws.sedsel = int(h->number(QStringLiteral("codsede")));
      ws.lisatt = h->text(QStringLiteral("codlis"));
      ws.datadoc = h->date(QStringLiteral("dataor"));
      held_ = key_.number;
    }
  }
  numerw->setText(QString::number(key_.number));
  dataw->setText(formatDate(held_ != 0 ? ws.datadoc : ctx_.clock().today()));
  codlisw->setText(ws.lisatt.trimmed());
  if (held_ != 0) anagr();
  desutew->setText(ws.dessoc.trimmed());
  clearLine();
  paintNoteButton();
  if (held_ != 0) caltot();
  else reloadLines();
  ws.nuovodoc = "N";
  registerCaller(ws, callerEntry::fat04);
  Command4->setEnabled(forms().has(QStringLiteral("prt10")));
  numerw->setFocus();
}

void fat04::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  ws.pagsel = 0;
  ws.pag2sel = 0;
  if (const std::optional<master::CustomerRecord> c = master::readCustomer(*data, ws.clisel)) {
    codcliw->setText(QString::number(ws.clisel));
    descliw->setText(c->dsccliente);
    ws.dclisel = c->dsccliente;
    ws.scosel = c->sconto.value_or(0);
    ws.pagsel = c->codpagamento.value_or(0);
    ws.pag2sel = c->codpagamento2;
    if (ws.codsoc == 2 && ws.pag2sel != 0) ws.pagsel = ws.pag2sel;
    ws.lisatt = c->codlis;
  }
  if (const std::optional<InvoiceSite> site = readInvoiceSite(*data, ws.clisel, ws.sedsel)) {
    desedew->setText(site->name);
    codsedw->setText(QString::number(ws.sedsel));
  }
  deslisw->clear();
  if (codlisw->text().trimmed().isEmpty()) codlisw->setText(ws.lisatt.trimmed());
  ws.lisatt = codlisw->text();
  if (const std::optional<QString> name = readListName(*data, codlisw->text(), false)) deslisw->setText(*name);
}

// The number check of the date box: a number another credit note of the
// series has is reported; the line write refuses it.
void fat04::ctrnum() {
  WorkingState& ws = ctx_.ws();
  const std::optional<QDate> date = parseDate(dataw->text().trimmed());
  if (!date || date->year() != key_.year) {
    messages().info(kMsgBadDate);
    dataw->setFocus();
    return;
  }
  ws.datadoc = *date;
  ws.nrdoc = fat04_form::boxNumber(numerw);
  db::Database* data = ctx_.dataDb();
  if (data && documents::numberUsedByAnother(*data, documents::kInvoices,
                                             {key_.company, key_.year, ws.nrdoc, key_.series}, held_))
    messages().critical(kMsgCreditNoteNumberExists);
  codcliw->setFocus();
}

bool fat04::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == numerw) {
    dataw->setFocus();
  } else if (field == dataw) {
    ctrnum();
  } else if (field == codcliw) {
    ws.clisel = fat04_form::boxNumber(codcliw);
    anagr();
    codsedw->setFocus();
  } else if (field == descliw) {
    Eanw->setFocus();
  } else if (field == codsedw) {
    ws.sedsel = fat04_form::boxNumber(codsedw);
    anagr();
    codlisw->setFocus();
  } else if (field == codlisw) {
    ws.lisatt = codlisw->text();
    codarw->setFocus();
  } else if (field == codarw) {
    ws.eansel = "";
    ws.artsel = codarw->text();
    if (!codarw->text().trimmed().isEmpty()) dear();
    quanw->setFocus();
  } else if (field == descrw) {
    quanw->setFocus();
  } else if (field == DBGrid1) {
    calcola();
  } else if (field == quanw || field == umw || field == prezzow || field == ivaw || field == Eanw) {
    // The quantity and the price take a typed point as the decimal comma.
    if (auto* number = field == quanw ? quanw : field == prezzow ? prezzow : nullptr)
      number->setText(commaDecimalText(number->text()));
    carica();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool fat04::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    ws.clisel = fat04_form::boxNumber(codcliw);
    openLookup(QStringLiteral("cli04"));
  } else if (field == descliw) {
    ws.dclisel = descliw->text();
    openLookup(QStringLiteral("cli04"));
  } else if (field == codarw) {
    lookUpItem(fat04_form::boxNumber(numerw));
  } else {
    return DocumentEntryForm::f3Pressed(field);
  }
  return true;
}

bool fat04::dear() {
  db::Database* data = ctx_.dataDb();
  const std::optional<CreditNoteItemFields> f =
      data ? readCreditNoteItem(*data, codlisw->text(), codarw->text(), Eanw->text()) : std::nullopt;
  if (!f) {
    messages().critical(kMsgUnknownItem);
    return false;
  }
  descrw->setText(f->description);
  prezzow->setText(f->price);
  ivaw->setText(f->vat);
  umw->setText(f->unit);
  Eanw->setText(f->ean);
  ctx_.ws().eansel = f->ean;
  return true;
}

bool fat04::carica() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  CreditNoteLineRequest r;
  r.header.key = {key_.company, key_.year, fat04_form::boxNumber(numerw), key_.series};
  r.header.heldNumber = held_;
  r.header.dateText = dataw->text();
  r.header.customer = fat04_form::boxNumber(codcliw) != 0 ? ws.clisel : 0;
  r.header.customerName = ws.dclisel.shown();
  r.header.site = fat04_form::boxNumber(codsedw);
  r.header.siteName = desedew->text();
  r.header.priceList = codlisw->text();
  r.header.documentType = ws.docsel.trimmed();
  r.header.clerk = ws.comatt;
  r.textLine = lineKind_ == documents::line_kind::kText;
  r.takenBack = ws.rigsel;
  r.takenBackState = takenBackState_;
  r.entry = {codarw->text(), Eanw->text(), descrw->text(), quanw->text(), umw->text(), prezzow->text(), ivaw->text()};
  r.customerDiscount = ws.scosel;
  const CreditNoteLineResult result = writeCreditNoteLine(*data, r);
  if (result.written()) {
    held_ = r.header.key.number;
    key_.number = held_;
    clearLine();
    readyNextLine();
  } else {
    const documents::LineRefusal refusal = creditNoteLineRefusal(result);
    sayRefusal(*this, data, refusal);
    if (auto* box = refusal.focus.isEmpty() ? nullptr : findChild<QLineEdit*>(refusal.focus))
      paintFieldBase(box, Form::yellow());
    // Someone else changed the line: it is shown as it now is.
    if (result.outcome == CreditNoteLineOutcome::ChangedMeanwhile) {
      reloadLines();
      takeBackLine(rowOfLine(r.takenBack));
    }
  }
  caltot();
  return result.written();
}

void fat04::calcola() {
  using namespace fat04_form;
  const int row = DBGrid1->currentIndex().row();
  db::Database* data = ctx_.dataDb();
  if (!data || row < 0 || row >= edited_->rowCount()) return;
  const CreditNoteGridLine cells{edited_->cellText(row, kQuantityColumn), edited_->cellText(row, kDescriptionColumn),
                                 edited_->cellText(row, kPriceColumn), edited_->cellText(row, kPromotionColumn),
                                 edited_->cellText(row, kDiscountColumn)};
  const int lineNo = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  const CreditNoteLineResult result = rewriteCreditNoteGridLine(*data, key_, lineNo, cells);
  if (result.outcome == CreditNoteLineOutcome::Failed)
    reportFailedWrite(WriteAction::Save, data, kMsgInvoiceWriteFailed);
  else if (!result.written())
    messages().critical(creditNoteLineRefusal(result).message);
  caltot();
  DBGrid1->setCurrentIndex(lines_->index(row, kQuantityColumn));
}

void fat04::vedo() {
  const QList<int> twips{300, 1500, 700, 1500, 4000, 900, 900, 600, 900};
  layLineGrid(*DBGrid1, 200, twips);
  DBGrid1->setColumnHidden(9, true);
}

void fat04::reloadLines() {
  using namespace fat04_form;
  readLines(kLinesSelect, LineKeys::WithSeries);
  vedo();
  const int rows = lines_->rowCount();
  if (rows == 0) return;
  const int row = rows > kLinesShownFromTheTop ? rows - 1 : 0;
  DBGrid1->scrollTo(lines_->index(row, 0));
}

// Shows the credit note's figures; writes nothing, so opening a credit
// note leaves it as it was issued.
void fat04::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  showTotals(creditNoteTotals(*data, key_));
}

// "Ricalcola Totali": the totals recomputed from the lines and stored.
void fat04::ricalcola() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const CreditNoteTotals t = storeCreditNoteTotals(*data, key_);
  if (!t.summary.inRange)
    messages().critical(kMsgAmountOutOfRange);
  else if (t.headerFound && !t.stored)
    reportFailedWrite(WriteAction::Save, data, kMsgInvoiceWriteFailed);
  showTotals(t);
}

void fat04::showTotals(const CreditNoteTotals& t) {
  using fat04_form::amount;
  // The rows and totals the header holds, what the credit note was issued
  // with; the quantity from its lines.
  if (t.headerFound) {
    for (int r = 0; r < 5; ++r)
      for (QLineEdit* box : {ivaRows[r], impoRows[r], impsRows[r]}) box->clear();
    const auto rows = documents::vatSummaryRows(t.held, 5, true);
    for (size_t r = 0; r < rows.size(); ++r) {
      ivaRows[r]->setText(rows[r].code.trimmed());
      impoRows[r]->setText(amount(rows[r].taxable, "#,###,##0.00"));
      impsRows[r]->setText(amount(rows[r].tax, "#,###,##0.00"));
    }
  }
  quantiw->setText(amount(t.summary.quantity, "###,##0.00"));
  totscw->setText(QStringLiteral("0"));
  timpw->setText(amount(t.headerFound ? t.held.taxable : Currency(), "#,###,##0.00"));
  tivaw->setText(amount(t.headerFound ? t.held.tax : Currency(), "#,###,##0.00"));
  totalew->setText(amount(t.headerFound ? t.held.total : Currency(), "###,##0.00"));
  if (!t.summary.overflowCodes.isEmpty())
    messages().critical(kMsgVatSummaryIncomplete.arg(t.summary.overflowCodes.join(QStringLiteral(", "))));
}

void fat04::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {Eanw, codarw, descrw, quanw, ivaw, umw, bnsw}) box->clear();
  prezzow->setText(QStringLiteral("0"));
  ws.eansel = "";
  ws.artsel = "";
  ws.rigsel = 0;
  ws.qtavec = Currency();
  takenBackState_.clear();
  showLineButtons(false);
}

void fat04::takeBackLine(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  takeBackCells(*lines_, row,
                {{codarw, "Codice"},
                 {Eanw, "CodiceEan"},
                 {descrw, "Descrizione"},
                 {umw, "unitam"},
                 {quanw, "Quantita"},
                 {prezzow, "Prezzo"},
                 {ivaw, "iva"}});
  ws.rigsel = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  db::Database* data = ctx_.dataDb();
  takenBackState_ = data ? documents::storedLineState(documents::DocumentStore(*data, documents::kInvoices),
                                                      key_, ws.rigsel)
                         : QByteArray();
  bnsw->setText(QString::number(ws.rigsel));
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  ws.qtavec = Currency::fromVariant(gridValue(*lines_, row, QStringLiteral("Quantita")));
  lineKind_ = takenLineKind(*lines_, row);
  paintNoteButton();
  chiaro();
  codarw->setFocus();
  showLineButtons(true);
}

void fat04::annulla() {
  clearLine();
  update();
}

void fat04::switchNote() {
  if (lineKind_ == documents::line_kind::kItem) {
    lineKind_ = documents::line_kind::kText;
    textLineDefaults();
    waitIn(descrw, Form::yellow());
  } else {
    lineKind_ = documents::line_kind::kItem;
    for (QLineEdit* box : {ivaw, quanw, prezzow, umw}) box->clear();
    waitIn(codarw, Form::yellow());
  }
  paintNoteButton();
}

void fat04::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  const CreditNoteLineDeletion d =
      data ? deleteCreditNoteLine(*data, key_, ctx_.ws().rigsel) : CreditNoteLineDeletion{};
  if (d.change == CreditNoteChange::Failed) {
    reportFailedWrite(WriteAction::Delete, data, kMsgInvoiceWriteFailed);
    return;
  }
  clearLine();
  caltot();
}

void fat04::cancellaNota() {
  if (!messages().ask(kAskDeleteInvoice, kTitleDeleteInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data || deleteCreditNote(*data, key_) == CreditNoteChange::Failed) {
    reportFailedWrite(WriteAction::Delete, data, kMsgInvoiceWriteFailed);
    return;
  }
  uscita();
}

void fat04::stampa() {
  WorkingState& ws = ctx_.ws();
  ws.nrdal = key_.number;
  ws.nral = key_.number;
  ws.numsel = key_.series;
  if (forms().has(QStringLiteral("prt10"))) forms().show(QStringLiteral("prt10"));
}

// "Pagamento con Assegno": the credit note paid back by cheque; the form
// then starts over on the next number.
void fat04::regven() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const CreditNoteCollection c = registerCreditNoteCollection(*data, key_, ws.pagsel, ws.comatt, ctx_.clock().today());
  switch (c.change) {
    case CreditNoteChange::AlreadyRegistered: messages().critical(kMsgSaleAlreadyRegistered); return;
    case CreditNoteChange::Missing: messages().critical(kMsgCreditNoteNotSavedYet); return;
    case CreditNoteChange::Failed: reportFailedWrite(WriteAction::Save, data, kMsgInvoiceWriteFailed); return;
    case CreditNoteChange::Done: break;
  }
  ws.nuovodoc = "S";
  ws.nrdoc = key_.number + 1;
  ws.numsel = key_.series;
  leaveFor(formName());
}

// Closing shows the invoice list, or the invoice entry that opened it.
void fat04::uscita() {
  FormRegistry& registry = forms();
  close();
  if (registry.has(QStringLiteral("fat01"))) registry.show(QStringLiteral("fat01"));
  else if (registry.isOpen(QStringLiteral("fat02"))) registry.show(QStringLiteral("fat02"));
}

}  // namespace orva::sales
