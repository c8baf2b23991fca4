#include "purchase/returns/fat07.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/DocumentTypes.h"
#include "app/company/FieldColour.h"
#include "app/procedures/Virgola.h"
#include "documentforms/DocumentFormParts.h"
#include "documentforms/DocumentListForm.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "documents/NumberingMessages.h"
#include "master/codes/CodeStore.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/supplieragents/SupplierPriceLists.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/returns/ReturnDocument.h"
#include "purchase/returns/ReturnMessages.h"

namespace orva::purchase {

namespace fat07_form {

const QString kLinesSelect = QStringLiteral(
    "SELECT bns AS Ns, Articoli AS Codice, eanrig AS CodiceEan, Descrizione, Quantita, Prezzo, przpro AS PrezzoP, "
    "Sconto, iva, unitam AS UM, totrig AS Totale, bannoc AS anno, bnumer AS numero, codute, colli, costof, cosmp, "
    "scopro, commesso, dsccolore AS colore, Taglia, tipmov, numbo, annobo, bflag1 FROM resmo");
constexpr int kLinesShownFromTheTop = 13;

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

QString amount(Currency value, const char* pattern) { return formatNumber(value, QString::fromLatin1(pattern)); }

}  // namespace fat07_form

fat07::fat07(Context& ctx)
    : DocumentEntryForm(ctx, QStringLiteral("fat07"), {callerEntry::fat07, QStringLiteral("Ins.Note"),
                                                        IdleLineButtons::Hidden}) {
  lineKind_ = documents::line_kind::kItem;
  setWindowTitle(QStringLiteral("Gestione Documenti"));
  for (auto [box, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&numerw, "numerw"}, {&dataw, "dataw"}, {&tipdocw, "tipdocw"}, {&desutew, "desutew"},
           {&codforw, "codforw"}, {&desforw, "desforw"}, {&codlisw, "codlisw"}, {&deslisw, "deslisw"},
           {&codsedw, "codsedw"}, {&desedew, "desedew"}, {&indisew, "indisew"}, {&bnsw, "bnsw"},
           {&quantiw, "quantiw"}, {&totscw, "totscw"}, {&timpw, "timpw"}, {&tivaw, "tivaw"}, {&totalew, "totalew"}})
    *box = make<QLineEdit>(QString::fromLatin1(name));
  for (auto [box, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&codarw, "codarw"}, {&Eanw, "Eanw"}, {&descrw, "descrw"}, {&quanw, "quanw"}, {&prezzow, "prezzow"},
           {&scow, "scow"}, {&ivaw, "ivaw"}, {&umw, "umw"}})
    *box = makeLineBox(*this, name);
  makeVatSummary(*this, ivaRows, impoRows, impsRows);
  for (QLineEdit* box : {tipdocw, desutew, deslisw, desedew, indisew, bnsw, quantiw, totscw, timpw, tivaw, totalew})
    showOnly(box);
  desforw->setMaxLength(45);
  codlisw->setMaxLength(2);
  descrw->setMaxLength(50);
  ivaw->setMaxLength(2);
  umw->setMaxLength(2);
  flex1 = makeLinesGrid(*this, "flex1", lines_);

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
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"));
  Command11 = pictureButton(*this, "Command11", QStyle::SP_DialogOkButton, QStringLiteral("Conferma la riga"),
                            QStringLiteral("Conferma"));
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command11})
    b->setAutoDefault(false);
  Frame1 = make<QGroupBox>(QStringLiteral("Frame1"));
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option1->setText(QStringLiteral("Vendita"));
  Option2->setText(QStringLiteral("Omaggio"));
  Option3->setText(QStringLiteral("S.Merce"));
  layOut();
  setEntryOrder({numerw, dataw, codforw, desforw, codsedw, codarw, Eanw, descrw, quanw, prezzow, scow, ivaw, umw,
                 codlisw});
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { ricalcola(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { regven(); });
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaReso(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
  connect(Command11, &QPushButton::clicked, this, [this] { carica(); });
  connect(Option1, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("V"); });
  connect(Option2, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("O"); });
  connect(Option3, &QRadioButton::clicked, this, [this] { state_ = QStringLiteral("S"); });
}

