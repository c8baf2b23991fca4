#include "stock/InventoryEntryForm.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentStore.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "master/agents/AgentLookup.h"
#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MirroredGridModel.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RunningBar.h"
#include "print/prt14.h"
#include "stock/Inventory.h"
#include "stock/InventoryConfirmationForm.h"
#include "stock/InventoryFormParts.h"
#include "stock/InventoryGroupForm.h"
#include "stock/InventoryListForm.h"
#include "stock/InventoryMessages.h"
#include "stock/WholeInventory.h"
#include "platform/forms/GridEditing.h"

namespace orva::stock {

InventoryEntryForm::InventoryEntryForm(Context& ctx, const InventoryKindRules& kind)
    : DocumentEntryForm(ctx, kind.form,
                        {callerEntry::inv02, QStringLiteral("Ins.Note"),
                         kind.gridEditable ? IdleLineButtons::Disabled : IdleLineButtons::Hidden,
                         QStringLiteral("Inventario")}),
      kind_(kind) {
  // Tab goes as the window reads: the header, the lines' grid, the entry
  // row, the buttons.
  tabInScreenOrder();
  makeBoxes();
  makeButtons();
  layOut();
  connectButtons();
}

void InventoryEntryForm::makeBoxes() {
  numerw = make<QLineEdit>(QStringLiteral("numerw"));
  dataw = make<QLineEdit>(QStringLiteral("dataw"));
  takeDates(dataw);
  tipdocw = make<QLineEdit>(QStringLiteral("tipdocw"));
  codtraw = make<QLineEdit>(QStringLiteral("codtraw"));
  destraw = make<QLineEdit>(QStringLiteral("destraw"));
  showOnly(tipdocw);
  showOnly(destraw);
  for (const char* name : {"codarw", "Eanw", "descrw", "quanw", "prezzow", "ivaw", "umw", "bnsw"}) makeLineBox(*this, name);
  codarw = findChild<QLineEdit*>(QStringLiteral("codarw"));
  Eanw = findChild<QLineEdit*>(QStringLiteral("Eanw"));
  descrw = findChild<QLineEdit*>(QStringLiteral("descrw"));
  quanw = findChild<QLineEdit*>(QStringLiteral("quanw"));
  prezzow = findChild<QLineEdit*>(QStringLiteral("prezzow"));
  ivaw = findChild<QLineEdit*>(QStringLiteral("ivaw"));
  umw = findChild<QLineEdit*>(QStringLiteral("umw"));
  bnsw = findChild<QLineEdit*>(QStringLiteral("bnsw"));
  showOnly(bnsw);
  quantiw = make<QLineEdit>(QStringLiteral("quantiw"));
  timpw = make<QLineEdit>(QStringLiteral("timpw"));
  tivaw = make<QLineEdit>(QStringLiteral("tivaw"));
  totalew = make<QLineEdit>(QStringLiteral("totalew"));
  showTotalBoxes({quantiw, timpw, tivaw, totalew});
  uncountedw = make<QLabel>(QStringLiteral("uncountedw"));
  uncountedw->setWordWrap(true);
  if (kind_.gridEditable) {
    // Enter only ends the typing of a cell: the row is written once the
    // cursor leaves it.
    DBGrid1 = makeEditedLinesGrid(*this, "DBGrid1", counted_, {}, [] {});
    lines_ = counted_;
    connect(counted_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& at) {
      if (at.isValid()) typedRow_ = at.row();
    });
    // Queued: a click on another row picks it into the strip first, and the
    // lines read again after the write leave that strip alone.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
              if (previous.isValid() && current.row() != previous.row() && previous.row() == typedRow_)
                QMetaObject::invokeMethod(this, [this] { writeTypedCounts(); }, Qt::QueuedConnection);
            });
  } else {
    DBGrid1 = makeLinesGrid(*this, "DBGrid1", lines_);
  }
}

