/*
 * Looks up a delivery site of one customer and hands the choice to the window that asked for it.
 * onLoad() fixes the customer and lists all its sites; typing in either search box then runs a new
 * query through load(), which refills the grid and selects its first row. Enter in the name box
 * searches by word instead, and Enter in the grid goes to choose(), which stores customer and site
 * in the shared working state, hands them over and closes.
 */
#include "master/sites/sed03.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/QueryGrid.h"
#include "master/sites/SiteHandOff.h"
#include "platform/types/Val.h"
#include "platform/db/WordIndex.h"

namespace orva {

namespace sed03_detail {

// Has no WHERE of its own: load() appends one, so each filter text begins with a space. choose()
// reads the number by the alias Codice, and vedo2() sets one width for each of the five columns,
// in this order.
const QString kSelect = QStringLiteral(
    "SELECT codsed AS Codice, desede AS Descrizione, indirizzo AS Indirizzo, citta AS \"Città\", desede2 FROM sedi");

void paintGrey(QLineEdit* box) {
  box->setReadOnly(true);
  QPalette p = box->palette();
  p.setColor(QPalette::Base, Form::lightGrey());
  box->setPalette(p);
}

// Changes the colour only; a box that paintGrey() made read-only would stay read-only.
void paintWhite(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, Qt::white);
  w->setPalette(p);
}

}  // namespace sed03_detail

sed03::sed03(Context& ctx) : Form(ctx, QStringLiteral("sed03")), ctx_(ctx) {
  using namespace sed03_detail;
  setWindowTitle(QStringLiteral("Ricerca Sedi di Consegna"));
  auto* tabs = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* page = new QWidget(tabs);
  tabs->addTab(page, QStringLiteral("Sedi di Consegna"));

  auto* customer = new QGroupBox(QStringLiteral("Cliente"), page);
  codcw = make<QLineEdit>(QStringLiteral("codcw"), customer);
  descli2w = make<QLineEdit>(QStringLiteral("descli2w"), customer);
  paintGrey(codcw);
  paintGrey(descli2w);
  auto* customerRow = new QHBoxLayout(customer);
  customerRow->addWidget(codcw, 1);
  customerRow->addWidget(descli2w, 4);

  auto* search = new QGroupBox(QStringLiteral("Ricerca Sede"), page);
  ricsedw = make<QLineEdit>(QStringLiteral("ricsedw"), search);
  ricdesw = make<QLineEdit>(QStringLiteral("ricdesw"), search);
  auto* searchRow = new QHBoxLayout(search);
  searchRow->addWidget(ricsedw, 1);
  searchRow->addWidget(ricdesw, 4);

  flex2 = make<QTableView>(QStringLiteral("flex2"), page);
  sites_ = new GridModel(this);
  setUpGrid(*flex2);
  flex2->setModel(sites_);

  Command6 = make<QPushButton>(QStringLiteral("Command6"));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  Command6->setToolTip(QStringLiteral("Uscita Programma"));

  auto* pageLayout = new QVBoxLayout(page);
  pageLayout->addWidget(customer);
  pageLayout->addWidget(search);
  pageLayout->addWidget(flex2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command6);
  layout->addLayout(buttons);
  resize(900, 480);

  setEntryOrder({codcw, descli2w, flex2, ricsedw, ricdesw});
  // The customer boxes keep their grey until they first have the focus.
  paintGrey(codcw);
  paintGrey(descli2w);

  // textChanged comes with every edit, so each keystroke in a search box runs a query.
  connect(ricsedw, &QLineEdit::textChanged, this, [this] { numberChanged(); });
  connect(ricdesw, &QLineEdit::textChanged, this, [this] { nameChanged(); });
  connect(Command6, &QPushButton::clicked, this, [this] { close(); });
}

void sed03::onLoad() {
  WorkingState& ws = ctx_.ws();
  // No site is chosen yet, so a number left from earlier work is not taken for an answer.
  ws.sedsel = 0;
  // Without openOn() the customer comes from clisel and dclisel, and no caller marks are given.
  const SiteLookupOpening start = opening_ ? *opening_ : SiteLookupOpening{ws.clisel, ws.dclisel.str()};
  customer_ = start.customer;
  codcw->setText(QString::number(customer_));
  descli2w->setText(start.customerName.trimmed());
  load(QStringLiteral(" WHERE codcliente = ? ORDER BY desede"), {customer_}, true);
  flex2->setFocus();
}