void fat07::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Tipo documento"), 0},
                {tipdocw, 2}, {headerLabel(this, "Società"), 0}, {desutew, 2}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"),
               {{codforw, 0}, {headerLabel(this, "Ragione Sociale"), 0}, {desforw, 3},
                {headerLabel(this, "Listino"), 0}, {codlisw, 0}, {deslisw, 2}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede "), {{codsedw, 0}, {desedew, 3}, {indisew, 3}});
  fixWidths({{numerw, 80}, {dataw, 95}, {codforw, 80}, {codsedw, 80}, {codlisw, 36}});
  page->addLayout(head);
  page->addWidget(flex1, 1);
  page->addLayout(lineEntryRow(this, {{QStringLiteral(" Ns"), bnsw, 45},
                                      {QStringLiteral(" Codice"), codarw, 120},
                                      {QStringLiteral("Codice Ean"), Eanw, 120},
                                      {QStringLiteral(" Descrizione Articolo"), descrw, 0},
                                      {QStringLiteral(" Qua.tà"), quanw, 70},
                                      {QStringLiteral("Prezzo V."), prezzow, 90},
                                      {QStringLiteral("Scon."), scow, 50},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral(" UM"), umw, 36}}));
  auto* states = new QHBoxLayout(Frame1);
  for (QRadioButton* o : {Option1, Option2, Option3}) states->addWidget(o);
  auto* lineButtons = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Command8, Command11, Command3, Command7, Frame1})
    lineButtons->addWidget(w);
  lineButtons->addStretch(1);
  page->addLayout(lineButtons);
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
  page->addLayout(splitButtonRow({Command1}, {Command6, Command5, Command4, Command2}));
  resize(1100, 700);
}

void fat07::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.eansel = "";
  ws.lisatt = "";
  ws.forsel = 0;
  ws.sedsel = 0;
  ws.rigsel = 0;
  ws.agesel = 0;
  lineKind_ = documents::line_kind::kItem;
  state_ = QStringLiteral("V");
  db::Database* data = ctx_.dataDb();
  key_ = {ws.codsoc, ws.annolav, ws.nrdoc, ws.numsel.trimmed()};
  held_ = 0;
  if (data) {
    if (std::optional<db::Recordset> h = documents::DocumentStore(*data, documents::kSupplierReturns).header(key_)) {
      ws.forsel = int32_t(h->number(QStringLiteral("cliente")));
      ws.dforsel = h->text(QStringLiteral("dsccliente"));
      ws.sedsel = int(h->number(QStringLiteral("codsede")));
      ws.lisatt = h->text(QStringLiteral("codlis"));
      if (!h->isNull(QStringLiteral("tipodoc"))) ws.docsel = h->text(QStringLiteral("tipodoc")).trimmed();
      ws.datadoc = h->date(QStringLiteral("dataor"));
      held_ = key_.number;
    } else {
      // A new return names no supplier until one is chosen.
      ws.dforsel = "";
    }
    if (const auto type = app::readDocumentType(*data, ws.docsel.trimmed())) {
      tipdocw->setText(type->description.toString().trimmed());
      ws.stafatt = type->transport.toString();
      ws.magatt = type->stock.toString();
      // The counter of the return's own type.
      if (!type->series.isNull() && !type->series.toString().trimmed().isEmpty())
        key_.series = type->series.toString().trimmed();
    }
  }
  numerw->setText(QString::number(key_.number));
  // A stored return keeps its number: its lines are filed under it.
  numerw->setReadOnly(held_ != 0);
  dataw->setText(formatDate(held_ != 0 ? ws.datadoc : ctx_.clock().today()));
  codsedw->setText(held_ != 0 ? QString::number(ws.sedsel) : QString());
  codforw->setText(QString::number(ws.forsel));
  desforw->setText(ws.dforsel.trimmed());
  codlisw->setText(ws.lisatt.trimmed());
  desutew->setText(ws.dessoc.trimmed());
  clearLine();
  paintNoteButton();
  if (held_ != 0) caltot();
  else reloadLines();
  ws.nuovodoc = "N";
  registerCaller(ws, callerEntry::fat07);
  anagrf();
  numerw->setFocus();
}

void fat07::anagrf() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (const std::optional<ReturnSupplier> s = readReturnSupplier(*data, ws.forsel)) {
    codforw->setText(QString::number(ws.forsel));
    desforw->setText(s->name.trimmed());
    ws.dforsel = s->name;
    if (s->agent) ws.agesel = *s->agent;
    if (s->priceList) ws.lisatt = *s->priceList;
  }
  deslisw->clear();
  codlisw->setText(ws.lisatt.trimmed());
  ws.lisatt = codlisw->text();
  if (const auto list = readSupplierList(*data, codlisw->text())) deslisw->setText(list->dsclistino);
}