void InventoryEntryForm::makeButtons() {
  Command1 = commandButton(*this, "Command1", QStringLiteral("Ricalcola Totali"));
  Command2 = commandButton(*this, "Command2", QStringLiteral("Uscita"), QStringLiteral("Uscita programma"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Cancella riga"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa Fattura"));
  Command5 = commandButton(*this, "Command5", QStringLiteral("Aggiungo Gruppo"));
  Command6 =
      commandButton(*this, "Command6", QStringLiteral("Cancella tutto"), QStringLiteral("Cancella tutta la fattura"));
  Command7 = commandButton(*this, "Command7", QStringLiteral("Annulla"));
  Command8 = commandButton(*this, "Command8", QStringLiteral("Note"));
  Command9 = commandButton(*this, "Command9", QStringLiteral("Conferma Inventario"));
  Command11 = commandButton(*this, "Command11", QStringLiteral("Inventario Confermato "));
  Command5->setVisible(kind_.kind == InventoryKind::Whole);
  Command7->setVisible(kind_.kind == InventoryKind::SingleItems);
}

void InventoryEntryForm::layOut() {
  auto* head = headerGrid();
  addHeaderRow(head, this, 0, QStringLiteral("Numero"),
               {{numerw, 0}, {headerLabel(this, "Data"), 0}, {dataw, 0}, {headerLabel(this, "Tipo documento"), 0},
                {tipdocw, 1}});
  addHeaderRow(head, this, 1, QStringLiteral("Trasportatore"), {{codtraw, 0}, {destraw, 1}});
  auto* strip = lineEntryRow(this, {{QStringLiteral(" Ns"), bnsw, 40},
                                    {QStringLiteral(" Codice"), codarw, 120},
                                    {QStringLiteral("Codice Ean"), Eanw, 110},
                                    {QStringLiteral(" Descrizione Articolo"), descrw, 0},
                                    {QStringLiteral(" Quantità"), quanw, 80},
                                    {QStringLiteral("Costo"), prezzow, 80},
                                    {QStringLiteral("Iva"), ivaw, 30},
                                    {QStringLiteral(" UM"), umw, 30}});
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7, Command8, Command9,
                         Command11})
    buttons->addWidget(b);
  // The value by VAT code on the left, five rows under their captions
  // (the exemptions column is never filled); the totals on the right.
  makeVatSummary(*this, ivaRows, impoRows, impsRows, &exemptRows);
  const char* const exemptNames[] = {"Text2", "Text1", "Text3", "Text5", "Text9"};
  for (int r = 0; r < 5; ++r) exemptRows[size_t(r)]->setObjectName(QString::fromLatin1(exemptNames[r]));
  if (kind_.kind == InventoryKind::SingleItems) {
    const char* const taxNames[] = {"imps1w", "Text4", "Text6", "Text7", "Text8"};
    for (int r = 0; r < 5; ++r) impsRows[size_t(r)]->setObjectName(QString::fromLatin1(taxNames[r]));
  }
  auto* sums = new QHBoxLayout;
  sums->addLayout(vatSummaryGrid(this, {"Aliq.", "  Imponibile", "  Imposta", "   Esenzioni"}, ivaRows, impoRows,
                                 impsRows, &exemptRows, true));
  sums->addStretch(1);
  auto* totals = new QGridLayout;
  int totalRow = 0;
  for (const auto& [caption, box] : {std::pair{"Totale Quantità", quantiw}, {"Tot.Imponibile", timpw},
                                     {"Totale Iva", tivaw}, {"Totale Inventario", totalew}}) {
    totals->addWidget(new QLabel(QString::fromUtf8(caption), this), totalRow, 0);
    totals->addWidget(box, totalRow++, 1);
  }
  sums->addLayout(totals);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(strip);
  layout->addLayout(buttons);
  layout->addLayout(sums);
  layout->addWidget(uncountedw);
  setEntryOrder({numerw, dataw, codarw, Eanw, descrw, quanw, prezzow, ivaw, umw});
  writesEntry({codtraw}, {});
  // A whole inventory's header is dated with the day of each write: a date
  // typed there is never stored, and the box shows the stored one again.
  if (!kind_.headerDateTyped) notWritten({dataw}, NotWritten::ShownOnly);
  // One highlight at a time: the focus Tab or a click takes to a box, the
  // grid or a button outside the entry order leaves no entry box lit.
  QList<QWidget*> outside{codtraw, DBGrid1};
  for (QPushButton* button : findChildren<QPushButton*>()) outside << button;
  for (QWidget* w : outside)
    if (!entryOrder().contains(w)) w->installEventFilter(this);
}

