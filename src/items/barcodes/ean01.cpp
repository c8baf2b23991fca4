/*
 * Runs the window where a clerk lists, adds, deletes and blocks the barcodes of one item and
 * prints their labels. Loading fixes the item in opening_, fills the boxes and reads the item's
 * codes into the grid; choosing a row copies it to the entry boxes and records its code in
 * chosen_. Additions, deletions and state changes go to the store and are followed by a reload of
 * the grid. The shared working state carries the current code, model and description to other
 * forms, while opening_ keeps this window tied to its own item. Label runs read the codes from the
 * store and the label's lines from the boxes.
 */
#include "items/barcodes/ean01.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "app/procedures/Ean.h"
#include "documents/MasterChanges.h"
#include "items/barcodes/BarcodeRecord.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/PlatformMessages.h"
#include "items/card/ItemMessages.h"

namespace orva::items {

const QString ean01::kTipEan = QStringLiteral(
    "Ean13: Inserendo  12 cifre (eventualmente zeri a sinistra) il programma calcola il CRC ");

namespace ean01_detail {

// A working value as the form writes it into a table: blank-padded to its
// width (a value never set gives blanks, not NULs).
template <int N>
QString padded(const FixedText<N>& value) {
  return value.trimmed().leftJustified(N, u' ');
}

// A maxLength of 0 sets no limit, leaving the line edit's own default, as Lottow uses. A locked
// box is read-only and grey but can still be filled by code.
QLineEdit* box(Form& form, const char* name, int maxLength, bool locked = false) {
  auto* b = form.make<QLineEdit>(QString::fromLatin1(name));
  if (maxLength > 0) b->setMaxLength(maxLength);
  if (locked) {
    b->setReadOnly(true);
    paintFieldBase(b, Form::lightGrey());
  }
  return b;
}

// SP_CustomBase stands for no icon. When an icon is given the text is ignored, which is why those
// buttons get a tooltip.
QPushButton* button(Form& form, const char* name, const QString& text, QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
  auto* b = form.make<QPushButton>(QString::fromLatin1(name));
  if (icon != QStyle::SP_CustomBase) b->setIcon(form.style()->standardIcon(icon));
  else b->setText(text);
  return b;
}

// Each entry shows the text and carries the code as its data. Without a database the list is left
// empty.
void fillList(QComboBox* combo, db::Database* db, const QString& sql, const QString& code, const QString& text) {
  combo->clear();
  if (!db) return;
  for (auto rs = db::Recordset::query(*db, sql); !rs.eof(); rs.moveNext())
    combo->addItem(rs.text(text), rs.field(code));
  // A combo box selects its first entry when filled; this undoes that, so no supplier or model
  // appears chosen until somebody picks one.
  combo->setCurrentIndex(-1);
}

QString cell(const InPlaceTableModel& model, int row, const char* field) {
  const int column = model.fieldIndex(QString::fromLatin1(field));
  return model.index(row, column).data().toString();
}

}  // namespace ean01_detail

// The order matters: the layout and the connections use the widgets, so makeBoxes and makeButtons
// come first.
ean01::ean01(Context& ctx) : Form(ctx, QStringLiteral("ean01")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Gestione Barcode"));
  makeBoxes();
  makeButtons();
  arrangeBoxes();
  setEntryOrder({Eanw, DBCombo2, desforw, DBCombo1, tagliaw, pesow, Command2});
  Eanw->installEventFilter(this);
  connectKeys();
  // "Aggiungi" writes the barcode boxes, "Salva" the label's; the grid's
  // counts are written as its rows are left. The supplier's name beside
  // its list shows the one a code was stored with (an addition takes the
  // list's), and the weight is printed on the labels only.
  writesItsBoxes();
  notWritten({desforw}, NotWritten::ShownOnly);
  notWritten({pesow}, NotWritten::RunParameter);
  watchGrid(DBGrid1);
}

// These boxes make up a barcode entry. The same list is given to showRecord, to the write doors
// and to the unsaved-edit test in rowChosen, so a new entry box has to be added here to be covered
// by all three.
QList<QWidget*> ean01::entryBoxes() const { return {Eanw, DBCombo1, tagliaw, DBCombo2}; }

// The packing date is left out because it is read-only and set to today at each load.
QList<QWidget*> ean01::labelBoxes() const {
  return {riga1w, riga2w, riga3w, riga4w, riga5w, Riga6w, Lottow, datascaw, naggw};
}

// The item's barcode boxes, the grid of its codes and the label's lines.
void ean01::makeBoxes() {
  using namespace ean01_detail;
  codarw = box(*this, "codarw", 15, true);
  desarw = box(*this, "desarw", 35, true);
  Eanw = box(*this, "Eanw", 13);
  Eanw->setToolTip(kTipEan);
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setEditable(true);
  desforw = box(*this, "desforw", 45);
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  DBCombo1->setEditable(true);
  tagliaw = box(*this, "tagliaw", 10);
  pesow = box(*this, "pesow", 6);
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  // The model gets a function that asks the context for the database, not a pointer fixed when the
  // form is built.
  codes_ = new InPlaceTableModel([this] { return ctx_.dataDb(); }, QStringLiteral("codean"), ctx_.messages(), this);
  codes_->setOrder({QStringLiteral("eanare")});
  DBGrid1->setGridModel(codes_);

  Frame1 = new QGroupBox(QStringLiteral("Dati Etichetta"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  riga1w = box(*this, "riga1w", 75);
  riga2w = box(*this, "riga2w", 75);
  riga3w = box(*this, "riga3w", 75);
  riga4w = box(*this, "riga4w", 75);
  riga5w = box(*this, "riga5w", 75);
  Riga6w = box(*this, "Riga6w", 75);
  Lottow = box(*this, "Lottow", 0);
  datacow = box(*this, "datacow", 10, true);
  datascaw = box(*this, "datascaw", 13);
  takeDates(datascaw);
  naggw = box(*this, "naggw", 13);
}

void ean01::makeButtons() {
  using namespace ean01_detail;
  Command1 = button(*this, "Command1", {}, QStyle::SP_DialogCloseButton);
  Command1->setToolTip(QStringLiteral("Uscita programma"));
  Command2 = button(*this, "Command2", {}, QStyle::SP_DialogSaveButton);
  Command2->setToolTip(QStringLiteral("Registra Codice Ean"));
  Command3 = button(*this, "Command3", QStringLiteral("Elimina"));
  Command4 = button(*this, "Command4", QStringLiteral("Etichette Grandi"));
  Command4->setToolTip(QStringLiteral("Stampa Codici Ean"));
  Command5 = button(*this, "Command5", QStringLiteral("Crea Ean"));
  Command6 = button(*this, "Command6", QStringLiteral("Blocca/Sblocca"));
  Command7 = button(*this, "Command7", QStringLiteral("Etich.piccole"));
  Command8 = button(*this, "Command8", {}, QStyle::SP_DialogSaveButton);
  Command9 = button(*this, "Command9", {}, QStyle::SP_DialogCloseButton);
  Command10 = button(*this, "Command10", QStringLiteral("Dati etichetta"));
}

// The item and its code on top, the grid, the label's frame, the buttons.
void ean01::arrangeBoxes() {
  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Codice Articolo"), this), 0, 0);
  top->addWidget(codarw, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Descrizione Articolo"), this), 0, 2);
  top->addWidget(desarw, 0, 3, 1, 3);
  top->addWidget(new QLabel(QStringLiteral("Codice Ean"), this), 1, 0);
  top->addWidget(Eanw, 1, 1);
  top->addWidget(new QLabel(QStringLiteral("Fornitore"), this), 1, 2);
  top->addWidget(DBCombo2, 1, 3);
  top->addWidget(desforw, 1, 4, 1, 2);
  top->addWidget(new QLabel(QStringLiteral("Tipo"), this), 2, 0);
  top->addWidget(DBCombo1, 2, 1);
  top->addWidget(new QLabel(QStringLiteral("..."), this), 2, 2);
  top->addWidget(tagliaw, 2, 3);
  top->addWidget(new QLabel(QStringLiteral("Peso"), this), 2, 4);
  top->addWidget(pesow, 2, 5);

  // Adding the boxes to this layout makes them children of Frame1, so hiding the frame hides them
  // all and the grid takes the room.
  auto* frameLayout = new QGridLayout(Frame1);
  int row = 0;
  for (QLineEdit* line : {riga1w, riga2w, riga3w, riga4w, riga5w, Riga6w}) frameLayout->addWidget(line, row++, 0, 1, 4);
  frameLayout->addWidget(new QLabel(QStringLiteral("Lotto"), Frame1), row, 0);
  frameLayout->addWidget(Lottow, row, 1);
  frameLayout->addWidget(new QLabel(QStringLiteral("Data Confez."), Frame1), row, 2);
  frameLayout->addWidget(datacow, row++, 3);
  frameLayout->addWidget(new QLabel(QStringLiteral("Data Scadenza"), Frame1), row, 0);
  frameLayout->addWidget(datascaw, row, 1);
  frameLayout->addWidget(new QLabel(QStringLiteral("Nr.gg Aggiuntivi"), Frame1), row, 2);
  frameLayout->addWidget(naggw, row++, 3);
  auto* frameButtons = new QHBoxLayout;
  frameButtons->addStretch(1);
  frameButtons->addWidget(Command8);
  frameButtons->addWidget(Command9);
  frameLayout->addLayout(frameButtons, row, 0, 1, 4);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Command2, Command3, Command5, Command6, Command4, Command7, Command10}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(DBGrid1, 1);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  resize(1000, 560);
}

void ean01::connectKeys() {
  // Fires for changes made by code as well as by the clerk, so colsel also follows the texts set
  // by onLoad, creaEan and clearEntry.
  connect(DBCombo1, &QComboBox::currentTextChanged, this, [this](const QString& text) { ctx_.ws().colsel = text; });
  // Days that give no valid date leave the expiry box as it is.
  connect(naggw, &QLineEdit::textChanged, this, [this](const QString& days) {
    const QDate expiry = expiryAfterDays(ctx_.clock().today(), days);
    if (expiry.isValid()) datascaw->setText(formatDate(expiry));
  });
  // The selection model exists only once the grid has its model, so this connection has to follow
  // setGridModel in makeBoxes.
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { rowChosen(current.row()); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
  connect(Command2, &QPushButton::clicked, this, [this] { aggiungi(); });
  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { etichetteGrandi(); });
  connect(Command5, &QPushButton::clicked, this, [this] { creaEan(); });
  connect(Command6, &QPushButton::clicked, this, [this] { blocca(); });
  connect(Command7, &QPushButton::clicked, this, [this] { etichettePiccole(); });
  connect(Command8, &QPushButton::clicked, this, [this] { salvaComposizione(); });
  // Closing the frame saves nothing and clears nothing: the lines stay in the boxes and a later
  // label run still prints them.
  connect(Command9, &QPushButton::clicked, Frame1, &QWidget::hide);
  connect(Command10, &QPushButton::clicked, Frame1, &QWidget::show);
}

// Sets the form up for one item. The lists are filled first because filling resets them, and the
// codes are read before the entry boxes are set because their number decides what is proposed.
void ean01::onLoad() {
  WorkingState& ws = ctx_.ws();
  // When handed_ is set, opening_ is kept as it is; otherwise the item, its description and both
  // supplier fields come from the working state. From here on the methods use opening_, so a
  // change of the selected item elsewhere does not redirect this window.
  if (!handed_) opening_ = {ws.artsel, ws.dartlis, ws.dforsel, ws.afosel};
  // The price list is noted now because aggiungi stores it with each new code, whatever list is
  // current by then.
  list_ = ws.lisatt.str();
  chosen_.clear();
  db::Database* db = ctx_.dataDb();
  loadLists();
  codarw->setText(opening_.item.trimmed());
  desarw->setText(opening_.description.trimmed());
  desforw->setText(opening_.supplier.trimmed());

  // The code proposed when the item has none yet.
  const QString proposed = caleanCode(db ? barcodeProposalSeed(*db) : QStringLiteral("200000000001"));
  ws.eansel = proposed;

  if (const std::optional<LabelComposition> c = db ? readComposition(*db, opening_.item.str()) : std::nullopt) {
    const QList<QLineEdit*> lines{riga1w, riga2w, riga3w, riga4w, riga5w, Riga6w};
    for (int i = 0; i < 6; ++i) lines[i]->setText(c->lines[i]);
    Lottow->setText(c->lot);
    if (c->expiry.isValid()) datascaw->setText(formatDate(c->expiry));
    // The days given recompute the expiry date from today.
    if (c->days) naggw->setText(QString::number(*c->days));
  }
  datacow->setText(formatDate(ctx_.clock().today()));

  reloadCodes();
  // Only an item with no stored codes gets a ready proposal with default model and variant;
  // otherwise the code box starts empty.
  if (codes_->storedRows() == 0) {
    DBCombo1->setEditText(QStringLiteral("UNICO"));
    tagliaw->setText(QStringLiteral("VAR"));
    Eanw->setText(proposed.trimmed());
    DBCombo2->setEditText(opening_.supplier.trimmed());
  } else {
    Eanw->clear();
  }
  pesow->setText(QStringLiteral("2,00"));
  Frame1->hide();
  // Deleting needs a chosen row, so the button stays hidden until rowChosen shows it.
  Command3->hide();
}

void ean01::loadLists() {
  db::Database* db = ctx_.dataDb();
  ean01_detail::fillList(DBCombo1, db, QStringLiteral("SELECT codcol, dsccolore FROM colori ORDER BY dsccolore"),
                         QStringLiteral("codcol"), QStringLiteral("dsccolore"));
  ean01_detail::fillList(DBCombo2, db,
                         QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori ORDER BY dscfornitore"),
                         QStringLiteral("codfornitore"), QStringLiteral("dscfornitore"));
}

// Reads the item's codes again and then sets the columns up once more. Callers that may have a
// cell open in the grid end the editing first.
void ean01::reloadCodes() {
  codes_->setFilter({QStringLiteral("codare")}, {opening_.item.trimmed()});
  codes_->select();
  vedo();
}

void ean01::recordChanged(const RecordChange& change) {
  using namespace documents;
  // An item change matters only when it concerns this window's item, whereas a barcode change of
  // any item causes a reload.
  if (!masters::kItems.changedBy(change, {itemKey(opening_.item.str())}) && !masters::kBarcodes.changedBy(change))
    return;
  // Closes a cell still being edited before the reload replaces the rows under it.
  DBGrid1->finishEditing();
  reloadCodes();
}

void ean01::vedo() {
  arrangeGridColumns(*DBGrid1, *codes_,
                     {{"eanare", "CodiceEan", 1700, false},
                      {"desfor", "Fornitore", 1800, false},
                      {"colare", "Modello", 700, false},
                      {"tagliare", "Varie", 700, true},
                      {"einv", "Inv", 700, true},
                      {"eacq", "Acq", 700, true},
                      {"eres", "Resi", 700, true},
                      {"even", "Ven", 800, true},
                      {"egia", "Giac", 800, true},
                      {"neti", "NrE", 400, false},
                      {"codare", "CodiceArticolo", -1, true},
                      {"codlis", nullptr, -1, true},
                      {"desart", nullptr, -1, true},
                      {"flagean", nullptr, -1, true},
                      {"codafo", nullptr, -1, true},
                      {"stato", nullptr, 500, true}});
}

// Copies a stored row into the entry boxes and makes it the one elimina will delete.
void ean01::rowChosen(int row) {
  // The row is -1 when the grid has no current row. With three stored rows, 0 to 2 pass and
  // anything beyond is ignored.
  if (row < 0 || row >= codes_->storedRows()) return;
  // A code typed and not added is asked about before a stored one takes
  // its boxes; kept, the boxes stay as typed.
  const QList<QWidget*> entry = entryBoxes();
  const bool typed =
      std::any_of(entry.cbegin(), entry.cend(), [this](const QWidget* box) { return differsFromWritten(box); });
  if (typed && !letGoOfUnsavedEdit()) return;
  WorkingState& ws = ctx_.ws();
  using ean01_detail::cell;
  const QString code = cell(*codes_, row, "eanare");
  // The boxes show the code as stored.
  showRecord(
      [&] {
        Eanw->setText(code);
        // Kept apart from the code box, which the clerk may retype before pressing the delete
        // button.
        chosen_ = code;
        ws.eansel = code;
        desforw->setText(cell(*codes_, row, "desfor"));
        DBCombo2->setEditText(cell(*codes_, row, "desfor"));
        DBCombo1->setEditText(cell(*codes_, row, "colare"));
        // The list signals only when its text changes, so colsel is set here too for a row with
        // the same model as the one shown before.
        ws.colsel = cell(*codes_, row, "colare");
        tagliaw->setText(cell(*codes_, row, "tagliare"));
      },
      entryBoxes());
  Command3->show();
}

// Checks the code in the box and leaves its completed form in the working state, even when the
// check finds it wrong; callers that must not touch eansel use checkTypedEan directly.
EanCheck ean01::ctrean() {
  const EanCheck check = checkTypedEan(Eanw->text());
  ctx_.ws().eansel = check.completed;
  return check;
}

QString ean01::selectedSupplier() const { return DBCombo2->currentText(); }

// Empties the entry and forgets the chosen row. The weight stays, since it belongs to the labels,
// and hiding the delete button is left to the caller.
void ean01::clearEntry() {
  Eanw->clear();
  chosen_.clear();
  ctx_.ws().colsel = "";
  DBCombo1->setEditText(QString());
  tagliaw->clear();
  desforw->clear();
  DBCombo2->setEditText(QString());
}

// Adds the code in the box to the item. The tests run in a fixed order, each ending the call:
// empty box, no database, code of another item, non-digits, wrong check digit. Only then is the
// entry built and written.
void ean01::aggiungi() {
  using ean01_detail::padded;
  WorkingState& ws = ctx_.ws();
  const QString typed = Eanw->text().trimmed();
  if (typed.isEmpty()) return;
  ws.eansel = typed;
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  // A code of another item is refused before anything else is said of it.
  const auto ownerOf = [db](const QString& code) -> std::optional<QString> {
    // Looks the code up by key. No value means it is stored nowhere; a code already held by this
    // same item passes on to writeBarcode.
    auto rs = db::Recordset::table(*db, QStringLiteral("codean"), QStringLiteral("keyean"));
    if (!rs.seek(code)) return std::nullopt;
    return rs.text(QStringLiteral("codare")).trimmed();
  };
  const std::optional<QString> owner = ownerOf(typed);
  // Item codes are compared without regard to case or outer blanks, so ab12 and AB12 count as the
  // same item.
  if (owner && owner->compare(opening_.item.trimmed(), Qt::CaseInsensitive) != 0) {
    messages().critical(kMsgOtherItem);
    Eanw->clear();
    return;
  }
  if (checkTypedEan(typed).notDigits) {
    messages().critical(kMsgNotDigits);
    return;
  }
  const EanCheck check = ctrean();
  if (check.wrong) {
    Eanw->setText(check.completed.trimmed());
    // OK confirms the proposed code, as the message says: it is added at
    // once (checked again as typed); Cancel leaves it proposed in the box,
    // for the button to add.
    if (messages().show({kMsgWrongCheck, {}, MsgIcon::Critical, MsgButtons::OkCancel, MsgAnswer::Ok}) == MsgAnswer::Ok)
      aggiungi();
    return;
  }
  // The list's text goes through desforw, whose limit of 45 characters cuts a longer name before
  // it is stored.
  desforw->setText(selectedSupplier());
  BarcodeEntry entry;
  entry.code = typed;
  // The model the form's list shows, the list it opened on.
  entry.colour = padded(FixedText<15>(DBCombo1->currentText()));
  // Fixed-width columns are filled with blanks up to their width; padded takes that width from the
  // type of the value.
  entry.itemCode = padded(opening_.item);
  entry.variant = tagliaw->text();
  entry.priceList = padded(FixedText<2>(list_));
  entry.description = padded(opening_.description);
  entry.supplier = desforw->text();
  entry.supplierCode = padded(opening_.supplierItem);
  // The grid shows the code added itself, below, and the boxes are emptied
  // for the next one.
  const WriteDoor door(*this, entryBoxes());
  switch (writeBarcode(*db, entry)) {
    case BarcodeWrite::Written: break;
    // The owner was looked up before the write, but another user may have stored the code in
    // between, so this answer is handled as well.
    case BarcodeWrite::OtherItem:
      messages().critical(kMsgOtherItem);
      Eanw->clear();
      return;
    case BarcodeWrite::Failed:
      door.failed(WriteAction::Save, db, items::kMsgDataNotValid);
      return;
  }
  reloadCodes();
  // Clearing comes after the reload, so the boxes end up empty even if reloading moved the current
  // row and filled them again.
  clearEntry();
}

void ean01::elimina() {
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  DBGrid1->finishEditing();
  // The code of the row chosen in the grid, whatever code another window
  // took in hand since.
  const WriteDoor door(*this, entryBoxes());
  // The item goes along with the code, so the deletion can tell a code that has since moved to
  // another item from one that is gone. NotFound ends quietly and leaves the form as it was.
  switch (deleteBarcode(*db, opening_.item.trimmed(), chosen_.trimmed())) {
    case BarcodeDeletion::NotFound: return;
    case BarcodeDeletion::Moved: messages().critical(kMsgMoved); return;
    case BarcodeDeletion::Failed: door.failed(WriteAction::Delete, db, kMsgBarcodeNotDeleted); return;
    case BarcodeDeletion::Deleted: break;
  }
  reloadCodes();
  clearEntry();
  Command3->hide();
}

void ean01::creaEan() {
  // The barcode is built from the item code itself: letters in it would go
  // into the thirteen digits.
  if (!caleanTakesItemCode(opening_.item.str())) {
    messages().critical(kMsgItemCodeNotDigits);
    return;
  }
  // At most the first 13 characters of the item code are used.
  const QString code = caleanCode(opening_.item.str().left(13));
  ctx_.ws().eansel = code;
  // A proposal, as the one the form opens with: nothing typed until the
  // clerk changes it, nothing written until "Aggiungi".
  showRecord(
      [&] {
        DBCombo1->setEditText(QStringLiteral("UNICO"));
        tagliaw->setText(QStringLiteral("VAR"));
        Eanw->setText(code.trimmed());
        DBCombo2->setEditText(opening_.supplier.trimmed());
      },
      entryBoxes());
}

void ean01::blocca() {
  // Works on the code in the box, not on the chosen row, so a code typed by hand can be toggled
  // too.
  if (Eanw->text().isEmpty()) {
    messages().critical(kMsgChooseCode);
    return;
  }
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  DBGrid1->finishEditing();
  // The list is empty because none of the form's boxes are written by this change.
  const WriteDoor door(*this, {});
  if (!toggleBarcodeState(*db, opening_.item.trimmed(), Eanw->text().trimmed())) return;
  messages().show({kMsgBarcodeBlocked, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
  reloadCodes();
}

// Stores the label's lines, lot, expiry and days for the item. The frame closes only after a
// successful save, so on an error the clerk still has the texts in front of him.
void ean01::salvaComposizione() {
  if (datascaw->text().trimmed().isEmpty()) datascaw->setText(formatDate(ctx_.clock().today()));
  if (naggw->text().trimmed().isEmpty()) naggw->setText(QStringLiteral("0"));
  const std::optional<QDate> expiry = typedDate(datascaw);
  // An expiry that cannot be read as a date stops the save before anything is written.
  if (!expiry) {
    messages().info(kMsgBadDate);
    return;
  }
  LabelComposition c;
  const QList<QLineEdit*> lines{riga1w, riga2w, riga3w, riga4w, riga5w, Riga6w};
  for (int i = 0; i < 6; ++i) c.lines[i] = lines[i]->text();
  c.lot = Lottow->text();
  c.expiry = *expiry;
  c.days = leadingNumber(naggw->text());
  db::Database* db = ctx_.dataDb();
  const WriteDoor door(*this, labelBoxes());
  // A missing database is reported the same way as a refused write; the test comes first so that
  // db is not dereferenced when null.
  if (!db || !writeComposition(*db, ean01_detail::padded(opening_.item), c)) {
    door.failed(WriteAction::Save, db, items::kMsgDataNotValid);
    return;
  }
  Frame1->hide();
}

// Prints the plain large label. When the outcome carries the item, its description replaces the
// one held here and in the working state, so a barcode added later is stored with the fresh text.
LabelPrintOutcome ean01::stampa(const QString& code, int count) {
  WorkingState& ws = ctx_.ws();
  const LabelPrintOutcome outcome = printLargeLabels(ctx_, opening_.item.str(), code, count);
  if (outcome.item) {
    ws.dartlis = opening_.description = outcome.item->description;
  }
  return outcome;
}

// Prints the large label with the composition lines. They are taken from the boxes as they stand,
// so edits not saved are printed too, and the frame need not be open.
LabelPrintOutcome ean01::stampa_TN(const QString& code, int count) {
  WorkingState& ws = ctx_.ws();
  TraceabilityLabel label;
  const QList<QLineEdit*> lines{riga1w, riga2w, riga3w, riga4w, riga5w, Riga6w};
  for (int i = 0; i < 6; ++i) label.lines[i] = lines[i]->text();
  label.lot = Lottow->text();
  label.weight = pesow->text();
  label.packingDate = datacow->text();
  label.expiryDate = datascaw->text();
  label.barcode = code;
  const LabelPrintOutcome outcome = printTraceabilityLabels(ctx_, opening_.item.str(), label, count);
  if (outcome.item) {
    ws.dartlis = opening_.description = outcome.item->description;
  }
  return outcome;
}

LabelPrintOutcome ean01::sta_picc(const QString& code, int count) {
  WorkingState& ws = ctx_.ws();
  const LabelPrintOutcome outcome = printSmallLabels(ctx_, opening_.item.str(), code, count);
  if (outcome.item) ws.dartlis = opening_.description = outcome.item->description;
  return outcome;
}

void ean01::etichetteGrandi() { labelRun(LabelKind::Large); }

void ean01::etichettePiccole() { labelRun(LabelKind::Small); }

// Prints every code of the item that has a count, then marks the codes dealt with. An edited count
// is finished and the grid reloaded before the codes are read from the store.
void ean01::labelRun(LabelKind kind) {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  DBGrid1->finishEditing();
  const WriteDoor door(*this, {});
  reloadCodes();
  QList<QString> passed;
  for (const LabelRunCode& code : labelRunCodes(*db, opening_.item.trimmed())) {
    // The code printed stays in hand for the forms that follow.
    ws.eansel = code.code;
    // A code with count 0 is not printed but still joins the marked ones. With counts 2, 0 and 5
    // and a failure on the third, the first two are marked.
    if (code.count != 0) {
      LabelPrintOutcome outcome;
      if (kind == LabelKind::Small) outcome = sta_picc(code.code, code.count);
      else if (!riga2w->text().isEmpty()) outcome = stampa_TN(code.code, code.count);
      else outcome = stampa(code.code, code.count);
      // The printer said why it failed: the codes left are not sent to it.
      if (outcome.failed) break;
    }
    passed.append(code.code);
  }
  // Runs after a printer failure as well, so the labels already printed are recorded.
  if (!markLabelled(*db, passed)) door.failed(WriteAction::Save, db, items::kMsgDataNotValid);
  reloadCodes();
}

// Ends a cell edit still open in the grid; this method itself never holds the window open.
bool ean01::queryClose() {
  DBGrid1->finishEditing();
  return true;
}

bool ean01::eventFilter(QObject* watched, QEvent* event) {
  // A click empties the code box for a new code: the code it proposed was
  // written nowhere.
  if (watched == Eanw && event->type() == QEvent::MouseButtonPress) showRecord([this] { Eanw->clear(); }, {Eanw});
  // The click is passed on after the box is emptied, so it still gives the box the focus and
  // places the cursor.
  return Form::eventFilter(watched, event);
}

}  // namespace orva::items
