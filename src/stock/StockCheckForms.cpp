#include "stock/StockCheckForms.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/card/ItemMessages.h"
#include "master/lookup/CallerRegister.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"
#include "platform/forms/RegisterForm.h"
#include "platform/forms/RunningBar.h"
#include "platform/types/Decimal.h"
#include "print/ListingDocument.h"
#include "print/layouts/StockLayouts.h"
#include "stock/InventoryControlForms.h"
#include "stock/QuantityReset.h"
#include "stock/RecountForm.h"
#include "stock/StockCheckGridForms.h"
#include "stock/StockCheckMessages.h"
#include "stock/StockChecksPrint.h"

namespace orva::stock {

// Named, not anonymous: the library is built in unity batches.
namespace stock_check_forms {

QString variantName(StockList list, const char* stock, const char* belowMinimum) {
  return QString::fromLatin1(list == StockList::Stock ? stock : belowMinimum);
}

QLineEdit* totalBox(Form& form, const char* name) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  box->setStyleSheet(QStringLiteral("background: rgb(255,255,192)"));
  return box;
}

QWidget* framed(QWidget* parent, const QString& caption, QWidget* box) {
  auto* frame = new QGroupBox(caption, parent);
  auto* l = new QVBoxLayout(frame);
  l->addWidget(box);
  return frame;
}

}  // namespace stock_check_forms

using namespace stock_check_forms;

// ---- lis02 / lis02a --------------------------------------------------------

lis02::lis02(Context& ctx, StockList list)
    : Form(ctx, variantName(list, "lis02", "lis02a")), ctx_(ctx), list_(list) {
  setWindowTitle(kCaptionItems);
  auto* title = new QLabel(list == StockList::Stock ? kCaptionStockControl : kTitleBelowMinimum, this);
  Option1 = make<QRadioButton>(QStringLiteral("Option1"));
  Option1->setText(QStringLiteral("Listino"));
  Option2 = make<QRadioButton>(QStringLiteral("Option2"));
  Option2->setText(QStringLiteral("Fuori Listino"));
  Option3 = make<QRadioButton>(QStringLiteral("Option3"));
  Option3->setText(QStringLiteral("Tutti"));
  auto* position = new QGroupBox(QStringLiteral("Posizione "), this);
  auto* pl = new QVBoxLayout(position);
  for (QRadioButton* b : {Option1, Option2, Option3}) pl->addWidget(b);
  auto* stock = new QGroupBox(QStringLiteral("Selezione"), this);
  Option5 = make<QRadioButton>(QStringLiteral("Option5"), stock);
  Option5->setText(QStringLiteral("Con Giacenza"));
  Option6 = make<QRadioButton>(QStringLiteral("Option6"), stock);
  Option6->setText(QStringLiteral("Senza Giacenza"));
  Option4 = make<QRadioButton>(QStringLiteral("Option4"), stock);
  Option4->setText(QStringLiteral("Tutti"));
  auto* sl = new QVBoxLayout(stock);
  for (QRadioButton* b : {Option5, Option6, Option4}) sl->addWidget(b);
  // The below-minimum list takes every item however much stock it holds.
  stock->setVisible(list == StockList::Stock);

  auto* supplier = new QGroupBox(QStringLiteral("Selezione Fornitore"), this);
  auto* fl = new QGridLayout(supplier);
  codforw = make<QLineEdit>(QStringLiteral("codforw"));
  desforw = make<QLineEdit>(QStringLiteral("desforw"));
  indirw = make<QLineEdit>(QStringLiteral("indirw"));
  capw = make<QLineEdit>(QStringLiteral("capw"));
  localiw = make<QLineEdit>(QStringLiteral("localiw"));
  for (QLineEdit* box : {desforw, indirw, capw, localiw}) {
    box->setMaxLength(45);
    box->setReadOnly(true);
  }
  fl->addWidget(codforw, 0, 0);
  fl->addWidget(desforw, 0, 1);
  fl->addWidget(indirw, 1, 1);
  fl->addWidget(capw, 2, 0);
  fl->addWidget(localiw, 2, 1);

  auto* items = new QGroupBox(QStringLiteral("Articoli"), this);
  auto* il = new QGridLayout(items);
  codar1w = make<QLineEdit>(QStringLiteral("codar1w"));
  desar1w = make<QLineEdit>(QStringLiteral("desar1w"));
  codar2w = make<QLineEdit>(QStringLiteral("codar2w"));
  desar2w = make<QLineEdit>(QStringLiteral("desar2w"));
  codar1w->setMaxLength(15);
  codar2w->setMaxLength(15);
  il->addWidget(new QLabel(QStringLiteral("Dall'Articolo"), items), 0, 0);
  il->addWidget(codar1w, 0, 1);
  il->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 0, 2);
  il->addWidget(desar1w, 0, 3);
  il->addWidget(new QLabel(QStringLiteral("All'Articolo"), items), 1, 0);
  il->addWidget(codar2w, 1, 1);
  il->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 1, 2);
  il->addWidget(desar2w, 1, 3);

  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  auto* options = new QHBoxLayout;
  options->addWidget(position);
  options->addWidget(stock);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addLayout(options);
  layout->addWidget(supplier);
  layout->addWidget(items);
  layout->addLayout(buttons);
  setEntryOrder({codforw, codar1w, codar2w});

  WorkingState& ws = ctx.ws();
  connect(Option1, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "1"; });
  connect(Option2, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "2"; });
  connect(Option3, &QRadioButton::clicked, this, [&ws] { ws.tipsel = " "; });
  connect(Option5, &QRadioButton::clicked, this, [&ws] { ws.giasel = "5"; });
  connect(Option6, &QRadioButton::clicked, this, [&ws] { ws.giasel = "6"; });
  connect(Option4, &QRadioButton::clicked, this, [&ws] { ws.giasel = "4"; });
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void lis02::onLoad() {
  WorkingState& ws = ctx_.ws();
  Option3->setChecked(true);
  Option4->setChecked(true);
  ws.giasel = "4";
  ws.tipsel = " ";
  ws.forsel = 0;
  registerCaller(ws, callerEntry::lis02);
}