void InventoryEntryForm::connectButtons() {
  connect(DBGrid1, &QTableView::clicked, this, [this](const QModelIndex& i) {
    // A count or a cost of the whole inventory is typed where it is
    // clicked, the focus staying in its cell; any other cell takes its
    // line back into the entry row.
    if (counted_ && (counted_->flags(i) & Qt::ItemIsEditable)) return editClickedCell();
    pick(i.row());
  });
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (!writeTypedCounts()) return;
    // The totals are stored on the header, none of its boxes.
    const WriteDoor door(*this, {});
    if (db::Database* data = ctx_.dataDb()) showTotals(storeInventoryTotals(*data, kind_, key_));
  });
  connect(Command2, &QPushButton::clicked, this, [this] {
    clearLeftovers();
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { deleteLine(); });
  connect(Command4, &QPushButton::clicked, this, [this] {
    if (writeTypedCounts()) printInventory();
  });
  connect(Command5, &QPushButton::clicked, this,
          [this] { forms().show<gru01>(QStringLiteral("gru01"), heldInventory()); });
  connect(Command6, &QPushButton::clicked, this, [this] { deleteWhole(); });
  connect(Command7, &QPushButton::clicked, this, [this] { clearStrip(); });
  connect(Command8, &QPushButton::clicked, this, [this] {
    if (lineKind_ != documents::line_kind::kItem) return;
    lineKind_ = documents::line_kind::kText;
    textLineDefaults();
    paintNoteButton();
    waitIn(descrw, Form::yellow());
  });
  connect(Command9, &QPushButton::clicked, this, [this] {
    if (writeTypedCounts()) forms().show<inv04>(QStringLiteral("inv04"), heldInventory());
  });
  connect(Command11, &QPushButton::clicked, this, [this] { messages().critical(kMsgInventoryConfirmed); });
}

// The customer goes when the entry is left: the sales searches read
// `clisel`.
void InventoryEntryForm::clearLeftovers() {
  WorkingState& ws = ctx_.ws();
  ws.clisel = 0;
}

void InventoryEntryForm::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = QString();
  ws.artsel = QString();
  ws.eansel = QString();
  ws.clisel = 0;
  ws.sedsel = 0;
  ws.agesel = 0;
  agent_ = 0;
  lineKind_ = documents::line_kind::kItem;
  registerCaller(ws, callerEntry::inv02);
  key_ = opening_.key;
  read_ = 0;
  type_ = opening_.type;
  setWindowTitle(kCaptionInventoryEntry +
                 QStringLiteral("  %1  %2  %3").arg(key_.company).arg(ws.dessoc.str()).arg(key_.year));
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  documents::DocumentStore store(*data, documents::kInventories);
  if (!store.headerExists(key_) && kind_.kind == InventoryKind::Whole && key_.number != 0) makeWholeInventory(*data);
  reloadInventory();
  numerw->setFocus();
}

// A new whole inventory is made at once, with its items, under the carrier
// its opener handed.
void InventoryEntryForm::makeWholeInventory(db::Database& data) {
  InventoryHeaderWrite header = headerWrite(0, ctx_.clock().today());
  header.carrier = opening_.carrier;
  // The entry reads what it made right after, as it loads.
  const WriteDoor door(*this, {});
  const NewWholeInventory made = RunningBar(nullptr, nullptr).run(
      [&](const RunStepReport& progress) { return createWholeInventory(data, header, opening_.group, progress); });
  if (!saved(made.header)) return messages().critical(inventorySaveMessage(made.header));
  if (made.lines.outcome != StockedItemsOutcome::Added) door.failed(WriteAction::Save, &data, kMsgInventoryNotSaved);
}

InventoryOpening InventoryEntryForm::heldInventory() const {
  return {.key = key_, .kind = &kind_, .type = type_, .group = 0, .list = opening_.list};
}

InventoryHeaderWrite InventoryEntryForm::headerWrite(int32_t held, const QDate& date) const {
  return {key_, held, &kind_, date, type_, leadingNumber(codtraw->text()), agent_, ctx_.ws().comatt};
}

