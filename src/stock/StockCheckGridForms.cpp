/*
 * Holds the selection of items to count and the grid that lists them. The two forms never call
 * each other: art17 writes order, stock choice and supplier into the working state (tipsel,
 * giasel, forsel, dforsel), and art18 reads them in onLoad() to build its query. That makes the
 * order of calls matter, as the choices must be in place before art18 loads. From then on the
 * searches change only the query, and leaving the grid leads back to art17.
 */
#include "stock/StockCheckGridForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "stock/InventoryControlForms.h"
#include "stock/StockCheckForms.h"
#include "stock/StockCheckMessages.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {

// ---- art17 -----------------------------------------------------------------

art17::art17(Context& ctx) : Form(ctx, QStringLiteral("art17")), ctx_(ctx) {
  setWindowTitle(kCaptionItems);
  auto* Label2 = new QLabel(kTitleCountList, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  auto* order = new QGroupBox(QStringLiteral("Ordine di Stampa"), this);
  // Passing the group to the constructor installs the layout on it and gives it ownership, so no
  // pointer is kept.
  new QVBoxLayout(order);
  Option1 = optionIn(*this, order, "Option1", "Per codice");
  Option2 = optionIn(*this, order, "Option2", "Alfabetica");
  Option3 = optionIn(*this, order, "Option3", "Per fornitore");
  auto* stock = new QGroupBox(QStringLiteral("Selezione"), this);
  new QVBoxLayout(stock);
  Option4 = optionIn(*this, stock, "Option4", "Tutti");
  Option5 = optionIn(*this, stock, "Option5", "Con Giacenza");
  Option6 = optionIn(*this, stock, "Option6", "Senza Giacenza");
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  DBCombo2->setEditable(true);
  // Without this, pressing Enter would add the typed text to the list as an entry with no supplier
  // number behind it, and findText() in supplierTyped() would then find it.
  DBCombo2->setInsertPolicy(QComboBox::NoInsert);
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* options = new QHBoxLayout;
  options->addWidget(order);
  options->addWidget(stock);
  auto* supplier = new QHBoxLayout;
  supplier->addWidget(new QLabel(QStringLiteral("Selezione Fornitore"), this));
  supplier->addWidget(DBCombo2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addLayout(options);
  layout->addLayout(supplier);
  layout->addLayout(buttons);

  WorkingState& ws = ctx.ws();
  // clicked fires on the user's action but not on setChecked(), which is why onLoad() writes
  // tipsel and giasel itself. The lambdas hold the working state by reference, so it must outlive
  // the form.
  connect(Option1, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "1"; });
  connect(Option2, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "2"; });
  connect(Option3, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "3"; });
  connect(Option4, &QRadioButton::clicked, this, [&ws] { ws.giasel = "4"; });
  connect(Option5, &QRadioButton::clicked, this, [&ws] { ws.giasel = "5"; });
  connect(Option6, &QRadioButton::clicked, this, [&ws] { ws.giasel = "6"; });
  connect(DBCombo2, &QComboBox::currentTextChanged, this, [this](const QString& text) { supplierTyped(text); });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void art17::onLoad() {
  // Filling and clearing the combo would otherwise fire currentTextChanged, and supplierTyped()
  // would colour the box and store a text nobody typed.
  const QSignalBlocker quiet(DBCombo2);
  fillSupplierNames(*DBCombo2, ctx_.dataDb());
  DBCombo2->setEditText(QString());
  WorkingState& ws = ctx_.ws();
  Option3->setChecked(true);
  Option4->setChecked(true);
  ws.tipsel = "3";
  ws.giasel = "4";
  // Zero lists every supplier. dforsel needs no reset here, because the query reads the name only
  // when the number is not 0.
  ws.forsel = 0;
}

void art17::supplierTyped(const QString& text) {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setStyleSheet(QStringLiteral("background: yellow"));
  // Cleared first, so a text that matches no entry drops the supplier chosen before it.
  ws.forsel = 0;
  ws.dforsel = text;
  // findText() matches the whole name and its case by default. While a name is typed letter by
  // letter the row stays -1 and forsel 0, unless the part typed is itself an entry; the complete
  // name sets the number.
  const int row = text.trimmed().isEmpty() ? -1 : DBCombo2->findText(text.trimmed());
  if (row >= 0) ws.forsel = DBCombo2->itemData(row).toInt();
}

void art17::conferma() {
  close();
  // Members are still used after close(), so closing must not delete the form at once.
  ctx_.ws().modart = "G";
  forms().show(QStringLiteral("art18"));
}

// ---- art18 -----------------------------------------------------------------

