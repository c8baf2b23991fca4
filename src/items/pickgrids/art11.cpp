#include "items/pickgrids/art11.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/Context.h"
#include "documents/DocumentChange.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/PickGridParts.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/ReturnPick.h"
#include "platform/db/Database.h"
#include "platform/types/FixedText.h"
#include "platform/types/Val.h"
#include "app/SharedMessages.h"

namespace orva::items {

namespace art11_detail {

QString codeCell(const InPlaceTableModel& model, int row, const char* field) {
  return model.index(row, model.fieldIndex(QString::fromLatin1(field))).data().toString();
}

}  // namespace art11_detail

// The pieces go back to a supplier: no sale.
art11::art11(Context& ctx)
    : BarcodePickGrid(ctx, QStringLiteral("art11"), {QStringLiteral("Immissione Articoli"), QStringLiteral("Reso")},
                      QStringLiteral("Codice Forn.")) {
  codes_->setCanAdd(true);
  codes_->setCanDelete(true);
  Cmdesc->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  Cmdesc->setToolTip(QStringLiteral("Uscita"));
  connect(ricw, &QLineEdit::textChanged, this, [this] { descriptionSearch(); });
  connect(codfow, &QLineEdit::textChanged, this, [this] { supplierCodeSearch(); });
  // Enter on a row, or a double click on a cell that is not typed into.
  connect(DBGrid1, &QAbstractItemView::activated, this, [this](const QModelIndex& at) { choose(at.row()); });
  connect(Cmdesc, &QPushButton::clicked, this, [this] { close(); });
}

BarcodePickGrid::Opening art11::opening() const {
  return {opening_.doc, opening_.list.trimmed(), opening_.search, opening_.write};
}

// The form opens on every code of the list and the supplier.
PickGridRows art11::openingRows() const { return returnCodes::all(list(), supplier()); }

void art11::vedo() {
  arrangeGridColumns(*DBGrid1, *codes_,
                     {{"codare", "Codice", 600, true},
                      {"eanare", "CodiceEan", 1600, true},
                      {"desart", "Descrizione", 3800, true},
                      {"colare", "Colore", 900, true},
                      {"tagliare", "Taglia", 600, true},
                      {"egia", "Giac", 500, true},
                      {"codafo", "CodFor", 1000, true},
                      {"desfor", "Fornitore", 2000, false},
                      {"codlis", nullptr, -1, true}});
  fitPickColumns(*DBGrid1);
}

void art11::descriptionSearch() { showSearch(ricw, returnCodes::descriptionFrom(ricw->text(), list(), supplier())); }

void art11::supplierCodeSearch() {
  showSearch(codfow, returnCodes::supplierCodeFrom(codfow->text(), list(), supplier()));
}

void art11::choose(int row) {
  using art11_detail::codeCell;
  if (row < 0 || row >= codes_->storedRows()) return;
  const QString ean = codeCell(*codes_, row, "eanare");
  if (ean.trimmed().isEmpty()) return;
  if (!DBGrid1->finishEditing()) return;

  const FixedText<13> code = ean;
  const FixedText<15> colour = codeCell(*codes_, row, "colare");
  const FixedText<3> size = codeCell(*codes_, row, "tagliare");
  // The piece's barcode, model and size, for the forms that follow.
  WorkingState& ws = ctx_.ws();
  ws.eansel = code;
  // The item is taken from the barcode row once it is found.
  ws.artsel = QString::number(qlonglong(val(ean.left(6))));
  ws.colsel = colour;
  ws.tagsel = size;

  // The line is written into the return's document, which hears of it.
  const WriteDoor door(*this, {});
  ReturnPickRun run;
  if (db::Database* db = ctx_.dataDb()) run = confirmReturnPick(*db, code.trimmed(), opening_.write);
  if (!run.item.isEmpty()) ws.artsel = run.item;
  switch (run.outcome) {
    case ReturnPickOutcome::Written:
      written_ = true;
      break;
    case ReturnPickOutcome::CodeMissing: messages().critical(kMsgUnknownItem); break;
    case ReturnPickOutcome::Refused:
      // The boxes a typed line's refusal names are the return entry's: the
      // grid has none of them, and closes.
      if (run.notice) messages().info(run.refusal);
      else messages().critical(run.refusal);
      break;
    case ReturnPickOutcome::LineLimit:
      tellPickFailure(*this, ctx_.dataDb(), PickOutcome::LineLimit);
      break;
    case ReturnPickOutcome::OutOfRange:
      tellPickFailure(*this, ctx_.dataDb(), PickOutcome::OutOfRange);
      break;
    case ReturnPickOutcome::DocumentGone:
      tellPickFailure(*this, ctx_.dataDb(), PickOutcome::DocumentGone);
      break;
    case ReturnPickOutcome::Failed:
      tellPickFailure(*this, ctx_.dataDb(), PickOutcome::Failed);
      break;
  }
  close();
}

bool art11::enterPressed(QWidget* field) {
  // Enter in the search boxes has no use of its own.
  if (field == ricw || field == codfow) return false;
  return Form::enterPressed(field);
}

bool art11::queryClose() {
  DBGrid1->finishEditing();
  // The form it was opened from comes back, showing the line written.
  FormRegistry& registry = forms();
  if (opening_.backTo.isEmpty() || !registry.isOpen(opening_.backTo)) return true;
  Form* back = registry.show(opening_.backTo);
  if (auto* receiver = dynamic_cast<PickedLinesReceiver*>(back); receiver && written_)
    receiver->linesPicked(document());
  return true;
}

art11* openReturnPick(FormRegistry& forms, const ReturnPickOpening& opening) {
  return forms.open<art11>(QStringLiteral("art11"), opening);
}

art11* openReturnPick(Form& opener, const ReturnPickOpening& opening) {
  return opener.forms().openFor<art11>(opener, QStringLiteral("art11"), opening);
}

}  // namespace orva::items
