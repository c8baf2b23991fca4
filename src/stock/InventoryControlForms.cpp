/*
 * Builds the selection and the list of the inventory control as two forms that meet only in the
 * shared working state. A choice on the first form is written there at once, and confirming opens
 * the second, which copies the choices on load. The second then writes the items' differences,
 * fills the totals and only afterwards reads its grid. From there a typed search or a clicked
 * heading changes the query object and reloads the grid from it, and the printout is handed that
 * same query.
 */
#include "stock/InventoryControlForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "print/PrintMessages.h"
#include "stock/StockCheckMessages.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {

// The frame must already carry a layout, because the button is added through it. That also makes
// the button a child of the frame, and radio buttons exclude each other per parent, so each frame
// keeps an independent choice.
QRadioButton* optionIn(Form& form, QWidget* frame, const char* name, const char* caption) {
  auto* b = form.make<QRadioButton>(QString::fromLatin1(name), frame);
  b->setText(QString::fromUtf8(caption));
  frame->layout()->addWidget(b);
  return b;
}

namespace inventory_control_forms {

QLineEdit* controlTotalBox(Form& form, const char* name) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// The layout reparents the box to the new frame, which from then on owns it.
QWidget* framedBox(QWidget* parent, const QString& caption, QWidget* box) {
  auto* frame = new QGroupBox(caption, parent);
  auto* l = new QVBoxLayout(frame);
  l->addWidget(box);
  return frame;
}

}  // namespace inventory_control_forms

// Each row's user data carries the supplier code that `supplierChosen` reads back. Without a
// database the combo stays empty.
void fillSupplierNames(QComboBox& combo, db::Database* data) {
  combo.clear();
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori "
                                                            "ORDER BY dscfornitore"));
       !rs.eof(); rs.moveNext())
    combo.addItem(rs.text(QStringLiteral("dscfornitore")).trimmed(), rs.field(QStringLiteral("codfornitore")));
  // Qt makes the first item added to an empty combo the current one; -1 undoes that, so no
  // supplier looks chosen before the user picks one.
  combo.setCurrentIndex(-1);
}

namespace inventory_control_forms {

// The raw value counts ten-thousandths: 120000 is 12 and prints without decimals, while 125000
// leaves a remainder of 5000 and prints as 12 and a half. A negative amount leaves a nonzero
// remainder in the same cases, so differences below zero work too.
QString wholeOrDecimals(Currency value) {
  const bool whole = value.raw() % 10000 == 0;
  return formatNumber(value, whole ? QStringLiteral("#,###,##0") : QStringLiteral("#,###,##0.####"));
}

}  // namespace inventory_control_forms

using namespace inventory_control_forms;

// ---- lis02b ----------------------------------------------------------------

lis02b::lis02b(Context& ctx) : Form(ctx, QStringLiteral("lis02b")), ctx_(ctx) {
  setWindowTitle(kCaptionInventoryControl);
  auto* Label2 = new QLabel(kCaptionInventoryControl, this);
  Label2->setObjectName(QStringLiteral("Label2"));
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  auto* supplier = new QHBoxLayout;
  supplier->addWidget(new QLabel(QStringLiteral("Fornitore"), this));
  supplier->addWidget(DBCombo2, 1);

  auto* type = new QGroupBox(QStringLiteral("Tipo"), this);
  new QVBoxLayout(type);
  Option1 = optionIn(*this, type, "Option1", "Inventariate");
  Option2 = optionIn(*this, type, "Option2", "Non inventariate");
  Option3 = optionIn(*this, type, "Option3", "Tutti");
  auto* stock = new QGroupBox(QStringLiteral("Selezione"), this);
  new QVBoxLayout(stock);
  Option4 = optionIn(*this, stock, "Option4", "Tutti");
  Option5 = optionIn(*this, stock, "Option5", "Con Giacenza");
  Option6 = optionIn(*this, stock, "Option6", "Senza Giacenza");
  solo = make<QCheckBox>(QStringLiteral("solo"));
  solo->setText(QStringLiteral("Solo differenze inventariali"));
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));

  auto* options = new QHBoxLayout;
  options->addWidget(type);
  options->addWidget(stock);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label2);
  layout->addLayout(supplier);
  layout->addLayout(options);
  layout->addWidget(solo);
  layout->addLayout(buttons);

  WorkingState& ws = ctx.ws();
  // These handlers refer to the working state itself, which must outlive the form. `setChecked`
  // does not emit `clicked`, so `onLoad` has to write the starting values on its own.
  connect(Option1, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "1"; });
  connect(Option2, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "2"; });
  connect(Option3, &QRadioButton::clicked, this, [&ws] { ws.tipsel = " "; });
  connect(Option4, &QRadioButton::clicked, this, [&ws] { ws.giasel = "4"; });
  connect(Option5, &QRadioButton::clicked, this, [&ws] { ws.giasel = "5"; });
  connect(Option6, &QRadioButton::clicked, this, [&ws] { ws.giasel = "6"; });
  // The box says what the list gets: cleared, it lists every item again.
  connect(solo, &QCheckBox::toggled, this, [&ws](bool on) { ws.solodif = on ? "S" : " "; });
  connect(DBCombo2, QOverload<int>::of(&QComboBox::activated), this, [this](int row) { supplierChosen(row); });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void lis02b::onLoad() {
  fillSupplierNames(*DBCombo2, ctx_.dataDb());
  WorkingState& ws = ctx_.ws();
  // `art09b` puts this text before the count type in its heading; emptied, the heading shows the
  // type alone.
  ws.dlisatt = QString();
  Option1->setChecked(true);
  Option4->setChecked(true);
  ws.giasel = "4";
  ws.tipsel = "1";
  ws.forsel = 0;
  solo->setChecked(false);
  // Written here although `solo` has a `toggled` handler, because unchecking a box that is already
  // clear emits nothing.
  ws.solodif = " ";
}