bool lis02::enterPressed(QWidget* field) {
  if (field == codar1w) {
    codar2w->setFocus();
    return false;
  }
  if (field == codforw) {
    anagr();
    Command1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

// F3: the item look-ups of the range's two ends, the supplier look-up.
bool lis02::f3Pressed(QWidget* field) {
  WorkingState& ws = ctx_.ws();
  QString lookup;
  if (field == codar1w || field == codar2w) {
    ws.artsel = static_cast<QLineEdit*>(field)->text();
    lookup = field == codar1w ? QStringLiteral("Art14") : QStringLiteral("Art14b");
  } else if (field == codforw) {
    ws.dforsel = QString();
    const double typed = parseNumber(codforw->text().trimmed()).value_or(0);
    ws.forsel = typed >= 1 && typed <= 2147483647.0 ? int32_t(typed) : 0;
    lookup = QStringLiteral("for04");
  } else {
    return false;
  }
  openLookupFor(forms(), ws, callerEntry::lis02, lookup);
  return true;
}

void lis02::anagr() {
  WorkingState& ws = ctx_.ws();
  if (codforw->text().trimmed().isEmpty()) codforw->setText(QStringLiteral("0"));
  bool ok = false;
  const int code = codforw->text().trimmed().toInt(&ok);
  // A code that is not a supplier, or a suspended one, sets no filter.
  ws.forsel = 0;
  if (!ok || code == 0) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  auto rs = db::Recordset::query(*data,
                                 QStringLiteral("SELECT codfornitore, dscfornitore, indirizzo, cap, citta, stato "
                                                "FROM fornitori WHERE codfornitore = ?"),
                                 {code});
  if (rs.eof() || rs.text(QStringLiteral("stato")).trimmed() == u"S") return;
  ws.forsel = code;
  ws.dforsel = rs.text(QStringLiteral("dscfornitore"));
  codforw->setText(QString::number(code));
  desforw->setText(rs.text(QStringLiteral("dscfornitore")));
  indirw->setText(rs.text(QStringLiteral("indirizzo")));
  capw->setText(rs.text(QStringLiteral("cap")));
  localiw->setText(rs.text(QStringLiteral("citta")));
}

void lis02::conferma() {
  WorkingState& ws = ctx_.ws();
  ws.artsel = codar1w->text().leftJustified(15, u' ', true);
  ws.artsel2 = codar2w->text().leftJustified(15, u' ', true);
  if (list_ == StockList::BelowMinimum) ws.giasel = "4";
  ws.modart = "G";
  close();
  forms().show(variantName(list_, "art09", "art09a"));
}

// ---- art09 / art09a --------------------------------------------------------

art09::art09(Context& ctx, StockList list)
    : Form(ctx, variantName(list, "art09", "art09a")), ctx_(ctx), list_(list) {
  setWindowTitle(kCaptionStockControl);
  auto* title = new QLabel(kTitleStockItems, this);
  deslisw = make<QLabel>(QStringLiteral("deslisw"));
  deslisw->setStyleSheet(QStringLiteral("color: red; background: rgb(192,255,192)"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  forw = make<QLineEdit>(QStringLiteral("forw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  flex1->setModel(data1_);
  setUpGrid(*flex1);
  data1_->setNumberText(plainNumber);
  tinvw = totalBox(*this, "tinvw");
  tacqw = totalBox(*this, "tacqw");
  tresw = totalBox(*this, "tresw");
  tvenw = totalBox(*this, "tvenw");
  tgiaw = totalBox(*this, "tgiaw");
  tvgiaw = totalBox(*this, "tvgiaw");
  Command1 = make<QPushButton>(QStringLiteral("Command1"));
  Command3 = make<QPushButton>(QStringLiteral("Command3"));
  Command3->setText(QStringLiteral("Barcode"));
  Command3->setToolTip(QStringLiteral("Codici a Barre"));
  Command4 = make<QPushButton>(QStringLiteral("Command4"));
  Command4->setText(QStringLiteral("Stampa"));
  Command4->setToolTip(QStringLiteral("Stampa ordine"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));

  auto* top = new QHBoxLayout;
  top->addWidget(title);
  top->addWidget(deslisw, 1);
  auto* searches = new QGridLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 0);
  searches->addWidget(new QLabel(QStringLiteral("Ricerca per Fornitore"), this), 0, 1);
  searches->addWidget(new QLabel(QStringLiteral("Per Codice"), this), 0, 2);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(forw, 1, 1);
  searches->addWidget(codw, 1, 2);
  auto* bottom = new QHBoxLayout;
  if (list == StockList::Stock) {
    Command1->setText(QStringLiteral("Cambia"));
    top->addWidget(Command1);
    top->addWidget(Cmdesc);
    bottom->addWidget(framed(this, QStringLiteral("Q.Inventario"), tinvw));
    bottom->addWidget(framed(this, QStringLiteral("Q. Acquisti"), tacqw));
    bottom->addWidget(framed(this, QStringLiteral("Q. Vendite"), tvenw));
    auto* stock = new QGroupBox(QStringLiteral("Giacenze"), this);
    auto* gl = new QGridLayout(stock);
    gl->addWidget(new QLabel(QStringLiteral("Quantità"), stock), 0, 0);
    gl->addWidget(tgiaw, 0, 1);
    gl->addWidget(new QLabel(QStringLiteral("Valore u.c."), stock), 1, 0);
    gl->addWidget(tvgiaw, 1, 1);
    bottom->addWidget(stock);
    tresw->hide();
  } else {
    Command1->setText(QStringLiteral("Uscita"));
    Command1->setToolTip(QStringLiteral("Stampa ordine"));
    Cmdesc->hide();
    bottom->addWidget(framed(this, QStringLiteral("Acquisti"), tacqw));
    bottom->addWidget(framed(this, QStringLiteral("Resi"), tresw));
    bottom->addWidget(framed(this, QStringLiteral("Vendite"), tvenw));
    bottom->addWidget(framed(this, QStringLiteral("Giacenze"), tgiaw));
    tinvw->hide();
    tvgiaw->hide();
  }
  bottom->addWidget(Command3);
  bottom->addWidget(Command4);
  if (list == StockList::BelowMinimum) bottom->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom);
  resize(1000, 600);

  const auto search = [this](QLineEdit* box, void (StockListQuery::*by)(const QString&)) {
    connect(box, &QLineEdit::textEdited, this, [this, box, by](const QString& text) {
      if (!query_) return;
      (query_.get()->*by)(text);
      box->setStyleSheet(QStringLiteral("background: yellow"));
      reload();
    });
  };
  for (QLineEdit* box : {ricw, codw, forw}) box->installEventFilter(this);
  search(ricw, &StockListQuery::searchDescriptionFrom);
  search(codw, &StockListQuery::searchCodeFrom);
  search(forw, &StockListQuery::searchSupplierFrom);
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (list_ == StockList::Stock) return cambia();
    ctx_.ws().tipsel = " ";
    close();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { barcode(); });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    ctx_.ws().tipsel = " ";
    close();
  });
}

void art09::onLoad() {
  const WorkingState& ws = ctx_.ws();
  StockSelection& s = selection_;
  s.position = ws.tipsel.str();
  s.stock = ws.giasel.str();
  s.supplier = ws.forsel;
  s.supplierName = ws.dforsel.str();
  s.firstItem = ws.artsel.str();
  s.lastItem = ws.artsel2.str();
  query_ = std::make_unique<StockListQuery>(list_, selection_);
  reload();
  const QString position = ws.tipsel.str();
  const QString word = position == u"1"   ? QStringLiteral(" Listino")
                       : position == u"2" ? QStringLiteral(" No Listino ")
                                          : QStringLiteral(" T U T T I ");
  // The working list's description, when one was ever chosen.
  deslisw->setText(ws.dlisatt.trimmed() + word);
  caltot();
}

void art09::reload() {
  const documents::ListQuery q = query_->current();
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  if (list_ == StockList::Stock) {
    setGridWidths(*flex1, 250, {1000, 3000, 350, 350, 2000, 900, 900, 900, 900, 900, 300});
  } else {
    setGridWidths(*flex1, 250, {1500, 3000, 350, 2500, 700, 700, 700, 700, 700, 800, 300});
  }
}

// The search boxes' own colour: the one typed in is yellow until another
// is clicked or the grid is entered.
void art09::chiaro() {
  for (QLineEdit* box : {ricw, codw, forw}) box->setStyleSheet(QString());
}

bool art09::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && (box == ricw || box == codw || box == forw)) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
      chiaro();
      flex1->setFocus();
      if (!flex1->currentIndex().isValid() && data1_->rowCount() > 0) flex1->setCurrentIndex(data1_->index(0, 0));
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      chiaro();
      box->setStyleSheet(QStringLiteral("background: yellow"));
    }
  }
  return Form::eventFilter(watched, event);
}

