/*
 * Holds what a pick grid is built from and how it speaks to the user: the grid with its model, the
 * layout, the reading of held quantities and the messages after a confirmation. The held values of
 * the model are the one source for both the picks to confirm and the question whether anything is
 * still unconfirmed.
 */
#include "items/pickgrids/PickGridParts.h"

#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Context.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/PickMessages.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

// The form is the model's parent and so deletes it. The model asks `ctx` for the database and the
// working year through functions that hold it by reference, so `ctx` must outlive the form.
InPlaceGridView* makePickGrid(Form& form, Context& ctx, const QString& table, InPlaceTableModel** model) {
  auto* grid = form.make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  // Numbers show as every in-place grid shows them: the decimal comma, no
  // thousands separator, no trailing zeros.
  auto* rows = new InPlaceTableModel([&ctx] { return ctx.dataDb(); }, table, ctx.messages(), &form);
  rows->setObjectName(QStringLiteral("Data1"));
  rows->setWorkingYear([&ctx] { return ctx.ws().annolav; });
  grid->setGridModel(rows);
  QPalette p = grid->palette();
  p.setColor(QPalette::Base, QColor(192, 255, 255));
  grid->setPalette(p);
  *model = rows;
  return grid;
}

void fitPickColumns(InPlaceGridView& grid) {
  // A long description keeps the width it was given.
  constexpr int kWidestFit = 160;
  QHeaderView* header = grid.horizontalHeader();
  for (int c = 0; c < header->count(); ++c) {
    if (grid.isColumnHidden(c)) continue;
    // Only the contents are capped, not the header: contents of 300 under a header of 90 ask for
    // 160, while a header of 200 gets its 200. Columns are widened, never narrowed. The cast is
    // there because QTableView makes sizeHintForColumn protected while QAbstractItemView has it
    // public; the call is still virtual.
    const int wanted = std::max(header->sectionSizeHint(c), std::min(static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(c), kWidestFit));
    if (grid.columnWidth(c) < wanted) grid.setColumnWidth(c, wanted);
  }
}

QString pickGridCaption(const PickCaption& caption, const PickedDocument& doc) {
  return documentCaption(caption.title, caption.document, doc.number, doc.year);
}

// Held zeros are passed on too; typedQuantities leaves them out later.
QList<TypedPick> typedPicks(const InPlaceTableModel& model) {
  QList<TypedPick> typed;
  for (const InPlaceTableModel::Held& h : model.heldValues()) typed.append({h.rowid, h.value});
  return typed;
}

// A held 0 does not count, by the same rule as typedQuantities, so a grid holding only zeros has
// nothing to confirm.
bool holdsTypedQuantities(const InPlaceTableModel& model) {
  for (const InPlaceTableModel::Held& h : model.heldValues())
    if (!Currency::fromVariant(h.value).isZero()) return true;
  return false;
}

QLabel* pickLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

QLineEdit* listDescriptionBox(Form& form) {
  auto* box = form.make<QLineEdit>(QStringLiteral("deslisw"));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

// Only the left button may be null; the other controls are used unchecked. Spare height goes to
// the grid, spare width to the second search.
void layOutPickGrid(Form& form, const PickGridControls& c) {
  auto* layout = new QVBoxLayout(&form);
  auto* head = new QHBoxLayout;
  head->addWidget(c.title);
  head->addWidget(c.deslisw, 1);
  layout->addLayout(head);
  auto* searches = new QGridLayout;
  searches->addWidget(c.firstCaption, 0, 0);
  searches->addWidget(c.firstSearch, 1, 0);
  searches->addWidget(c.secondCaption, 0, 1);
  searches->addWidget(c.secondSearch, 1, 1);
  searches->setColumnStretch(1, 2);
  layout->addLayout(searches);
  layout->addWidget(c.grid, 1);
  auto* buttons = new QHBoxLayout;
  if (c.leftButton) buttons->addWidget(c.leftButton);
  buttons->addStretch(1);
  buttons->addWidget(c.rightButton);
  layout->addLayout(buttons);
  form.resize(1000, 600);
}

// `lists` is the table searched by "codlis". No database and no such list both give none, which
// differs from a list found with an empty description.
std::optional<QString> priceListDescription(db::Database* db, const QString& code, const QString& lists) {
  if (!db) return std::nullopt;
  auto rs = db::Recordset::table(*db, lists, QStringLiteral("codlis"));
  if (!rs.seek(QVariant(code))) return std::nullopt;
  return rs.text(QStringLiteral("dsclistino"));
}

// True means a message was shown. Written and NothingPicked give false and are left to the caller.
// The switch has no default, so a compiler can warn when an outcome is added without a case.
bool tellPickFailure(const Form& form, db::Database* db, PickOutcome outcome) {
  switch (outcome) {
    case PickOutcome::LineLimit: form.messages().critical(kMsgPicksLineLimit); return true;
    case PickOutcome::OutOfRange: form.messages().critical(documents::kMsgAmountOutOfRange); return true;
    case PickOutcome::DocumentGone: form.messages().critical(documents::kMsgDocumentGone); return true;
    case PickOutcome::Failed: form.reportFailedWrite(WriteAction::Save, db, kMsgPicksNotWritten); return true;
    case PickOutcome::Written:
    case PickOutcome::NothingPicked: return false;
  }
  return false;
}

void tellPicksRun(const Form& form, db::Database* db, const PicksRun& run) {
  if (run.outcome == PickOutcome::Written) return;
  // The writer's own words come before the general message for the outcome, so that only one of
  // them is shown.
  if (!run.refusal.isEmpty()) {
    if (run.notice) form.messages().info(run.refusal);
    else form.messages().critical(run.refusal);
    return;
  }
  if (!tellPickFailure(form, db, run.outcome) && run.outcome == PickOutcome::NothingPicked)
    form.messages().show({kMsgNoProductPicked, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
}

}  // namespace orva::items
