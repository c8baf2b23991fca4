/*
 * Computes the sales turnover by item for a chosen period, group and, in one variant, customer,
 * then lists, searches and prints it. sta10 serves two form names, the flag byCustomer adding the
 * customer choice. Its elabora builds a TurnoverSelection, calls runItemTurnover, closes the form
 * and opens sta02 with a TurnoverListOpening that describes the run. sta02 reads the resulting
 * rows back from the database through query_, which onLoad must create before reload or a print
 * can use it. Choices are also mirrored in the shared working state, but the run takes its
 * customer, group and options from the form's own widgets.
 */
#include "stats/TurnoverForms.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "items/card/art20.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"
#include "print/layouts/TurnoverLayouts.h"
#include "stats/ItemTurnover.h"
#include "stats/PeriodBound.h"
#include "stats/TurnoverMessages.h"
#include "stats/StatsFormParts.h"
#include "platform/forms/RunningBar.h"
#include "stats/StatsMessages.h"

namespace orva::stats {

// Named, not anonymous: the library is built in unity batches.
namespace turnover_forms {

QString turnoverText(const char* text) { return QString::fromUtf8(text); }

// Adding a widget to the frame's layout makes the frame its parent. That matters for radio
// buttons, which in Qt exclude each other among children of the same parent: each frame so becomes
// an independent choice.
QGroupBox* turnoverFrame(QWidget* parent, const QString& caption, const QList<QWidget*>& inside) {
  auto* frame = new QGroupBox(caption, parent);
  auto* l = new QVBoxLayout(frame);
  for (QWidget* w : inside) l->addWidget(w);
  return frame;
}

QRadioButton* option(Form& form, const char* name, const QString& caption) {
  auto* b = form.make<QRadioButton>(QString::fromLatin1(name));
  b->setText(caption);
  return b;
}

// Right-aligned so that the figures read as amounts.
QLineEdit* turnoverTotalBox(Form& form, const char* name) {
  auto* box = displayBox(form, name);
  box->setAlignment(Qt::AlignRight);
  return box;
}

}  // namespace turnover_forms

using namespace turnover_forms;

// ---- sta10 / sta01 ---------------------------------------------------------

sta10::sta10(Context& ctx, bool byCustomer)
    : Form(ctx, byCustomer ? QStringLiteral("sta01") : QStringLiteral("sta10")), ctx_(ctx), byCustomer_(byCustomer) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche Fatturato"));
  setHighlightColours(lightGreen(), lightGrey());
  seltut = option(*this, "seltut", QStringLiteral("Tutto"));
  selbol = option(*this, "selbol", QStringLiteral("Bolle"));
  selfat = option(*this, "selfat", QStringLiteral("Fatture"));
  selval = option(*this, "selval", QStringLiteral("Valore"));
  selqua = option(*this, "selqua", QStringLiteral("Quantità"));
  selalf = option(*this, "selalf", QStringLiteral("Alfabetico"));
  Option1 = option(*this, "Option1", QStringLiteral("Listino"));
  Option2 = option(*this, "Option2", QStringLiteral("Fuori Listino"));
  Option3 = option(*this, "Option3", QStringLiteral("Tutti"));
  data1w = make<QLineEdit>(QStringLiteral("data1w"));
  takeDates(data1w);
  data2w = make<QLineEdit>(QStringLiteral("data2w"));
  takeDates(data2w);
  // The numbering is against the order on screen: DBCombo2 holds the item groups, DBCombo1 the
  // customers.
  DBCombo2 = make<QComboBox>(QStringLiteral("DBCombo2"));
  // Made in both variants, so that onLoad and connectKeys can use it without a test; arrangeBoxes
  // hides it where no customer is chosen.
  DBCombo1 = make<QComboBox>(QStringLiteral("DBCombo1"));
  Label1 = titleLabel(*this, QStringLiteral("Label1"), QStringLiteral("Selezionare le voci desiderate"));
  Label6 = make<QLabel>(QStringLiteral("Label6"));
  ProgressBar1 = make<QProgressBar>(QStringLiteral("ProgressBar1"));
  Command2 = commandButton(*this, "Command2", QStringLiteral(" Elabora"));
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  stopw = commandButton(*this, "stopw", QStringLiteral("Interrompi"));
  arrangeBoxes();
  QList<QWidget*> entries;
  // A hidden combo must not be a stop for the Enter key, so it joins the order only in the
  // customer variant.
  if (byCustomer_) entries << DBCombo1;
  entries << DBCombo2 << data1w << data2w;
  setEntryOrder(entries);
  connectKeys();
}

