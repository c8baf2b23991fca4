#include "items/pricelists/itemrows/lis04.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "documents/MasterChanges.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/FormButtons.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/art13.h"
#include "platform/db/Database.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace lis04_detail {

const QString kNoList = QStringLiteral("  ");

bool sameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

}  // namespace lis04_detail

lis04::lis04(Context& ctx) : ItemRowsForm(ctx, QStringLiteral("lis04"), QStringLiteral("   Gestione Listini")) {
  Command3 = commandButton(*this, "Command3", QStringLiteral("Elimina"), QString());
  buttons_->insertWidget(0, Command3);
  Command4 = commandButton(*this, "Command4", QStringLiteral("Scheda"), QStringLiteral("Scheda del Listino"));
  buttons_->insertWidget(1, Command4);
  // The card may be part of a later build.
  Command4->setEnabled(forms().has(QStringLiteral("art13")));
  chosenList_ = lis04_detail::kNoList;

  connect(Command3, &QPushButton::clicked, this, [this] { elimina(); });
  connect(Command4, &QPushButton::clicked, this, [this] { scheda(); });
  connect(DBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) { chooseRow(at.row()); });
}

void lis04::onLoad() {
  WorkingState& ws = ctx_.ws();
  ws.lisatt = lis04_detail::kNoList;
  item_ = opening_.code.trimmed();
  cost_ = opening_.cost;
  bindGrid(QStringLiteral("listi01"), {
      {"codlis", "Codice", 600, false},
      {"dsclistino", "Descrizione", 2000, true},
      {"ricart", "Ric", 600, true},
      {"datval", "DataV", 1000, false},
      {"przart", "Prezzo", 800, false},
      {"scopro", "Sconto", 600, false},
      {"przpro", "PrePro", 800, false},
      {"datpri", "Dal", 800, false},
      {"datprf", "Al", 800, false},
      {"codart", nullptr, -1, true},
  });
  Data1->setFilter({QStringLiteral("codart")}, {item_.leftJustified(FixedText<15>::size(), u' ')});
  Data1->setOrder({QStringLiteral("codart"), QStringLiteral("codlis"), QStringLiteral("datval")});
  // A row moved to another list must name a list that exists.
  Context* ctx = &ctx_;
  const int listColumn = Data1->fieldIndex(QStringLiteral("codlis"));
  Data1->setRowCheck([this, ctx, listColumn](const QVector<QVariant>& values) {
    db::Database* data = ctx->dataDb();
    const bool known = data && data->scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM listini WHERE codlis = ?)"),
                                            {values.value(listColumn).toString()})
                                       .toInt() != 0;
    if (!known) messages().critical(items::kMsgNoSuchList);
    return known;
  });
  connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!quiet_) chooseRow(current.row());
          });
  showItem(item_, opening_.description.trimmed(), cost_);
  reread();
}

void lis04::vedo() { layColumns(); }

void lis04::reread() {
  Data1->select();
  vedo();
  // The grid stands on its first row, as it opens; that is no choice.
  quiet_ = true;
  if (Data1->storedRows() > 0) DBGrid1->setCurrentIndex(Data1->index(0, Data1->fieldIndex(QStringLiteral("codlis"))));
  quiet_ = false;
}

void lis04::recordChanged(const RecordChange& change) {
  if (!documents::masters::kSaleListRows.changedBy(change)) return;
  DBGrid1->finishEditing();
  reread();
}

void lis04::chooseRow(int row) {
  if (!Data1 || row < 0 || row >= Data1->storedRows()) return;
  chosenList_ = Data1->text(row, QStringLiteral("codlis")).leftJustified(2, u' ').left(2);
  chosenDate_ = Data1->date(row, QStringLiteral("datval"));
  WorkingState& ws = ctx_.ws();
  ws.lisatt = chosenList_;
}

void lis04::forgetChoice() {
  chosenList_ = lis04_detail::kNoList;
  chosenDate_ = QDate();
  WorkingState& ws = ctx_.ws();
  ws.lisatt = lis04_detail::kNoList;
}

void lis04::scheda() {
  if (chosenList_.trimmed().isEmpty()) {
    messages().critical(items::kMsgSelectListFirst);
    return;
  }
  // A corrected cell reaches the table before the card reads the row.
  if (!DBGrid1->finishEditing()) return;
  // The item in hand becomes this one again: the items list's own buttons,
  // and its load when the card's save shows it anew, act on `artsel`.
  ctx_.ws().artsel = item_;
  forms().show<art13>(QStringLiteral("art13"), ListRowCardOpening{item_, chosenList_, QStringLiteral("LISTI01"), cost_});
}

void lis04::elimina() {
  if (chosenList_.trimmed().isEmpty()) {
    messages().critical(items::kMsgSelectListFirst);
    forgetChoice();
    return;
  }
  DBGrid1->finishEditing();
  for (int row = 0; row < Data1->storedRows(); ++row) {
    if (!lis04_detail::sameText(Data1->text(row, QStringLiteral("codlis")), chosenList_) ||
        !lis04_detail::sameText(Data1->text(row, QStringLiteral("codart")), item_) ||
        Data1->date(row, QStringLiteral("datval")) != chosenDate_)
      continue;
    // The grid takes no deletion of its own: only this button deletes. The
    // grid shows the deletion itself.
    const WriteDoor door(*this, {});
    Data1->setCanDelete(true);
    const bool deleted = Data1->removeRowList({row});
    Data1->setCanDelete(false);
    if (deleted) reread();
    break;
  }
  forgetChoice();
}

void lis04::gridEnter() {
  const int row = DBGrid1->currentIndex().row();
  if (row < 0 || row >= Data1->storedRows()) return;
  priceZeroCell(row, QStringLiteral("przart"), cost_, Data1->decimal(row, QStringLiteral("ricart")));
}

bool lis04::enterPressed(QWidget* field) {
  if (field == DBGrid1) {
    gridEnter();
    return false;
  }
  return ItemRowsForm::enterPressed(field);
}

}  // namespace orva