bool fat07::creot() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  ReturnHeader h;
  h.key = {key_.company, key_.year, fat07_form::boxNumber(numerw), key_.series};
  h.heldNumber = held_;
  h.dateText = dataw->text();
  h.supplier = ws.forsel;
  h.supplierName = ws.dforsel.shown();
  h.site = fat07_form::boxNumber(codsedw);
  h.siteName = desedew->text();
  h.priceList = codlisw->text();
  h.documentType = ws.docsel.trimmed();
  h.agent = ws.agesel;
  h.clerk = ws.comatt;
  switch (saveReturnHeader(*data, h)) {
    case ReturnHeaderOutcome::Created:
    case ReturnHeaderOutcome::Rewritten:
      held_ = returnNumberOf(h);
      key_.number = held_;
      ws.nrdoc = held_;
      numerw->setReadOnly(true);
      return true;
    case ReturnHeaderOutcome::BadDate: messages().info(kMsgBadDate); dataw->setFocus(); return false;
    case ReturnHeaderOutcome::ZeroNumber: messages().critical(documents::kMsgInvoiceZeroNumber); return false;
    case ReturnHeaderOutcome::ZeroYear: messages().critical(documents::kMsgYearZero); return false;
    case ReturnHeaderOutcome::NumberUsed:
      messages().critical(documents::kMsgOrderNumberExists);
      numerw->setFocus();
      return false;
    case ReturnHeaderOutcome::Failed: break;
  }
  reportFailedWrite(WriteAction::Save, data, kMsgReturnWriteFailed);
  return false;
}

bool fat07::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (field == numerw) {
    dataw->setFocus();
  } else if (field == dataw) {
    if (creot()) codforw->setFocus();
  } else if (field == codforw) {
    const int32_t code = fat07_form::boxNumber(codforw);
    // A suspended supplier is refused here as its look-up refuses it.
    if (const auto s = data ? readReturnSupplier(*data, code) : std::nullopt; s && s->suspended) {
      messages().info(kMsgCustomerSuspended);
      codforw->setText(QString::number(ws.forsel));
      return false;
    }
    ws.forsel = code;
    anagrf();
    if (creot()) codsedw->setFocus();
  } else if (field == desforw) {
    codarw->setFocus();
  } else if (field == codsedw) {
    ws.sedsel = fat07_form::boxNumber(codsedw);
    anagrf();
    if (creot()) codlisw->setFocus();
  } else if (field == desedew || field == codlisw) {
    ws.lisatt = codlisw->text();
    codarw->setFocus();
  } else if (field == codarw) {
    ws.eansel = "";
    ws.artsel = codarw->text();
    if (!codarw->text().trimmed().isEmpty()) dear();
    quanw->setFocus();
  } else if (field == descrw) {
    quanw->setFocus();
  } else if (field == quanw) {
    quanw->setText(commaDecimalText(quanw->text()));
    prezzow->setFocus();
  } else if (field == Eanw || field == prezzow || field == scow || field == ivaw || field == umw) {
    for (QLineEdit* number : {prezzow, scow}) number->setText(commaDecimalText(number->text()));
    carica();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool fat07::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codforw || field == desforw) {
    if (field == codforw) {
      ws.forsel = fat07_form::boxNumber(codforw);
      ws.dforsel = "";
    }
    registerCaller(ws, supplierCallerEntry::fat07);
    if (forms().has(QStringLiteral("for04"))) forms().show(QStringLiteral("for04"));
  } else if (field == codarw) {
    lookUpItem(key_.number);
  } else {
    return DocumentEntryForm::f3Pressed(field);
  }
  return true;
}

bool fat07::f12Pressed(QWidget* field) {
  if (field != codarw) return false;
  closeAndShow(QStringLiteral("fat06"));
  return true;
}

bool fat07::dear() {
  db::Database* data = ctx_.dataDb();
  const std::optional<ReturnItemFields> f = data ? readReturnItem(*data, codlisw->text(), codarw->text()) : std::nullopt;
  if (!f) {
    messages().critical(kMsgUnknownItem);
    return false;
  }
  descrw->setText(f->description.trimmed());
  prezzow->setText(f->price);
  ivaw->setText(f->vat);
  umw->setText(f->unit.trimmed());
  if (!f->ean.isEmpty()) {
    Eanw->setText(f->ean);
    ctx_.ws().eansel = f->ean;
  }
  return true;
}

