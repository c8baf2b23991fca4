/*
 * Turns what is typed into query state, grid rows and, at the end, one chosen item. A change in
 * one of the four search boxes replaces the filter held in `query_`; runAndLayout then reads the
 * grid again, sets its widths and selects the first row, so that Down and Enter can follow at
 * once. An opening given through openOn has to be there before onLoad, which copies it into the
 * working state and seeds the first search from it. Both choose and esci work out the callers,
 * close the window and only then pass control to LineItemHandOff, but only choose delivers an
 * item.
 */
#include "items/linesearch/art07o.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "app/company/FieldColour.h"
#include "items/linesearch/LineItemHandOff.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

namespace art07o_detail {

// A text handed over as a first search text: only when its first two
// characters are not both blank (a text never handed over counts as blank).
bool seeds(const QString& fixed) {
  // The size test keeps short texts in range: an empty text runs no turn and gives false. " A"
  // passes on its second character, while "  A" is refused although a letter follows.
  for (int i = 0; i < 2 && i < fixed.size(); ++i)
    if (fixed.at(i) != u' ' && fixed.at(i) != QChar(u'\0')) return true;
  return false;
}

}  // namespace art07o_detail

art07o::art07o(Context& ctx) : Form(ctx, QStringLiteral("art07o")), ctx_(ctx) {
  using namespace art07o_detail;
  setWindowTitle(QStringLiteral("Ricerca Articolo"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  codw = make<QLineEdit>(QStringLiteral("codw"));
  codw->setMaxLength(15);
  forw = make<QLineEdit>(QStringLiteral("forw"));
  gruw = make<QLineEdit>(QStringLiteral("gruw"));
  deslisw = make<QLineEdit>(QStringLiteral("deslisw"));
  deslisw->setReadOnly(true);
  deslisw->setFocusPolicy(Qt::NoFocus);
  QFont bold = deslisw->font();
  bold.setBold(true);
  deslisw->setFont(bold);
  QPalette supplierColours = deslisw->palette();
  supplierColours.setColor(QPalette::Text, Qt::red);
  supplierColours.setColor(QPalette::Base, QColor(255, 255, 192));
  deslisw->setPalette(supplierColours);
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  Cmdesc->setToolTip(QStringLiteral("Uscita"));
  const auto label = [this](const char* name, const QString& text) {
    auto* l = make<QLabel>(QString::fromLatin1(name));
    l->setText(text);
    return l;
  };
  auto* searches = new QGridLayout;
  searches->addWidget(label("Label1", QStringLiteral("Per Descrizione")), 0, 0);
  searches->addWidget(ricw, 1, 0);
  searches->addWidget(label("Label2", QStringLiteral("Per  Codice ")), 0, 1);
  searches->addWidget(codw, 1, 1);
  searches->addWidget(label("Label3", QStringLiteral("Ricerca per Fornitore")), 0, 2);
  searches->addWidget(forw, 1, 2);
  searches->addWidget(label("Label4", QStringLiteral("Ric. X Cod.For.")), 0, 3);
  searches->addWidget(gruw, 1, 3);
  searches->setColumnStretch(0, 2);
  searches->setColumnStretch(2, 1);
  auto* supplier = new QHBoxLayout;
  supplier->addWidget(label("Label5", QStringLiteral("Fornitore")));
  supplier->addWidget(deslisw, 1);
  supplier->addStretch(1);
  supplier->addWidget(Cmdesc);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(supplier);
  layout->addLayout(searches);
  layout->addWidget(flex1, 1);
  resize(1000, 560);
  auto* model = new GridModel(this);
  model->setObjectName(QStringLiteral("Data1"));
  model->setNumberText(fourDecimalNumber);
  model_ = model;
  setUpGrid(*flex1);
  flex1->setModel(model_);
  setEntryOrder({ricw, codw, forw, gruw, flex1});
  connectKeys();
}

void art07o::connectKeys() {
  using namespace art07o_detail;
  // These connections are live before onLoad runs, so a plain setText on a search box would start
  // a search of its own. That is why the load fills the boxes through seedSearchBox.
  connect(codw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  connect(forw, &QLineEdit::textChanged, this, [this] { supplierChanged(); });
  connect(gruw, &QLineEdit::textChanged, this, [this] { supplierCodeChanged(); });
  connect(flex1, &QTableView::clicked, this, [this](const QModelIndex& at) { rowClicked(at.row()); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { esci(); });
}

void art07o::onLoad() {
  using art07o_detail::seeds;
  WorkingState& ws = ctx_.ws();
  // The opening goes into the working state first, so the code below has one source to read,
  // whether the form was opened on an item or shown without one.
  if (opening_) {
    ws.artsel = opening_->code;
    ws.desric = opening_->description;
  }
  // Only a supplier-line editor's opening brings its own supplier name; openOn with a plain item
  // opening resets `editor_`, and the working state's supplier is shown.
  deslisw->setText(editor_ ? editor_->supplierName.trimmed() : ws.dforsel.trimmed());
  // The seeds go into the boxes without their own searches: the load runs
  // one search at its end.
  query_.codeFrom(QString());
  if (seeds(ws.artsel.str())) {
    seedSearchBox(codw, ws.artsel);
    // The query takes the text back from the box, so the filter matches what the user sees there.
    query_.codeFrom(codw->text());
  }
  // Tested after the code, so the description wins when both are seeded: with code "A10" and
  // description "VITE" both boxes are filled, but the single search runs from "VITE", because
  // descriptionFrom replaces the code filter.
  if (seeds(ws.desric.str())) {
    seedSearchBox(ricw, ws.desric);
    query_.descriptionFrom(ricw->text());
  }
  runAndLayout();
  ricw->setFocus();
}

void art07o::runAndLayout() {
  reloadGrid(*model_, ctx_.dataDb(), query_.sql(), query_.params());
  vedo();
  selectFirstRow(*flex1);
}

// The eight widths follow the column order of the query's selection, from Codice (1000) to Q_gia
// (800). A column added or moved there needs the same change here.
void art07o::vedo() { setGridWidths(*flex1, 200, {1000, 3000, 1400, 1700, 1000, 800, 800, 800}); }

// Shared end of the four searches run by typing; the yellow marks the box the rows now answer to.
// Enter in `ricw` goes through descriptionSearch instead, which does no painting.
void art07o::searched(QLineEdit* box) {
  runAndLayout();
  paintFieldBase(box, yellow());
}

void art07o::codeChanged() {
  query_.codeFrom(codw->text());
  searched(codw);
}

void art07o::descriptionChanged() {
  query_.descriptionFrom(ricw->text());
  searched(ricw);
}

void art07o::descriptionSearch() {
  query_.descriptionContaining(ricw->text());
  runAndLayout();
}

void art07o::supplierChanged() {
  query_.supplierFrom(forw->text());
  searched(forw);
}

void art07o::supplierCodeChanged() {
  query_.supplierCodeFrom(gruw->text());
  searched(gruw);
}

// A click only notes the item's code and description: the window stays open and `eansel` is
// untouched. The EAN code and the hand-off belong to choose.
void art07o::rowClicked(int row) {
  const QVariant code = gridValue(*model_, row, QStringLiteral("Codice"));
  // An invalid value means there is no such cell, so the item already in the working state is
  // kept.
  if (!code.isValid()) return;
  WorkingState& ws = ctx_.ws();
  ws.artsel = code.toString();
  ws.dartsel = gridValue(*model_, row, QStringLiteral("Descrizione")).toString();
}

void art07o::choose(int row) {
  // An empty grid has no row to choose: its headings are no item.
  const QVariant code = gridValue(*model_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  // What the hand-off needs is gathered into locals before close(), and no member is used after
  // it. Keep that order, so that the last steps do not depend on this form still being there.
  Context& ctx = ctx_;
  WorkingState& ws = ctx.ws();
  ws.artsel = code.toString();
  ws.dartsel = gridValue(*model_, row, QStringLiteral("Descrizione")).toString();
  ws.eansel = gridValue(*model_, row, QStringLiteral("Ean")).toString();
  // The way back outlives the search it came with.
  const items::LineEditorWayBack wayBack = editor_ ? editor_->wayBack : items::LineEditorWayBack{};
  const CallerMarks callers = answeredCallers(ws, opening_ ? opening_->callers : CallerMarks{});
  close();
  items::LineItemHandOff(ctx, callers).handOver(wayBack);
}

// Leaves without touching the chosen item in the working state. The callers are worked out before
// close() because they depend on `opening_`, a member of this form.
void art07o::esci() {
  Context& ctx = ctx_;
  const CallerMarks callers = answeredCallers(ctx.ws(), opening_ ? opening_->callers : CallerMarks{});
  close();
  items::LineItemHandOff(ctx, callers).showEditorsBack();
}

// Enter widens the description search from "starting at" to "containing", and in the grid it takes
// the current row. With no current row the index gives -1, and choose then finds no code and does
// nothing.
bool art07o::enterPressed(QWidget* field) {
  if (field == ricw) {
    descriptionSearch();
    return false;
  }
  if (field == flex1) {
    choose(flex1->currentIndex().row());
    return false;
  }
  // Enter in the other search boxes does nothing.
  if (field == codw || field == forw || field == gruw) return false;
  return Form::enterPressed(field);
}

void art07o::fieldEntered(QWidget* field) {
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

bool art07o::eventFilter(QObject* watched, QEvent* event) {
  // Down leaves a search box for the grid, and returning true stops the key there. Inside the grid
  // the key is passed on, so it still moves between rows.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
      (watched == ricw || watched == codw || watched == forw || watched == gruw)) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
