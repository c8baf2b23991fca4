/*
 * Builds the common window of the item lists and keeps its grid in step with the search boxes. The
 * constructor only prepares the rows; addSearchesAndGrid makes the boxes and grid and installs the
 * layout, so it must run before reload or anything else that uses the grid. Typing goes through
 * the derived form's search, then reload runs the query shownQuery returns. An event filter on the
 * boxes handles their colour and the Down key.
 */
#include "stock/ItemListForm.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/QueryGrid.h"

namespace orva::stock {

namespace item_list_form {

const QString kSearchTyped = QStringLiteral("background: yellow");

}  // namespace item_list_form

// The frame is kept by reference, so it must outlive the form, as the constant frames in the
// header do.
ItemListForm::ItemListForm(Context& ctx, const ItemListFrame& frame)
    : Form(ctx, frame.name), ctx_(ctx), frame_(frame) {
  setWindowTitle(kCaptionStockControl);
  top_ = new QHBoxLayout;
  top_->addWidget(new QLabel(frame.title, this));
  searches_ = new QGridLayout;
  bottom_ = new QHBoxLayout;
  resize(1000, 600);
}

void ItemListForm::addSearchesAndGrid() {
  using namespace item_list_form;
  for (const ItemListSearch& s : frame_.searches) {
    auto* box = make<QLineEdit>(QString::fromLatin1(s.name));
    // The number of boxes made so far is the next free column: the first box takes 0, the second
    // 1.
    const int column = int(boxes_.size());
    searches_->addWidget(new QLabel(QString::fromUtf8(s.caption), this), 0, column);
    searches_->addWidget(box, 1, column);
    box->installEventFilter(this);
    // textEdited fires for the user's typing, not for setText, so filling a box from code does not
    // read the grid again. When search returns false, the box is neither painted nor the grid
    // reloaded.
    connect(box, &QLineEdit::textEdited, this, [this, box, painted = s.yellowWhenTyped](const QString& text) {
      if (!search(box, text)) return;
      if (painted) box->setStyleSheet(kSearchTyped);
      reload();
    });
    boxes_ << box;
  }
  ricw = searchBox("ricw");
  forw = searchBox("forw");
  codw = searchBox("codw");
  flex1 = make<QTableView>(QStringLiteral("flex1"));
  data1_ = new GridModel(this);
  for (const auto& [name, caption] : frame_.captions)
    data1_->setCaption(QString::fromLatin1(name), QString::fromUtf8(caption));
  flex1->setModel(data1_);
  setUpGrid(*flex1);
  data1_->setNumberText(plainNumber);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top_);
  layout->addLayout(searches_);
  layout->addWidget(flex1, 1);
  layout->addLayout(bottom_);
}

// Finds the box by its object name, and gives null when the frame lists no such search.
QLineEdit* ItemListForm::searchBox(const char* name) const {
  return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QLineEdit* ItemListForm::totalBox(const char* name) {
  auto* box = make<QLineEdit>(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setAlignment(Qt::AlignRight);
  return box;
}

// The frame gets the form as parent explicitly, because bottom_ belongs to no widget until
// addSearchesAndGrid installs it; a call may therefore come before or after that.
void ItemListForm::addFramed(const QString& caption, QWidget* box) {
  auto* frame = new QGroupBox(caption, this);
  (new QVBoxLayout(frame))->addWidget(box);
  bottom_->addWidget(frame);
}

void ItemListForm::reload() {
  const documents::ListQuery q = shownQuery();
  reloadGrid(*data1_, ctx_.dataDb(), q.sql, q.params);
  setGridWidths(*flex1, frame_.selectorWidth, frame_.widths);
}

// The search boxes' own colour: the one typed in is yellow until another
// is clicked or the grid is entered.
void ItemListForm::chiaro() {
  for (QLineEdit* box : std::as_const(boxes_)) box->setStyleSheet(QString());
}

bool ItemListForm::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box && boxes_.contains(box)) {
    if (frame_.downIntoGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
      chiaro();
      flex1->setFocus();
      // A row already current is kept; otherwise the first is chosen. An empty grid just takes the
      // focus.
      if (!flex1->currentIndex().isValid() && data1_->rowCount() > 0) flex1->setCurrentIndex(data1_->index(0, 0));
      return true;
    }
    // A click paints any search box, even one whose yellowWhenTyped is false. The event is not
    // consumed, so the box still gets its click.
    if (event->type() == QEvent::MouseButtonPress) {
      chiaro();
      box->setStyleSheet(item_list_form::kSearchTyped);
    }
  }
  return Form::eventFilter(watched, event);
}

// Does nothing without a current row. The supplier is checked first, so a row lacking both
// supplier and description reports only the supplier.
void ItemListForm::showRowBarcodes() {
  const QModelIndex current = flex1->currentIndex();
  if (!current.isValid() || data1_->rowCount() == 0) return;
  const int row = current.row();
  const QString supplier = gridValue(*data1_, row, QStringLiteral("Fornitore")).toString();
  const QString description = gridValue(*data1_, row, QStringLiteral("Descrizione")).toString();
  if (supplier.trimmed().isEmpty()) return messages().critical(items::kMsgSupplierMissing);
  if (description.trimmed().isEmpty()) return messages().critical(items::kMsgDescriptionMissingForBarcodes);
  // The row's own supplier code of the item is not listed: the barcode
  // rows written from here carry none, as before.
  const QString code = gridValue(*data1_, row, QStringLiteral("Codice")).toString();
  // The code is passed whole, while the description is cut to 35 characters and the supplier to
  // 45.
  forms().show<items::ean01>(QStringLiteral("ean01"), items::BarcodeOpening{code, description.left(35), supplier.left(45), {}});
}

}  // namespace orva::stock