bool fat07::carica() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  ReturnLineRequest r;
  r.header.key = {key_.company, key_.year, fat07_form::boxNumber(numerw), key_.series};
  r.header.heldNumber = held_;
  r.header.dateText = dataw->text();
  r.header.supplier = fat07_form::boxNumber(codforw) != 0 ? ws.forsel : 0;
  r.header.supplierName = ws.dforsel.shown();
  r.header.site = fat07_form::boxNumber(codsedw);
  r.header.siteName = desedew->text();
  r.header.priceList = codlisw->text();
  r.header.documentType = ws.docsel.trimmed();
  r.header.agent = ws.agesel;
  r.header.clerk = ws.comatt;
  r.textLine = lineKind_ == documents::line_kind::kText;
  r.takenBack = ws.rigsel;
  r.takenBackState = takenBackState_;
  r.entry = {codarw->text(), Eanw->text(), descrw->text(), quanw->text(), prezzow->text(), scow->text(),
             ivaw->text(), umw->text()};
  r.state = state_;
  const ReturnLineResult result = writeReturnLine(*data, r);
  if (result.written()) {
    held_ = result.number;
    key_.number = held_;
    ws.nrdoc = held_;
    numerw->setReadOnly(true);
    lineKind_ = documents::line_kind::kItem;
    paintNoteButton();
    clearLine();
    codarw->setFocus();
  } else {
    const documents::LineRefusal refusal = returnLineRefusal(result);
    sayRefusal(*this, data, refusal);
    if (auto* box = refusal.focus.isEmpty() ? nullptr : findChild<QLineEdit*>(refusal.focus))
      paintFieldBase(box, Form::yellow());
  }
  caltot();
  return result.written();
}

void fat07::vedo() {
  const QList<int> twips{300, 1500, 1500, 3200, 700, 800, 800, 600, 400, 400};
  layLineGrid(*flex1, 200, twips);
}

void fat07::reloadLines() {
  readLines(fat07_form::kLinesSelect, LineKeys::WithoutSeries);
  vedo();
  const int rows = lines_->rowCount();
  if (rows == 0) return;
  flex1->scrollTo(lines_->index(rows > fat07_form::kLinesShownFromTheTop ? rows - 1 : 0, 0));
}

// Shows the totals of the lines; writes nothing, as every change of the
// lines stores them with it.
void fat07::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  showTotals(returnTotals(*data, key_));
  state_ = QStringLiteral("V");
  showState(QString());
}

void fat07::ricalcola() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const ReturnTotals t = storeReturnTotals(*data, key_);
  if (!t.summary.inRange) messages().critical(documents::kMsgAmountOutOfRange);
  else if (t.headerFound && !t.stored) reportFailedWrite(WriteAction::Save, data, kMsgReturnWriteFailed);
  showTotals(t);
  state_ = QStringLiteral("V");
  showState(QString());
}

void fat07::showTotals(const ReturnTotals& t) {
  using fat07_form::amount;
  for (int r = 0; r < 5; ++r)
    for (QLineEdit* box : {ivaRows[r], impoRows[r], impsRows[r]}) box->clear();
  const auto rows = documents::vatSummaryRows(t.summary, 5, true);
  for (size_t r = 0; r < rows.size(); ++r) {
    ivaRows[r]->setText(rows[r].code.trimmed());
    impoRows[r]->setText(amount(rows[r].taxable, "#,###,##0.00"));
    impsRows[r]->setText(amount(rows[r].tax, "#,###,##0.00"));
  }
  quantiw->setText(amount(t.summary.quantity, "###,##0.00"));
  totscw->setText(amount(t.summary.freeGoods, "#,###,##0.00"));
  timpw->setText(amount(t.summary.taxable, "#,###,##0.00"));
  tivaw->setText(amount(t.summary.tax, "#,###,##0.00"));
  totalew->setText(amount(t.summary.total, "###,##0.00"));
}

void fat07::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {Eanw, codarw, descrw, quanw, ivaw, umw, bnsw, prezzow, scow}) box->clear();
  ws.eansel = "";
  ws.artsel = "";
  ws.rigsel = 0;
  takenBackState_.clear();
  showLineButtons(false);
  Command11->hide();
  Frame1->hide();
  descrw->setReadOnly(lineKind_ != documents::line_kind::kText);
}

void fat07::showState(const QString& state) {
  for (QRadioButton* o : {Option1, Option2, Option3}) o->setAutoExclusive(false);
  Option1->setChecked(state == u"V");
  Option2->setChecked(state == u"O");
  Option3->setChecked(state == u"S");
  for (QRadioButton* o : {Option1, Option2, Option3}) o->setAutoExclusive(true);
}

