/*
 * Runs the entry of one sales invoice: header boxes, a grid of lines with a row of boxes to edit
 * them, the VAT summary and the totals. Loading looks the opened key up in the store, takes type,
 * party, site and price list from the header if there is one, then shows lines and totals. Enter
 * in a box confirms it and triggers the header, line or totals write that belongs to it. `held_`
 * is the number of the stored invoice, 0 while there is none, and `made_` tracks a header that
 * must be given back if it stays without lines. Moving to another invoice closes the form and
 * opens it again.
 */
#include "sales/invoices/fat02.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "documents/DocumentStates.h"
#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "app/company/FieldColour.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/Numbering.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "master/carriers/tra01.h"
#include "sales/invoices/bol02a.h"
#include "master/codes/CodeStore.h"
#include "master/customers/cli05.h"
#include "master/lookup/CallerRegister.h"
#include "documents/TypedAmounts.h"
#include "documents/AmountMessages.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/invoices/InvoiceHeaderSave.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/invoices/InvoiceParties.h"
#include "sales/invoices/InvoiceState.h"
#include "sales/lists/fat01.h"

namespace orva::sales {

namespace fat02_frame {

int32_t boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

}  // namespace fat02_frame

// The order matters: the boxes and buttons must exist before layOut() places them and
// connectControls() wires them, and the entry order at the end names boxes created in
// buildHeader() and buildLines().
fat02::fat02(Context& ctx)
    : DocumentEntryForm(ctx, QStringLiteral("fat02"),
                        {callerEntry::fat02, QStringLiteral("Ins.Note"), IdleLineButtons::Disabled,
                         QStringLiteral("Fattura")}) {
  lineKind_ = documents::line_kind::kItem;
  buildHeader();
  buildLines();
  buildTotals();
  layOut();
  connectControls();
  writesEntry({codtraw, bolliw}, {Lottow, colliw, scow, sco2w, Statow});
  setEntryOrder({numerw, dataw, codcliw, descliw, codsedw, codtraw, bolliw, codarw, Eanw, descrw, Lottow, colliw,
                 quanw, umw, prezzow, scow, sco2w, ivaw, Statow});
}

// Codes are typed and the descriptions beside them are looked up, so most description boxes are
// made display-only. The customer name stays editable because a customer can also be searched from
// it.
void fat02::buildHeader() {
  tipnumw = make<QLineEdit>(QStringLiteral("tipnumw"));
  tipdocw = make<QLineEdit>(QStringLiteral("tipdocw"));
  numerw = make<QLineEdit>(QStringLiteral("numerw"));
  dataw = make<QLineEdit>(QStringLiteral("dataw"));
  takeDates(dataw);
  codcliw = make<QLineEdit>(QStringLiteral("codcliw"));
  descliw = make<QLineEdit>(QStringLiteral("descliw"));
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  codsedw = make<QLineEdit>(QStringLiteral("codsedw"));
  codsedw->setToolTip(QStringLiteral("Attenzione !!! Controllare la sede di consegna"));
  desedew = make<QLineEdit>(QStringLiteral("desedew"));
  desede2w = make<QLineEdit>(QStringLiteral("desede2w"));
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  destraw = make<QLineEdit>(QStringLiteral("destraw"));
  bolliw = make<QLineEdit>(QStringLiteral("bolliw"));
  descliw->setMaxLength(45);
  for (QLineEdit* box : {desedew, desede2w, destraw}) box->setMaxLength(35);
  for (QLineEdit* box : {tipnumw, tipdocw, codlisw, deslisw, desedew, desede2w, destraw}) showOnly(box);
  for (QLineEdit* box : {numerw, bolliw}) box->setAlignment(Qt::AlignRight);
}

// These boxes edit one line at a time: a click on the grid brings a line back into them, and
// carica() takes what they hold. `bnsw` shows the line number and is not typed.
void fat02::buildLines() {
  codarw = makeLineBox(*this, "codarw");
  Eanw = makeLineBox(*this, "Eanw");
  descrw = makeLineBox(*this, "descrw");
  descrw->setToolTip(QStringLiteral("Clicca qui per ricercare Articolo"));
  Lottow = makeLineBox(*this, "Lottow");
  colliw = makeLineBox(*this, "colliw");
  quanw = makeLineBox(*this, "quanw");
  umw = makeLineBox(*this, "umw");
  prezzow = makeLineBox(*this, "prezzow");
  scow = makeLineBox(*this, "scow");
  sco2w = makeLineBox(*this, "sco2w");
  ivaw = makeLineBox(*this, "ivaw");
  Statow = makeLineBox(*this, "Statow");
  bnsw = make<QLineEdit>(QStringLiteral("bnsw"));
  showOnly(bnsw);
  for (QLineEdit* centred : {umw, ivaw, Statow}) centred->setAlignment(Qt::AlignCenter);

  flex1 = makeLinesGrid(*this, "flex1", lines_);
}

// The totals are display boxes. makeVatSummary fills the row lists that layOut() later arranges,
// so this must run before it.
void fat02::buildTotals() {
  quantiw = make<QLineEdit>(QStringLiteral("quantiw"));
  timplw = make<QLineEdit>(QStringLiteral("timplw"));
  tsconw = make<QLineEdit>(QStringLiteral("tsconw"));
  totscw = make<QLineEdit>(QStringLiteral("totscw"));
  timpw = make<QLineEdit>(QStringLiteral("timpw"));
  tivaw = make<QLineEdit>(QStringLiteral("tivaw"));
  totalew = make<QLineEdit>(QStringLiteral("totalew"));
  showTotalBoxes({quantiw, timplw, tsconw, totscw, timpw, tivaw, totalew});
  makeVatSummary(*this, ivaRows, impoRows, impsRows, &divaRows);

  Command1 = pictureButton(*this, "Command1", QStyle::SP_DialogCancelButton, QStringLiteral("Annulla documento"),
                           QStringLiteral("Annulla Doc."));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella riga"), QStringLiteral("Cancella riga selezionata"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_FileIcon, QStringLiteral("Nuova Fattura"),
                           QStringLiteral("Nuova"));
  Command5 = pictureButton(*this, "Command5", QStyle::SP_DialogApplyButton, QStringLiteral("Pagamento con Assegno"),
                           QStringLiteral("Assegno"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella tutta la fattura"),
                           QStringLiteral("Elimina"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla"),
                           QStringLiteral("Annulla operazione di cancellazione riga"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"), QStringLiteral("Inserisce Note"));
  Command9 = pictureButton(*this, "Command9", QStyle::SP_DialogSaveButton, QStringLiteral("Stampa Fattura"),
                           QStringLiteral("Stampa"));
  Command10 = commandButton(*this, "Command10", QStringLiteral("B/S"),
                            QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità"));
  Command11 = pictureButton(*this, "Command11", QStyle::SP_ArrowForward, QStringLiteral("Fattura successiva "));
  Command12 = pictureButton(*this, "Command12", QStyle::SP_ArrowBack, QStringLiteral("Fattura precedente"));
  Command13 = commandButton(*this, "Command13", QStringLiteral("Note Credito"),
                            QStringLiteral("Gestione Note di Credito"));
  // In a dialog Qt lets Enter press an auto-default button. Here Enter confirms boxes, and it must
  // not set off a command such as deleting the invoice.
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9,
                         Command10, Command11, Command12, Command13})
    b->setAutoDefault(false);
}

// From top to bottom: header rows, the lines grid, the line boxes, the line commands, the VAT
// summary beside the totals, and the document commands. Only the grid has a stretch factor, so it
// takes the extra height.
void fat02::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Tipo Documento"),
               {{tipnumw, 0}, {tipdocw, 2}, {headerLabel(this, "Numero e Data"), 0}, {numerw, 0}, {dataw, 0},
                {headerLabel(this, "Bolli"), 0}, {bolliw, 0}});
  addHeaderRow(head, this, 1, QStringLiteral("Cliente"),
               {{codcliw, 0}, {descliw, 3}, {headerLabel(this, "Listino"), 0}, {codlisw, 0}, {deslisw, 2}});
  addHeaderRow(head, this, 2, QStringLiteral("Sede di Consegna"), {{codsedw, 0}, {desedew, 3}, {desede2w, 3}});
  addHeaderRow(head, this, 3, QStringLiteral("Trasportatore"), {{codtraw, 0}, {destraw, 3}, {new QWidget(this), 3}});
  fixWidths({{tipnumw, 36}, {numerw, 80}, {dataw, 95}, {bolliw, 80}, {codcliw, 80}, {codlisw, 36}, {codsedw, 80},
             {codtraw, 80}});
  page->addLayout(head);
  page->addWidget(flex1, 1);
  page->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice"), codarw, 120},
                                      {QStringLiteral(" Codice Ean"), Eanw, 115},
                                      {QStringLiteral(" Descrizione"), descrw, 0},
                                      {QStringLiteral("Lotto"), Lottow, 90},
                                      {QStringLiteral("Colli"), colliw, 60},
                                      {QStringLiteral(" Quantità"), quanw, 75},
                                      {QStringLiteral("UM"), umw, 36},
                                      {QStringLiteral("Prezzo"), prezzow, 85},
                                      {QStringLiteral("Sc.1"), scow, 50},
                                      {QStringLiteral("Sc.2"), sco2w, 50},
                                      {QStringLiteral("Iva"), ivaw, 36},
                                      {QStringLiteral("St"), Statow, 30},
                                      {QStringLiteral(" Ns"), bnsw, 45}}));
  page->addLayout(splitButtonRow({Command8, Command3, Command7}, {}));

  // The VAT summary beside the totals.
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(vatSummaryGrid(this, {"Iva", "  Imponibile", "  Imposta", "Descrizione"}, ivaRows, impoRows,
                                   impsRows, &divaRows, true));
  auto* totals = new QGridLayout;
  const QList<std::pair<const char*, QLineEdit*>> boxes{
      {"Totale Quantità", quantiw}, {"Imponibile ", timplw},    {"Sconti", tsconw},        {"Omaggi", totscw},
      {"Imponibile netto", timpw},  {"Totale imposta", tivaw}, {"Totale Fattura", totalew}};
  for (int i = 0; i < boxes.size(); ++i) {
    boxes[i].second->setMinimumWidth(100);
    // Four boxes to a row: the box at index 5, "Totale imposta", lands in row 1, column 1, and the
    // seven boxes fill one row and three cells of the next.
    totals->addWidget(totalFrame(this, QString::fromUtf8(boxes[i].first), boxes[i].second), i / 4, i % 4);
  }
  bottom->addLayout(totals, 1);
  page->addLayout(bottom);

  page->addLayout(splitButtonRow({Command12, Command11, Command4, Command13},
                                 {Command10, Command1, Command6, Command5, Command9, Command2}));
  resize(1220, 760);
}