int32_t InventoryEntryForm::heldNumber(db::Database& data) const {
  if (read_ != 0 && key_.number == read_) return read_;
  return data.scalar(QStringLiteral("SELECT numero FROM invte WHERE codutente = ? AND anno = ? AND numero = ?"),
                     {key_.company, key_.year, key_.number})
      .toInt();
}

void InventoryEntryForm::receive(const QString& field, const QString& value) {
  receiveIntoField(*this, field, value);
  if (field == codtraw->objectName()) agent_ = leadingNumber(value);
}

// Another window's write into the inventory (a group added, the
// confirmation, its carrier or date changed) shows at once, but leaves alone
// what the clerk is typing: the strip, a header box edited and a grid row
// not written yet.
void InventoryEntryForm::recordChanged(const RecordChange& change) {
  if (key_.number != 0 && documents::changes(change, documents::kInventories, key_))
    showStored([this] { readStoredInventory(); });
}

void InventoryEntryForm::reloadInventory() {
  showStored([this] { readStoredInventory(); });
  clearStrip();
}

void InventoryEntryForm::readStoredInventory() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  documents::DocumentStore store(*data, documents::kInventories);
  registered_ = false;
  if (std::optional<db::Recordset> header = store.header(key_)) {
    read_ = key_.number;
    type_ = header->text(QStringLiteral("tipodoc"));
    dataw->setText(formatDate(header->date(QStringLiteral("dataor"))));
    codtraw->setText(header->isNull(QStringLiteral("codtra")) ? QString()
                                                             : QString::number(header->number(QStringLiteral("codtra"))));
    registered_ = header->text(QStringLiteral("regis")).trimmed() == documents::inventory::kRegistered;
    destraw->setText(data->scalar(QStringLiteral("SELECT dscagente FROM agenti WHERE codage = ?"),
                                  {QVariant(qlonglong(header->number(QStringLiteral("codtra"))))})
                         .toString());
  } else {
    dataw->setText(formatDate(ctx_.clock().today()));
  }
  numerw->setText(QString::number(key_.number));
  key_.series = documentTypeSeries(*data, type_);
  tipdocw->setText(data->scalar(QStringLiteral("SELECT dscdoc FROM tipodoc WHERE coddoc = ?"), {type_.trimmed()})
                       .toString());
  readInventoryLines();
  Command9->setVisible(!registered_);
  Command11->setVisible(registered_);
  showStoredTotals();
}

void InventoryEntryForm::readInventoryLines() {
  const KeptGridTyping kept = keepGridTyping();
  const QString stock = kind_.gridEditable ? QStringLiteral("giacenza AS Giacenza, ") : QString();
  readLines(QStringLiteral("SELECT bns AS Ns, articoli AS Codice, eanrig AS CodiceEan, descrizione AS Descrizione, ") +
                stock +
                QStringLiteral("quantita AS Quantita, prezzo AS Costo, iva, unitam AS UM, totrig AS Totale, bannoc AS "
                               "anno, bnumer AS numero, codute, colli, costof, cosmp, scopro, commesso, dsccolore AS "
                               "colore, taglia AS Taglia, tipmov, numbo, annobo, bflag1 FROM invmo"),
            documents::kInventories);
  typedRow_ = -1;
  if (!counted_) return;
  // Only the count and the cost are typed in place: the keys, the line
  // number and the item stay as the strip wrote them.
  counted_->setEditableColumns(
      {counted_->columnIndex(QStringLiteral("Quantita")), counted_->columnIndex(QStringLiteral("Costo"))});
  // The row typed into and the cursor come back on their line, wherever
  // the lines read again put it.
  if (const int row = rowOfLine(kept.typedLine); row >= 0) {
    for (const auto& [column, text] : kept.typed) counted_->mirror(row, column, text);
    typedRow_ = row;
  } else if (kept.typedLine >= 0) {
    messages().critical(kMsgInventoryNotSaved);  // the line was deleted meanwhile
  }
  if (const int row = rowOfLine(kept.currentLine); row >= 0)
    DBGrid1->setCurrentIndex(counted_->index(row, kept.currentColumn));
  if (kept.inGrid) DBGrid1->setFocus();
}

