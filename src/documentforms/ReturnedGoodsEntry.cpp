/*
 * Runs the entry form for returned goods from a ReturnedGoodsKind table that names its boxes,
 * columns and messages. The constructor makes the widgets by name, assemble() lays them out, and
 * onLoad() has the deriving form open a document into key_, header_ and held_. Enter leads from
 * box to box until a confirming box calls carica(), which hands the typed line to the deriving
 * form's writeLine() and shows lines and totals again through caltot(). held_ is 0 until the
 * document is stored; lineKind_, takenBack_ and takenBackState_ say what the entry row stands for.
 */
#include "documentforms/ReturnedGoodsEntry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "app/company/FieldColour.h"
#include "app/procedures/Virgola.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LineWriter.h"
#include "master/codes/CodeStore.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

namespace returned_goods {

// With 13 rows the grid stays at its first row; with 14, reloadLines() scrolls to row index 13,
// the last one.
constexpr int kLinesShownFromTheTop = 13;

QString amount(Currency value, const char* pattern) { return formatNumber(value, QString::fromLatin1(pattern)); }

// Compares the text, not the pointers, so the same name written in two tables matches.
bool listed(const QList<const char*>& names, const QString& name) {
  for (const char* n : names)
    if (name == QLatin1String(n)) return true;
  return false;
}

bool named(const QWidget* w, const QList<const char*>& names) { return w && listed(names, w->objectName()); }

}  // namespace returned_goods