void lis02b::supplierChosen(int row) {
  WorkingState& ws = ctx_.ws();
  DBCombo2->setStyleSheet(QStringLiteral("background: yellow"));
  ws.dforsel = DBCombo2->itemText(row);
  // A row below zero is no item, and its code becomes 0, which stands for every supplier.
  ws.forsel = row < 0 ? 0 : DBCombo2->itemData(row).toInt();
}

void lis02b::conferma() {
  // The choices live in the working state, not in this form, so closing first loses none of them.
  close();
  ctx_.ws().modart = "G";
  forms().show(QStringLiteral("art09b"));
}

// ---- art09b ----------------------------------------------------------------

art09b::art09b(Context& ctx) : Form(ctx, QStringLiteral("art09b")), ctx_(ctx) {
  setWindowTitle(kCaptionStockControl);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setStyleSheet(QStringLiteral("font-family: 'Times New Roman'"));
  auto* Label1 = new QLabel(QStringLiteral("Articoli selezionati"), this);
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  gruw = make<QLineEdit>(QStringLiteral("gruw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  flex1->setModel(data1_);
  setUpGrid(*flex1);
  data1_->setNumberText(plainNumber);
  tacqw = controlTotalBox(*this, "tacqw");
  tgiaw = controlTotalBox(*this, "tgiaw");
  tvenw = controlTotalBox(*this, "tvenw");
  tresw = controlTotalBox(*this, "tresw");
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Command1 = commandButton(*this, "Command1", QStringLiteral("Cambia"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* top = new QHBoxLayout;
  top->addWidget(Label1);
  top->addWidget(deslisw, 1);
  top->addWidget(Command1);
  top->addWidget(Cmdesc);
  auto* searches = new QGridLayout;
  const QList<std::pair<QString, QLineEdit*>> boxes{{QStringLiteral("Ricerca alfabetica"), ricw},
                                                     {QStringLiteral("Ricerca per Gruppo Merc."), gruw},
                                                     {QStringLiteral("Ricerca per Fornitore"), forw},
                                                     {QStringLiteral("Per Codice"), codw}};
  for (int k = 0; k < boxes.size(); ++k) {
    searches->addWidget(new QLabel(boxes.at(k).first, this), 0, k);
    searches->addWidget(boxes.at(k).second, 1, k);
  }
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(framedBox(this, QStringLiteral("Inventariate"), tacqw));
  bottom->addWidget(framedBox(this, QStringLiteral("Giacenze"), tgiaw));
  bottom->addWidget(framedBox(this, QStringLiteral("Sbilancio"), tvenw));
  bottom->addWidget(framedBox(this, QStringLiteral("Numero Referenze"), tresw));
  bottom->addWidget(Command4);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(1000, 600);

  // `textEdited` reports typing but not `setText`. Until `onLoad` has made the query there is
  // nothing to narrow, so typing is ignored. The new condition must reach the query before
  // `reload`, which takes its SQL from there.
  const auto search = [this](QLineEdit* box, InventoryControlQuery::Search by) {
    connect(box, &QLineEdit::textEdited, this, [this, box, by](const QString& text) {
      if (!query_) return;
      query_->search(by, text);
      if (box != codw) box->setStyleSheet(QStringLiteral("background: yellow"));
      reload();
    });
  };
  search(ricw, InventoryControlQuery::Search::Description);
  search(gruw, InventoryControlQuery::Search::Group);
  search(forw, InventoryControlQuery::Search::Supplier);
  search(codw, InventoryControlQuery::Search::Code);
  // Header sections count from 0 but the query's columns from 1: a click on section 4 arrives as
  // column 5, the picking heading.
  connect(flex1->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { headerClicked(column + 1); });
  connect(Command1, &QPushButton::clicked, this, [this] { cambia(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    ctx_.ws().tipsel = " ";
    close();
  });
}

// The order of the steps matters: the query must exist before `reload`, and the differences must
// be written before the grid reads the items. The choices are copied here, so later changes to the
// working state do not move the query.
void art09b::onLoad() {
  const WorkingState& ws = ctx_.ws();
  selection_.countType = ws.tipsel.str();
  selection_.stock = ws.giasel.str();
  selection_.supplier = ws.forsel;
  selection_.supplierName = ws.dforsel.str();
  selection_.onlyDifferences = ws.solodif == "S";
  query_ = std::make_unique<InventoryControlQuery>(selection_);
  const QString type = ws.tipsel.str();
  deslisw->setText(ws.dlisatt.trimmed() + (type == u"1"   ? QStringLiteral("INVENTARIATI")
                                       : type == u"2" ? QStringLiteral("NON INVENTARIATI")
                                                      : QStringLiteral(" T U T T I ")));
  db::Database* data = ctx_.dataDb();
  if (data) {
    const std::optional<InventoryControlTotals> totals = writeDifferences(*data, selection_);
    // A refused write is reported but does not stop the load. In that case, and for an empty list,
    // the total boxes keep the text they had.
    if (!totals) {
      reportFailedWrite(WriteAction::Save, data, kMsgDifferencesNotSaved);
    } else if (totals->rows > 0) {
      tacqw->setText(wholeOrDecimals(totals->counted));
      tgiaw->setText(wholeOrDecimals(totals->onHand));
      tvenw->setText(wholeOrDecimals(totals->difference));
      tresw->setText(formatNumber(Currency::fromInt(totals->rows), QStringLiteral("#,###,##0")));
    }
  }
  reload();
}

// Uses `query_` without testing it, so a caller must come after its creation in `onLoad` or test
// it first, as the search handler and `headerClicked` do.
void art09b::reload() {
  const documents::ListQuery q = query_->current();
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  setGridWidths(*flex1, 300, {700, 3200, 400, 700, 800, 700, 700, 1000, 2500});
}

void art09b::headerClicked(int column) {
  if (query_ && query_->sortBy(column)) reload();
}

void art09b::cambia() {
  WorkingState& ws = ctx_.ws();
  // Counted turns into not counted; not counted and blank both turn into counted. The stock choice
  // and the supplier stay in the working state as they were.
  ws.tipsel = ws.tipsel == "1" ? "2" : "1";
  close();
  forms().show(QStringLiteral("art09"));
}

void art09b::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  const WorkingState& ws = ctx_.ws();
  InventoryControlPrint p;
  p.query = query_->current();
  p.stockChoice = ws.giasel.str();
  p.countType = ws.tipsel.str();
  // The totals go over as the boxes show them. They were computed on load over the whole list, so
  // a later search narrows the printed query but not these figures.
  p.counted = tacqw->text();
  p.onHand = tgiaw->text();
  p.difference = tvenw->text();
  p.reserves = messages().ask(kAskReserves, print::kCaptionInventoryPrint, MsgIcon::Critical, MsgAnswer::No);
  // The list closes only when the printing reports success; otherwise it stays open with its
  // search and order.
  if (printInventoryControl(ctx_, *data, ws.codsoc, p)) close();
}

// The names are the keys for `show`, so "art09b" must match the one in `conferma`. The factories
// keep a reference to the context, which must outlive them, and each call makes a new form.
void registerInventoryControlForms(Context& ctx) {
  ctx.forms().registerForm(QStringLiteral("lis02b"), [&ctx] { return new lis02b(ctx); });
  ctx.forms().registerForm(QStringLiteral("art09b"), [&ctx] { return new art09b(ctx); });
}

}  // namespace orva::stock