void fat02::connectControls() {
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { annullaFattura(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command4, &QPushButton::clicked, this, [this] { nuovaFattura(); });
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaFattura(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
  connect(Command9, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { stampaRitenuta(); });
  connect(Command10, &QPushButton::clicked, this, [this] { bloccaFattura(); });
  connect(Command11, &QPushButton::clicked, this, [this] { altraFattura(1); });
  connect(Command12, &QPushButton::clicked, this, [this] { altraFattura(-1); });
  connect(Command13, &QPushButton::clicked, this, [this] { noteCredito(); });
  takeDates(dataw);
  // QLineEdit has no double-click signal, so eventFilter() catches the event for the customer box.
  codcliw->installEventFilter(this);
}

// The invoice is opened first, because the header's type can replace the one named by the opener,
// and the type switches, series box and lines all depend on it. Totals come last since they are
// worked out from the lines.
void fat02::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The registers a load of the invoice entry resets for the forms that
  // read them after it; the form itself keeps its invoice in its members.
  ws.fataperta = true;
  ws.artsel = "";
  ws.eansel = "";
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.agesel = 0;
  ws.lisatt = "";
  lineKind_ = documents::line_kind::kItem;
  // Forgets a header made for the invoice shown before, so that leaving this one cannot give back
  // the wrong document.
  made_.forget();
  openInvoice(opening());
  keepTypeAndSeries(docType_);
  showDocumentType();
  tipnumw->setText(key_.series);
  registerCaller(ws, callerEntry::fat02);
  setWindowTitle(QStringLiteral("Gestione Documenti  ") + QString::number(ws.codsoc) + QStringLiteral("  ") +
                 ws.dessoc.shown().leftJustified(30) + QStringLiteral("  ") + QString::number(ws.annolav));
  anagr();
  clearLine();
  reloadLines();
  db::Database* store = ctx_.dataDb();
  // An imported invoice shows the summary stored on its header. The others, and a number without a
  // header, go through caltot().
  if (held_ != 0 && store && invoiceState(documents::DocumentStore(*store, documents::kInvoices), key_).imported)
    showStoredSummary();
  else
    caltot();
  loadingNew_ = false;
  // Commands that hand over to another form are enabled only where that form is registered.
  Command9->setEnabled(forms().has(QStringLiteral("bol02a")));
  Command5->setEnabled(forms().has(QStringLiteral("prt10r")));
  Command13->setEnabled(forms().has(QStringLiteral("fat04")));
  numerw->setFocus();
}

// The invoice the opener named: its header when it has one, whose type
// holds over the one named. The stored party, site and list are the
// invoice's; the registers the later forms read are told them too.
void fat02::openInvoice(const DocumentOpening& opening) {
  // Everything kept from an earlier invoice is reset before the database is tried, so a number
  // without a header does not inherit the former party, site or price list.
  WorkingState& ws = ctx_.ws();
  key_ = opening.key;
  key_.series = key_.series.trimmed();
  docType_ = opening.type.trimmed();
  // 0 stands for "no stored header" throughout the form; the number is set below once the header
  // has been found.
  held_ = 0;
  party_ = HeldParty{};
  site_ = 0;
  priceList_.clear();
  loadingNew_ = true;
  QDate storedDate;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Falls back on today when the series has no earlier invoice to give a date.
  lastInvoiceDate_ = lastInvoiceDate(*data, key_).value_or(ctx_.clock().today());
  std::optional<db::Recordset> header = documents::DocumentStore(*data, documents::kInvoices).header(key_);
  if (header) {
    const StoredParty stored = storedPartyOf(*header);
    party_.code = stored.code;
    site_ = stored.site;
    priceList_ = stored.priceList;
    rememberStoredParty(ws, stored);
    const QString type = header->text(QStringLiteral("tipodoc")).trimmed();
    // A header with a blank type leaves the opener's type in force.
    if (!type.isEmpty()) docType_ = type;
    storedDate = header->date(QStringLiteral("dataor"));
    // A Null duty leaves the box untouched, which keeps "none stored" apart from a stored zero.
    if (!header->isNull(QStringLiteral("bolli"))) bolliw->setText(plainNumber(header->field(QStringLiteral("bolli"))));
    if (header->number(QStringLiteral("codtra")) != 0)
      codtraw->setText(QString::number(header->number(QStringLiteral("codtra"))));
    held_ = key_.number;
    loadingNew_ = false;
  }
  numerw->setText(QString::number(key_.number));
  // A stored invoice shows its own date and a new one proposes today.
  dataw->setText(formatDate(held_ != 0 ? storedDate : ctx_.clock().today()));
  codlisw->setText(priceList_.trimmed());
}

// The type's description and the switches the invoice is written by.
void fat02::showDocumentType() {
  // When the type cannot be read, the function returns early and the switches keep the values they
  // had.
  db::Database* data = ctx_.dataDb();
  const std::optional<app::DocumentType> type = data ? app::readDocumentType(*data, docType_) : std::nullopt;
  if (!type) return;
  tipdocw->setText(type->description.toString());
  // Party "F" makes the document's party a supplier, which changes the look-up that F3 opens on
  // the party box.
  supplierParty_ = type->party.toString() == QStringLiteral("F");
  stockSwitch_ = type->stock.toString().trimmed();
  // Sign "M" marks types whose quantities count as negative.
  negativeQuantities_ = type->sign.toString().trimmed() == QStringLiteral("M");
  // Last prices are recorded only for the value 1; Null or another number leaves this off.
  recordsLastPrice_ = !type->savesPrices.isNull() && type->savesPrices.toInt() == 1;
  typeStampDuty_ = type->stampDuty.toString().trimmed();
}

void fat02::recordChanged(const RecordChange& change) {
  // Changes to other documents are ignored, and so are all changes while no header is stored,
  // since there are no stored figures to show again.
  if (held_ != 0 && documents::changes(change, documents::kInvoices, key_)) showStored([this] { caltot(); });
}


bool fat02::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codcliw && event->type() == QEvent::MouseButtonDblClick) {
    openLookup(QStringLiteral("cli04"));
    // Returning true ends the event here, so the box does not also select a word on the double
    // click.
    return true;
  }
  return Form::eventFilter(watched, event);
}