void sta10::arrangeBoxes() {
  // Each frame its own group of options.
  auto* documents = turnoverFrame(this, QStringLiteral("Selezioni"), {seltut, selbol, selfat});
  // Were the nine options left directly on the form, checking an order would uncheck the kind of
  // document.
  auto* order = turnoverFrame(this, QStringLiteral("Ordinamento"), {selval, selqua, selalf});
  auto* state = turnoverFrame(this, QStringLiteral("Stato"), {Option1, Option2, Option3});
  auto* fields = new QGridLayout;
  // Counts the rows actually used, so no gap remains without the customer: the dates then stand in
  // rows 1 and 2, otherwise in rows 2 and 3.
  int row = 0;
  if (byCustomer_) {
    fields->addWidget(new QLabel(QStringLiteral("Cliente"), this), row, 0);
    fields->addWidget(DBCombo1, row++, 1);
  } else {
    DBCombo1->hide();
  }
  fields->addWidget(new QLabel(QStringLiteral("Gruppo Merceologico"), this), row, 0);
  fields->addWidget(DBCombo2, row++, 1);
  fields->addWidget(new QLabel(QStringLiteral("  Dalla Data "), this), row, 0);
  fields->addWidget(data1w, row++, 1);
  fields->addWidget(new QLabel(QStringLiteral("  Alla Data"), this), row, 0);
  fields->addWidget(data2w, row++, 1);
  auto* choices = new QHBoxLayout;
  choices->addWidget(documents);
  choices->addWidget(order);
  choices->addWidget(state);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addLayout(fields);
  layout->addLayout(choices);
  layout->addWidget(Label6);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttonRow({Command2, stopw}, Command6));
}