InventoryEntryForm::KeptGridTyping InventoryEntryForm::keepGridTyping() {
  KeptGridTyping kept;
  if (!counted_) return kept;
  // A cell being typed into hands its text over first.
  QWidget* focused = QApplication::focusWidget();
  if (focused && DBGrid1->viewport()->isAncestorOf(focused)) {
    QMetaObject::invokeMethod(DBGrid1, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, focused));
    kept.inGrid = true;
  } else {
    kept.inGrid = focused == DBGrid1;
  }
  if (typedRow_ >= 0) {
    kept.typedLine = gridValue(*counted_, typedRow_, QStringLiteral("Ns")).toInt();
    for (const char* heading : {"Quantita", "Costo"}) {
      const int column = counted_->columnIndex(QString::fromLatin1(heading));
      if (std::optional<QString> text = counted_->typedText(typedRow_, column)) kept.typed.append({column, *text});
    }
  }
  if (const QModelIndex at = DBGrid1->currentIndex(); at.isValid()) {
    kept.currentLine = gridValue(*counted_, at.row(), QStringLiteral("Ns")).toInt();
    kept.currentColumn = at.column();
  }
  return kept;
}

bool InventoryEntryForm::writeTypedCounts() {
  // A count still being typed in its cell is written with the row, as one
  // whose cell was left.
  if (counted_) commitOpenCell(*DBGrid1);
  if (!counted_ || typedRow_ < 0) return true;
  const int row = typedRow_;
  typedRow_ = -1;
  db::Database* data = ctx_.dataDb();
  if (!data) return false;
  // The row's count and cost are written, none of the boxes.
  const WriteDoor door(*this, {});
  const int quantity = counted_->columnIndex(QStringLiteral("Quantita"));
  const int cost = counted_->columnIndex(QStringLiteral("Costo"));
  const int lineNo = gridValue(*counted_, row, QStringLiteral("Ns")).toInt();
  const bool costTyped = counted_->typedText(row, cost).has_value();
  const GridChange change =
      changeCountedLine(*data, key_, lineNo, counted_->cellText(row, quantity), counted_->cellText(row, cost));
  if (change == GridChange::DocumentGone) {
    letGoOfGoneDocument(*this);
    return false;
  }
  const InventoryRefusal refusal = gridChangeRefusal(change);
  if (change == GridChange::NoLine || change == GridChange::Failed)
    door.failed(WriteAction::Save, data, refusal.message);
  else if (change != GridChange::Written)
    messages().critical(refusal.message);
  // Read again either way: a refused row shows what is stored. The cursor
  // stays where the clerk moved it, but for a refusal: then it goes back
  // to the cell at fault (the count unless the cost is), the focus in it,
  // for the next keys to correct it.
  readInventoryLines();
  if (change != GridChange::Written) {
    const bool atCost = refusal.focus == u"prezzow" || (refusal.focus != u"quanw" && costTyped);
    if (const int at = rowOfLine(lineNo); at >= 0) {
      DBGrid1->setCurrentIndex(counted_->index(at, atCost ? cost : quantity));
      DBGrid1->setFocus(Qt::OtherFocusReason);
    }
    return false;
  }
  showStoredTotals();
  return true;
}

void InventoryEntryForm::editClickedCell() {
  // A count typed in the row left is written first; refused, the focus is
  // back in its cell instead.
  if (!writeTypedCounts()) return;
  if (const QModelIndex at = DBGrid1->currentIndex(); at.isValid()) {
    DBGrid1->setFocus(Qt::MouseFocusReason);
    DBGrid1->edit(at);
  }
}

bool InventoryEntryForm::queryClose() { return writeTypedCounts(); }

void InventoryEntryForm::showStoredTotals() {
  db::Database* data = ctx_.dataDb();
  documents::DocumentStore store(*data, documents::kInventories);
  std::optional<db::Recordset> header = store.header(key_);
  timpw->setText(header ? moneyText(header->field(QStringLiteral("totimp"))) : QString());
  tivaw->setText(header ? moneyText(header->field(QStringLiteral("totiva"))) : QString());
  totalew->setText(header ? moneyText(header->field(QStringLiteral("totale"))) : QString());
  showVatRows(ivaRows, impoRows, impsRows,
              header ? documents::storedVatSummary(*header, documents::VatRates::fromTable(*data),
                                                   *kind_.variants->vat)
                     : documents::VatSummary());
  quantiw->setText(moneyText(
      data->scalar(QStringLiteral("SELECT total(quantita) FROM invmo WHERE codute = ? AND bannoc = ? AND bnumer = ?"),
                   {key_.company, key_.year, key_.number})
          ));
}

