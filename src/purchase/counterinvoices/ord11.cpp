/*
 * Edits one counter-invoice: its supplier header, the list of its lines and the totals. Loading
 * takes the key and type from the opening and reads the stored header if there is one; for a new
 * document the header is written when Enter is pressed in a supplier box, and that enables the
 * buttons that need it. Lines are entered in other forms, opened from here with the key, and the
 * grid and totals are read again when a change to this document is reported. The held number, 0
 * until a header is stored, tells a new document from a stored one throughout. Closing gives back
 * a header made here that got no lines and then returns to the form it was opened from.
 */
#include "purchase/counterinvoices/ord11.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentMessages.h"
#include "documents/NumberingMessages.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/NumberedHeader.h"
#include "items/linesearch/art07o.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "print/CurrentPrinter.h"
#include "print/layouts/PurchaseLayouts.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/Ord01c.h"
#include "purchase/counterinvoices/CounterInvoicePrint.h"
#include "purchase/counterinvoices/ord04b.h"
#include "purchase/counterinvoices/ord05a.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/orders/SupplierBoxes.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/lists/SupplierListForm.h"

namespace orva::purchase {

namespace ord11_detail {

const QString kQuantityShown = QStringLiteral("###,##0.00");
const QString kAmountShown = QStringLiteral("#,###,##0.00");

// A null or invalid value becomes an empty text instead of a formatted date.
QString shownDate(const QVariant& v) {
  const QDate d = v.toDate();
  return d.isValid() ? formatDate(d) : QString();
}

}  // namespace ord11_detail

// Builds the opening for a counter-invoice of a given type, taking the series and the description
// from the type's record. With no database or an unknown type, both stay empty and the opening is
// still returned, so `data` may be null.
CounterInvoiceOpening counterInvoiceOfType(db::Database* data, int company, int year, int32_t number,
                                           const QString& type) {
  CounterInvoiceOpening opening{{company, year, number, QString()}, type.trimmed(), QString()};
  if (const auto t = data ? documents::readDocumentType(*data, opening.type) : std::nullopt) {
    opening.key.series = t->series.toString().trimmed();
    opening.typeDescription = t->description.toString();
  }
  return opening;
}

// made_ keeps track of a header created by this form, under the rule for an empty counter-invoice.
// creot, stampa and queryClose rely on it.
ord11::ord11(Context& ctx)
    : Form(ctx, QStringLiteral("ord11")), ctx_(ctx), made_(documents::kCounterInvoices, emptyCounterInvoiceRule()) {
  buildBoxes();
  layOut();
  setEntryOrder({dataw, codforw, desforw});
  // The header written by the Enter of its supplier boxes. The date is never
  // saved with it: it is handed to the lines, the import and the
  // confirmation as theirs.
  writesItsBoxes();
  notWritten({dataw}, NotWritten::RunParameter);
}

void ord11::buildBoxes() {
  numerw = entryBox(*this, "numerw", 0, Qt::AlignCenter);
  dataw = entryBox(*this, "dataw", 10, Qt::AlignRight);
  takeDates(dataw);
  fatforw = entryBox(*this, "fatforw", 0);
  datfatw = entryBox(*this, "datfatw", 0);
  takeDates(datfatw);
  desdocw = entryBox(*this, "desdocw", 0);
  codforw = entryBox(*this, "codforw", 10, Qt::AlignCenter);
  desforw = entryBox(*this, "desforw", 45);
  indirw = entryBox(*this, "indirw", 0);
  capw = entryBox(*this, "capw", 0);
  cittaw = entryBox(*this, "cittaw", 0);
  Provw = entryBox(*this, "Provw", 0);
  pivaw = entryBox(*this, "pivaw", 0);
  for (QLineEdit* shown : {numerw, fatforw, datfatw, desdocw, indirw, capw, cittaw, Provw, pivaw}) showOnly(shown);
  // Also sets lines_, the model reloadLines fills and lineClicked reads.
  flex1 = makeLinesGrid(*this, "flex1", lines_);
  totcow = entryBox(*this, "totcow", 0, Qt::AlignRight);
  qcow = entryBox(*this, "qcow", 0, Qt::AlignRight);
  Txttot = entryBox(*this, "Txttot", 0, Qt::AlignRight);
  totivaw = entryBox(*this, "totivaw", 0, Qt::AlignRight);
  totalew = entryBox(*this, "totalew", 0, Qt::AlignRight);
  icow = entryBox(*this, "icow", 0, Qt::AlignRight);
  scow = entryBox(*this, "scow", 0, Qt::AlignRight);
  tcow = entryBox(*this, "tcow", 0, Qt::AlignRight);
  for (QLineEdit* total : {totcow, qcow, Txttot, totivaw, totalew, icow, scow, tcow}) showOnly(total);

  // Used as a sign, not as a button: no click is connected to it. openInvoice and bloccaSblocca
  // show or hide it, and tick makes it blink.
  cmd7 = commandButton(*this, "cmd7", QStringLiteral("Bloccata"));
  paintBox(cmd7, QColor(255, 0, 0));
  Command6 = commandButton(*this, "Command6", QStringLiteral("Cancella Fattura"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Articoli "));
  Command10 = commandButton(*this, "Command10", QStringLiteral("Blocca/Sblocca"),
                            QStringLiteral("Blocca/sblocca fattura trasmessa in contabilità"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Conferma"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Importo Bolle"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"));
  // Reaches the buttons that exist at this moment, so it has to stay after the last one is made.
  // With auto-default off, Enter is left to enterPressed.
  for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaFattura(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { articoli(); });
  connect(Command10, &QPushButton::clicked, this, [this] { bloccaSblocca(); });
  connect(Command3, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command1, &QPushButton::clicked, this, [this] { importoBolle(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { lineClicked(at.row()); });
  // At 500 ms a tick, the sign of a locked counter-invoice is on for half a second and off for
  // half a second. onLoad starts the timer and queryClose stops it.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, [this] { tick(); });
}

void ord11::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Controf. N."),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Ft.Forn."), 0},
                {fatforw, 0}, {headerLabel(this, "Del"), 0}, {datfatw, 0}, {desdocw, 2}, {cmd7, 0}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"), {{codforw, 0}, {desforw, 3}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{indirw, 3}, {pivaw, 1}});
  addHeaderRow(head, this, 3, QString::fromUtf8("Cap,Città,Pr."), {{capw, 0}, {cittaw, 2}, {Provw, 0}});
  fixWidths({{numerw, 80}, {dataw, 95}, {datfatw, 95}, {codforw, 80}, {capw, 60}, {Provw, 40}});
  page->addLayout(head);
  page->addWidget(flex1, 1);
  auto* quantities = new QGroupBox(QString::fromUtf8("Quantità"), this);
  auto* q = new QHBoxLayout(quantities);
  q->addWidget(totalFrame(this, QStringLiteral("Ordinate"), totcow));
  q->addWidget(totalFrame(this, QStringLiteral("Consegnate"), qcow));
  // The amounts stand apart, below the quantities, for the print.
  auto* amounts = new QHBoxLayout;
  // Hidden but kept in the layout: caltot goes on filling them.
  for (QLineEdit* total : {Txttot, totivaw, totalew, icow, scow, tcow}) {
    total->hide();
    amounts->addWidget(total);
  }
  auto* lower = new QHBoxLayout;
  for (QPushButton* b : {Command6, Command4, Command5, Command10, Command3, Command1}) lower->addWidget(b);
  lower->addWidget(quantities);
  lower->addWidget(Command2);
  page->addLayout(lower);
  page->addLayout(amounts);
  resize(1100, 680);
}

// Puts the form in the state of an empty document first and lets openInvoice change it if a header
// is found. The lines, the number and the totals come after openInvoice because they depend on the
// key it settles.
void ord11::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.dforsel = "";
  cmd7->hide();
  // Cleared before openInvoice, which sets it only for a header that carries the lock; otherwise a
  // lock from an earlier loading would remain.
  blocked_ = false;
  enableDocumentButtons(false);
  // The opener's description serves a new counter-invoice; for a stored one openInvoice replaces
  // it with that of the stored type.
  desdocw->setText(opening_.typeDescription);
  openInvoice();
  // Emptied by hand because caltot leaves the boxes untouched when there are no lines.
  totcow->clear();
  reloadLines();
  numerw->setText(QString::number(key_.number));
  caltot();
  registerCaller(ws, supplierCallerEntry::ord11);
  setWindowTitle(QStringLiteral("Gestione Controfatture  Fornitori "));
  Timer1->start();
  codforw->setFocus();
}

// The counter-invoice the opener named: its header when it has one.
void ord11::openInvoice() {
  using ord11_detail::shownDate;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  type_ = opening_.type.trimmed();
  key_ = opening_.key;
  key_.series = key_.series.trimmed();
  // The state of an earlier loading is dropped before the header is looked for, so that a new
  // counter-invoice does not start with the supplier, price list or held number of the previous
  // one.
  held_ = 0;
  made_.forget();
  supplier_ = 0;
  supplierList_.clear();
  stockSwitch_.clear();
  std::optional<db::Recordset> header;
  if (data) header = documents::DocumentStore(*data, documents::kCounterInvoices).header(key_);
  // No header means a new counter-invoice: it gets today's date, held_ stays 0 and the buttons
  // stay disabled until creot has saved one.
  if (!header) {
    dataw->setText(formatDate(ctx_.clock().today()));
    return;
  }
  // From here on the document counts as stored: creot passes this number on, and recordChanged and
  // f3Pressed act only when it is not 0.
  held_ = key_.number;
  enableDocumentButtons(true);
  supplier_ = int32_t(header->number(QStringLiteral("codfor")));
  ws.forsel = supplier_;
  codforw->setText(QString::number(supplier_));
  // The type recorded on the header wins over the one the opener named, and the series,
  // description and stock switch below follow from it.
  type_ = header->text(QStringLiteral("tipodoc")).trimmed();
  ws.docsel = type_;
  fatforw->setText(header->isNull(QStringLiteral("numfa")) ? QString()
                                                         : QString::number(header->number(QStringLiteral("numfa"))));
  datfatw->setText(shownDate(header->field(QStringLiteral("datafa"))));
  desforw->setText(header->text(QStringLiteral("dscfornitore")));
  ws.dforsel = desforw->text();
  blocked_ = header->text(QStringLiteral("fl1ts")).trimmed() == documents::invoice_lock::kLocked;
  if (blocked_) cmd7->show();
  dataw->setText(shownDate(header->field(QStringLiteral("dataor"))));
  // The recordset is let go as soon as its last field is read, before the queries for the type and
  // the supplier.
  header.reset();
  if (const auto type = documents::readDocumentType(*data, type_)) {
    // Kept for lineClicked, which refuses to edit lines when it says "NO".
    stockSwitch_ = type->stock.toString();
    ws.magatt = stockSwitch_;
    // The counter-invoice keeps the series of its own type.
    if (!type->series.toString().trimmed().isEmpty()) key_.series = type->series.toString().trimmed();
    desdocw->setText(type->description.toString());
  }
  // Called last, so the supplier's own record overrides what the header gave. If the record is not
  // found, the name stored on the header stays in the box.
  anagr();
}

// Covers the buttons that need a stored header. "Blocca/Sblocca" is not among them, so
// bloccaSblocca has to cope with a document that has no header yet.
void ord11::enableDocumentButtons(bool enabled) {
  for (QPushButton* b : {Command1, Command3, Command4, Command5, Command6}) b->setEnabled(enabled);
}

// The lines are found by company, number and year, so this must run again whenever the number in
// key_ changes, as proposeNextNumber does. lineClicked reads the columns "bns" and "Codice" by
// name, so they must keep these names. The eleven widths belong to the columns from Codice to
// Stato.
void ord11::reloadLines() {
  reloadGrid(*lines_, ctx_.dataDb(),
             QStringLiteral("SELECT articoli AS Codice, descrizione AS Descrizione, unitam AS UM, quanci AS Q_con, "
                            "costob AS CostoB, sc1ord AS Sco1, sc2ord AS Sco2, sc3ord AS Sco3, costof AS CostoF, "
                            "totrig AS Totale, bflag1 AS Stato, bflag2 AS SM, bannoc AS anno, bnumer AS numero, "
                            "codutente, bns, annobo, iva, numbol, codafo, tipmov, quantita, eanrig FROM ordinif "
                            "WHERE codutente = ? AND bnumer = ? AND bannoc = ? ORDER BY bannoc, bnumer, bns"),
             {key_.company, key_.number, key_.year});
  layLineGrid(*flex1, 200, {1500, 3200, 350, 700, 900, 500, 500, 500, 900, 900, 600});
}

// Fills two sets of boxes from one computation: Txttot, totivaw, totalew and totcow for the
// ordered quantities, icow, scow, tcow and qcow for the received ones.
void ord11::caltot() {
  using namespace ord11_detail;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const CounterInvoiceEntryTotals t = counterInvoiceEntryTotals(*data, key_);
  // Without lines nothing is written, so the boxes keep their last figures; onLoad clears totcow
  // itself for this reason.
  if (t.lines == 0) return;
  totivaw->setText(formatNumber(t.orderedVat.tax, kAmountShown));
  Txttot->setText(formatNumber(t.orderedVat.taxable, kAmountShown));
  totalew->setText(formatNumber(t.orderedVat.total, kAmountShown));
  totcow->setText(formatNumber(t.ordered, kQuantityShown));
  scow->setText(formatNumber(t.receivedVat.tax, kAmountShown));
  tcow->setText(formatNumber(t.receivedVat.total, kAmountShown));
  icow->setText(formatNumber(t.receivedVat.taxable, kAmountShown));
  qcow->setText(formatNumber(t.received, kQuantityShown));
}

// Fills the supplier boxes from the record of supplier_. An unknown code changes nothing here; the
// refusal comes from creot.
void ord11::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  const std::optional<master::SupplierRecord> s = data ? master::readSupplier(*data, supplier_) : std::nullopt;
  if (!s) return;
  showSupplierBoxes({desforw, indirw, capw, cittaw, pivaw}, ws, *s);
  Provw->setText(s->provincia);
  // The price list is optional on the supplier. When there is one, openLineEditor hands it to the
  // line editor.
  if (s->codlif && !s->codlif->isEmpty()) {
    supplierList_ = *s->codlif;
  }
}

// Saves the header with the supplier shown, creating it the first time and rewriting it later. It
// returns true only for these two outcomes, and enterPressed enables the document's buttons on
// that. With no supplier it returns false without a message.
bool ord11::creot() {
  db::Database* data = ctx_.dataDb();
  if (supplier_ == 0 || !data) return false;
  CounterInvoiceHeaderRequest r;
  r.key = key_;
  // Tells the save which number this form already holds: 0 for a header not yet stored, otherwise
  // the number of the stored one.
  r.heldNumber = held_;
  r.supplier = supplier_;
  r.supplierName = desforw->text();
  r.type = type_;
  r.today = ctx_.clock().today();
  const WriteDoor door(*this);
  switch (saveCounterInvoiceHeader(*data, r)) {
    // A created header is first noted in made_, so that leaving without lines can give it back,
    // and then shares the step of a rewritten one. A header that was merely rewritten is not
    // noted.
    case CounterInvoiceHeaderOutcome::Created: made_.made(key_); [[fallthrough]];
    case CounterInvoiceHeaderOutcome::Rewritten: held_ = key_.number; break;
    case CounterInvoiceHeaderOutcome::NoSupplier: return false;
    case CounterInvoiceHeaderOutcome::UnknownSupplier:
      messages().critical(kMsgSupplierUnknown);
      codforw->setFocus();
      return false;
    // Nothing is retried here: the next free number is put on screen and the user has to confirm
    // the supplier again.
    case CounterInvoiceHeaderOutcome::NumberUsed:
      messages().critical(kMsgCounterInvoiceNumberUsed);
      proposeNextNumber();
      return false;
    case CounterInvoiceHeaderOutcome::ZeroNumber: messages().critical(documents::kMsgNumberZero); return false;
    case CounterInvoiceHeaderOutcome::ZeroYear: messages().critical(documents::kMsgYearZero); return false;
    // made_ is passed along because the header it may be keeping track of is no longer there.
    case CounterInvoiceHeaderOutcome::DocumentGone: letGoOfGoneDocument(*this, &made_); return false;
    case CounterInvoiceHeaderOutcome::Failed:
      door.failed(WriteAction::Save, data, kMsgCounterInvoiceWriteFailed);
      return false;
  }
  return true;
}

// Acts only on changes to the counter-invoice held here; a new one without a header has nothing
// stored to show. The lines and the totals are read again together so that they agree, while the
// supplier boxes are left alone.
void ord11::recordChanged(const RecordChange& change) {
  if (held_ == 0 || !documents::changes(change, documents::kCounterInvoices, key_)) return;
  showStored([this] {
    reloadLines();
    caltot();
  });
}

// The name is built with 0 while no header is stored, even though key_ already carries a proposed
// number.
QString ord11::heldName() const { return heldDocumentName(kHeldCounterInvoice, held_ != 0 ? key_.number : 0, key_.year); }

// Another user saved a counter-invoice under the number this one showed:
// the next free one is shown instead, for the supplier to be confirmed again.
void ord11::proposeNextNumber() {
  // If no free number can be read, the old one stays in the box. The focus goes to the supplier
  // code in both cases.
  db::Database* data = ctx_.dataDb();
  const std::optional<int32_t> next = data ? documents::nextFreeNumber(*data, documents::kCounterInvoices, key_)
                                           : std::nullopt;
  if (next) {
    key_.number = *next;
    numerw->setText(QString::number(*next));
    // The grid has to follow the new key, since its query uses the number.
    reloadLines();
  }
  codforw->setFocus();
}

// Takes a value chosen in another form into the box named by `field`. The supplier code also has
// to reach supplier_, because creot saves that and not the text of the box; text that is no number
// gives 0.
void ord11::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  // The supplier chosen in the look-up is the one the next save names.
  if (field == QStringLiteral("codforw")) supplier_ = int32_t(value.trimmed().toLongLong());
}

// Enter in a supplier box saves the header, and in the grid it opens the current line. The other
// fields are left to Form.
bool ord11::enterPressed(QWidget* field) {
  if (field == codforw) {
    if (!codforw->text().trimmed().isEmpty()) {
      // The whole text must be a number: "12a" is refused and supplier_ keeps its earlier value.
      // An empty box skips this step, so the supplier already held is used again.
      bool whole = false;
      const int32_t code = codforw->text().trimmed().toInt(&whole);
      if (!whole) {
        messages().critical(kMsgNotNumeric);
        return false;
      }
      supplier_ = code;
      ctx_.ws().forsel = code;
    }
    // Comes before the save because creot takes the supplier's name from desforw, which this call
    // fills.
    anagr();
    const bool saved = creot();
    if (saved) enableDocumentButtons(true);
    // A supplier or number refused keeps the focus on the code.
    if (saved || supplier_ == 0) desforw->setFocus();
    return false;
  }
  if (field == desforw) {
    // Saves once more, so that a name changed by hand reaches the header. The focus then goes to
    // "Articoli" if a header has been stored, otherwise back to the supplier code.
    if (creot()) enableDocumentButtons(true);
    chiaro();
    paintBox(desforw, highlightColour());
    (Command5->isEnabled() ? static_cast<QWidget*>(Command5) : codforw)->setFocus();
    return false;
  }
  // Same path as a mouse click; with no current line the row is -1, for which lineClicked opens
  // nothing.
  if (field == flex1) {
    lineClicked(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

void ord11::openSupplierLookup() {
  WorkingState& ws = ctx_.ws();
  // Registered again at each opening because F3 in the grid registers Ord13 as the caller in the
  // meantime.
  registerCaller(ws, supplierCallerEntry::ord11);
  showLookupFor(*this, ws, QStringLiteral("for04"), PartyLookupOpening{ws.forsel, ws.dforsel.str()});
}

// F3 opens the search that suits the field: suppliers from the two supplier boxes, items from the
// grid. It returns true for these fields even when nothing could be opened.
bool ord11::f3Pressed(QWidget* field) {
  if (field == codforw || field == desforw) {
    openSupplierLookup();
    return true;
  }
  if (field == flex1) {
    // The item chosen in the search starts a new line in the received-line
    // editor, whatever line or item another editor left behind.
    if (held_ == 0) return true;
    forms().close(QStringLiteral("Ord13"));
    if (!forms().has(QStringLiteral("art07o"))) return true;
    // The caller named here is the line editor, not this form, so that the item chosen goes there.
    registerCaller(ctx_.ws(), callerEntry::Ord13);
    forms().showFor<art07o>(*this, QStringLiteral("art07o"),
                            receivedLineSearch(forms(), this, QStringLiteral("Ord13"), key_, desforw->text()));
    return true;
  }
  return false;
}

// Opens the card for the code now in the box, whether or not Enter has confirmed it; text that is
// no number gives 0.
bool ord11::f4Pressed(QWidget* field) {
  if (field != codforw) return false;
  openSupplierCard(*this, ctx_, int32_t(codforw->text().trimmed().toLongLong()));
  return true;
}

bool ord11::escapePressed(QWidget*) {
  close();
  return true;
}

// Does its closing work in a fixed order and always lets the form close.
bool ord11::queryClose() {
  // A new counter-invoice left without a line gives back its header and
  // number, before the list shown next reads the counter-invoices.
  made_.leave(*this, ctx_.dataDb(), kMsgCounterInvoiceWriteFailed);
  Timer1->stop();
  // Decides which form appears next. Any value other than Selection or List shows nothing, which
  // is what callers that close several forms at once need.
  const CounterInvoiceBack back = opening_.back;
  if (back == CounterInvoiceBack::Selection && forms().has(QStringLiteral("ord09"))) forms().show(QStringLiteral("ord09"));
  if (back == CounterInvoiceBack::List) showSupplierList(forms(), QStringLiteral("ord10"), supplierListOf(key_, type_));
  return true;
}

// Gives the next form the key, type, supplier and date. If the date box cannot be read as a date,
// today's is handed over instead.
CounterInvoiceHandOver ord11::handedOver() const {
  // The supplier the boxes show, which every Enter and look-up choice in
  // the code writes into the header.
  return {key_, type_, int32_t(codforw->text().trimmed().toLongLong()), desforw->text(),
          parseTypedDate(dataw->text(), key_.year).value_or(ctx_.clock().today())};
}

// "Importo Bolle" is enabled only once a header is stored, so the key handed over names an
// existing counter-invoice.
void ord11::importoBolle() {
  if (forms().has(QStringLiteral("ord05a"))) forms().showFor<ord05a>(*this, QStringLiteral("ord05a"), handedOver());
}

void ord11::conferma() {
  if (forms().has(QStringLiteral("ord04b"))) forms().showFor<ord04b>(*this, QStringLiteral("ord04b"), handedOver());
}

void ord11::openLineEditor(int line, const QString& item) {
  chiaro();
  const SupplierLineOpening opening{key_, desforw->text(), supplierList_,
                                    parseTypedDate(dataw->text(), key_.year).value_or(ctx_.clock().today()), line,
                                    item};
  forms().openFor<Ord01c>(*this, QStringLiteral("Ord01c"), opening);
}

void ord11::articoli() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  // A name that is empty or begins with two blanks counts as no supplier chosen, even when a code
  // is held.
  if (desforw->text().startsWith(QStringLiteral("  ")) || desforw->text().isEmpty() || supplier_ == 0) {
    messages().critical(kMsgChooseSupplier);
    return;
  }
  openLineEditor(0, QString());
}

// The type's stock switch is looked at before the row, so the refusal is told even when no line is
// selected.
void ord11::lineClicked(int row) {
  if (stockSwitch_.trimmed() == QStringLiteral("NO")) {
    messages().critical(kMsgDeferredNotEditable);
    return;
  }
  if (row < 0) return;
  openLineEditor(gridValue(*lines_, row, QStringLiteral("bns")).toInt(),
                 gridValue(*lines_, row, QStringLiteral("Codice")).toString());
}

void ord11::bloccaSblocca() {
  // "No" is the answer offered by default, so a hasty Enter changes nothing.
  if (!messages().ask(kAskBlockCounterInvoice, kTitleBlockCounterInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The lock is the counter-invoice's, none of the boxes.
  const WriteDoor door(*this, {});
  // The new state is taken from the outcome of the write and not worked out from blocked_, so the
  // sign follows what was stored even if the flag here was out of date.
  switch (toggleCounterInvoiceBlock(*data, key_)) {
    case BlockChange::Blocked:
      blocked_ = true;
      cmd7->show();
      messages().info(kMsgCounterInvoiceBlocked, kTitleBlockCounterInvoice);
      return;
    case BlockChange::Unblocked:
      blocked_ = false;
      cmd7->hide();
      messages().info(kMsgCounterInvoiceUnblocked, kTitleBlockCounterInvoice);
      return;
    case BlockChange::NoHeader: letGoOfStored(); return;
    case BlockChange::Failed: door.failed(WriteAction::Save, data, kMsgCounterInvoiceWriteFailed); return;
  }
}

// A counter-invoice never saved has no header to lose, so nothing happens for it; for a stored one
// the header has disappeared and the form lets go of it.
void ord11::letGoOfStored() {
  if (held_ != 0) letGoOfGoneDocument(*this, &made_);
}

// Blinks the sign only while locked. Otherwise its visibility stays as openInvoice or
// bloccaSblocca left it.
void ord11::tick() {
  if (blocked_) cmd7->setVisible(!cmd7->isVisible());
  cmd7->update();
}

// Asks once, and a second time if the counter-invoice is locked; both questions default to "No".
// Only a completed deletion goes on to close the forms.
void ord11::cancellaFattura() {
  if (!messages().ask(kAskDeleteCounterInvoice, kTitleDeleteCounterInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  if (blocked_ &&
      !messages().ask(kAskDeleteLockedCounterInvoice, kTitleDeleteCounterInvoice, MsgIcon::Critical, MsgAnswer::No))
    return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  {
    // What was typed went with the counter-invoice.
    const WriteDoor door(*this);
    // On NoHeader or Failed the method returns here, so the entry is not closed by the steps
    // further down.
    switch (deleteCounterInvoice(*data, key_, ctx_.clock().today())) {
      case CounterInvoiceDeletion::NoHeader: letGoOfStored(); return;
      case CounterInvoiceDeletion::Failed: door.failed(WriteAction::Delete, data, kMsgCounterInvoiceWriteFailed); return;
      case CounterInvoiceDeletion::Deleted: break;
    }
  }
  // The deletion shows the selection itself, not the form it came from.
  showNothingOnClosing();
  // The line editor closes first, then this form and the list, and ord09 is shown last so that it
  // ends up in front.
  FormRegistry& registry = forms();
  registry.close(QStringLiteral("Ord01c"));
  close();
  registry.close(QStringLiteral("ord10"));
  if (registry.has(QStringLiteral("ord09"))) registry.show(QStringLiteral("ord09"));
}

}  // namespace orva::purchase

namespace orva::purchase {

// Prints the boxes as they stand for the heading, while the lines are looked up in the database by
// key_. A date typed but not saved therefore appears on the paper.
void ord11::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Leaving the entry gives a new counter-invoice without lines back,
  // number and all, after its paper came out under that number.
  if (made_.refusesHandingOn(*this, data, documents::kMsgDocumentNothingToPrint)) {
    // The refusal concerns a counter-invoice without lines, so the focus goes to the button that
    // adds one.
    Command5->setFocus();
    return;
  }
  CounterInvoicePrintHeader h;
  h.number = numerw->text();
  h.date = dataw->text();
  h.company = ctx_.ws().dessoc.str();
  h.supplier = desforw->text();
  h.address = indirw->text();
  h.postCode = capw->text();
  h.town = cittaw->text();
  h.province = Provw->text();
  h.supplierInvoice = fatforw->text();
  h.supplierDate = datfatw->text();
  h.today = ctx_.clock().today();
  print::printOnCurrentPrinter(ctx_, print::counterInvoiceLayout(), counterInvoicePrintDocument(*data, key_, h));
}

}  // namespace orva::purchase
