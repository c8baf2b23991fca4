/*
 * Runs the window in which one supplier-order line is entered or changed: it builds the boxes,
 * grids and buttons, loads a stored line or prepares a new one, and offers the split by barcode.
 * The opener hands over document, line and item before loading; loading first settles the
 * reference sale list and the order's key, because the line and its list prices are looked up by
 * them. The line number, the loaded item and the price snapshot are shared state that later tells
 * a new line from a stored one and typed prices from shown ones. Derived editors change the target
 * document through the virtual methods.
 */
#include "purchase/orders/Ord01d.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/DocumentFormParts.h"
#include "documents/DocumentChange.h"
#include "documents/DocumentStore.h"
#include "documents/SupplierOrders.h"
#include "items/barcodes/ean02.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/EntryBoxes.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/LineItemBoxes.h"
#include "purchase/orders/SupplierOrderMessages.h"

namespace orva::purchase {

namespace ord01d_detail {

// Works on a copy of the box's own palette, so its other colours stay as they are.
void paintText(QLineEdit* box, const QColor& colour) {
  QPalette p = box->palette();
  p.setColor(QPalette::Text, colour);
  box->setPalette(p);
}

void bigBlue(QLineEdit* box, const QColor& background) {
  QFont f = box->font();
  f.setBold(true);
  f.setPointSize(12);
  box->setFont(f);
  paintText(box, QColor(0, 0, 255));
  paintBox(box, background);
  box->setAlignment(Qt::AlignRight);
}

// A stored value as a box shows it: a number with the decimal comma, Null empty.
QString shown(const db::Recordset& rs, const QString& field) {
  const QVariant v = rs.field(field);
  if (v.isNull()) return {};
  return v.typeId() == QMetaType::Double ? plainNumber(v) : v.toString();
}

// A Null gives an empty box, not a formatted zero, so a missing cost can be told from a cost of 0.
QString shownAs(const db::Recordset& rs, const QString& field, const char* pattern) {
  if (rs.isNull(field)) return {};
  return formatNumber(rs.decimal(field), QString::fromLatin1(pattern));
}

// The base cost's own background at rest, which chiaro() puts back instead of the common rest
// colour.
const QColor kBaseRest(255, 224, 192);

}  // namespace ord01d_detail

Ord01d::Ord01d(Context& ctx) : Ord01d(ctx, QStringLiteral("Ord01d")) {}

// The boxes and buttons must exist before layOut() places them and before the entry order takes
// their pointers. The order of that list is the order the entry goes through the boxes,
// independent of where they stand on the page.
Ord01d::Ord01d(Context& ctx, const QString& name) : Form(ctx, name), ctx_(ctx) {
  buildBoxes();
  buildRest();
  layOut();
  setEntryOrder({codarw, costobw, sco1w, sco2w, sco3w, costofw, smw, ivaw, colliw, desarw, codfow, conaiw, umw,
                 Eanw, percew, pvw, pviw, quanciw, Lottow});
  // The line is written whole, by its confirmation, with the sale lists
  // its prices go to.
  writesItsBoxes();
}

void Ord01d::buildBoxes() {
  using namespace ord01d_detail;
  codarw = entryBox(*this, "codarw", 15);
  Eanw = entryBox(*this, "Eanw", 13);
  codfow = entryBox(*this, "codfow", 0);
  desarw = entryBox(*this, "desarw", 50);
  ivaw = entryBox(*this, "ivaw", 2, Qt::AlignCenter);
  umw = entryBox(*this, "umw", 2, Qt::AlignCenter);
  // The cost boxes come from the shared builder, so their names, alignment and tip match the other
  // purchase line editors; the members here just point at the same widgets.
  const CostBoxes costs = makeCostBoxes(*this);
  costobw = costs.base;
  sco1w = costs.discount1;
  sco2w = costs.discount2;
  sco3w = costs.discount3;
  smw = costs.goods;
  conaiw = costs.levy;
  costofw = costs.finished;
  colliw = entryBox(*this, "colliw", 0);
  quanciw = entryBox(*this, "quanciw", 0);
  Lottow = entryBox(*this, "Lottow", 15);
  percew = entryBox(*this, "percew", 0);
  pvw = entryBox(*this, "pvw", 0);
  pviw = entryBox(*this, "pviw", 0);
  // The barcode, the unit and the supplier's code are what the item gives.
  for (QLineEdit* locked : {Eanw, codfow, umw}) locked->setReadOnly(true);
  for (QLineEdit* red : {codarw, Eanw, codfow, desarw, costobw, conaiw, costofw, Lottow}) paintText(red, Qt::red);
  QFont title(QStringLiteral("Times New Roman"), 12);
  title.setBold(true);
  desarw->setFont(title);
  for (QLineEdit* q : {colliw, quanciw}) bigBlue(q, QColor(192, 255, 192));
  for (QLineEdit* p : {percew, pvw, pviw}) bigBlue(p, QColor(255, 192, 192));
  // eventFilter() sees the clicks of these boxes only; a box left out neither takes the highlight
  // on a click nor sets the others back to rest.
  for (QLineEdit* clicked : {codarw, costobw, sco1w, sco2w, sco3w, smw, desarw, conaiw}) clicked->installEventFilter(this);
}

void Ord01d::buildRest() {
  carichi = makeLinesGrid(*this, "carichi", receipts_, {QStringLiteral("Data")});
  listi = makeLinesGrid(*this, "listi", supplierRows_);
  listiv = makeLinesGrid(*this, "listiv", saleRows_);
  lisr = make<QRadioButton>(QStringLiteral("lisr"));
  lisr->setText(QStringLiteral("Listino Riferimento"));
  list = make<QRadioButton>(QStringLiteral("list"));
  list->setText(QStringLiteral("Tutti  i listini"));
  lisn = make<QRadioButton>(QStringLiteral("lisn"));
  lisn->setText(QStringLiteral("No listini"));
  lisrefw = make<QLabel>(QStringLiteral("lisrefw"));
  // These handlers hang on clicked, which a setChecked() from code does not emit, so choosing the
  // default button in onLoad() leaves the label to the code there.
  connect(lisn, &QRadioButton::clicked, this, [this] { lisrefw->clear(); });
  connect(list, &QRadioButton::clicked, this, [this] { lisrefw->clear(); });
  // The list is read from the members at the moment of the click, so the handler can be connected
  // before readReferenceList() fills them. Code and name are padded or cut to fixed widths: code
  // "1" is shown as "1", one blank of padding, two blanks, then 25 characters of name.
  connect(lisr, &QRadioButton::clicked, this, [this] {
    lisrefw->setText(referenceList_.leftJustified(2, u' ', true) + QStringLiteral("  ") +
                     referenceListName_.leftJustified(25, u' ', true));
  });

  Command3 = pictureButton(*this, "Command3", QStyle::SP_DialogOkButton, QString());
  Command4 = pictureButton(*this, "Command4", QStyle::SP_FileIcon, QStringLiteral("Nuovo articolo"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_TrashIcon, QString());
  Command5 = commandButton(*this, "Command5", QStringLiteral("Codici &Ean"),
                           QStringLiteral("Quantità per codice Ean (Alt+E)"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_BrowserStop, QString());
  // In a Qt dialog Enter presses an auto-default button; switched off, no button takes the Enter
  // meant for a box.
  for (QPushButton* b : {Command3, Command4, Command5, Command2, Command1}) b->setAutoDefault(false);
  connect(Command3, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command4, &QPushButton::clicked, this, [this] { nuovoArticolo(); });
  connect(Command5, &QPushButton::clicked, this, [this] { codiciEan(); });
  connect(Command2, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command1, &QPushButton::clicked, this, [this] { close(); });
}

void Ord01d::layOut() {
  // Adding the widget to the frame's layout also makes the frame its parent, so grid and frame
  // live and die together.
  const auto framed = [this](const QString& title, QWidget* inside) {
    auto* frame = new QGroupBox(title, this);
    auto* l = new QVBoxLayout(frame);
    l->addWidget(inside);
    return frame;
  };
  // The numbers given with the widgets are stretch factors: the receipts and supplier lists share
  // the width 6 to 5, the entry boxes and the sale prices 3 to 2. Only the upper views have a
  // vertical stretch on the page, so they take the extra height.
  auto* page = new QVBoxLayout(this);
  auto* views = new QHBoxLayout;
  views->addWidget(framed(QStringLiteral("Carichi"), carichi), 6);
  views->addWidget(framed(QStringLiteral("Listini Fornitori"), listi), 5);
  page->addLayout(views, 1);

  auto* middle = new QHBoxLayout;
  auto* boxes = new QVBoxLayout;
  boxes->addLayout(lineEntryRow(this, {{QStringLiteral(" Codice Articolo"), codarw, 150},
                                       {QStringLiteral("Codice Ean"), Eanw, 130},
                                       {QStringLiteral("   Cod.Forn."), codfow, 100},
                                       {QStringLiteral("Iva"), ivaw, 36}}));
  boxes->addLayout(lineEntryRow(this, {{QStringLiteral("    Descrizione Articolo"), desarw, 0},
                                       {QStringLiteral("UM"), umw, 36}}));
  boxes->addLayout(lineEntryRow(this, {{QStringLiteral("Costo Base"), costobw, 95},
                                       {QString::fromUtf8("1° Sc."), sco1w, 50},
                                       {QString::fromUtf8("2° Sc."), sco2w, 50},
                                       {QString::fromUtf8("3° Sc."), sco3w, 50},
                                       {QStringLiteral("Sc. M."), smw, 50},
                                       {QStringLiteral("Conai"), conaiw, 70},
                                       {QStringLiteral("Costo Finito"), costofw, 95}}));
  boxes->addLayout(lineEntryRow(this, {{QStringLiteral("Q.Ordinata"), colliw, 80},
                                       {QStringLiteral("Q.Consegnata"), quanciw, 80},
                                       {QStringLiteral("Lotto"), Lottow, 100},
                                       {QStringLiteral("% Ricarica"), percew, 75},
                                       {QStringLiteral("P.Vendita"), pvw, 85},
                                       {QStringLiteral("P.V. + Iva"), pviw, 85}}));
  middle->addLayout(boxes, 3);
  auto* right = new QVBoxLayout;
  auto* prices = new QGroupBox(QStringLiteral("Modfica prezzi di vendita"), this);
  auto* options = new QGridLayout(prices);
  options->addWidget(lisr, 0, 0);
  options->addWidget(list, 0, 1);
  options->addWidget(lisn, 1, 0);
  options->addWidget(lisrefw, 1, 1);
  right->addWidget(prices);
  right->addWidget(framed(QStringLiteral("Listini Vendita"), listiv), 1);
  middle->addLayout(right, 2);
  page->addLayout(middle);
  page->addLayout(splitButtonRow({Command3, Command4, Command5}, {Command2, Command1}));
  resize(1100, 640);
}

// The order of the steps matters. The reference list and the order's key are set before
// loadLine(), which queries by both, and the caption is made after takeOrder() because it shows
// the key's number and year.
void Ord01d::onLoad() {
  WorkingState& ws = ctx_.ws();
  lisn->setChecked(true);
  lisrefw->clear();
  readReferenceList();
  const SupplierLineOpening handed = opening();
  takeOrder(handed);
  lineNo_ = handed.line;
  openedOn_ = handed.line;
  loadedItem_.clear();
  loadLine(handed.item);
  registerCaller(ws, callerEntryOf());
  nameDocument(QStringLiteral("Ordine"));
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  codarw->setFocus();
}

void Ord01d::nameDocument(const QString& kind) { setWindowTitle(lineEditorCaption(kind, key_.number, key_.year)); }

Form* Ord01d::documentWindow() const { return forms().ownerOf(*this); }

// With nothing handed over, only the company is filled in, from the working state; the line stays
// 0 and the item empty, so the load ends in a new line.
SupplierLineOpening Ord01d::opening() const {
  if (handed_) return *handed_;
  SupplierLineOpening none;
  none.document.company = ctx_.ws().codsoc;
  return none;
}

// The order the opener hands over: its key, supplier, list and date.
void Ord01d::takeOrder(const SupplierLineOpening& opening) {
  db::Database* data = ctx_.dataDb();
  // The series in the opening is ignored here: it comes from the database, or is "OF" when there
  // is none. An editor of a document with its own series has to override this method.
  key_ = documents::supplierOrderKey(opening.document.company, opening.document.year, opening.document.number,
                                     data ? documents::supplierOrderSeries(*data) : QStringLiteral("OF"));
  supplierName_ = opening.supplierName;
  supplierList_ = opening.supplierList;
  date_ = opening.date;
}

const documents::DocumentTables& Ord01d::lineTables() const { return documents::kSupplierOrders; }

int Ord01d::callerEntryOf() const { return callerEntry::Ord01d; }

// The sale list marked as the reference, with its markup in the markup box.
void Ord01d::readReferenceList() {
  WorkingState& ws = ctx_.ws();
  // The working state's list is the fallback, kept when there is no database or no list is marked.
  // A marked list replaces it both here and in the working state; with several marked, the lowest
  // code wins through the ORDER BY.
  referenceList_ = ws.lisatt.str();
  referenceListName_ = ws.dlisatt.str();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  auto lists = db::Recordset::query(
      *data, QStringLiteral("SELECT codlis, dsclistino, perce FROM listini WHERE lisref = ? ORDER BY codlis"),
      {QStringLiteral("S")});
  if (lists.eof()) return;
  referenceList_ = lists.text(QStringLiteral("codlis"));
  referenceListName_ = lists.text(QStringLiteral("dsclistino")).left(25);
  ws.lisatt = referenceList_;
  ws.dlisatt = referenceListName_;
  lisrefw->setText(referenceList_ + QStringLiteral("  ") + referenceListName_);
  percew->setText(formatNumber(lists.decimal(QStringLiteral("perce")), QStringLiteral("##0.00")));
}

// The line the opener chose, or a new one on the item it handed over (a
// number chosen that no line has any more is kept for the new line).
void Ord01d::loadLine(const QString& handedItem) {
  using namespace ord01d_detail;
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  std::optional<db::Recordset> line;
  if (data && lineNo_ != 0) line = documents::DocumentStore(*data, lineTables()).line(key_, lineNo_);
  // Both snapshots belong to the line shown before. Left in place, they could make the new line's
  // prices pass for ones already shown or derived.
  shownListPrices_.reset();
  derivedPrices_.reset();
  if (!line) {
    // From here the editor is on a new line, even if a number was asked for, and the split button
    // must be refreshed because it depends on this number.
    lineNo_ = 0;
    showSplitButton();
    // The item handed over is the one the editor's look-ups and views go by.
    item_ = handedItem;
    ws.artsel = handedItem;
    // A code that is blank or starts with two blanks is not looked up, and the boxes stay as they
    // are.
    if (!handedItem.startsWith(QStringLiteral("  ")) && !handedItem.trimmed().isEmpty()) {
      codarw->setText(handedItem.trimmed());
      artico();
      // Cleared after the look-up, so the new line starts without quantities whatever the boxes
      // held before.
      quanciw->clear();
      colliw->clear();
    }
    return;
  }
  const QString item = line->text(QStringLiteral("articoli"));
  // A code made only of blanks is shown as stored, while others lose their padding. The members
  // below keep the untrimmed code, since the queries use it as stored.
  codarw->setText(item.trimmed().isEmpty() ? item : item.trimmed());
  loadedItem_ = item;
  item_ = item;
  ws.artsel = item;
  umw->setText(line->text(QStringLiteral("unitam")));
  costobw->setText(shownAs(*line, QStringLiteral("costob"), kQuantityPattern));
  sco1w->setText(shown(*line, QStringLiteral("sc1ord")));
  sco2w->setText(shown(*line, QStringLiteral("sc2ord")));
  sco3w->setText(shown(*line, QStringLiteral("sc3ord")));
  smw->setText(line->text(QStringLiteral("bflag2")));
  costofw->setText(shownAs(*line, QStringLiteral("costof"), kQuantityPattern));
  conaiw->setText(shown(*line, QStringLiteral("conai")));
  colliw->setText(shown(*line, QStringLiteral("quantita")));
  Lottow->setText(line->text(QStringLiteral("lotto")));
  quanciw->setText(shown(*line, QStringLiteral("quanci")));
  ivaw->setText(line->text(QStringLiteral("iva")));
  Eanw->setText(line->text(QStringLiteral("eanrig")));
  // Taken out before the record set is released, and put in its box only after the views have run,
  // so that the line's own description is what the box ends up with.
  const QString description = line->text(QStringLiteral("descrizione"));
  // Closes the line's record set before the views start queries of their own; no field of it can
  // be read after this.
  line.reset();
  vedo_car();
  vedo_lisf();
  vedo_lisv();
  desarw->setText(description);
  // Replaces the markup that readReferenceList() showed if the item has a row in the reference
  // list; otherwise the list's general markup stays in the box.
  showListPrices(item);
  showSplitButton();
}

void Ord01d::showSplitButton() {
  db::Database* data = ctx_.dataDb();
  // Compares addresses, not contents: only an editor that returns this very table object counts as
  // a supplier order. A derived editor with other tables gets no button, and neither does a
  // program where the split form is not registered.
  const bool order = &lineTables() == &documents::kSupplierOrders && forms().has(QStringLiteral("ean02"));
  Command5->setVisible(order);
  // The barcodes are counted last, only when the other conditions hold. One barcode leaves the
  // button visible but disabled, two enable it.
  Command5->setEnabled(order && data && lineNo_ != 0 && items::barcodeCount(*data, loadedItem_) >= 2);
}

void Ord01d::codiciEan() {
  db::Database* data = ctx_.dataDb();
  // A new line has no stored row to split, so the call does nothing, also when it does not come
  // from the button.
  if (!data || lineNo_ == 0) return;
  const items::OrderSplitOpening opening{
      {key_.company, key_.year, key_.number, lineNo_}, loadedItem_, desarw->text(), formName()};
  // The split's rows are made the first time, none of the line's boxes.
  const WriteDoor door(*this, {});
  if (!items::openOrderSplit(*this, *data, opening)) door.failed(WriteAction::Save, data, kMsgOrderWriteFailed);
}

// The prices of the item's row of the reference list.
void Ord01d::showListPrices(const QString& item) {
  using namespace ord01d_detail;
  // Reset first, so that no database or no row means no snapshot, never that of an earlier item.
  shownListPrices_.reset();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  auto row = db::Recordset::query(*data,
                                  QStringLiteral("SELECT przart, ricart, przpub FROM listi01 WHERE codart = ? AND "
                                                 "codlis = ?"),
                                  {item, referenceList_});
  if (row.eof()) return;
  pvw->setText(shownAs(row, QStringLiteral("przart"), kAmountPattern));
  percew->setText(shownAs(row, QStringLiteral("ricart"), kPercentPattern));
  pviw->setText(shownAs(row, QStringLiteral("przpub"), kAmountPattern));
  // Taken from the boxes after formatting, not from the record, so a later comparison is text
  // against text and rounding by the pattern does not look like an edit.
  shownListPrices_ = ShownListPrices{item, pvw->text(), pviw->text(), percew->text()};
}

void Ord01d::startNewLine() {
  // Reads what was handed last, so openOn() must come first when the order has changed.
  takeOrder(opening());
  lineNo_ = 0;
  // Without this the next line could be written under the number the editor was first opened on.
  openedOn_ = 0;
  loadedItem_.clear();
  shownListPrices_.reset();
  showSplitButton();
}

void Ord01d::chiaro() {
  for (QLineEdit* b : {codarw, desarw, sco1w, sco2w, sco3w, costofw, smw, ivaw, colliw, conaiw, pvw, pviw})
    paintBox(b, restColour());
  // Painted apart, as its rest colour differs from that of the boxes above.
  paintBox(costobw, ord01d_detail::kBaseRest);
}

// Handles clicks before the box does. A press only changes colours and perhaps the base cost, then
// goes on to the box, so the cursor is still placed.
bool Ord01d::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // A click on the base cost starts it afresh.
    if (watched == costobw) costobw->clear();
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // Rest colours first, then the highlight: the other way round, the clicked box would lose it
      // at once.
      chiaro();
      paintBox(box, highlightColour());
    }
  }
  // Only an empty item box opens the search, and the event is then consumed. With a code in it,
  // the double click goes on to the box, where Qt selects the text.
  if (watched == codarw && event->type() == QEvent::MouseButtonDblClick && codarw->text().isEmpty()) {
    openItemSearch();
    return true;
  }
  return Form::eventFilter(watched, event);
}


}  // namespace orva::purchase