art18::art18(Context& ctx) : Form(ctx, QStringLiteral("art18")), ctx_(ctx) {
  setWindowTitle(kCaptionStockControl);
  auto* Label1 = new QLabel(kTitleStockItems, this);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  flex1->setModel(data1_);
  setUpGrid(*flex1);
  data1_->setNumberText(plainNumber);
  tgiaw = make<QLineEdit>(QStringLiteral("tgiaw"));
  tacqw = make<QLineEdit>(QStringLiteral("tacqw"));
  for (QLineEdit* box : {tgiaw, tacqw}) {
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
  }
  Command3 = commandButton(*this, "Command3", QStringLiteral("Barcode"), QStringLiteral("Codici a Barre"));
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(deslisw, 1);
  top->addWidget(Cmdesc);
  auto* searches = new QGridLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 0);
  searches->addWidget(new QLabel(QStringLiteral("Per Codice"), this), 0, 1);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per Fornitore"), this), 0, 2);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(codw, 1, 1);
  searches->addWidget(forw, 1, 2);
  auto* bottom = new QHBoxLayout;
  for (const auto& [caption, box] : {std::pair{QStringLiteral("Giacenze"), tgiaw},
                                     std::pair{QStringLiteral("Numero Articoli"), tacqw}}) {
    auto* frame = new QGroupBox(caption, this);
    (new QVBoxLayout(frame))->addWidget(box);
    bottom->addWidget(frame);
  }
  bottom->addWidget(Command3);
  bottom->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(1000, 600);

  const auto search = [this](QLineEdit* box, StockCheckGridQuery::Search by) {
    // textEdited fires for typing but not for setText(). The box and its search kind are captured
    // by value because the connection outlives this constructor. The query must take the new text
    // before reload() runs it.
    connect(box, &QLineEdit::textEdited, this, [this, box, by](const QString& text) {
      if (!query_) return;
      query_->search(by, text);
      box->setStyleSheet(QStringLiteral("background: yellow"));
      reload();
    });
  };
  search(ricw, StockCheckGridQuery::Search::Description);
  search(codw, StockCheckGridQuery::Search::Code);
  search(forw, StockCheckGridQuery::Search::Supplier);
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    // A blank matches none of the orders "1" to "3", so a grid loaded with it has no ORDER BY;
    // art17 sets "3" again when it loads.
    ctx_.ws().tipsel = " ";
    leaveFor(QStringLiteral("art17"));
  });
}

void art18::onLoad() {
  const WorkingState& ws = ctx_.ws();
  // Copies the choices once, so later changes to the working state reach the query only at the
  // next load. With art17's defaults, "3", "4" and supplier 0, the grid lists every item that has
  // a code, ordered by desfor.
  StockCheckSelection s;
  s.order = ws.tipsel.str();
  s.stock = ws.giasel.str();
  s.supplier = ws.forsel;
  s.supplierName = ws.dforsel.str();
  // Must come before reload(), which dereferences it; a new query also starts without search
  // conditions.
  query_ = std::make_unique<StockCheckGridQuery>(s);
  reload();
  deslisw->setText(ws.dlisatt.str() + QStringLiteral(" T U T T I "));
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // Uses loaded(), so the totals cover the whole selection and stay as they are while the searches
  // narrow the grid.
  const StockCheckTotals t = stockCheckTotals(*data, query_->loaded());
  if (t.rows == 0) return;
  tgiaw->setText(formatNumber(t.onHand, QStringLiteral("###,##0.00")));
  tacqw->setText(formatNumber(Currency::fromInt(t.rows), QStringLiteral("###,##0.00")));
}

void art18::reload() {
  const documents::ListQuery q = query_->current();
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  // One width for each of the eight columns of kGridSelect, in the same order; a column added
  // there needs a width here.
  setGridWidths(*flex1, 250, {1500, 3000, 350, 600, 3000, 1000, 800, 1000});
}

void art18::barcode() { showRowBarcodes(ctx_, *this, *flex1, *data1_); }

void art18::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  const WorkingState& ws = ctx_.ws();
  CountSheetPrint p;
  // The sheet lists the rows as searched and ordered in the grid, while its totals are taken from
  // the boxes as text.
  p.query = query_->current();
  p.stockChoice = ws.giasel.str();
  p.items = tacqw->text();
  p.onHand = tgiaw->text();
  printCountSheet(ctx_, *data, ws.codsoc, p);
}

void registerStockCheckGridForms(Context& ctx) {
  // The factories keep a reference to ctx and create the form when they are called, so ctx must
  // still exist then.
  ctx.forms().registerForm(QStringLiteral("art17"), [&ctx] { return new art17(ctx); });
  ctx.forms().registerForm(QStringLiteral("art18"), [&ctx] { return new art18(ctx); });
}

}  // namespace orva::stock
