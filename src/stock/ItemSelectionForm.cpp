/*
 * Builds the window shared by the item selections out of an `ItemSelectionFrame`. The constructor
 * lays out the heading and three empty areas, which a derived form fills through `addOptions` and
 * `addButtons`. From then on `kind_` and `stock_` hold the current choice: `onLoad` sets them
 * first, and each click on an option overwrites one of them. `onLoad` finds the buttons by name,
 * so `addOptions` must have run before it.
 */
#include "stock/ItemSelectionForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormButtons.h"

namespace orva::stock {

// Keeps a reference to `frame`, not a copy, so the frame has to outlive the form.
ItemSelectionForm::ItemSelectionForm(Context& ctx, const ItemSelectionFrame& frame)
    : Form(ctx, frame.name), ctx_(ctx), frame_(frame) {
  setWindowTitle(frame.caption);
  auto* title = make<QLabel>(QStringLiteral("Label2"));
  title->setText(frame.title);
  layout_ = new QVBoxLayout(this);
  above_ = new QVBoxLayout;
  options_ = new QHBoxLayout;
  below_ = new QVBoxLayout;
  layout_->addWidget(title);
  layout_->addLayout(above_);
  layout_->addLayout(options_);
  layout_->addLayout(below_);
}

QGroupBox* ItemSelectionForm::optionFrame(const SelectionOptions& frame, QString* value) {
  auto* box = new QGroupBox(frame.caption, this);
  auto* column = new QVBoxLayout(box);
  for (const SelectionOption& option : frame.options) {
    auto* button = make<QRadioButton>(QString::fromLatin1(option.name), box);
    button->setText(QString::fromUtf8(option.caption));
    column->addWidget(button);
    // `clicked` comes from the user and not from `setChecked`, which is why `onLoad` has to store
    // the value itself.
    connect(button, &QRadioButton::clicked, this,
            [value, chosen = option.value] { *value = QString::fromLatin1(chosen); });
  }
  options_->addWidget(box);
  return box;
}

void ItemSelectionForm::addOptions() {
  optionFrame(frame_.kind, &kind_);
  optionFrame(frame_.stock, &stock_)->setVisible(frame_.stockShown);
  QRadioButton** named[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6};
  // Found by name because the order on screen varies: `kStockChoiceAllLast` puts "Option4" third,
  // yet `Option4` must still be the button for "4".
  for (int k = 0; k < 6; ++k) *named[k] = findChild<QRadioButton*>(QStringLiteral("Option%1").arg(k + 1));
}

void ItemSelectionForm::addButtons() {
  Command1 = pictureButton(*this, "Command1", QStyle::SP_FileDialogContentsView, QStringLiteral("Visualizza Listino"));
  Command2 = pictureButton(*this, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  layout_->addLayout(buttonRow({Command1}, Command2));
  connect(Command1, &QPushButton::clicked, this, [this] { conferma(); });
  connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void ItemSelectionForm::onLoad() {
  for (const auto& [frame, value] : {std::pair{&frame_.kind, &kind_}, std::pair{&frame_.stock, &stock_}}) {
    // `atLoad` is a position, not an option number: 2 in `kStockChoiceAllLast` gives "Option4" and
    // "4". A hidden stock frame goes through this too, so `stock_` is "4" there.
    const SelectionOption& chosen = frame->options[size_t(frame->atLoad)];
    findChild<QRadioButton*>(QString::fromLatin1(chosen.name))->setChecked(true);
    *value = QString::fromLatin1(chosen.value);
  }
}

void ItemSelectionForm::conferma() {
  ctx_.ws().modart = "G";
  // Taken before closing: a form may be gone once closed.
  FormRegistry& registry = forms();
  close();
  openList(registry, frame_.list);
}

void ItemSelectionForm::fillSupplierNames(QComboBox& combo) {
  combo.clear();
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT codfornitore, dscfornitore FROM fornitori "
                                                            "ORDER BY dscfornitore"));
       !rs.eof(); rs.moveNext())
    combo.addItem(rs.text(QStringLiteral("dscfornitore")).trimmed(), rs.field(QStringLiteral("codfornitore")));
  // Qt selects the first entry added to an empty combo; this takes that choice back.
  combo.setCurrentIndex(-1);
}

}  // namespace orva::stock