// A date outside the year the invoice is numbered in is refused as no date.
std::optional<QDate> fat02::typedDate() const {
  const std::optional<QDate> date = Form::typedDate(dataw);
  // With `key_.year` 2012, 31/12/2012 is accepted and 01/01/2013 gives no date. This keeps a
  // document's date inside the year its number belongs to.
  if (!date || date->year() != key_.year) return std::nullopt;
  return date;
}

// Plain moves from box to box are dealt with first; the boxes after that each confirm their value
// or write. False is returned for the keys handled here, and the rest go to the base form.
bool fat02::enterPressed(QWidget* field) {
  if (moveOnEnter(field, {{numerw, dataw}, {descliw, codarw}, {Lottow, colliw}, {colliw, quanw}, {descrw, quanw}}))
    return false;
  if (field == dataw) {
    // The accepted date is written back in the standard format. With a refused date the focus
    // stays put, but creot() still runs.
    if (const std::optional<QDate> date = typedDate()) dataw->setText(formatDate(*date));
    // On to the customer; a refused write takes the focus to its own box.
    if (typedDate()) codcliw->setFocus();
    creot();
  } else if (field == codcliw) {
    customerConfirmed();
  } else if (field == codsedw) {
    siteConfirmed();
  } else if (field == codtraw) {
    carrierConfirmed();
  } else if (field == bolliw) {
    // A stamp duty that is no amount (letters, too many digits) is refused
    // in its box, never taken as 0.
    if (!bolliw->text().trimmed().isEmpty()) {
      const std::optional<Decimal> typed = parseDecimal(bolliw->text());
      // Two refusals with different messages: text that does not parse is "not numeric", while a
      // number that parses but does not fit an amount is told it has too many digits. An empty box
      // skips both checks and goes on to storeTotals().
      if (!typed || !documents::fitsAnAmount(*typed)) {
        messages().critical(typed ? documents::kMsgAmountTooManyDigits.arg(documents::kBoxStampDuty) : kMsgNotNumeric);
        bolliw->setFocus();
        return false;
      }
    }
    storeTotals();
  } else if (field == codarw) {
    itemConfirmed();
  } else if (field == quanw) {
    numberConfirmed(quanw, prezzow);
  } else if (field == prezzow) {
    // The price has no next box to go to: once accepted, the line is loaded at once, so discounts,
    // VAT code and status need not be visited.
    if (numberConfirmed(prezzow, nullptr)) carica();
  } else if (field == scow || field == sco2w || field == ivaw || field == umw || field == Statow ||
             field == Eanw) {
    // Enter in one of these boxes loads the line directly, without passing through the ones after
    // it.
    carica();
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

// Each look-up starts from what the box shows, typed but perhaps not yet confirmed, rather than
// from the stored invoice. Some look-ups read their customer from the working state, so `clisel`
// is set before they open.
bool fat02::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codcliw) {
    const int32_t typed = fat02_frame::boxNumber(codcliw);
    if (supplierParty()) {
      // The party code stays the document's customer code as well.
      ws.clisel = typed;
      openLookup(QStringLiteral("for04"), PartyLookupOpening{typed, QString()});
    } else {
      openLookup(QStringLiteral("cli04"), PartyLookupOpening{typed, QString()});
    }
  } else if (field == descliw) {
    openLookup(QStringLiteral("cli04"));
  } else if (field == codsedw) {
    // The look-up lists the sites of the customer the box shows.
    ws.clisel = fat02_frame::boxNumber(codcliw);
    openLookup(QStringLiteral("sed03"));
  } else if (field == codtraw) {
    // The name the look-up starts from is the one the working state holds.
    openLookup(QStringLiteral("tra04"), PartyLookupOpening{fat02_frame::boxNumber(codtraw), ws.dtrasel});
  } else if (field == codarw) {
    // The look-up proposes this invoice's customer's last price when its
    // type keeps last prices.
    followPartyBox();
    ws.clisel = party_.code;
    ws.salvatt = recordsLastPrice_ ? 1 : 0;
    lookUpItem();
  } else {
    return DocumentEntryForm::f3Pressed(field);
  }
  return true;
}