// The form keeps a reference to `kind`, not a copy, so the table must outlive the form. Boxes made
// from the table are fetched again by object name, so each kind has to list, in headerBoxes or
// lineRow, the boxes this constructor goes on to use.
ReturnedGoodsEntry::ReturnedGoodsEntry(Context& ctx, const QString& name, const ReturnedGoodsKind& kind)
    : DocumentEntryForm(ctx, name,
                        {kind.caller, QString::fromUtf8(kind.textLinesCaption), IdleLineButtons::Hidden,
                         QString::fromUtf8(kind.document)}),
      kind_(kind) {
  lineKind_ = documents::line_kind::kItem;
  setWindowTitle(QString::fromUtf8(kind.title));
  for (const char* name : kind.headerBoxes) {
    auto* box = make<QLineEdit>(QString::fromLatin1(name));
    if (!returned_goods::listed(kind.entryOrder, box->objectName())) showOnly(box);
  }
  numerw = lineBox("numerw");
  dataw = lineBox("dataw");
  takeDates(dataw);
  partyCode_ = lineBox(kind.partyCodeBox);
  partyName_ = lineBox(kind.partyNameBox);
  // codcliw and descliw are set for a customer only; code that serves both parties goes through
  // partyCode_ and partyName_.
  if (kind.party == PartyKind::Customer) {
    codcliw = partyCode_;
    descliw = partyName_;
  }
  codsedw = lineBox("codsedw");
  desedew = lineBox("desedew");
  codlisw = lineBox("codlisw");
  deslisw = lineBox("deslisw");
  desutew = lineBox("desutew");
  for (auto [box, name] : std::initializer_list<std::pair<QLineEdit**, const char*>>{
           {&bnsw, "bnsw"}, {&quantiw, "quantiw"}, {&totscw, "totscw"}, {&timpw, "timpw"}, {&tivaw, "tivaw"},
           {&totalew, "totalew"}}) {
    *box = make<QLineEdit>(QString::fromLatin1(name));
    showOnly(*box);
  }
  // A box the header already made is not made twice: with two of the same name, lineBox() could
  // find the wrong one.
  for (const LineRowBox& b : kind.lineRow)
    if (!findChild<QLineEdit*>(QString::fromLatin1(b.box))) makeLineBox(*this, b.box);
  Eanw = lineBox("Eanw");
  codarw = lineBox("codarw");
  descrw = lineBox("descrw");
  quanw = lineBox("quanw");
  umw = lineBox("umw");
  prezzow = lineBox("prezzow");
  ivaw = lineBox("ivaw");
  makeVatSummary(*this, ivaRows, impoRows, impsRows);
  codlisw->setMaxLength(2);
  if (kind.editedColumns.isEmpty()) {
    grid_ = makeLinesGrid(*this, kind.gridName, lines_);
  } else {
    grid_ = makeEditedLinesGrid(*this, kind.gridName, edited_,
                                QSet<int>(kind.editedColumns.begin(), kind.editedColumns.end()),
                                [this] { gridLineTyped(); });
    // From here lines_ and edited_ are the same model, so reloadLines() and takeBackLine() work
    // alike on both sorts of grid. edited_ stays null for a grid that only shows, which
    // enterPressed() tests.
    lines_ = edited_;
    // A cell typed is written by its Enter: one still typed, or left with
    // its text, is unwritten.
    watchGrid(grid_, [this] { return edited_->holdsTypedCells(); });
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
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"), QString::fromUtf8(kind.noteTip));
  // In a Qt dialog, Enter can press an auto-default button, while this form uses Enter to step
  // through its boxes and confirm the line.
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8})
    b->setAutoDefault(false);
  connect(grid_, &QTableView::clicked, this, [this](const QModelIndex& at) { takeBackLine(at.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { ricalcola(); });
  connect(Command2, &QPushButton::clicked, this, [this] { uscita(); });
  connect(Command3, &QPushButton::clicked, this, [this] { cancellaRiga(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Command5, &QPushButton::clicked, this, [this] { regven(); });
  connect(Command6, &QPushButton::clicked, this, [this] { cancellaDocumento(); });
  connect(Command7, &QPushButton::clicked, this, [this] { annulla(); });
  connect(Command8, &QPushButton::clicked, this, [this] { switchNote(); });
}

QLineEdit* ReturnedGoodsEntry::lineBox(const char* name) const {
  // Null when no line edit of that name was made.
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

// Finds the widgets by name, so those of the deriving form must exist, under the names its table
// uses, before this runs.
void ReturnedGoodsEntry::assemble() {
  auto widget = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
  auto* page = new QVBoxLayout(this);
  auto* head = headerGrid();
  int row = 0;
  for (const HeaderRow& r : kind_.header) {
    QList<HeaderItem> items;
    for (const HeaderCell& c : r.cells) {
      switch (c.what) {
        case HeaderCell::Box: items.append({widget(c.text), c.stretch}); break;
        case HeaderCell::Caption: items.append({headerLabel(this, c.text), c.stretch}); break;
        case HeaderCell::Gap: items.append({new QWidget(this), c.stretch}); break;
      }
    }
    addHeaderRow(head, this, row++, QString::fromUtf8(r.caption), items);
  }
  fixWidths({{numerw, 80}, {dataw, 95}, {partyCode_, 80}, {codsedw, 80}, {codlisw, 36}});
  page->addLayout(head);
  page->addWidget(grid_, 1);
  QList<LineBox> lineRow;
  for (const LineRowBox& b : kind_.lineRow) lineRow.append({QString::fromUtf8(b.caption), lineBox(b.box), b.width});
  page->addLayout(lineEntryRow(this, lineRow));
  auto* lineButtons = new QHBoxLayout;
  for (const char* name : kind_.lineButtons) lineButtons->addWidget(widget(name));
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
  QList<QPushButton*> closeButtons;
  for (const char* name : kind_.closeButtons) closeButtons.append(findChild<QPushButton*>(QString::fromLatin1(name)));
  page->addLayout(splitButtonRow(closeButtons, {Command6, Command5, Command4, Command2}));
  resize(1100, 700);
  QList<QWidget*> order;
  for (const char* name : kind_.entryOrder) order.append(widget(name));
  setEntryOrder(order);
  // The line's boxes come from the takenBack table, not from lineRow, so a box added to the row
  // counts for writesEntry() only once it is listed there too.
  QList<QWidget*> lineBoxes;
  for (const TakenBackCell& c : kind_.takenBack) lineBoxes.append(lineBox(c.box));
  // The header is written with the document's lines.
  writesEntry({partyCode_, partyName_}, lineBoxes);
}

int32_t ReturnedGoodsEntry::boxNumber(const QLineEdit* box) { return int32_t(master::wholeNumber(box->text())); }

// Resets the shared working state and the form's own header before openDocument(), which fills
// key_, docType_, header_ and, for a stored document, held_. The steps after it read those fields,
// so none of them can move ahead of it.
void ReturnedGoodsEntry::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = "";
  ws.eansel = "";
  ws.lisatt = "";
  partyCodeOf(ws, kind_.party) = 0;
  ws.sedsel = 0;
  lineKind_ = documents::line_kind::kItem;
  // Back to 0 first: a form loaded again on a new document would otherwise keep the last number
  // and count as stored.
  held_ = 0;
  header_ = HeldHeader{};
  openDocument(opening());
  keepTypeAndSeries(docType_);
  numerw->setText(QString::number(key_.number));
  lockNumber(kind_.holdsNumber && held_ != 0);
  dataw->setText(formatDate(held_ != 0 ? header_.date : ctx_.clock().today()));
  codlisw->setText(header_.priceList.trimmed());
  showParty();
  desutew->setText(ws.dessoc.trimmed());
  clearLine();
  paintNoteButton();
  if (held_ != 0) caltot();
  else reloadLines();
  registerCaller(ws, kind_.caller);
  (numerw->isReadOnly() ? dataw : numerw)->setFocus();
}

void ReturnedGoodsEntry::chiaro() {
  // The base form paints first, so that the grey of a locked number goes over any colour it gives
  // the box.
  DocumentEntryForm::chiaro();
  if (numerw->isReadOnly()) paintFieldBase(numerw, Form::lightGrey());
}

// The read-only flag of the box is the only record of the lock: onLoad() and chiaro() read it back
// to place the focus and choose the colour.
void ReturnedGoodsEntry::lockNumber(bool locked) {
  numerw->setReadOnly(locked);
  numerw->setFocusPolicy(locked ? Qt::NoFocus : Qt::StrongFocus);
  paintFieldBase(numerw, locked ? Form::lightGrey() : restColour());
}

// Returns false where the focus has been placed or kept here, true where the usual move to the
// next box may follow. The order of the tests matters: codarw and descrw are caught before the
// kind's tables are looked at, so listing either among confirmingBoxes has no effect, and a box in
// both tables confirms the line instead of only converting its own number.
bool ReturnedGoodsEntry::enterPressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == numerw) {
    dataw->setFocus();
  } else if (field == dataw) {
    if (headerTyped(dataw)) partyCode_->setFocus();
  } else if (field == partyCode_) {
    const int32_t code = boxNumber(partyCode_);
    // Tested before the code is stored below, so a refused one does not replace the party in the
    // working state or in header_.
    if (refusesParty(code)) return false;
    partyCodeOf(ws, kind_.party) = code;
    header_.party = code;
    showParty();
    if (headerTyped(partyCode_)) codsedw->setFocus();
  } else if (field == partyName_) {
    // On to the first box of the line row.
    for (QWidget* w : entryOrder())
      if (w == codarw || w == Eanw) {
        w->setFocus();
        break;
      }
  } else if (field == codsedw) {
    // The site is stored before showParty(), which fills the boxes from header_; the party branch
    // above keeps the same order.
    ws.sedsel = boxNumber(codsedw);
    header_.site = boxNumber(codsedw);
    showParty();
    if (headerTyped(codsedw)) codlisw->setFocus();
  } else if (field == codlisw) {
    ws.lisatt = codlisw->text();
    header_.priceList = codlisw->text();
    codarw->setFocus();
  } else if (field == codarw) {
    // Emptied so that the EAN of an earlier item does not stay selected beside the new item code.
    ws.eansel = "";
    ws.artsel = codarw->text();
    if (!codarw->text().trimmed().isEmpty()) dear();
    quanw->setFocus();
  } else if (field == descrw) {
    quanw->setFocus();
  } else if (field == grid_ && edited_) {
    gridLineTyped();
  } else if (returned_goods::named(field, kind_.confirmingBoxes)) {
    // A typed point is the decimal comma in the row's numbers.
    for (const char* name : kind_.decimalBoxes)
      if (QLineEdit* number = lineBox(name)) number->setText(commaDecimalText(number->text()));
    // By now every decimal box has been converted, not just the one with the focus: a price typed
    // as 12.5 and left without Enter would otherwise reach the line with its point instead of as
    // 12,5.
    carica();
  } else if (returned_goods::named(field, kind_.decimalBoxes)) {
    auto* number = static_cast<QLineEdit*>(field);
    number->setText(commaDecimalText(number->text()));
    return true;
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool ReturnedGoodsEntry::f3Pressed(QWidget* field) {
  if (field == partyCode_ || field == partyName_) lookUpParty(field == partyCode_);
  else if (field == codarw) lookUpItem();
  else return DocumentEntryForm::f3Pressed(field);
  return true;
}

// The party chosen in the look-up is the document's, as one confirmed in
// its code box.
void ReturnedGoodsEntry::receive(const QString& field, const QString& value) {
  // The box is filled first, because the party code is then read back from it as a number.
  receiveIntoField(*this, field, value);
  if (field == partyCode_->objectName()) header_.party = boxNumber(partyCode_);
  else if (field == partyName_->objectName()) header_.partyName = value;
}

// Without a database the item counts as unknown and the same message is shown. The boxes change
// only once the item is found, so a failed reading leaves the row as typed.
bool ReturnedGoodsEntry::dear() {
  db::Database* data = ctx_.dataDb();
  const std::optional<ListedItem> item = data ? readItem(*data) : std::nullopt;
  if (!item) {
    messages().critical(kMsgUnknownItem);
    return false;
  }
  descrw->setText(item->description);
  prezzow->setText(item->price);
  ivaw->setText(item->vat);
  umw->setText(item->unit);
  // An item listed without an EAN leaves the box and ws.eansel as they were.
  if (!item->ean.isEmpty()) {
    Eanw->setText(item->ean);
    ctx_.ws().eansel = item->ean;
  }
  return true;
}

// The party comes from header_, as confirmed or looked up, while date, site and price list come
// from the boxes as they stand, confirmed or not. key.number is the typed number and heldNumber
// the stored one: where the number stays open, document 12 retyped as 15 gives 15 and 12, and
// writeLine() receives both.
ReturnedGoodsEntry::TypedHeader ReturnedGoodsEntry::typedHeader() const {
  const WorkingState& ws = ctx_.ws();
  TypedHeader h;
  h.key = {key_.company, key_.year, typedNumber(), key_.series};
  h.heldNumber = held_;
  h.dateText = dataw->text();
  h.party = header_.party;
  h.partyName = header_.partyName;
  h.site = boxNumber(codsedw);
  h.siteName = desedew->text();
  h.priceList = codlisw->text();
  h.documentType = docType_;
  h.clerk = ws.comatt;
  return h;
}

// The row is emptied only after a successful write. After a refusal the typed text stays, unless
// the line was changed meanwhile and is taken back afresh. A document that is gone ends the method
// before caltot(), as the form has let go of it.
bool ReturnedGoodsEntry::carica() {
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // Every line is written with the document's header.
  const WriteDoor door(*this, entryBoxes());
  TypedLine line;
  line.header = typedHeader();
  // header_.party keeps the last confirmed party even when the clerk empties the box. With party
  // 40 confirmed and the box then cleared, the line goes out with party 0, not 40.
  if (boxNumber(partyCode_) == 0) line.header.party = 0;
  line.textLine = lineKind_ == documents::line_kind::kText;
  line.takenBack = takenBack_;
  line.takenBackState = takenBackState_;
  line.item = codarw->text();
  line.ean = Eanw->text();
  line.description = descrw->text();
  line.quantity = quanw->text();
  line.unit = umw->text();
  line.price = prezzow->text();
  line.vat = ivaw->text();
  const LineWritten result = writeLine(*data, line);
  if (result.written) {
    // The first line written turns held_ from 0 into the document's number. The next line carries
    // it as heldNumber, and key_ follows so that it names the document the line was stored in.
    held_ = result.number;
    key_.number = held_;
    if (kind_.holdsNumber) lockNumber(true);
    if (kind_.notes == NoteMode::OneLine) {
      // Set before clearLine(), whose lockDescription() reads the kind of line.
      lineKind_ = documents::line_kind::kItem;
      paintNoteButton();
    }
    clearLine();
    readyNextLine();
  } else if (result.documentGone) {
    letGoOfDocument();
    return false;
  } else {
    sayRefusal(*this, data, result.refusal);
    if (QLineEdit* box = result.refusal.focus.isEmpty() ? nullptr : findChild<QLineEdit*>(result.refusal.focus))
      paintFieldBase(box, Form::yellow());
    // Someone else changed the line: it is shown as it now is.
    if (result.changedMeanwhile) {
      // The lines are read again before rowOfLine() looks for this one, since its row may have
      // moved. takeBackLine() also fetches a new takenBackState_, so the next attempt is judged
      // against the line as now shown.
      reloadLines();
      takeBackLine(rowOfLine(line.takenBack));
    }
  }
  // Runs after a refusal too, so the grid and the totals show what is stored at that moment.
  caltot();
  return result.written;
}

void ReturnedGoodsEntry::vedo() {
  // reloadLines() comes here after each reading, so widths and hidden columns are set again for
  // the lines just read.
  layLineGrid(*grid_, 200, kind_.gridTwips);
  for (int column : kind_.hiddenColumns) grid_->setColumnHidden(column, true);
}

void ReturnedGoodsEntry::reloadLines() {
  readLines(QString::fromLatin1(kind_.linesSelect), *kind_.tables);
  vedo();
  const int rows = lines_->rowCount();
  if (rows == 0) return;
  grid_->scrollTo(lines_->index(rows > returned_goods::kLinesShownFromTheTop ? rows - 1 : 0, 0));
}

// Shows the document's figures; writes nothing, so opening a document
// leaves it as it was.
void ReturnedGoodsEntry::caltot() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  showTotals(readTotals(*data, false));
}

// Unlike caltot(), this has readTotals() store the figures. For a document not yet stored (held_
// 0) a missing header is normal: the figures are shown and no failure is said. Totals out of range
// have a message of their own, which takes the place of the one for a failed write.
void ReturnedGoodsEntry::ricalcola() {
  reloadLines();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The totals stored are no box of the form's.
  const WriteDoor door(*this, {});
  const ShownTotals t = readTotals(*data, true);
  // The totals of a document another user deleted are stored nowhere.
  if (held_ != 0 && !t.headerFound) {
    letGoOfDocument();
    return;
  }
  if (!t.inRange) messages().critical(*kind_.outOfRange);
  else if (t.headerFound && !t.stored) door.failed(WriteAction::Save, data, *kind_.writeFailed);
  showTotals(t);
}

void ReturnedGoodsEntry::showTotals(const ShownTotals& t) {
  using returned_goods::amount;
  // Without vatRows the summary keeps its earlier figures. Otherwise all five rows are emptied
  // first, because a shorter summary would leave old ones below it: after four rates, a summary of
  // two fills rows 0 and 1 and leaves 2 to 4 blank. The arrays hold five boxes, so the 5 passed to
  // vatSummaryRows() has to match their size.
  if (t.vatRows) {
    for (int r = 0; r < 5; ++r)
      for (QLineEdit* box : {ivaRows[r], impoRows[r], impsRows[r]}) box->clear();
    const auto rows = documents::vatSummaryRows(*t.vatRows, 5, true);
    for (size_t r = 0; r < rows.size(); ++r) {
      ivaRows[r]->setText(rows[r].code.trimmed());
      impoRows[r]->setText(amount(rows[r].taxable, "#,###,##0.00"));
      impsRows[r]->setText(amount(rows[r].tax, "#,###,##0.00"));
    }
  }
  quantiw->setText(amount(t.quantity, "###,##0.00"));
  // A missing discount shows a bare 0, which can be told from a discount of zero, formatted with
  // its decimals.
  totscw->setText(t.discount ? amount(*t.discount, "#,###,##0.00") : QStringLiteral("0"));
  timpw->setText(amount(t.taxable, "#,###,##0.00"));
  tivaw->setText(amount(t.tax, "#,###,##0.00"));
  totalew->setText(amount(t.total, "###,##0.00"));
  if (kind_.vatSummaryIncomplete && !t.unshownVatCodes.isEmpty())
    messages().critical(kind_.vatSummaryIncomplete->arg(t.unshownVatCodes.join(QStringLiteral(", "))));
  totalsShown();
}

// Depends on lineKind_, so it has to run again after that changes.
void ReturnedGoodsEntry::lockDescription() {
  descrw->setReadOnly(kind_.descriptionOnlyInNotes && lineKind_ != documents::line_kind::kText);
}

// Turns the row back into a new line: takenBack_ 0 and an empty state mean that no stored line is
// being changed. lineKind_ is left alone, so a caller that wants item lines again sets it before
// calling.
void ReturnedGoodsEntry::clearLine() {
  WorkingState& ws = ctx_.ws();
  for (QLineEdit* box : {Eanw, codarw, descrw, quanw, ivaw, umw, bnsw}) box->clear();
  prezzow->setText(QString::fromLatin1(kind_.priceAtRest));
  ws.eansel = "";
  ws.artsel = "";
  takenBack_ = 0;
  takenBackState_.clear();
  showLineButtons(false);
  lockDescription();
  lineCleared();
  lineSettled();
}

void ReturnedGoodsEntry::takeBackLine(int row) {
  // A row outside the grid, such as -1, leaves the entry row untouched.
  if (row < 0 || row >= lines_->rowCount()) return;
  WorkingState& ws = ctx_.ws();
  // Has to come before the filling: it empties the boxes that the takenBack table does not cover,
  // and it resets takenBack_, takenBackState_ and the selected codes, which are all set below.
  clearLine();
  QList<LineCell> cells;
  for (const TakenBackCell& c : kind_.takenBack) cells.append({lineBox(c.box), c.column});
  takeBackCells(*lines_, row, cells, kind_.trimsTakenBack);
  takenBack_ = gridValue(*lines_, row, QStringLiteral("Ns")).toInt();
  // Read when the line is taken back and sent along by carica(), so that writeLine() can tell
  // whether another user changed the line in between.
  takenBackState_ = documents::takenBackLineState(ctx_.dataDb(), *kind_.tables, key_, takenBack_);
  bnsw->setText(QString::number(takenBack_));
  ws.artsel = codarw->text();
  ws.eansel = Eanw->text();
  lineTakenBackFrom(row);
  lineTakenBack(row);
  // Comes last, so that a lineKind_ set by the two calls above decides whether the description is
  // locked.
  lockDescription();
}

// A OneLine kind returns to item lines with the focus in the item code. A Toggled kind keeps its
// current kind of line, and the focus is not moved here.
void ReturnedGoodsEntry::annulla() {
  const bool backToItems = kind_.notes == NoteMode::OneLine;
  if (backToItems) {
    lineKind_ = documents::line_kind::kItem;
    paintNoteButton();
  }
  clearLine();
  if (backToItems) codarw->setFocus();
  update();
}

// Pressed twice from an item line, the button gives text and then item for a Toggled kind, but
// text and still text for a OneLine kind, which gets back to items through carica(), annulla() or
// cancellaRiga().
void ReturnedGoodsEntry::switchNote() {
  if (lineKind_ == documents::line_kind::kItem) {
    lineKind_ = documents::line_kind::kText;
    textLineDefaults();
    // Unlocks the description before waitIn() is given the box, as it may have been read-only for
    // an item line.
    lockDescription();
    waitIn(descrw, Form::yellow());
  } else if (kind_.notes == NoteMode::Toggled) {
    lineKind_ = documents::line_kind::kItem;
    // An item line's boxes start empty: no typing.
    showRecord(
        [this] {
          for (QLineEdit* box : {ivaw, quanw, prezzow, umw}) box->clear();
        },
        {ivaw, quanw, prezzow, umw});
    waitIn(codarw, Form::yellow());
  } else {
    return;  // a note already being typed stays as it is
  }
  paintNoteButton();
}

void ReturnedGoodsEntry::cancellaRiga() {
  db::Database* data = ctx_.dataDb();
  // The entry row shows the next line once the line went.
  const WriteDoor door(*this, lineBoxes());
  // No database counts as a failed write. A refusal returns before the row is cleared here, so
  // after a failure the line taken back is still there for another try.
  if (changeRefused(door, data ? deleteLine(*data, takenBack_) : StoredChange::Failed, WriteAction::Delete)) return;
  if (kind_.notes == NoteMode::OneLine) {
    lineKind_ = documents::line_kind::kItem;
    paintNoteButton();
  }
  clearLine();
  caltot();
}

void ReturnedGoodsEntry::cancellaDocumento() {
  if (!messages().ask(*kind_.deleteQuestion, *kind_.deleteTitle, MsgIcon::Critical, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  {
    // What was typed went with the document.
    const WriteDoor door(*this);
    if (changeRefused(door, data ? deleteDocument(*data) : StoredChange::Failed, WriteAction::Delete)) return;
  }
  // Reached only once the document is deleted, and outside the block above, so the WriteDoor,
  // which refers to this form, is gone before the form leaves.
  uscita();
}

void ReturnedGoodsEntry::letGoOfDocument() { letGoOfGoneDocument(*this); }

// A caller that gets true only has to return, since the refusal has been dealt with here. Done
// takes the default branch and lets the caller go on.
bool ReturnedGoodsEntry::changeRefused(const WriteDoor& door, StoredChange change, WriteAction action) {
  switch (change) {
    case StoredChange::DocumentGone: letGoOfDocument(); return true;
    case StoredChange::Failed: door.failed(action, ctx_.dataDb(), *kind_.writeFailed); return true;
    default: return false;
  }
}

void ReturnedGoodsEntry::recordChanged(const RecordChange& change) {
  // held_ is tested as well as the key: a new document may propose a number that another form then
  // stores, and that document is not the one being typed here.
  if (held_ != 0 && documents::changes(change, *kind_.tables, key_)) showStored([this] { caltot(); });
}


// "Pagamento con Assegno": the document paid back by cheque; the form then
// starts over on the next number.
void ReturnedGoodsEntry::regven() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The collection registered is no box of the form's.
  const WriteDoor door(*this, {});
  // Only Done gets past the switch. The other results end the method, so the next number is not
  // opened for a document whose payment was not registered now.
  const PaidRegistration r = registerPaid(*data);
  switch (r.change) {
    case PaidChange::AlreadyRegistered: messages().critical(*kind_.alreadyRegistered); return;
    case PaidChange::Missing: messages().critical(*kind_.notSavedYet); return;
    case PaidChange::DocumentGone: letGoOfDocument(); return;
    case PaidChange::Failed: door.failed(WriteAction::Save, data, *kind_.writeFailed); return;
    case PaidChange::Done: break;
  }
  if (!r.said.isEmpty()) messages().info(r.said);
  // The number after it, in its year.
  const DocumentOpening next{{key_.company, key_.year, key_.number + 1, key_.series}, docType_};
  FormRegistry& registry = forms();
  // A form that does not close stays on the document just registered. Otherwise document 7 is
  // followed by 8, with the same company, year, series and type.
  if (!close()) return;
  registry.show<DocumentEntryForm>(formName(), next);
}

}  // namespace orva
