/*
 * Runs a barcode search when the text of a search box changes and turns the chosen grid row into a
 * hand-off to the calling windows. Searches go through ItemSearch, which refills the one model
 * both grids show; afterSearch() then sets the first grid's widths again and selects its first
 * row. Enter on that grid leads to choose(), where the subclass hands the row over before the
 * window closes and the focus moves on in the caller. The EAN and supplier boxes exist only for
 * the documents kind, so code touching them depends on documents().
 */
#include "items/lookup/ItemLookupForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/lookup/ItemHandOff.h"
#include "master/lookup/CallerRegister.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"

namespace orva::items {

ItemLookupForm::ItemLookupForm(Context& ctx, const QString& name, ItemSearch::Kind kind)
    : Form(ctx, name), ctx_(ctx), search_(ctx.dataDb(), kind, this) {
  setWindowTitle(QStringLiteral("Gestione Articolo"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));

  auto* searchTab = new QWidget(SSTab1);
  auto* searchLayout = new QGridLayout(searchTab);
  // Counts the boxes as they are added and later gives the grid its column span: 4 for the
  // documents, 2 otherwise. The grid must therefore be placed after the last box.
  int column = 0;
  const auto searchBox = [&](const char* name, const char* label, const QString& caption) {
    auto* box = make<QLineEdit>(QString::fromLatin1(name), searchTab);
    auto* title = new QLabel(caption, searchTab);
    title->setObjectName(QString::fromLatin1(label));
    searchLayout->addWidget(title, 0, column);
    searchLayout->addWidget(box, 1, column);
    ++column;
    return box;
  };
  codarw = searchBox("codarw", "Label1", QStringLiteral("Codice"));
  desarw = searchBox("desarw", "Label2", QStringLiteral("Descrizione "));
  searchLayout->setColumnStretch(1, 2);
  if (documents()) {
    Eanw = searchBox("Eanw", "Label3", QStringLiteral("Ean"));
    forw = searchBox("forw", "Label4", QStringLiteral("Fornitore"));
  }
  flex1 = make<QTableView>(QStringLiteral("flex1"), searchTab);
  searchLayout->addWidget(flex1, 2, 0, 1, column);
  SSTab1->addTab(searchTab, documents() ? QStringLiteral("Ricerca Articoli") : QStringLiteral("Articoli"));

  auto* listsTab = new QWidget(SSTab1);
  flex2 = make<QTableView>(QStringLiteral("flex2"), listsTab);
  auto* listsLayout = new QVBoxLayout(listsTab);
  listsLayout->addWidget(flex2);
  SSTab1->addTab(listsTab, QStringLiteral("Listini"));
  SSTab1->addTab(new QWidget(SSTab1), QStringLiteral("Giacenze"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(documents() ? 860 : 700, 520);

  setUpGrid(*flex1);
  flex1->setModel(&search_.model());
  setUpGrid(*flex2);
  // Both grids share the model, so one search refreshes both, and a row number of flex1 can be
  // passed straight to search_.rowAt().
  flex2->setModel(&search_.model());
  // The second grid is only read: it takes no part in the field highlight.
  setEntryOrder(documents() ? QList<QWidget*>{codarw, desarw, Eanw, forw, flex1}
                            : QList<QWidget*>{codarw, desarw, flex1});

  connect(codarw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(desarw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
  if (documents()) {
    connect(Eanw, &QLineEdit::textChanged, this, [this] { eanChanged(); });
    connect(forw, &QLineEdit::textChanged, this, [this] { supplierChanged(); });
  }
}

CallerMarks ItemLookupForm::answeredCallers() const {
  // Without an opening, empty marks are passed on and the result rests on the working state.
  return orva::answeredCallers(ctx_.ws(), opening_ ? opening_->callers : CallerMarks{});
}

void ItemLookupForm::onLoad() {
  // The code the caller handed (none when it handed none).
  if (opening_) ctx_.ws().artsel = opening_->code;
  seedSearchBox(codarw, ctx_.ws().artsel);
  // Searches explicitly because textChanged is emitted only when the text really changes: a seed
  // equal to the box's present text would otherwise leave the grid unfilled.
  codeChanged();
  codarw->setFocus();
  fieldEntered(codarw);
}

void ItemLookupForm::afterSearch() {
  vedo();
  selectFirstRow(*flex1);
}

void ItemLookupForm::vedo() {
  // The widths follow the column order of the SELECT in ItemSearch: the documents have a fourth
  // column, the supplier, so a column added there needs a width here.
  if (documents()) setGridWidths(*flex1, 300, {2000, 3500, 2000, 2000});
  else setGridWidths(*flex1, 300, {2000, 3500, 2000});
}

void ItemLookupForm::codeChanged() {
  search_.fromCode(codarw->text());
  afterSearch();
}

void ItemLookupForm::descriptionChanged() {
  search_.fromDescription(desarw->text());
  afterSearch();
}

void ItemLookupForm::eanChanged() {
  // Eanw is null in the range look-up; this slot is connected only when the box was made.
  search_.fromEan(Eanw->text());
  afterSearch();
}

void ItemLookupForm::supplierChanged() {
  search_.fromSupplier(forw->text());
  afterSearch();
}

void ItemLookupForm::wordSearch() {
  search_.words(desarw->text());
  afterSearch();
}

void ItemLookupForm::choose(int row) {
  const std::optional<ItemSearch::Row> chosen = search_.rowAt(row);
  // A grid without a current row gives row -1, which rowAt() answers with nothing, so the window
  // stays open.
  if (!chosen) return;
  // What is needed after close() is fetched first, so that the last call uses no member of the
  // form. The focus list is held by reference and has to outlive the window; the marks are a copy,
  // taken before the hand-off can alter the working state.
  Context& ctx = ctx_;
  const QList<ItemLookupFocus>& focus = focusAfterChoice();
  const CallerMarks callers = answeredCallers();
  handOff(*chosen);
  close();
  focusAfterItemChoice(ctx, callers, focus);
}

bool ItemLookupForm::enterPressed(QWidget* field) {
  if (field == codarw) return true;  // on to the description
  if (field == desarw) {
    wordSearch();
    flex1->setFocus();
    // False because the focus has just been put on the grid by hand; only the code box leaves the
    // move to the next field to the base form.
    return false;
  }
  if (field == flex1) choose(flex1->currentIndex().row());
  // The EAN and supplier boxes, and the read-only grid, do nothing.
  return false;
}

bool ItemLookupForm::escapePressed(QWidget* field) {
  if (field == codarw || field == desarw || field == flex1) {
    close();
    return true;
  }
  // The null test matters: in the range look-up Eanw and forw are null, and a null field would
  // compare equal to them. For these two boxes the key counts as handled but the window stays
  // open.
  return field != nullptr && (field == Eanw || field == forw);
}

void ItemLookupForm::fieldEntered(QWidget* field) {
  // Typing replaces what the box holds rather than adding to its blanks.
  if (auto* box = qobject_cast<QLineEdit*>(field)) box->selectAll();
}

bool ItemLookupForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    // Down goes from a search box to the grid (not from the description of
    // the range look-up).
    const bool toGrid = watched == codarw || (watched == desarw && documents()) ||
                        (documents() && (watched == Eanw || watched == forw));
    if (toGrid) {
      flex1->setFocus();
      // Consumes the key, so the box just left does not process it as well.
      return true;
    }
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva::items