bool fat02::f4Pressed(QWidget* field) {
  if (field == codcliw) {
    const CustomerCardOpening card{fat02_frame::boxNumber(codcliw)};
    // If the card is not registered nothing opens, yet the key still counts as handled. The
    // carrier card below works the same way.
    if (forms().has(QStringLiteral("cli05"))) forms().show<cli05>(QStringLiteral("cli05"), card);
  } else if (field == codtraw) {
    const CarrierCardOpening card{fat02_frame::boxNumber(codtraw)};
    if (forms().has(QStringLiteral("tra01"))) forms().show<tra01>(QStringLiteral("tra01"), card);
  } else {
    return DocumentEntryForm::f4Pressed(field);
  }
  return true;
}

bool fat02::f12Pressed(QWidget* field) {
  if (field != codarw) return false;
  // Taken before closing: the form may be gone once closed.
  FormRegistry& registry = forms();
  // The filter is built from the form's members, so it too has to be ready before close().
  const InvoiceListFilter invoices = invoiceListOf(key_, docType_);
  if (close()) showInvoiceList(registry, invoices);
  return true;
}

// ---- Commands ----------------------------------------------------------

// Annulling or deleting an invoice already sent to accounting asks again,
// naming the lock.
bool fat02::confirmLocked() {
  db::Database* data = ctx_.dataDb();
  // A missing header reads as not locked, so no second question is asked and the command itself
  // reports that the invoice was not saved yet.
  if (!data || !invoiceState(documents::DocumentStore(*data, documents::kInvoices), key_).locked) return true;
  return messages().ask(kAskLockedGoOn, QString(), MsgIcon::Critical, MsgAnswer::No);
}

