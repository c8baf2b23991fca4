/*
 * Offers the price lists in a searchable grid and hands the chosen one to the per-list commission
 * form that its setup names. Each change of the code box runs the query again from that code on. A
 * choice, by double click or Enter in the grid, writes the working list, closes the window and
 * then calls the form's listChosen. The two classes at the end differ only in their setup values.
 */
#include "master/commissions/PriceListLookup.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"
#include "master/commissions/ListCommissionForm.h"

namespace orva {

PriceListLookup::PriceListLookup(Context& ctx, const QString& name, const PriceListLookupSetup& setup)
    : Form(ctx, name), ctx_(ctx), setup_(setup) {
  setWindowTitle(setup_.caption);
  auto* tabs = new QTabWidget(this);
  auto* page = new QWidget(tabs);
  codlisw = make<QLineEdit>(QStringLiteral("codlisw"), page);
  codlisw->setMaxLength(2);
  codlisw->setMaximumWidth(60);
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"), page);
  flex1 = make<QTableView>(QStringLiteral("flex1"), page);
  headers_ = new GridModel(this);
  headers_->setObjectName(QStringLiteral("Data1"));
  setUpGrid(*flex1);
  flex1->setModel(headers_);
  auto* grid = new QGridLayout(page);
  grid->addWidget(new QLabel(QStringLiteral("Codice"), page), 0, 0);
  grid->addWidget(codlisw, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Descrizione "), page), 0, 2);
  grid->addWidget(deslisw, 0, 3);
  grid->addWidget(flex1, 1, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  tabs->addTab(page, setup_.tab);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  resize(460, 400);

  setEntryOrder({codlisw, flex1});
  connect(codlisw, &QLineEdit::textChanged, this, [this] { search(); });
  connect(flex1, &QTableView::doubleClicked, this, [this](const QModelIndex& at) { choose(at.row()); });
}

void PriceListLookup::onLoad() {
  // Empty when no list is chosen: the box takes the two characters of a
  // code typed.
  seedSearchBox(codlisw, opening_.from);
  // textChanged fires only when the text really changes, so a box left as it was would not fill
  // the grid without this call.
  search();
  codlisw->setFocus();
}

// The comparison is "from here on", not "begins with": typing 05 lists 05, 07 and 12 but not 03.
// The first row is then selected.
void PriceListLookup::search() {
  // Trailing blanks do not count in the comparison: an empty or blank box
  // lists every header.
  reloadGrid(*headers_, ctx_.dataDb(),
             QStringLiteral("SELECT codlis AS Codice, dsclistino AS Descrizione FROM %1 "
                            "WHERE codlis >= ? ORDER BY codlis")
                 .arg(setup_.listHeaders),
             {codlisw->text()});
  vedo();
  selectFirstRow(*flex1);
}

void PriceListLookup::vedo() { setGridWidths(*flex1, 200, {500, 4500}); }

void PriceListLookup::choose(int row) {
  const QVariant code = gridValue(*headers_, row, QStringLiteral("Codice"));
  // An invalid code means there is no such row, as with the -1 that enterPressed passes when the
  // grid has no current cell.
  if (!code.isValid()) {
    if (setup_.closeWhenNothingChosen) close();
    return;
  }
  // Read before close(), together with the code, so the hand-off below works on local copies and
  // touches nothing of this window.
  const QString description = gridValue(*headers_, row, QStringLiteral("Descrizione")).toString();
  WorkingState& ws = ctx_.ws();
  FormRegistry& registry = forms();
  // With the commission form closed meanwhile there is no one to hand the
  // list to, and the working list stays as it was.
  if (auto* caller = registry.findAs<ListCommissionForm>(setup_.callerForm)) {
    // The working list is set here because listChosen updates only the form's own copy.
    ws.lisatt = code.toString();
    ws.dlisatt = description;
    // Closing comes first, so that the focus listChosen puts in the percentage box is set after
    // this window has closed.
    close();
    caller->listChosen(code.toString(), description);
    return;
  }
  close();
}

bool PriceListLookup::enterPressed(QWidget* field) {
  // Enter goes to the description box, which does not filter; the Down key is the way from the
  // code straight to the grid.
  if (field == codlisw) {
    deslisw->setFocus();
    return false;
  }
  if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    choose(current.isValid() ? current.row() : -1);
    return false;
  }
  return Form::enterPressed(field);
}

bool PriceListLookup::escapePressed(QWidget* field) {
  // In the description box Escape is not handled here and false is returned.
  if (field == codlisw || field == flex1) {
    close();
    return true;
  }
  return false;
}

bool PriceListLookup::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codlisw && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    // Returning true stops the key here, so the code box does not see it as well.
    return true;
  }
  return Form::eventFilter(watched, event);
}

// The final true makes Enter on an empty grid close this look-up.
lis09::lis09(Context& ctx)
    : PriceListLookup(ctx, QStringLiteral("lis09"),
                      {QStringLiteral("Gestione  Articolo"), QStringLiteral("Ricerca "), QStringLiteral("listini"),
                       QStringLiteral("Ute03"), true}) {}

// The last setup value is left at its default of false, so Enter on an empty grid keeps this
// look-up open.
lis09f::lis09f(Context& ctx)
    : PriceListLookup(ctx, QStringLiteral("lis09f"),
                      {QStringLiteral("Ricerca Listino"), QStringLiteral("Listini"), QStringLiteral("fistini"),
                       QStringLiteral("Ute03a")}) {}

}  // namespace orva
