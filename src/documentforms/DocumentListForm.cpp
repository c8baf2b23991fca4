/*
 * Builds the window that lists the documents a selection form chose, and brings that form back
 * when it closes. The base class keeps the grid and its model, turns Enter or a double click into
 * openRow, and reads again when the window comes back to the front over a lost database. The
 * derived frame adds buttons and totals; showRows and showRowsAgain both hide the totals, so a
 * count stays on screen only until the next read. A deriving list supplies openRow, vedo and
 * caltot, and one that shows amounts calls countAmounts before showTotals.
 */
#include "documentforms/DocumentListForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documentforms/ListAmountTexts.h"
#include "documents/ListConditions.h"
#include "master/agents/StaleGrid.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

DocumentGridForm::DocumentGridForm(Context& ctx, const QString& name, const QString& selectionForm, GridModel* rows)
    : Form(ctx, name), ctx_(ctx), selection_(selectionForm) {
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = rows ? rows : new GridModel;
  // Reparenting hands the model to the form, which deletes it with itself, so a caller passing
  // `rows` must neither delete it nor share it with another form.
  data1_->setParent(this);
  data1_->setObjectName(QStringLiteral("Data1"));
  data1_->setDateColumns({QStringLiteral("Data")});
  setUpGrid(*flex1);
  flex1->setModel(data1_);
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { openRow(at.row()); });
}

void DocumentGridForm::stackGrid(QLayout* totals, QLayout* buttons) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(flex1, 1);
  layout->addLayout(totals);
  layout->addLayout(buttons);
}

// An invalid current index, as in an empty grid, becomes row -1, so every openRow must accept -1.
void DocumentGridForm::gestione() {
  const QModelIndex current = flex1->currentIndex();
  openRow(current.isValid() ? current.row() : -1);
}

bool DocumentGridForm::enterPressed(QWidget* field) {
  if (field == flex1) {
    gestione();
    return false;
  }
  return Form::enterPressed(field);
}

bool DocumentGridForm::escapePressed(QWidget* field) {
  if (field != flex1) return false;
  close();
  return true;
}

bool DocumentGridForm::queryClose() {
  // The selection form is shown only when the registry has it; the answer is true either way, so
  // nothing here holds the list open.
  if (forms().has(selection_)) forms().show(selection_);
  return true;
}

void DocumentGridForm::changeEvent(QEvent* event) {
  Form::changeEvent(event);
  // Qt sends ActivationChange on losing the front as well as on gaining it; isActiveWindow keeps
  // the new read to the gain.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && master::gridLostItsDatabase(*data1_)) refresh();
}

DocumentListForm::DocumentListForm(Context& ctx, const QString& name, const Captions& captions, GridModel* rows)
    : DocumentGridForm(ctx, name, captions.selection, rows) {
  setWindowTitle(captions.title);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Gestione "));
  Command1 = commandButton(*this, "Command1", captions.print);
  Command2 = commandButton(*this, "Command2", QStringLiteral("Stampa Elenco"), captions.listPrintTip);
  Command5 = commandButton(*this, "Command5", QStringLiteral("Calcola Totali"));
  Command3 = commandButton(*this, "Command3", QStringLiteral("Uscita"), QStringLiteral("Uscita Programma"));
  timpw = displayBox(*this, "timpw");
  totaw = displayBox(*this, "totaw");
  tivaw = displayBox(*this, "tivaw");
  for (QLineEdit* total : {timpw, totaw, tivaw}) {
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    total->setMaximumWidth(120);
  }
  Label1 = make<QLabel>(QStringLiteral("Label1"));
  Label1->setText(QStringLiteral(" Iva"));
  Label2 = make<QLabel>(QStringLiteral("Label2"));
  Label2->setText(QStringLiteral("Totale Colli"));
  Label3 = make<QLabel>(QStringLiteral("Label3"));
  Label3->setText(captions.counted);

  auto* totals = new QHBoxLayout;
  totals->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label2, timpw, Label3, totaw, Label1, tivaw}) totals->addWidget(w);
  totalsRow_ = totals;
  stackGrid(totals, buttonRow({Command4, Command1, Command2, Command5}, Command3));
  resize(980, 520);

  connect(Command4, &QPushButton::clicked, this, [this] { gestione(); });
  // caltot is pure virtual, so it is reached from a lambda at click time, when the deriving list
  // is complete; it must not be called from this constructor.
  connect(Command5, &QPushButton::clicked, this, [this] { caltot(); });
  connect(Command3, &QPushButton::clicked, this, [this] { close(); });
}

void DocumentListForm::showRows(const documents::ListQuery& query) {
  reloadGrid(*data1_, ctx_.dataDb(), query.sql, query.params);
  vedo();
  selectFirstRow(*flex1);
  showTotals(false);
}

void DocumentListForm::showRowsAgain(const documents::ListQuery& query) {
  readAgainAsLaidOut(*flex1, [&] { data1_->readAgain(ctx_.dataDb(), query.sql, query.params); });
  // Only when the read left no current row, so the clerk's place in the list survives a write.
  if (!flex1->currentIndex().isValid()) selectFirstRow(*flex1);
  showTotals(false);
}

// dataDb can itself give null, so one test of the result covers both an empty list and a list with
// no database.
db::Database* DocumentListForm::countedData() const { return data1_->rowCount() > 0 ? ctx_.dataDb() : nullptr; }

void DocumentListForm::showCount(int documents, Currency parcels) {
  timpw->setText(formatNumber(parcels, QStringLiteral("#,###,###0")));
  totaw->setText(formatNumber(double(documents), QStringLiteral("###,##0")));
}

void DocumentListForm::showTotals(bool shown) {
  for (QWidget* w : std::initializer_list<QWidget*>{timpw, totaw, Label2, Label3}) w->setVisible(shown);
  // The VAT box is shown only by a list of amounts.
  tivaw->setVisible(shown && amounts_);
  Label1->setVisible(shown && amounts_);
}

// Turns the row Label2, timpw, Label3, totaw, Label1, tivaw into Label2, timpw, Label1, tivaw,
// Label3, totaw. removeWidget takes a widget out of the layout only; it stays a child of the form
// and can be added again at the end.
void DocumentListForm::countAmounts(const QString& totalLabel) {
  amounts_ = true;
  Label2->setText(QStringLiteral(" Imponibile"));
  Label3->setText(totalLabel);
  // The total last, after the VAT.
  totalsRow_->removeWidget(Label3);
  totalsRow_->removeWidget(totaw);
  totalsRow_->addWidget(Label3);
  totalsRow_->addWidget(totaw);
}

void DocumentListForm::showAmounts(const documents::ListAmounts& amounts) {
  // The boxes go in as taxable, VAT, total, not in the order of the fields; the amounts after them
  // must keep the same order.
  showAmountTotals({timpw, tivaw, totaw}, amounts.taxable, amounts.vat, amounts.total);
}

}  // namespace orva