// The handlers hold the working state by reference, so it has to outlive the form. They copy a
// choice there as soon as it is made; elabora later reads the widgets again instead of relying on
// these copies.
void sta10::connectKeys() {
  WorkingState& ws = ctx_.ws();
  // clicked is not emitted by setChecked, so checking Option3 in onLoad does not run these
  // handlers and onLoad sets tipsel itself. The codes "1", "2" and blank are the same ones elabora
  // puts into listState.
  connect(Option1, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "1"; });
  connect(Option2, &QRadioButton::clicked, this, [&ws] { ws.tipsel = "2"; });
  connect(Option3, &QRadioButton::clicked, this, [&ws] { ws.tipsel = " "; });
  connect(DBCombo2, &QComboBox::activated, this, [this, &ws](int i) {
    ws.dgrusel = DBCombo2->itemText(i);
  });
  connect(DBCombo1, &QComboBox::activated, this, [this, &ws](int i) {
    // The item data carries the customer's code, stored by onLoad beside the name that is
    // displayed.
    ws.clisel = int32_t(DBCombo1->itemData(i).toLongLong());
    ws.dclisel = DBCombo1->itemText(i);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { elabora(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

// Puts the form and its share of the working state back to the defaults: no customer or group,
// invoices, ordered by value, any list state, from 1 January 2001 with no end.
void sta10::onLoad() {
  WorkingState& ws = ctx_.ws();
  db::Database* data = ctx_.dataDb();
  // Emptied before filling, so that loading the form again does not list the entries twice.
  // Without a database both combos simply stay empty.
  DBCombo2->clear();
  DBCombo1->clear();
  if (data) {
    for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codgru, dscgruppo FROM gruppi ORDER BY dscgruppo"));
         !rs.eof(); rs.moveNext())
      DBCombo2->addItem(rs.text(QStringLiteral("dscgruppo")), int(rs.number(QStringLiteral("codgru"))));
    // The customers are read only where they can be chosen, which spares the item variant the
    // query.
    if (byCustomer_) {
      for (auto rs = db::Recordset::query(
               *data, QStringLiteral("SELECT codcliente, dsccliente FROM clienti ORDER BY dsccliente"));
           !rs.eof(); rs.moveNext())
        DBCombo1->addItem(rs.text(QStringLiteral("dsccliente")), qlonglong(rs.number(QStringLiteral("codcliente"))));
    }
  }
  // Qt selects the first entry when an empty combo is filled. Index -1 undoes that, and elabora
  // takes it as no restriction; without it a run would silently be limited to the first group or
  // customer.
  DBCombo2->setCurrentIndex(-1);
  DBCombo1->setCurrentIndex(-1);
  data1w->setText(formatDate(QDate(2001, 1, 1)));
  // An empty end date is a valid choice and means no upper bound.
  data2w->clear();
  ws.clisel = 0;
  ws.datini = 0;
  ws.datfin = 0;
  // The same "all" text stands for every customer as well as for every group.
  ws.dclisel = kTurnoverAllGroups;
  ws.dgrusel = kTurnoverAllGroups;
  ws.tipsel = " ";
  Option3->setChecked(true);
  Label6->hide();
  ProgressBar1->hide();
  stopw->hide();
  selval->setChecked(true);
  selfat->setChecked(true);
  // The customer variant keeps the plain title from the constructor. Here the company name is cut
  // or padded to exactly 30 characters, so the year after it stays at the same distance.
  if (!byCustomer_) {
    setWindowTitle(QStringLiteral("Statistiche fatturato Articoli   %1  %2  %3")
                       .arg(ws.codsoc)
                       .arg(ws.dessoc.str().left(30).leftJustified(30, u' '))
                       .arg(ws.annolav));
  }
}

// Reads the form, runs the statistics and replaces itself with the list. It returns early, leaving
// the form open, on a bad date, a missing database, a stop, a failure, an amount out of range or
// an empty result.
void sta10::elabora() {
  // The dates first: a bad one stops the run before anything is written.
  const std::optional<int32_t> from = periodBound(*this, data1w);
  // The second box is read only when the first was acceptable; either way an unset bound ends in
  // the same message.
  const std::optional<int32_t> to = from ? periodBound(*this, data2w) : std::nullopt;
  if (!from || !to) return messages().info(kMsgBadDate);
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  WorkingState& ws = ctx_.ws();
  // An emptied box lifts its bound.
  ws.datini = *from;
  ws.datfin = *to;
  TurnoverSelection s;
  s.company = ws.codsoc;
  s.from = *from;
  s.to = *to;
  // The customer and group chosen in this form's own boxes, whatever
  // another form chose since; the list names the run's customer.
  s.customer = byCustomer_ && DBCombo1->currentIndex() >= 0 ? int32_t(DBCombo1->currentData().toLongLong()) : 0;
  // 0 stands for every customer, which is what the item variant and an untouched combo both give.
  ws.clisel = s.customer;
  const QString customerName = s.customer != 0 ? DBCombo1->currentText() : QString::fromUtf8(kTurnoverAllGroups);
  ws.dclisel = customerName;
  // The selection names the group by its text, not its code. With nothing chosen, or an entry
  // whose code is 0, s.group stays empty, and the line after this one turns that into the "all"
  // text for display.
  if (DBCombo2->currentIndex() >= 0 && DBCombo2->currentData().toInt() != 0) s.group = DBCombo2->currentText();
  const QString groupName = s.group.isEmpty() ? QString::fromUtf8(kTurnoverAllGroups) : s.group;
  ws.dgrusel = groupName;
  // The list state and the documents as the form's options show them.
  s.listState = Option1->isChecked()   ? QStringLiteral("1")
                : Option2->isChecked() ? QStringLiteral("2")
                                       : QStringLiteral(" ");
  // Invoices is the last branch and so the fallback, in line with selfat being the default set in
  // onLoad.
  s.documents = selbol->isChecked()   ? TurnoverDocuments::Notes
                : seltut->isChecked() ? TurnoverDocuments::Both
                                      : TurnoverDocuments::Invoices;

  // The lambda refers to s and data by reference; the result comes back from this very statement,
  // so both are still alive while it runs.
  const TurnoverRun run = RunningBar(ProgressBar1, stopw, Label6).run(
      [&](const RunStepReport& progress) { return runItemTurnover(*data, s, progress); });
  // Empty passes through together with Done, because the messages about passes without documents
  // are still to be shown. It is turned away after them.
  switch (run.outcome) {
    case TurnoverOutcome::Stopped: return messages().info(turnoverText(kStatsStopped));
    case TurnoverOutcome::OutOfRange: return messages().critical(kStatsAmountOutOfRange);
    case TurnoverOutcome::Failed:
      return reportFailedWrite(WriteAction::Save, data, turnoverText(kTurnoverNotSaved));
    case TurnoverOutcome::Empty:
    case TurnoverOutcome::Done: break;
  }
  // The due-date agendas open on the current month again.
  ws.calsel = "0";
  // Each pass that selected no document says so, once.
  if (run.noInvoices) messages().info(turnoverText(kStatsNoMovements));
  // The two flags are tested separately: a run over both kinds that finds notes but no invoices
  // gives one message and, unless its outcome is Empty, still goes on to the list.
  if (run.noNotes) messages().info(turnoverText(kStatsNoMovements));
  if (run.outcome == TurnoverOutcome::Empty) return;
  // The list shows this run: its documents, order, period, group and customer.
  TurnoverListOpening shown;
  // Codes for the list: T both kinds, B notes, F invoices. The order below uses Q quantity, A
  // alphabetical, V value, with V as the fallback just as F is here.
  shown.documents = seltut->isChecked() ? QStringLiteral("T") : selbol->isChecked() ? QStringLiteral("B") : QStringLiteral("F");
  shown.order = selqua->isChecked() ? QStringLiteral("Q") : selalf->isChecked() ? QStringLiteral("A") : QStringLiteral("V");
  shown.from = s.from;
  shown.to = s.to;
  shown.groupName = groupName;
  shown.customer = s.customer;
  shown.customerName = customerName;
  // Fetched before closing: from close() on, only the locals registry and shown are used, no
  // member of the closed form. If the close is refused, the list is not opened.
  FormRegistry& registry = forms();
  if (close()) registry.open<sta02>(QStringLiteral("sta02"), shown);
}

// ---- sta02 -----------------------------------------------------------------

sta02::sta02(Context& ctx) : Form(ctx, QStringLiteral("sta02")), ctx_(ctx) {
  // A statistics run over what its boxes choose: what is typed is no record to keep, and leaving asks nothing.
  writesNoBoxes();
  setWindowTitle(QStringLiteral("Statistiche Fatturato"));
  setHighlightColours(yellow(), palette().color(QPalette::Base));
  deslisw = make<QLabel>(QStringLiteral("deslisw"));
  deslisw->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  gruw = displayBox(*this, "gruw", 45);
  forw = displayBox(*this, "forw", 45);
  cliw = displayBox(*this, "cliw", 45);
  DBGrid1 = make<QTableView>(QStringLiteral("DBGrid1"));
  data1_ = statsResultGrid(*this, *DBGrid1);
  // Columns count from 0, so this formats the fourth and fifth with three decimals.
  data1_->setColumnNumberText(3, [](double v) { return formatNumber(v, QStringLiteral("###,##0.000")); });
  data1_->setColumnNumberText(4, [](double v) { return formatNumber(v, QStringLiteral("###,##0.000")); });
  totcow = turnoverTotalBox(*this, "totcow");
  totscw = turnoverTotalBox(*this, "totscw");
  Txttot = turnoverTotalBox(*this, "Txttot");
  ricmed = turnoverTotalBox(*this, "ricmed");
  Command4 = commandButton(*this, "Command4", QStringLiteral("Stampa"), QStringLiteral("Stampa ordine"));
  Cmdesc = pictureButton(*this, "Cmdesc", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita"));
  arrangeBoxes();
  resize(1100, 650);
  setEntryOrder({ricw, codw});
  // Has to follow statsResultGrid: a Qt view has no selection model before it has a model, and
  // connectKeys connects to it.
  connectKeys();
}

void sta02::arrangeBoxes() {
  auto* top = new QHBoxLayout;
  top->addWidget(deslisw, 1);
  top->addWidget(Label1, 1);
  auto* searches = new QGridLayout;
  searches->addWidget(new QLabel(QStringLiteral("Ricerca alfabetica"), this), 0, 0);
  searches->addWidget(new QLabel(QStringLiteral("Ric. x Codice"), this), 0, 1);
  searches->addWidget(new QLabel(QStringLiteral("Gruppo"), this), 0, 2);
  searches->addWidget(new QLabel(QStringLiteral("Fornitore"), this), 0, 3);
  searches->addWidget(new QLabel(QStringLiteral("Cliente"), this), 0, 4);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(codw, 1, 1);
  searches->addWidget(gruw, 1, 2);
  searches->addWidget(forw, 1, 3);
  searches->addWidget(cliw, 1, 4);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(turnoverFrame(this, QStringLiteral("Quantità"), {totcow}));
  bottom->addWidget(turnoverFrame(this, QStringLiteral("Valore  Costo"), {totscw}));
  bottom->addWidget(turnoverFrame(this, QStringLiteral("Valore Vendita"), {Txttot}));
  bottom->addWidget(turnoverFrame(this, QStringLiteral("Margine Medio"), {ricmed}));
  bottom->addWidget(Command4);
  bottom->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(searches);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(bottom);
}

void sta02::connectKeys() {
  // Wires one search box to the TurnoverQuery method it is given. box and by are copied into the
  // handler, as they are gone once connectKeys returns. textEdited reports typing only, so text
  // set by the program starts no search.
  const auto search = [this](QLineEdit* box, void (TurnoverQuery::*by)(const QString&)) {
    connect(box, &QLineEdit::textEdited, this, [this, box, by](const QString& text) {
      if (!query_) return;
      (query_.get()->*by)(text);
      // Runs the narrowed query at once, so the list follows each keystroke. Until onLoad has
      // created query_, typing is ignored.
      reload();
    });
  };
  search(ricw, &TurnoverQuery::searchDescriptionFrom);
  search(codw, &TurnoverQuery::searchCodeFrom);
  // Follows the current row, not the click, so the arrow keys open an item too. The validity test
  // skips the case where no row is current any more.
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) openItem(current.row());
          });
  connect(Command4, &QPushButton::clicked, this, [this] { stampa(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] {
    close();
    ctx_.ws().tipsel = " ";
  });
}

void sta02::onLoad() {
  // A new query for each opening drops earlier searches and takes the order chosen for this run.
  // reload dereferences it without a test, so this has to stay first.
  query_ = std::make_unique<TurnoverQuery>(opening_.order);
  reload();
  caltot();
  deslisw->setText(turnoverListTitle(opening_.documents));
  // stampa prints this label as the period, so it must be set before a print can be asked for.
  Label1->setText(turnoverPeriod(opening_.from, opening_.to, ctx_.clock().today()));
  // The selection of the run listed: its group and customer; it chooses
  // no supplier.
  gruw->setText(opening_.groupName.str());
  forw->setText(turnoverText(kTurnoverAllGroups));
  cliw->setText(opening_.customerName.str());
  // Each read from its start, however long.
  for (QLineEdit* box : {gruw, forw, cliw}) box->setCursorPosition(0);
}

// Rereads the rows for the present state of query_ and then sets the column widths again through
// vedo.
void sta02::reload() {
  reloadGrid(*data1_, ctx_.dataDb(), query_->sql(), query_->params());
  vedo();
}

void sta02::vedo() { setGridWidths(*DBGrid1, 250, {1800, 3500, 1000, 900, 900, 900, 900, 700, 1500}); }

// The totals are taken without the query, and once per opening, so they describe the whole run
// even while a search shortens the list.
void sta02::caltot() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  const TurnoverTotals totals = turnoverTotals(*data);
  // With no rows the boxes are left untouched, so they stay blank on a first opening instead of
  // showing zeros.
  if (totals.rows == 0) return;
  const TurnoverTotalTexts texts = turnoverTotalTexts(totals);
  totcow->setText(texts.quantity);
  totscw->setText(texts.cost);
  Txttot->setText(texts.sales);
  ricmed->setText(texts.margin);
}

// Finds the code by column name, so the order of the grid's columns does not matter here. A row
// with a blank code opens no card.
void sta02::openItem(int row) {
  const QString code = gridValue(*data1_, row, QStringLiteral("codart")).toString();
  if (code.trimmed().isEmpty()) return;
  forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{code});
}

