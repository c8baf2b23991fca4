#include "items/barcodes/ean02.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Context.h"
#include "app/company/FieldColour.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"

namespace orva::items {

ean02::ean02(Context& ctx) : Form(ctx, QStringLiteral("ean02")), ctx_(ctx) {
  setWindowTitle(QStringLiteral("Altri  Codici  Ean "));
  codarw = make<QLineEdit>(QStringLiteral("codarw"));
  desarw = make<QLineEdit>(QStringLiteral("desarw"));
  // The item is shown only: the keys go to the quantities.
  for (QLineEdit* b : {codarw, desarw}) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    paintFieldBase(b, lightGrey());
  }
  DBGrid1 = make<InPlaceGridView>(QStringLiteral("DBGrid1"));
  rows_ = new InPlaceTableModel([this] { return ctx_.dataDb(); }, QStringLiteral("ordean"), ctx.messages(), this);
  rows_->setOrder({QStringLiteral("eanare")});
  DBGrid1->setGridModel(rows_);
  Command2 = make<QPushButton>(QStringLiteral("Command2"));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
  // Its key, reached from inside the grid as from anywhere in the form.
  Command2->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
  Command2->setToolTip(QStringLiteral("Conferma (Alt+C)"));

  auto* top = new QGridLayout;
  top->addWidget(new QLabel(QStringLiteral("Codice Articolo"), this), 0, 0);
  top->addWidget(codarw, 1, 0);
  top->addWidget(new QLabel(QStringLiteral("Descrizione Articolo"), this), 0, 1);
  top->addWidget(desarw, 1, 1);
  top->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(DBGrid1, 1);
  layout->addLayout(buttons);
  resize(640, 360);

  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (current.row() < 0 || current.row() >= rows_->storedRows()) return;
    const auto cell = [&](const char* field) {
      return rows_->index(current.row(), rows_->fieldIndex(QString::fromLatin1(field))).data().toString();
    };
    ctx_.ws().eansel = cell("eanare");
    ctx_.ws().colsel = cell("colare");
  });
  connect(Command2, &QPushButton::clicked, this, [this] { conferma(); });
  // Its boxes show the item; the quantities are written as the grid's rows
  // are left.
  watchGrid(DBGrid1);
}

void ean02::onLoad() {
  line_ = opening_.line;
  rows_->setFilter({QStringLiteral("codutente"), QStringLiteral("bnumer"), QStringLiteral("bannoc"),
                    QStringLiteral("bns")},
                   {line_.company, QVariant::fromValue<qlonglong>(line_.number), line_.year, line_.line});
  rows_->select();
  codarw->setText(opening_.item.trimmed());
  desarw->setText(opening_.description.trimmed());
  arrangeGridColumns(*DBGrid1, *rows_,
                     {{"eanare", "CodiceEan", 1700, true},
                      {"colare", "Colore", 2300, true},
                      {"tagliare", "Taglia", 700, true},
                      {"qord", "Q_Ord", 700, false},
                      {"qcon", "Q_con", 700, false},
                      {"codare", nullptr, -1, true},
                      {"codutente", nullptr, 0, true},
                      {"bannoc", nullptr, 0, true},
                      {"bnumer", nullptr, 0, true},
                      {"bns", nullptr, 0, true}});
  // The clerk starts on the first barcode's ordered quantity.
  DBGrid1->setFocus();
  if (rows_->storedRows() > 0) DBGrid1->setCurrentIndex(rows_->index(0, rows_->fieldIndex(QStringLiteral("qord"))));
}

void ean02::conferma() {
  DBGrid1->finishEditing();
  db::Database* db = ctx_.dataDb();
  const std::optional<Currency> total = db ? orderedTotal(*db, line_) : std::nullopt;
  if (total && !total->isZero()) {
    close();
    return;
  }
  messages().critical(kMsgAllZero);
}

void ean02::verifica() {
  DBGrid1->finishEditing();
  db::Database* db = ctx_.dataDb();
  if (!db) return;
  const std::optional<Currency> total = orderedTotal(*db, line_);
  // A store that cannot answer leaves the rows where they are.
  if (total && total->isZero()) deleteOrderSplit(*db, line_);
}

bool ean02::queryClose() {
  verifica();
  // The line editor it was opened from comes back.
  if (!opening_.backTo.isEmpty() && forms().isOpen(opening_.backTo)) forms().show(opening_.backTo);
  return true;
}

ean02* openOrderSplit(Form& opener, db::Database& data, const OrderSplitOpening& opening) {
  FormRegistry& forms = opener.forms();
  if (!forms.has(QStringLiteral("ean02"))) return nullptr;
  {
    // The line's split rows, written for the line editor that splits it.
    const WriteDoor door(opener, {});
    if (!addOrderSplitRows(data, opening.line, opening.item)) return nullptr;
  }
  // The split goes with the line editor it was opened for.
  return forms.openFor<ean02>(opener, QStringLiteral("ean02"), opening);
}

}  // namespace orva::items
