/*
 * Shows one supplier note on its order, writes the header back at each Enter and passes lines,
 * cancellation and printing on to other code. Loading turns the opening into `key_`, and the
 * lines, totals, saves, cancellation and print all work from that key. `supplier_` and `type_`
 * hold what a save writes for supplier and type, whatever the code box says. `stored_` tells a
 * header this form has read or written from one that does not exist yet, which decides what a
 * missing order means.
 */
#include "purchase/notes/ord02b.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/SupplierOrders.h"
#include "master/lookup/CallerRegister.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/SupplierStore.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "print/CurrentPrinter.h"
#include "print/layouts/SupplierNoteLayout.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/notes/ReceivedLineEditor.h"
#include "purchase/notes/SupplierNote.h"
#include "purchase/notes/SupplierNotePrint.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierBoxes.h"
#include "purchase/lists/SupplierListForm.h"

namespace orva::purchase {

namespace ord02b_detail {

// A null date shows as an empty box, so a date never recorded is not formatted.
QString shownDate(const QVariant& v) { return v.isNull() ? QString() : formatDate(v.toDate()); }

}  // namespace ord02b_detail

// The boxes must exist before they are laid out, and both before the entry order and the write
// rules can name them.
ord02b::ord02b(Context& ctx) : Form(ctx, QStringLiteral("ord02b")), ctx_(ctx) {
  buildBoxes();
  layOut();
  // The same round that `enterPressed` walks by hand; change the two together.
  setEntryOrder({riforw, datacow, codforw, desforw});
  // The header is written by the Enter of its boxes; the lines by their
  // editor. The note's own number and date and the invoice's only show what
  // the order records: the header's save keeps none of them.
  writesItsBoxes();
  notWritten({numbolw, datbolw, numfaw, datfaw}, NotWritten::ShownOnly);
}

// Creates the widgets and wires them up without reading data; texts arrive in `onLoad`. Boxes made
// display-only here are filled from the order, the supplier's record or the totals.
void ord02b::buildBoxes() {
  numbolw = entryBox(*this, "numbolw", 10);
  datbolw = entryBox(*this, "datbolw", 10);
  takeDates(datbolw);
  riforw = entryBox(*this, "riforw", 10);
  datacow = entryBox(*this, "datacow", 10);
  takeDates(datacow);
  codforw = entryBox(*this, "codforw", 10);
  desforw = entryBox(*this, "desforw", 45);
  pivaw = entryBox(*this, "pivaw", 10);
  capw = entryBox(*this, "capw", 0);
  indirw = entryBox(*this, "indirw", 45);
  cittaw = entryBox(*this, "cittaw", 0);
  numerw = entryBox(*this, "numerw", 0);
  dataw = entryBox(*this, "dataw", 0);
  takeDates(dataw);
  numfaw = entryBox(*this, "numfaw", 10);
  datfaw = entryBox(*this, "datfaw", 10);
  takeDates(datfaw);
  totcow = entryBox(*this, "totcow", 0, Qt::AlignRight);
  qcow = entryBox(*this, "qcow", 0, Qt::AlignRight);
  for (QLineEdit* blue : {codforw, desforw, pivaw, capw, indirw, cittaw}) {
    QPalette p = blue->palette();
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    blue->setPalette(p);
  }
  for (QLineEdit* shown : {pivaw, capw, indirw, cittaw, numerw, dataw, totcow, qcow}) showOnly(shown);
  for (QLineEdit* grey : {numerw, dataw}) paintBox(grey, lightGrey());
  for (QLineEdit* bold : {totcow, qcow}) {
    QFont f = bold->font();
    f.setBold(true);
    bold->setFont(f);
  }
  // `lines_` is set by this call, and `reloadLines`, `caltot` and `lineClicked` all use it without
  // a check.
  flex1 = makeLinesGrid(*this, "flex1", lines_);
  Command6 = pictureButton(*this, "Command6", QStyle::SP_TrashIcon, QStringLiteral("Cancella ordine"),
                           QStringLiteral("Cancella Bolla"));
  Command4 = pictureButton(*this, "Command4", QStyle::SP_FileDialogDetailedView, QStringLiteral("Stampa ordine"),
                           QStringLiteral("Stampa"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  // Qt lets Enter press an auto-default button in a dialog. Here Enter confirms a box or opens a
  // line, so it must not reach the delete or print button.
  for (QPushButton* b : {Command6, Command4, Command2}) b->setAutoDefault(false);
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaBolla(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { lineClicked(at.row()); });
}

// Arranges the widgets made by `buildBoxes`. The note and invoice labels are kept as members
// because they are hidden and shown together with their boxes.
void ord02b::layOut() {
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  const RecordedDocumentLabels recorded = recordedDocumentLabels(this);
  noteLabels_ = recorded.note;
  invoiceLabels_ = recorded.invoice;
  QLabel *numbolLabel = recorded.note[0], *datbolLabel = recorded.note[1];
  QLabel *numfaLabel = recorded.invoice[0], *datfaLabel = recorded.invoice[1];
  addHeaderRow(head, this, 0, QString(),
               {{numbolLabel, 0}, {numbolw, 1}, {datbolLabel, 0}, {datbolw, 1}, {headerLabel(this, "Rif.ord.for."), 0},
                {riforw, 1}, {headerLabel(this, "Dt.di cons."), 0}, {datacow, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Fornitore"), {{codforw, 0}, {desforw, 3}, {pivaw, 1}});
  addHeaderRow(head, this, 2, QStringLiteral("Indirizzo"), {{capw, 0}, {indirw, 3}, {cittaw, 2}});
  addHeaderRow(head, this, 3, QStringLiteral("Ordine Nr."),
               {{numerw, 1}, {headerLabel(this, "Del"), 0}, {dataw, 1}, {numfaLabel, 0}, {numfaw, 1}, {datfaLabel, 0},
                {datfaw, 1}});
  fixWidths({{codforw, 80}, {capw, 60}});
  page->addLayout(head);
  page->addWidget(flex1, 1);
  auto* totals = new QGroupBox(QStringLiteral("Totale Quantità"), this);
  auto* totalRow = new QHBoxLayout(totals);
  totalRow->addWidget(totalFrame(this, QStringLiteral("Ordinate"), totcow));
  totalRow->addWidget(totalFrame(this, QStringLiteral("Consegnate"), qcow));
  auto* lower = new QHBoxLayout;
  lower->addWidget(Command6);
  lower->addWidget(Command4);
  lower->addStretch(1);
  lower->addWidget(totals);
  lower->addWidget(Command2);
  page->addLayout(lower);
  resize(1100, 640);
}

// The order of steps matters: `findNote` settles `key_`, `reloadLines` reads by it, and `caltot`
// does nothing until the grid has rows. The shared working state is blanked first, so that values
// left by another form do not pass for this note's when nothing is found.
void ord02b::onLoad() {
  WorkingState& ws = ctx_.ws();
  // A note the form opens is one recorded already: its totals show.
  ws.dforsel = "";
  ws.forsel = 0;
  ws.docsel = "";
  ws.magatt = "";
  // Hidden before the search, because `findNote` calls for them to be shown only when it has a
  // header to take them from.
  hideRecordedDocuments({numbolw, datbolw, numfaw, datfaw}, {noteLabels_, invoiceLabels_});
  findNote();
  reloadLines();
  // The list has thirteen widths, as many as the query's columns from `Ns` to `Totale`; a column
  // added among those needs a width here too.
  layLineGrid(*flex1, 200, {300, 1500, 1500, 3000, 350, 800, 800, 900, 500, 500, 500, 900, 900});
  numerw->setText(QString::number(key_.number));
  caltot();
  // Clears slots 1 to 50 before this form registers itself; done afterwards, it could wipe the new
  // entry.
  for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
  registerCaller(ws, supplierCallerEntry::ord02b);
  setWindowTitle(QStringLiteral("Gestione Bolle Fornitori "));
}

// The note the opener named, within the company; the working year stays.
void ord02b::findNote() {
  using ord02b_detail::shownDate;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  const QString series = data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF");
  // The opener's own order is the fallback key, so the form has a number to show and save under
  // even if the search finds nothing.
  key_ = documents::supplierOrderKey(opening_.company, opening_.year, opening_.order, series);
  std::optional<documents::DocumentKey> found;
  if (data) found = findSupplierNote(*data, opening_.company, opening_.number, opening_.date, series);
  std::optional<db::Recordset> h;
  if (found) h = documents::DocumentStore(*data, documents::kSupplierOrders).header(*found);
  // True only if the header itself was read; a key found without its header counts as not stored.
  stored_ = h.has_value();
  // With no header, both dates start as today and the supplier stays 0. The first Enter then goes
  // to `creot` with `stored_` false, which lets the save add the order.
  if (!h) {
    const QString today = formatDate(ctx_.clock().today());
    dataw->setText(today);
    datacow->setText(today);
    return;
  }
  // From here the found order replaces the opener's, even if its year or number differs.
  key_ = *found;
  supplier_ = int32_t(h->number(QStringLiteral("codfor")));
  ws.forsel = supplier_;
  codforw->setText(QString::number(supplier_));
  datacow->setText(shownDate(h->field(QStringLiteral("dataco"))));
  desforw->setText(h->text(QStringLiteral("dscfornitore")));
  ws.dforsel = desforw->text();
  riforw->setText(h->text(QStringLiteral("rifor")));
  dataw->setText(shownDate(h->field(QStringLiteral("dataor"))));
  type_ = h->text(QStringLiteral("tipodoc"));
  ws.docsel = type_;
  showRecordedDocuments({numbolw, datbolw, numfaw, datfaw}, {noteLabels_, invoiceLabels_}, *h);
  // The header's values have all been copied out, so its recordset is released before the supplier
  // and document type are queried.
  h.reset();
  anagr();
  // Stored types are padded with blanks to 13 characters, hence the trim before the look-up.
  if (const auto type = documents::readDocumentType(*data, type_.trimmed())) ws.magatt = type->stock.toString();
}

// Looks up `supplier_`, not the text of the code box, so a code merely typed there does not change
// the supplier. If no record is found, the boxes and the working state stay as they were. `lisatt`
// is replaced only when the record has a non-empty `codlif`.
void ord02b::anagr() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  const std::optional<master::SupplierRecord> s = data ? master::readSupplier(*data, supplier_) : std::nullopt;
  if (!s) return;
  showSupplierBoxes({desforw, indirw, capw, cittaw, pivaw}, ws, *s);
  if (s->codlif && !s->codlif->isEmpty()) ws.lisatt = *s->codlif;
}

void ord02b::reloadLines() {
  // `lineClicked` finds its values by the aliases `Ns` and `Codice`, so renaming them here breaks
  // opening a line. The values follow the order of the question marks: company, number, year.
  reloadGrid(*lines_, ctx_.dataDb(),
             QStringLiteral("SELECT bns AS Ns, articoli AS Codice, eanrig AS Ean, descrizione AS Descrizione, "
                            "unitam AS UM, quantita AS Q_ord, quanci AS Q_con, costob AS CostoB, sc1ord AS Sco1, "
                            "sc2ord AS Sco2, sc3ord AS Sco3, costof AS CostoF, totrig AS Totale, iva, bflag1 AS Stato, "
                            "bflag2 AS SM, bannoc AS anno, bnumer AS numero, codutente, bns, datbol, numbol, codafo, "
                            "collic, colli FROM ordini WHERE codutente = ? AND bnumer = ? AND bannoc = ? "
                            "ORDER BY bannoc, bnumer, bns"),
             {key_.company, key_.number, key_.year});
}

// Relies on `reloadLines` having run: with an empty grid it returns early and leaves both total
// boxes untouched. The sums come from the database by key, not from the grid's cells.
void ord02b::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data || lines_->rowCount() == 0) return;
  const documents::SupplierOrderTotals t = documents::supplierOrderTotals(*data, key_);
  totcow->setText(formatNumber(t.ordered, QStringLiteral("#,###,##0.00")));
  qcow->setText(formatNumber(t.delivered, QStringLiteral("#,###,##0.00")));
}

// Collects the boxes and kept values into one header and saves it. A delivery date that can't be
// read becomes an invalid date, which the save stores as null.
bool ord02b::creot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  SupplierNoteHeader h;
  h.supplier = supplier_;
  h.supplierName = desforw->text();
  h.reference = riforw->text();
  h.delivery = typedDate(datacow).value_or(QDate());
  h.type = type_;
  const WriteDoor door(*this);
  // `stored_` travels with the key so that the save can tell an order never written, which it may
  // add, from one deleted meanwhile, which it must not.
  switch (saveSupplierNoteHeader(*data, {key_, stored_}, h, ctx_.clock().today())) {
    case SupplierNoteSave::Saved: break;
    case SupplierNoteSave::DocumentGone: letGoOfGoneDocument(*this); return false;
    case SupplierNoteSave::Failed: door.failed(WriteAction::Save, data, kMsgReceiptWriteFailed); return false;
  }
  // From now on a missing header means that someone deleted it; without this the next Enter could
  // create it again.
  stored_ = true;
  return true;
}

void ord02b::recordChanged(const RecordChange& change) {
  // Changes to other orders are ignored. For this one only lines and totals are read again; the
  // header boxes are not refilled here.
  if (!documents::changes(change, documents::kSupplierOrders, key_)) return;
  showStored([this] {
    reloadLines();
    caltot();
  });
}

QString ord02b::heldName() const { return supplierNoteHeldName(key_.number, key_.year); }

void ord02b::chiaro() {
  // The casts give the list one element type, as line edits and the table view share only a base
  // class.
  for (QWidget* w : {static_cast<QWidget*>(codforw), static_cast<QWidget*>(riforw), static_cast<QWidget*>(desforw),
                     static_cast<QWidget*>(datacow), static_cast<QWidget*>(flex1)})
    paintBox(w, restColour());
}

// Enter on a header box saves the whole header, then moves on: reference, delivery date, supplier
// code, supplier name and back to the reference.
bool ord02b::enterPressed(QWidget* field) {
  if (field == riforw || field == datacow || field == codforw || field == desforw) {
    // The supplier's record is shown before the save, so `creot` takes the name as the box then
    // stands.
    if (field == codforw || field == desforw) anagr();
    creot();
    chiaro();
    // Painted after `chiaro`, which would otherwise set this box back to its resting colour.
    if (field == desforw) paintBox(desforw, highlightColour());
    (field == riforw ? datacow : field == datacow ? codforw : field == codforw ? desforw : riforw)->setFocus();
    return false;
  }
  if (field == flex1) {
    // With no current cell the row is -1, which `lineClicked` turns away.
    lineClicked(flex1->currentIndex().row());
    return false;
  }
  return Form::enterPressed(field);
}

void ord02b::receive(const QString& field, const QString& value) {
  // A value that isn't a whole number sets the supplier to 0. Nothing is saved here; the next
  // `creot` writes the choice.
  receiveIntoField(*this, field, value);
  // The supplier chosen in the look-up is the one the next save names.
  if (field == QStringLiteral("codforw")) supplier_ = wholeNumber(value).value_or(0);
}

bool ord02b::f3Pressed(QWidget* field) {
  if (field != codforw && field != desforw) return false;
  // Registered again before the look-up opens, so that this form is the caller on record; the
  // chosen value comes back through `receive`.
  registerCaller(ctx_.ws(), supplierCallerEntry::ord02b);
  if (forms().has(QStringLiteral("for04"))) forms().show(QStringLiteral("for04"));
  if (field == codforw && !desforw->text().startsWith(QStringLiteral("  "))) creot();
  return true;
}

bool ord02b::f4Pressed(QWidget* field) {
  if (field != codforw) return false;
  // Opens the card for the code in the box, which may differ from `supplier_` if it was typed
  // over; text that isn't a number counts as 0.
  openSupplierCard(*this, ctx_, wholeNumber(codforw->text()).value_or(0));
  return true;
}

bool ord02b::escapePressed(QWidget*) {
  close();
  return true;
}

void ord02b::lineClicked(int row) {
  if (row < 0 || row >= lines_->rowCount()) return;
  // The row's line and item, read before the editor closes (its closing
  // shows the note again).
  const ReceivedLineOpening opening{key_, gridValue(*lines_, row, QStringLiteral("Ns")).toInt(),
                                    gridValue(*lines_, row, QStringLiteral("Codice")).toString()};
  if (forms().has(QStringLiteral("Ord01b")))
    forms().openFor<ReceivedLineEditor>(*this, QStringLiteral("Ord01b"), opening);
}

void ord02b::cancellaBolla() {
  // The preset answer is No, so a hasty confirmation keeps the note.
  if (!messages().ask(kAskNoteDelete, kTitleOrderDelete, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  {
    // What was typed went with the note.
    const WriteDoor door(*this);
    // A refusal or failure returns and keeps the form open. If the order is missing and this form
    // never stored it, there is nothing to take back, and the form closes as it does after a
    // cancellation.
    switch (cancelSupplierNote(*data, key_, ctx_.clock().today())) {
      case NoteCancellation::Invoiced: messages().critical(kMsgSupplierNoteInvoiced); return;
      case NoteCancellation::Failed: door.failed(WriteAction::Delete, data, kMsgReceiptWriteFailed); return;
      case NoteCancellation::NoNote:
        // The note this form read, deleted by another user meanwhile.
        if (stored_) {
          letGoOfGoneDocument(*this);
          return;
        }
        break;
      case NoteCancellation::Cancelled: break;
    }
  }
  // Outside the block on purpose: the write door has ended its life before the form closes.
  close();
}

void ord02b::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The initialisers follow the order of the struct's fields; all are strings, so a swapped pair
  // would compile and print in the wrong place.
  const ShownSupplierNote shown{numbolw->text(), datbolw->text(), datacow->text(), numerw->text(), dataw->text(),
                                desforw->text(), capw->text(), indirw->text(), cittaw->text(), qcow->text()};
  print::printOnCurrentPrinter(ctx_, print::supplierNotePrintLayout(),
                               supplierNoteDocument(*data, key_, shown, ctx_.clock().now()));
  close();
}

bool ord02b::queryClose() {
  // The list is shown from here, so the ways out that call `close()` need not do it themselves.
  // The close is never refused.
  showSupplierList(forms(), QStringLiteral("ord15"), supplierListOf(key_));
  return true;
}

}  // namespace orva::purchase