void InventoryEntryForm::showTotals(const InventoryTotals& totals) {
  quantiw->setText(moneyText(totals.summary.quantity));
  timpw->setText(moneyText(totals.summary.taxable));
  tivaw->setText(moneyText(totals.summary.tax));
  totalew->setText(moneyText(totals.summary.total));
  showVatRows(ivaRows, impoRows, impsRows, totals.summary);
  uncountedw->setText(totals.uncounted.isEmpty() ? QString() : kMsgInventoryUncountedVat + totals.uncounted.join(u", "));
  if (!totals.uncounted.isEmpty()) messages().critical(uncountedw->text());
}

void InventoryEntryForm::clearStrip() {
  // The strip holds nothing of the clerk's: a line written, given up, or
  // about to be taken back.
  showRecord(
      [this] {
        for (QLineEdit* box : {codarw, Eanw, descrw, quanw, ivaw, umw, bnsw}) box->clear();
        prezzow->setText(QStringLiteral("0"));
      },
      lineBoxes());
  ctx_.ws().artsel = QString();
  ctx_.ws().eansel = QString();
  taken_ = 0;
  takenState_ = documents::inventory::kLineEntered;
  lineKind_ = documents::line_kind::kItem;
  paintNoteButton();
  showLineButtons(false);
}

void InventoryEntryForm::pick(int row) {
  // What was typed into the grid is written first: the strip takes the
  // line as stored.
  if (!writeTypedCounts()) return;
  clearStrip();
  auto cell = [this, row](const char* column) { return gridValue(*lines_, row, QString::fromLatin1(column)); };
  taken_ = cell("Ns").toInt();
  showRecord(
      [&] {
        bnsw->setText(QString::number(taken_));
        codarw->setText(cell("Codice").toString());
        Eanw->setText(cell("CodiceEan").toString());
        descrw->setText(cell("Descrizione").toString());
        if (!cell("Quantita").isNull()) quanw->setText(plainNumber(cell("Quantita")));
        prezzow->setText(plainNumber(cell("Costo")));
        ivaw->setText(cell("iva").toString());
        umw->setText(cell("UM").toString());
      },
      lineBoxes());
  takenState_ = cell("bflag1").toString();
  ctx_.ws().artsel = codarw->text();
  ctx_.ws().eansel = Eanw->text();
  lineTakenBack(row);
}

bool InventoryEntryForm::typedNumber() {
  key_.number = leadingNumber(numerw->text());
  return key_.number != 0;
}

void InventoryEntryForm::creot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const int32_t held = heldNumber(*data);
  if (kind_.headerDateTyped) typedNumber();
  const std::optional<QDate> date = kind_.headerDateTyped ? typedDate(dataw) : ctx_.clock().today();
  if (!date) return messages().info(kMsgBadDate);
  ctx_.ws().trasel = leadingNumber(codtraw->text());
  // The header's boxes are written; a line being typed waits for its own write.
  const WriteDoor door(*this, headerBoxes());
  const InventorySave outcome = saveInventoryHeader(*data, headerWrite(held, *date));
  if (saved(outcome)) read_ = key_.number;
  if (outcome == InventorySave::DocumentGone) letGoOfGoneDocument(*this);
  else if (outcome == InventorySave::Failed) door.failed(WriteAction::Save, data, kMsgInventoryNotSaved);
  else if (outcome == InventorySave::BadDate) messages().info(kMsgBadDate);
  else if (!saved(outcome)) messages().critical(inventorySaveMessage(outcome));
}

