#include "items/pickgrids/art08.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/EanSalePicks.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/db/Database.h"
#include "app/SharedMessages.h"

namespace orva::items {

art08::art08(Context& ctx)
    : BarcodePickGrid(ctx, QStringLiteral("art08"), {QStringLiteral("Immissione Vendita"), QStringLiteral("Ordine Cliente")},
                      QStringLiteral("Codice Art.")) {
  // The quantities typed are the grid's own, never the codes'.
  codes_->holdField(QStringLiteral("qtaord"));
  Cmdesc->setText(QStringLiteral("Confermi"));
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  QPalette green = Cmdesc->palette();
  green.setColor(QPalette::Button, QColor(192, 255, 192));
  Cmdesc->setPalette(green);
  Cmdesc->setAutoFillBackground(true);
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionSearch(); });
  connect(codfow, &QLineEdit::textChanged, this, [this] { codeSearch(); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { conferma(); });
}

// The form opens on every code.
PickGridRows art08::openingRows() const { return saleCodes::all(); }

void art08::vedo() {
  arrangeGridColumns(*DBGrid1, *codes_,
                     {{"codare", "Codice", 1800, true},
                      {"qtaord", "Qta_Ord", 700, false},
                      {"desart", "Descrizione", 4300, true},
                      {"colare", "Modello", 900, true},
                      {"tagliare", "Taglia", 600, true},
                      {"egia", "Giac", 500, true},
                      {"eanare", "CodiceEan", 1600, true},
                      {"desfor", "Fornitore", -1, true},
                      {"codlis", nullptr, -1, true}});
  fitPickColumns(*DBGrid1);
}

void art08::descriptionSearch() {
  showSearch(ricw, saleCodes::descriptionFrom(ricw->text(), list()));
}

void art08::codeSearch() { showSearch(codfow, saleCodes::itemFrom(codfow->text())); }

void art08::conferma() {
  if (!DBGrid1->finishEditing()) return;
  WorkingState& ws = ctx_.ws();
  {
    // The lines are written into the sale's document, which hears of them.
    const WriteDoor door(*this, {});
    EanSaleRun run;
    if (db::Database* db = ctx_.dataDb()) run = confirmEanSalePicks(*db, typedPicks(*codes_), opening_.write);
    if (run.outcome == PickOutcome::Written) {
      codes_->dropHeldValues();
      ws.eansel = run.last.ean;
      ws.artsel = run.last.item;
      ws.colsel = run.last.colour;
      ws.tagsel = run.last.size;
    }
    // Nothing picked closes the grid without a word; refused or failed, the
    // quantities typed stay in the grid for another confirmation.
    if (run.outcome != PickOutcome::NothingPicked) tellPicksRun(*this, ctx_.dataDb(), run);
    // A document another user deleted takes none of them.
    if (run.outcome == PickOutcome::DocumentGone) codes_->dropHeldValues();
  }
  if (!holdsTypedQuantities(*codes_)) close();
}

bool art08::enterPressed(QWidget* field) {
  if (field == codfow) {
    DBGrid1->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return Form::enterPressed(field);
}

bool art08::holdsUnsavedEdit() const { return BarcodePickGrid::holdsUnsavedEdit() || holdsTypedQuantities(*codes_); }

// The grid has no exit button: Escape is the keyboard's way out, through
// the same closing as the window's own (which settles what it holds).
bool art08::escapePressed(QWidget*) {
  close();
  return true;
}

bool art08::queryClose() {
  DBGrid1->finishEditing();
  // Whichever way it closes, the order entry comes back, on the order the
  // grid was opened on.
  if (forms().has(QStringLiteral("ven02")))
    forms().show<PickedDocumentEntry>(QStringLiteral("ven02"), document());
  return true;
}

}  // namespace orva::items