void fat07::takeBackLine(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  clearLine();
  takeBackCells(*lines_, row,
                {{codarw, "Codice"},
                 {Eanw, "CodiceEan"},
                 {descrw, "Descrizione"},
                 {quanw, "Quantita"},
                 {prezzow, "Prezzo"},
                 {scow, "Sconto"},
                 {ivaw, "iva"},
                 {umw, "UM"}},
                true);
  ws.rigsel = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  db::Database* data = ctx_.dataDb();
  takenBackState_ = data ? documents::storedLineState(documents::DocumentStore(*data, documents::kSupplierReturns),
                                                      key_, ws.rigsel)
                         : QByteArray();
  bnsw->setText(QString::number(ws.rigsel));
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  const QString state = gridValue(*lines_, row, QStringLiteral("bflag1")).toString().left(1);
  state_ = state.isEmpty() ? QStringLiteral("V") : state;
  showState(state_);
  lineTakenBack(row);
  descrw->setReadOnly(lineKind_ != documents::line_kind::kText);
  Command11->show();
  Frame1->show();
}

void fat07::annulla() {
  lineKind_ = documents::line_kind::kItem;
  paintNoteButton();
  clearLine();
  state_ = QStringLiteral("V");
  codarw->setFocus();
}

void fat07::switchNote() {
  // A note already being typed stays as it is.
  if (lineKind_ != documents::line_kind::kItem) return;
  lineKind_ = documents::line_kind::kText;
  textLineDefaults();
  descrw->setReadOnly(false);
  waitIn(descrw, Form::yellow());
  paintNoteButton();
}

void fat07::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  const ReturnChange d = data ? deleteReturnLine(*data, key_, ctx_.ws().rigsel) : ReturnChange::Failed;
  if (d == ReturnChange::Failed) {
    reportFailedWrite(WriteAction::Delete, data, kMsgReturnWriteFailed);
    return;
  }
  lineKind_ = documents::line_kind::kItem;
  paintNoteButton();
  clearLine();
  caltot();
  if (const int rows = lines_->rowCount(); rows > 0) flex1->scrollTo(lines_->index(rows - 1, 0));
}

void fat07::cancellaReso() {
  if (!messages().ask(documents::kAskDeleteInvoice, documents::kTitleDeleteInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data || deleteReturn(*data, key_) == ReturnChange::Failed) {
    reportFailedWrite(WriteAction::Delete, data, kMsgReturnWriteFailed);
    return;
  }
  WorkingState& ws = ctx_.ws();
  ws.nrdoc = 0;
  ws.forsel = 0;
  FormRegistry& registry = forms();
  close();
  // The list, when it is open, no longer shows the return.
  if (auto* list = registry.findAs<DocumentGridForm>(QStringLiteral("fat06"))) list->refresh();
}

void fat07::stampa() {
  WorkingState& ws = ctx_.ws();
  if (key_.number == 0 || held_ == 0) return;
  ws.nrdoc = key_.number;
  ws.numsel = key_.series;
  ws.dafat07 = "S";
  if (ws.stafatt.trimmed() == u"SI") {
    if (forms().has(QStringLiteral("bol02b"))) forms().show(QStringLiteral("bol02b"));
    return;
  }
  ws.nrdal = key_.number;
  ws.nral = key_.number;
  if (forms().has(QStringLiteral("prt13"))) forms().show(QStringLiteral("prt13"));
}

void fat07::regven() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const ReturnRegistration r = registerReturnPaid(*data, key_, ws.comatt, ctx_.clock().today());
  switch (r.change) {
    case ReturnChange::AlreadyRegistered: messages().critical(documents::kMsgSaleAlreadyRegistered); return;
    case ReturnChange::Missing: messages().critical(kMsgReturnNotSavedYet); return;
    case ReturnChange::Failed: reportFailedWrite(WriteAction::Save, data, kMsgReturnWriteFailed); return;
    case ReturnChange::Done: break;
  }
  messages().info(kMsgReturnRegisteredPaid.arg(key_.number)
                      .arg(formatDate(r.date))
                      .arg(formatNumber(r.amount, QStringLiteral("###,###,##0.00")))
                      .arg(r.codes.dueDate)
                      .arg(r.codes.firstNote));
  ws.nuovodoc = "S";
  ws.nrdoc = key_.number + 1;
  ws.numsel = key_.series;
  leaveFor(formName());
}

void fat07::uscita() {
  WorkingState& ws = ctx_.ws();
  ws.nrdoc = 0;
  ws.forsel = 0;
  close();
}

}  // namespace orva::purchase