void InventoryEntryForm::dear() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const QString ean = Eanw->text().trimmed();
  QString item = codarw->text().trimmed();
  if (!ean.isEmpty()) {
    auto code = db::Recordset::table(*data, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!code.seek(documents::paddedCode(ean, 13))) return messages().critical(kMsgUnknownItem);
    if (kind_.barcodeGivesItem) {
      item = code.text(QStringLiteral("codare")).trimmed();
      codarw->setText(item);
    }
  }
  if (!item.isEmpty()) {
    auto rs = db::Recordset::table(*data, QStringLiteral("articoli"), QStringLiteral("primary"));
    if (!rs.seek(documents::paddedCode(item, 15))) {
      if (kind_.saysItemMissing) {
        messages().critical(kMsgInventoryItemMissing);
        codarw->setFocus();
      } else {
        quanw->setFocus();
      }
      return;
    }
    descrw->setText(rs.text(QStringLiteral("desart")));
    prezzow->setText(plainNumber(rs.field(QStringLiteral("cofart"))));
    ivaw->setText(rs.text(QStringLiteral("ivart")));
    umw->setText(rs.text(QStringLiteral("umart")));
    // A strip taken back without barcode stays without one.
    if (!Eanw->text().startsWith(u' '))
      if (const QString first = documents::firstBarcode(*data, item); !first.isEmpty()) Eanw->setText(first);
    ctx_.ws().artsel = item;
    ctx_.ws().eansel = Eanw->text();
  }
  quanw->setFocus();
}

void InventoryEntryForm::carica() {
  db::Database* data = ctx_.dataDb();
  if (!data || !writeTypedCounts()) return;
  if (kind_.headerDateTyped) typedNumber();
  // A whole inventory's line taken back changes only its count and cost;
  // written, the strip waits for the next item as after a typed line.
  if (kind_.gridEditable && taken_ != 0 && lineKind_ == documents::line_kind::kItem) {
    const WriteDoor door(*this, lineBoxes());
    const GridChange change = changeCountedLine(*data, key_, taken_, quanw->text(), prezzow->text());
    if (change == GridChange::DocumentGone) return letGoOfGoneDocument(*this);
    if (change != GridChange::Written)
      return refuse(gridChangeRefusal(change), door, change == GridChange::NoLine || change == GridChange::Failed);
    reloadInventory();
    showTotals(storeInventoryTotals(*data, kind_, key_));
    codarw->setFocus();
    return;
  }
  const int32_t held = heldNumber(*data);
  InventoryLineRequest request;
  const std::optional<QDate> date = typedDate(dataw);
  request.header = headerWrite(held, kind_.headerDateTyped && date ? *date : ctx_.clock().today());
  request.dateText = dataw->text();
  request.takenBack = taken_;
  request.noteLine = lineKind_ == documents::line_kind::kText;
  request.state = takenState_;
  request.entry = {codarw->text(), Eanw->text(), descrw->text(), quanw->text(), prezzow->text(), ivaw->text(), umw->text()};
  // The line writes the header with it, from its boxes.
  const WriteDoor door(*this, entryBoxes());
  const InventoryLineResult result = writeInventoryLine(*data, request);
  if (result.outcome == InventoryLineOutcome::DocumentGone) return letGoOfGoneDocument(*this);
  if (result.outcome != InventoryLineOutcome::Written)
    return refuse(inventoryLineRefusal(result), door, result.outcome == InventoryLineOutcome::Failed);
  read_ = key_.number;
  reloadInventory();
  showTotals(storeInventoryTotals(*data, kind_, key_));
  codarw->setFocus();
}

void InventoryEntryForm::refuse(const InventoryRefusal& refusal, const WriteDoor& door, bool failedWrite) {
  if (failedWrite) door.failed(WriteAction::Save, ctx_.dataDb(), refusal.message);
  else messages().critical(refusal.message);
  // No box named: the focus stays (an empty name would find any box).
  if (refusal.focus.isEmpty()) return;
  if (auto* box = findChild<QLineEdit*>(refusal.focus)) waitIn(box, Form::yellow());
}

