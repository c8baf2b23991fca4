#include "items/pickgrids/BarcodePickGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/ListParts.h"
#include "items/pickgrids/PickGridParts.h"
#include "platform/db/Database.h"

namespace orva::items {

BarcodePickGrid::BarcodePickGrid(Context& ctx, const QString& name, const PickCaption& caption,
                                 const QString& codeCaption)
    : Form(ctx, name), ctx_(ctx), caption_(caption) {
  Label2 = pickLabel(this, "Label2", QStringLiteral("  Listino  Articoli"));
  deslisw = listDescriptionBox(*this);
  Label4 = pickLabel(this, "Label4", codeCaption);
  codfow = make<QLineEdit>(QStringLiteral("codfow"));
  Label3 = pickLabel(this, "Label3", QStringLiteral("Ricerca  alfabetica"));
  ricw = make<QLineEdit>(QStringLiteral("ricw"));
  DBGrid1 = makePickGrid(*this, ctx, QStringLiteral("codean"), &codes_);
  Cmdesc = make<QPushButton>(QStringLiteral("Cmdesc"));
  Label1 = pickLabel(this, "Label1", QStringLiteral("Label1"));
  Label1->hide();
  layOutPickGrid(*this, {Label2, deslisw, Label4, codfow, Label3, ricw, DBGrid1, nullptr, Cmdesc});
  setEntryOrder({ricw, codfow});
  // Its boxes search the codes; what it writes are the lines picked in the
  // grid, into the document it serves.
  writesNoBoxes();
}

void BarcodePickGrid::onLoad() {
  db::Database* db = ctx_.dataDb();
  const Opening o = opening();
  doc_ = o.doc;
  list_ = o.list;
  setWindowTitle(pickGridCaption(caption_, doc_));
  // The search text handed over runs the description search once (the
  // opening codes below then fill the grid).
  seedSearchBox(ricw, o.search);
  Q_EMIT ricw->textChanged(ricw->text());
  showPickRows(*codes_, openingRows());
  vedo();
  if (const std::optional<QString> description = priceListDescription(db, list_, listsTable())) deslisw->setText(*description);
}

void BarcodePickGrid::showSearch(QLineEdit* search, const PickGridRows& rows) {
  paintFieldBase(search, yellow());
  paintFieldBase(search == ricw ? codfow : ricw, Qt::white);
  DBGrid1->finishEditing();
  showPickRows(*codes_, rows);
  vedo();
}

}  // namespace orva::items