// The values in params must follow the order of the ? marks in the filter. Selecting the first row
// lets Enter in the grid choose it without moving first.
void sed03::load(const QString& filterAndOrder, const QVariantList& params, bool widths) {
  reloadGrid(*sites_, ctx_.dataDb(), sed03_detail::kSelect + filterAndOrder, params);
  if (widths) vedo2();
  selectFirstRow(*flex2);
}

void sed03::vedo2() { setGridWidths(*flex2, 200, {800, 3200, 3500, 2000, 3000}); }

void sed03::chiaro() {
  using namespace sed03_detail;
  paintWhite(flex2);
  paintWhite(ricsedw);
  paintWhite(ricdesw);
}

void sed03::numberChanged() {
  WorkingState& ws = ctx_.ws();
  // The box has no validator, so the text goes through val() and is rounded to a whole number.
  // With sites 3, 12 and 15, typing 12 lists 12 and 15.
  const double typed = std::nearbyint(val(ricsedw->text()));
  // A number no site can have still searches from there (nothing is
  // listed), but is not kept as the chosen site.
  const bool fits = typed >= -32768 && typed <= 32767;
  // Typing 40000 sets sedsel to 0, though the query still runs with 40000. A number that fits is
  // kept whether or not a site has it, until choose() replaces it with the row's own.
  ws.sedsel = fits ? int(typed) : 0;
  load(QStringLiteral(" WHERE codcliente = ? AND codsed >= ? ORDER BY codsed"), {customer_, qint64(typed)}, true);
}

// Lists from the typed text onwards in name order, not just names that begin with it: "Ma" leaves
// out "Deposito" but keeps both "Magazzino" and "Sede".
void sed03::nameChanged() {
  load(QStringLiteral(" WHERE codcliente = ? AND desede >= ? ORDER BY desede"), {customer_, ricdesw->text()},
       true);
}

void sed03::containsSearch() {
  // The condition brings its own SQL and values. They are added after the customer, whose ? comes
  // first in the filter.
  const db::WordCondition holds = db::containsWord(QStringLiteral("sedi"), QStringLiteral("desede"), ricdesw->text());
  load(QStringLiteral(" WHERE codcliente = ? AND ") + holds.sql + QStringLiteral(" ORDER BY desede"),
       QVariantList{customer_} + holds.params, false);
}

void sed03::choose() {
  WorkingState& ws = ctx_.ws();
  const int row = flex2->currentIndex().row();
  const QVariant number = gridValue(*sites_, row, QStringLiteral("Codice"));
  // With no valid number in the current row, sedsel stays as it was.
  if (number.isValid()) {
    ws.sedsel = number.toInt();
  }
  // The customer may have been handed in by openOn() and differ from clisel, so it is written back
  // before the handover, to match the site.
  ws.clisel = customer_;
  handOverSite(ctx_, answeredCallers(ctx_.ws(), opening_ ? opening_->callers : CallerMarks{}));
  close();
}

bool sed03::enterPressed(QWidget* field) {
  if (field == codcw) {
    descli2w->setFocus();
    return false;
  }
  if (field == descli2w) {
    flex2->setFocus();
    return false;
  }
  if (field == flex2) {
    choose();
    return false;
  }
  // The number box needs no step here, since each keystroke in it has already searched.
  if (field == ricdesw) containsSearch();
  return false;
}

bool sed03::escapePressed(QWidget* field) {
  if (field == codcw || field == descli2w || field == flex2) {
    close();
    return true;
  }
  // Escape in the search boxes does nothing.
  return field == ricsedw || field == ricdesw;
}

bool sed03::eventFilter(QObject* watched, QEvent* event) {
  // Down leaves a box for the grid, and returning true keeps the key from the box itself. The grid
  // is not among these, so Down there is left to the base class.
  if (event->type() == QEvent::KeyPress && (watched == codcw || watched == ricsedw || watched == ricdesw) &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex2->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