bool art09::enterPressed(QWidget* field) {
  if (field == ricw && list_ == StockList::Stock && query_) {
    query_->searchDescriptionContaining(ricw->text());
    reload();
    flex1->setFocus();
    return false;
  }
  return Form::enterPressed(field);
}

void art09::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  totals_ = stockTotals(*data, query_->loaded());
  if (totals_.rows == 0) return;
  const QString pattern = QStringLiteral("###,##0.00");
  tinvw->setText(formatNumber(totals_.counted, pattern));
  tacqw->setText(formatNumber(totals_.received, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tresw->setText(formatNumber(totals_.returned, pattern));
  tvenw->setText(formatNumber(totals_.sold, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tgiaw->setText(formatNumber(totals_.onHand, list_ == StockList::Stock ? QStringLiteral("##,###,##0.00") : pattern));
  tvgiaw->setText(formatNumber(totals_.value, QStringLiteral("###,###,##0.00")));
}

void art09::cambia() {
  WorkingState& ws = ctx_.ws();
  ws.tipsel = ws.tipsel == "1" ? "2" : "1";
  // "Barcode" hands a row's code and supplier on through the same values:
  // the list comes back with the selection it was made with.
  ws.artsel = selection_.firstItem;
  ws.dforsel = selection_.supplierName;
  close();
  forms().show(variantName(list_, "art09", "art09a"));
}

void art09::barcode() { showRowBarcodes(ctx_, *this, *flex1, *data1_); }

void showRowBarcodes(Context& ctx, Form& form, const QTableView& grid, const GridModel& rows) {
  const QModelIndex current = grid.currentIndex();
  if (!current.isValid() || rows.rowCount() == 0) return;
  const int row = current.row();
  WorkingState& ws = ctx.ws();
  const QString supplier = gridValue(rows, row, QStringLiteral("Fornitore")).toString();
  const QString description = gridValue(rows, row, QStringLiteral("Descrizione")).toString();
  if (supplier.trimmed().isEmpty()) return ctx.messages().critical(items::kMsgSupplierMissing);
  if (description.trimmed().isEmpty()) return ctx.messages().critical(items::kMsgDescriptionMissingForBarcodes);
  ws.artsel = gridValue(rows, row, QStringLiteral("Codice")).toString();
  ws.dartsel = description.left(35);
  ws.dforsel = supplier.left(45);
  form.forms().show(QStringLiteral("ean01"));
}

void art09::stampa() {
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  const WorkingState& ws = ctx_.ws();
  printStockList(ctx_, *data, ws.codsoc, query_->current(), ws.giasel.str(), ws.tipsel.str());
}

// ---- art19 -----------------------------------------------------------------

art19::art19(Context& ctx) : Form(ctx, QStringLiteral("art19")), ctx_(ctx) {
  setWindowTitle(kCaptionConfirmation);
  auto* title = new QLabel(QStringLiteral("AZZERAMENTO QUANTITA"), this);
  title->setStyleSheet(QStringLiteral("font-weight: bold; color: red; background: rgb(255,224,192)"));
  Check1 = make<QCheckBox>(QStringLiteral("Check1"));
  Check1->setText(QStringLiteral("Inventario"));
  Check2 = make<QCheckBox>(QStringLiteral("Check2"));
  Check2->setText(QStringLiteral("Movimenti"));
  auto* frame = new QGroupBox(QStringLiteral("Quantità"), this);
  auto* fl = new QVBoxLayout(frame);
  fl->addWidget(Check1);
  fl->addWidget(Check2);
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(kMsgInventoryDone);
  Label3->setStyleSheet(QStringLiteral("color: red"));
  const RunButtons run = makeRunButtons(*this, {"Command3", "stopw", "Command2"}, QStringLiteral("Azzera"));
  Command3 = run.start;
  stopw = run.stop;
  Command2 = run.quit;
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(frame);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Label3);
  layout->addLayout(run.row);
  connect(Command3, &QPushButton::clicked, this, [this] { azzera(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void art19::onLoad() {
  ProgressBar1->hide();
  Label3->hide();
  stopw->hide();
}

void art19::azzera() {
  if (!messages().ask(kAskReset, {}, MsgIcon::None, MsgAnswer::No)) return;
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const ResetChoice choice{Check1->isChecked(), Check2->isChecked()};
  Label3->hide();
  const ResetResult done = RunningBar(ProgressBar1, stopw).run(
      [&](const RunStepReport& progress) { return resetQuantities(*data, choice, progress); });
  switch (done) {
    case ResetResult::Done: Label3->show(); break;
    case ResetResult::Empty: return messages().info(kMsgNothingToReset);
    case ResetResult::Stopped: return messages().info(kMsgRunStopped);
    case ResetResult::Failed: return reportFailedWrite(WriteAction::Save, data, kMsgQuantitiesNotSaved);
  }
}

void registerStockCheckForms(Context& ctx) {
  registerForm<art19>(ctx, "art19");
  registerInventoryControlForms(ctx);
  registerStockCheckGridForms(ctx);
  registerRecountForm(ctx);
  ctx.forms().registerForm(QStringLiteral("lis02"), [&ctx] { return new lis02(ctx, StockList::Stock); });
  ctx.forms().registerForm(QStringLiteral("lis02a"), [&ctx] { return new lis02(ctx, StockList::BelowMinimum); });
  ctx.forms().registerForm(QStringLiteral("art09"), [&ctx] { return new art09(ctx, StockList::Stock); });
  ctx.forms().registerForm(QStringLiteral("art09a"), [&ctx] { return new art09(ctx, StockList::BelowMinimum); });
}

}  // namespace orva::stock