// Both questions propose No and come before the write. Only a completed annulment reaches the
// close at the end; the other outcomes give their message and return.
void fat02::annullaFattura() {
  if (!messages().ask(kAskAnnul, kTitleAnnul, MsgIcon::Critical, MsgAnswer::No)) return;
  if (!confirmLocked()) return;
  db::Database* data = ctx_.dataDb();
  {
    // What was typed went with the invoice.
    const WriteDoor door(*this);
    // Without a database the command is treated as a failed write, so the clerk gets a message
    // instead of silence.
    const InvoiceChange done = data ? annulInvoice(*data, heldDocument(), stockSwitch_) : InvoiceChange::Failed;
    switch (done) {
      case InvoiceChange::Done:
        messages().show({kMsgAnnulled, kTitleAnnul, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
        break;
      case InvoiceChange::AlreadyAnnulled: messages().critical(kMsgAlreadyAnnulled); return;
      case InvoiceChange::Missing: messages().info(kMsgNotSavedYet, kTitleAnnul); return;
      case InvoiceChange::DocumentGone: letGoOfGoneDocument(*this, &made_); return;
      default: door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed); return;
    }
  }
  close();
}

void fat02::bloccaFattura() {
  if (!messages().ask(kAskBlock, kTitleBlock, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  // The lock is no box of the form's.
  const WriteDoor door(*this, {});
  // `t.locked` tells which way the lock was turned and so picks the message. The form stays open
  // on the same invoice afterwards.
  const LockToggle t = data ? toggleInvoiceLock(*data, heldDocument()) : LockToggle{};
  switch (t.change) {
    case InvoiceChange::Done:
      messages().info(t.locked ? kMsgBlocked : kMsgUnblocked, kTitleBlock);
      return;
    case InvoiceChange::Missing: messages().info(kMsgNotSavedYet, kTitleBlock); return;
    case InvoiceChange::DocumentGone: letGoOfGoneDocument(*this, &made_); return;
    default: door.failed(WriteAction::Save, data, kMsgInvoiceWriteFailed); return;
  }
}

// After a deletion the form moves to the number the deletion hands back, in the deleted invoice's
// year. A failed one, or a document already gone, returns before that.
void fat02::cancellaFattura() {
  if (!messages().ask(kAskDeleteInvoice, kTitleDeleteInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  if (!confirmLocked()) return;
  db::Database* data = ctx_.dataDb();
  InvoiceDeletion d;
  {
    // What was typed went with the invoice.
    const WriteDoor door(*this);
    // `stockSwitch_` comes from the document type and is passed on so that the deletion treats the
    // stock as that type does.
    if (data) d = deleteInvoice(*data, heldDocument(), stockSwitch_);
    if (d.change == InvoiceChange::DocumentGone) {
      letGoOfGoneDocument(*this, &made_);
      return;
    }
    if (d.change == InvoiceChange::Failed) {
      door.failed(WriteAction::Delete, data, kMsgInvoiceWriteFailed);
      return;
    }
  }
  ctx_.ws().clisel = 0;
  reopenOn(d.nextNumber, key_.year);
}

// The next free number of the series in the working year; none: the
// invoice shown again.
void fat02::nuovaFattura() {
  // The number an empty invoice took is the one proposed again.
  dropEmptyHeader();
  const int working = ctx_.ws().annolav;
  db::Database* data = ctx_.dataDb();
  if (data) {
    // From invoice 15 of 2011 with 2012 as working year, a proposal of 1 opens 1 of 2012. Without
    // a proposal, number and year both fall back, and 15 of 2011 is shown again.
    const std::optional<int32_t> next = documents::Numbering(*data).proposeNext({key_.company, key_.series, working});
    reopenOn(next.value_or(key_.number), next ? working : key_.year);
  }
}

// The neighbour is found by number alone: one without a header opens as a new invoice.
void fat02::altraFattura(int step) { reopenOn(key_.number + step, key_.year); }

// Another invoice of the series and type shown: the form closes and opens
// again on it.
void fat02::reopenOn(int32_t number, int year) {
  // Copied from the members before the form closes, and the registry likewise. If the close is
  // refused, the present invoice stays open.
  const DocumentOpening other{{key_.company, year, number, key_.series}, docType_};
  FormRegistry& registry = forms();
  if (!close()) return;
  registry.show<DocumentEntryForm>(formName(), other);
}

// The finishing dialog works on the invoice shown, in its own year.
void fat02::stampa() {
  if (refusesEmptyInvoice()) return;
  documents::DocumentKey invoice = key_;
  // A stored invoice goes by the number it is held under, even if the number box was changed
  // since; the box counts only when nothing is stored.
  invoice.number = held_ != 0 ? held_ : fat02_frame::boxNumber(numerw);
  if (forms().has(QStringLiteral("bol02a")))
    forms().showFor<bol02a>(*this, QStringLiteral("bol02a"), DocumentOpening{invoice, docType_});
}

// "Pagamento con Assegno": the invoice of the number box in the print with
// the withholding tax deducted.
void fat02::stampaRitenuta() {
  FormRegistry& registry = forms();
  // The print form is checked first, so no message about an empty invoice appears when there is no
  // form to hand it to.
  if (!registry.has(QStringLiteral("prt10r")) || refusesEmptyInvoice()) return;
  documents::DocumentKey invoice = key_;
  // Unlike stampa(), this takes the number box even when an invoice is held, so another number of
  // the same series can be printed.
  invoice.number = fat02_frame::boxNumber(numerw);
  registry.show<app::RangePrintTarget>(QStringLiteral("prt10r"), app::RangePrintOpening::of(invoice));
}

// The credit notes of the same year: the credit-note form opens on the next
// number of their own series.
void fat02::noteCredito() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  if (!data || !forms().has(QStringLiteral("fat04"))) return;
  const std::optional<app::DocumentType> type = app::readDocumentType(*data, app::doccode::kNcredCli);
  // The series belongs to the credit-note type, not to this invoice, so without that type no
  // number can be proposed and nothing opens.
  if (!type) return;
  const QString series = type->series.toString().trimmed();
  // Numbers run in the working year, which can differ from the year of the invoice shown. Without
  // a proposal the numbering starts at 1.
  const int32_t next = documents::Numbering(*data).proposeNext({key_.company, series, ws.annolav}).value_or(1);
  forms().show<DocumentEntryForm>(QStringLiteral("fat04"),
                                  DocumentOpening{{key_.company, ws.annolav, next, series}, app::doccode::kNcredCli});
}

// A new invoice without lines is given back when the entry is left: it is
// neither finished nor printed under a number that would come back.
bool fat02::refusesEmptyInvoice() {
  if (!made_.refusesHandingOn(*this, ctx_.dataDb(), kMsgInvoiceRunNothing)) return false;
  // The focus goes to the item code, where the first line is entered.
  codarw->setFocus();
  return true;
}

// Always allows the close; the question is used as the moment to give back a header left without
// lines.
bool fat02::queryClose() {
  dropEmptyHeader();
  return true;
}

void fat02::dropEmptyHeader() {
  // The header given back is no box of the form's.
  const WriteDoor door(*this, {});
  // `held_` is cleared only when the header was really dropped. If the drop failed or was not
  // needed, the stored invoice stays the one the form holds.
  if (made_.leave(*this, ctx_.dataDb(), kMsgInvoiceWriteFailed) == documents::EmptyDocumentDrop::Dropped) held_ = 0;
}

void fat02::uscita() {
  WorkingState& ws = ctx_.ws();
  ws.clisel = 0;
  // The selection that opened the entry names itself; the searches and
  // checks whose lists open it still say so in the working state.
  const std::optional<QString> handedBack = opening().showOnLeaving;
  // The opener's own choice wins, even when it is an empty name. Otherwise "S" in the working
  // state leads back to `fat03`, and with neither the form just closes.
  closeAndShow(handedBack ? *handedBack : ws.dasel == "S" ? QStringLiteral("fat03") : QString());
}

}  // namespace orva::sales