void InventoryEntryForm::printInventory() {
  if (key_.number == 0) {
    messages().show({kMsgInventoryNoneChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
    return;
  }
  // The print reads the inventory with a blank series.
  forms().show<print::prt14>(QStringLiteral("prt14"), documents::DocumentKey{key_.company, key_.year, key_.number, QString()});
}

void InventoryEntryForm::deleteLine() {
  db::Database* data = ctx_.dataDb();
  if (!data || taken_ == 0 || !writeTypedCounts()) return;
  const WriteDoor door(*this, lineBoxes());
  const InventoryDeletion deleted = deleteInventoryLine(*data, kind_, key_, taken_);
  if (deleted == InventoryDeletion::NoHeader) return letGoOfGoneDocument(*this);
  if (deleted == InventoryDeletion::Failed) door.failed(WriteAction::Delete, data, kMsgInventoryNotSaved);
  reloadInventory();
  // A line taken out of a confirmed inventory: it no longer stands as
  // confirmed whole.
  Command11->hide();
}

void InventoryEntryForm::deleteWhole() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  if (!messages().ask(documents::kAskDeleteInvoice, documents::kTitleDeleteInvoice, MsgIcon::Critical, MsgAnswer::No)) return;
  // A count typed into the grid goes with the lines the clerk deletes.
  typedRow_ = -1;
  QPushButton* stopButton = Command7;
  stopButton->setText(QStringLiteral("Interrompi"));
  const InventoryDeletion done = RunningBar(nullptr, stopButton).run(
      [&](const RunStepReport& progress) { return deleteInventory(*data, key_, progress); });
  stopButton->setText(QStringLiteral("Annulla"));
  stopButton->setVisible(kind_.kind == InventoryKind::SingleItems);
  if (done == InventoryDeletion::Stopped) return messages().info(kMsgInventoryStopped);
  if (done == InventoryDeletion::NoHeader && read_ != 0) return letGoOfGoneDocument(*this);
  if (done == InventoryDeletion::Failed) return reportFailedWrite(WriteAction::Delete, data, kMsgInventoryNotSaved);
  clearLeftovers();
  // What was typed went with the inventory: the run's door took it as written.
  close();
}

// Every box says where the entry goes on; none leaves it to the frame.
bool InventoryEntryForm::enterPressed(QWidget* field) {
  if (moveOnEnter(field, {{numerw, dataw}, {descrw, quanw}, {quanw, prezzow}})) return false;
  if (field == dataw) {
    messages().info(kMsgChooseCarrier);
    codtraw->setFocus();
  } else if (field == codtraw) {
    creot();
    codarw->setFocus();
  } else if (field == codarw) {
    // Single items: a code that begins with a blank is no code, and the
    // completion puts the focus where the line goes on. Whole inventory:
    // on to the count whatever the code.
    const bool blank = codarw->text().startsWith(u' ');
    if (!blank) dear();
    if (!kind_.saysItemMissing) quanw->setFocus();
  } else if (field == prezzow || field == ivaw || field == umw ||
             (field == Eanw && !Eanw->text().trimmed().isEmpty())) {
    carica();
  }
  return false;
}

bool InventoryEntryForm::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  if (field == codarw) {
    openLookup(QStringLiteral("Art14"), ItemLookupOpening{codarw->text(), QString(), QString()});
    return true;
  }
  if (field == codtraw) {
    ws.trasel = leadingNumber(codtraw->text());
    openAgentLookup(ctx_, agentCallerEntry::inv02, formName());
    return true;
  }
  return DocumentEntryForm::f3Pressed(field);
}

bool InventoryEntryForm::f4Pressed(QWidget* field) {
  if (field != codtraw) return DocumentEntryForm::f4Pressed(field);
  ctx_.ws().trasel = leadingNumber(codtraw->text());
  openAgentCard(ctx_, codtraw->text());
  return true;
}

bool InventoryEntryForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched->isWidgetType() &&
      !entryOrder().contains(static_cast<QWidget*>(watched)))
    chiaro();
  // A double-click in an empty item code looks the item up.
  if (watched == codarw && event->type() == QEvent::MouseButtonDblClick && codarw->text().isEmpty()) {
    openLookup(QStringLiteral("Art14"));
    return true;
  }
  return DocumentEntryForm::eventFilter(watched, event);
}

bool InventoryEntryForm::f12Pressed(QWidget* field) {
  if (field != codarw) return false;
  // The list it came from, or the year's list of the front form's new one.
  FormRegistry& registry = forms();
  if (!close()) return true;
  registry.show<inv01>(QStringLiteral("inv01"), opening_.list);
  return true;
}

}  // namespace orva::stock
