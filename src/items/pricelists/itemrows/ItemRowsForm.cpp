/*
 * Builds the window shared by the forms on one item's list rows and gives them the steps they have
 * in common. The constructor only creates and lays out the widgets; a derived form must call
 * bindGrid() before layColumns() or priceZeroCell() has any effect, since both do nothing while
 * Data1 is null. Edits, typed or set by priceZeroCell(), go into Data1, and queryClose() ends an
 * open cell edit before the form goes away.
 */
#include "items/pricelists/itemrows/ItemRowsForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/FormButtons.h"
#include "items/pricelists/itemrows/ItemInLists.h"
#include "platform/format/ItalianNumber.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace item_rows_form_detail {

// Read-only stops typing, and the missing focus policy keeps Tab and clicks off the box, so the
// keyboard stays with the grid.
QLineEdit* headerBox(Form& form, const char* name) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace item_rows_form_detail

ItemRowsForm::ItemRowsForm(Context& ctx, const QString& name, const QString& title) : Form(ctx, name), ctx_(ctx) {
  using item_rows_form_detail::headerBox;
  setWindowTitle(QStringLiteral("Articoli"));
  Label2 = titleLabel(*this, QStringLiteral("Label2"), title);
  codarw = headerBox(*this, "codarw");
  desarw = headerBox(*this, "desarw");
  cosfiw = headerBox(*this, "cosfiw");
  cosfiw->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  // The item's boxes are shown only; the grid's cells are written as their
  // rows are left.
  watchGrid(DBGrid1);
  Command2 = commandButton(*this, "Command2", QString(), QStringLiteral("Uscita programma"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });

  layout_ = new QVBoxLayout(this);
  layout_->addWidget(Label2);
  auto* head = new QGridLayout;
  head->addWidget(new QLabel(QStringLiteral("Codice"), this), 0, 0);
  head->addWidget(new QLabel(QStringLiteral("Descrizione Articolo"), this), 0, 1);
  head->addWidget(new QLabel(QStringLiteral("Costo finito"), this), 0, 2);
  head->addWidget(codarw, 1, 0);
  head->addWidget(desarw, 1, 1);
  head->addWidget(cosfiw, 1, 2);
  head->setColumnStretch(1, 1);
  layout_->addLayout(head);
  layout_->addWidget(DBGrid1, 1);
  buttons_ = new QHBoxLayout;
  buttons_->addStretch(1);
  buttons_->addWidget(Command2);
  layout_->addLayout(buttons_);
  resize(760, 420);
}

InPlaceTableModel* ItemRowsForm::bindGrid(const QString& table, const QList<GridColumn>& columns) {
  Context* ctx = &ctx_;
  // The lambdas hold the context, not copies of its values, so the database and the working year
  // are looked up when the model asks for them; the context must outlive the model. The form is
  // the model's parent and deletes it.
  Data1 = new InPlaceTableModel([ctx] { return ctx->dataDb(); }, table, messages(), this);
  Data1->setWorkingYear([ctx] { return ctx->ws().annolav; });
  Data1->setObjectName(QStringLiteral("Data1"));
  DBGrid1->setGridModel(Data1);
  // Only remembered here: order, captions and widths change when layColumns() is called.
  columns_ = columns;
  return Data1;
}

void ItemRowsForm::layColumns() {
  if (Data1) arrangeGridColumns(*DBGrid1, *Data1, columns_);
}

void ItemRowsForm::showItem(const QString& code, const QString& description, const Currency& cost) {
  codarw->setText(code);
  desarw->setText(description);
  cosfiw->setText(formatNumber(cost, QString::fromLatin1(kAmountPattern)));
}

void ItemRowsForm::priceZeroCell(int row, const QString& priceField, const Currency& cost, const Decimal& markup) {
  // A row outside the stored ones is ignored, so the caller may pass the grid's current row even
  // when there is none.
  if (!Data1 || row < 0 || row >= Data1->storedRows()) return;
  const QModelIndex cell = Data1->index(row, Data1->fieldIndex(priceField));
  const std::optional<Decimal> price = priceForZeroCell(Data1->data(cell).toString(), cost, markup);
  // Set as text, the way a user would type it, so the price becomes a pending edit of the row.
  // When the cell already holds a price other than zero, nothing is set and the row is not marked
  // as changed by this call.
  if (price) Data1->setData(cell, formatPlain(*price));
}

bool ItemRowsForm::queryClose() {
  // Text still in an open cell editor has not reached the model yet; without this step the last
  // change would be lost on closing. Closing itself is never refused here.
  DBGrid1->finishEditing();
  return true;
}

}  // namespace orva::items