void sta02::stampa() {
  if (!messages().ask(turnoverText(kStatsAskPrint), {}, MsgIcon::None, MsgAnswer::Yes)) return;
  db::Database* data = ctx_.dataDb();
  if (!data || !query_) return;
  // The document gets the SQL and parameters as the last search left them, so it prints the rows
  // listed, while the four totals are the texts from the boxes. The customer is passed as an empty
  // text when the run covered every customer, though the box itself then shows the "all" text.
  TurnoverPrint p{query_->sql(),
                  query_->params(),
                  opening_.documents,
                  opening_.groupName.str(),
                  Label1->text(),
                  opening_.customer != 0 ? cliw->text() : QString(),
                  {totcow->text(), totscw->text(), Txttot->text(), ricmed->text()}};
  print::printListing(ctx_, print::turnoverLayout(),
                      turnoverDocument(*data, ctx_.ws().codsoc, p, ctx_.clock().now()));
}

// One class stands behind two names: sta01 with the customer choice, sta10 without it. The
// factories keep a reference to ctx, which must therefore outlive the registrations. The name
// sta02 is the one elabora opens.
void registerTurnoverForms(Context& ctx) {
  ctx.forms().registerForm(QStringLiteral("sta10"), [&ctx] { return new sta10(ctx, false); });
  ctx.forms().registerForm(QStringLiteral("sta01"), [&ctx] { return new sta10(ctx, true); });
  ctx.forms().registerForm(QStringLiteral("sta02"), [&ctx] { return new sta02(ctx); });
}

}  // namespace orva::stats
