/*
 * Lets the user find an item by typing a code or a description, and hands the row chosen with
 * Enter to the forms that asked for it. onLoad() seeds the boxes and runs the first search; after
 * that a change of text in either box reruns search(), which reloads the grid's model. chooseRow()
 * passes the row to choosePriceRowItem() and closes the look-up unless the item is refused.
 * `kind_` decides the column order, the seeding of the description and the hand-off rules, so both
 * look-ups run through the same code.
 */
#include "items/lookup15/Art15.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/lookup/CallerRegister.h"
#include "items/supplierrows/ItemBoxTexts.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/ListParts.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

// Named, not anonymous: the library is built in unity batches.
namespace art15_detail {

// The query heads: the same columns, the purchase data earlier in the
// supplier-list look-up's searches. The hand-off reads the item itself, so
// the order only changes what the grid shows.
const QString kItemsHead = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, desfor AS Fornitore, ivart, cofart, umvrt, imbart, codafo, "
    "desgru, cobart, sc1art, sc2art, sc3art, scomag, conai, umart FROM articoli");
const QString kSupplierCodeHead = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, desfor AS Fornitore, ivart, cofart, cobart, umart, umvrt, "
    "imbart, codafo, desgru, sc1art, sc2art, sc3art, scomag, conai FROM articoli");
const QString kSupplierDescriptionHead = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, desfor AS Fornitore, ivart, cofart, umart, umvrt, cobart, "
    "imbart, codafo, desgru, sc1art, sc2art, sc3art, scomag, conai FROM articoli");

}  // namespace art15_detail

Art15::Art15(Context& ctx, const QString& name, items::PriceRowLookup kind)
    : Form(ctx, name), ctx_(ctx), kind_(kind) {
  setWindowTitle(QStringLiteral("Gestione  Articolo"));
  SSTab1 = make<QTabWidget>(QStringLiteral("SSTab1"));
  auto* tab = new QWidget(SSTab1);
  desarw = make<QLineEdit>(QStringLiteral("desarw"), tab);
  codarw = make<QLineEdit>(QStringLiteral("codarw"), tab);
  flex1 = make<QTableView>(QStringLiteral("flex1"), tab);
  auto* grid = new QGridLayout(tab);
  grid->addWidget(new QLabel(QStringLiteral("Codice"), tab), 0, 0);
  grid->addWidget(codarw, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Descrizione "), tab), 0, 2);
  grid->addWidget(desarw, 0, 3);
  grid->addWidget(flex1, 1, 0, 1, 4);
  grid->setColumnStretch(3, 1);
  SSTab1->addTab(tab, QStringLiteral("Ricerca "));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(SSTab1);
  resize(960, 520);
  setTabOrder(desarw, codarw);
  setTabOrder(codarw, flex1);

  items_ = new GridModel(this);
  items_->setObjectName(QStringLiteral("Data1"));
  items_->setNumberText(fourDecimalNumber);
  setUpGrid(*flex1);
  flex1->setModel(items_);
  setEntryOrder({desarw, codarw, flex1});
  connect(codarw, &QLineEdit::textChanged, this, [this] { codeChanged(); });
  connect(desarw, &QLineEdit::textChanged, this, [this] { descriptionChanged(); });
}

void Art15::onLoad() {
  WorkingState& ws = ctx_.ws();
  // The opening is written into the working state first, because the boxes are seeded from there:
  // without this step they would show whatever item was worked on before.
  if (opening_) {
    ws.artsel = opening_->code;
    ws.desric = opening_->description;
  }
  // The boxes are seeded without their own searches: the load decides.
  seedSearchBox(codarw, ws.artsel);
  // The supplier-list look-up is opened from a description.
  if (kind_ == items::PriceRowLookup::Art15f) seedSearchBox(desarw, ws.desric);
  // One search at load fills the grid. A seeded description wins over the code; with an empty one
  // the code decides, and this first code search uses kItemsHead for both kinds of look-up.
  if (desarw->text().isEmpty()) search(art15_detail::kItemsHead, QStringLiteral("codart"), codarw->text());
  else descriptionChanged();
  desarw->setFocus();
}

// Lists the items from the typed text onwards instead of filtering by it: with the codes A10, B20
// and C30, typing B shows B20 and then C30. The first row is selected afterwards, so the nearest
// match is ready for Enter. An empty text starts at the lowest value of the column.
void Art15::search(const QString& head, const QString& column, const QString& text) {
  // The column names come from this file only; a null text would bind as
  // Null and find nothing.
  reloadGrid(*items_, ctx_.dataDb(), head + QStringLiteral(" WHERE %1 >= ? ORDER BY %1").arg(column),
             {text.isNull() ? QStringLiteral("") : text});
  vedo();
  selectFirstRow(*flex1);
}

void Art15::codeChanged() {
  using namespace art15_detail;
  search(kind_ == items::PriceRowLookup::Art15f ? kSupplierCodeHead : kItemsHead, QStringLiteral("codart"),
         codarw->text());
}

void Art15::descriptionChanged() {
  using namespace art15_detail;
  search(kind_ == items::PriceRowLookup::Art15f ? kSupplierDescriptionHead : kItemsHead, QStringLiteral("desart"),
         desarw->text());
}

void Art15::vedo() { setGridWidths(*flex1, 400, {1500, 3500, 3500}); }

void Art15::chooseRow(int row) {
  const QVariant code = gridValue(*items_, row, QStringLiteral("Codice"));
  if (!code.isValid()) return;
  const QString description = gridValue(*items_, row, QStringLiteral("Descrizione")).toString();
  // The list tested is the one the opener is editing, whatever list another
  // form made the working one since.
  const QString list = opening_ && !opening_->list.isEmpty() ? opening_->list : ctx_.ws().lisatt.trimmed();
  const CallerMarks callers = answeredCallers(ctx_.ws(), opening_ ? opening_->callers : CallerMarks{});
  if (items::choosePriceRowItem(ctx_, kind_, code.toString(), description, list, callers) !=
      items::PriceRowChoice::Refused)
    close();
}

// Enter walks from the code to the description to the grid, where it chooses. The entry order set
// in the constructor starts at the description instead, so changing one path does not change the
// other. A grid with no current row passes -1, which chooseRow() ignores.
bool Art15::enterPressed(QWidget* field) {
  if (field == codarw) {
    desarw->setFocus();
  } else if (field == desarw) {
    flex1->setFocus();
  } else if (field == flex1) {
    const QModelIndex current = flex1->currentIndex();
    chooseRow(current.isValid() ? current.row() : -1);
  } else {
    return Form::enterPressed(field);
  }
  return false;
}

bool Art15::escapePressed(QWidget* field) {
  if (field != codarw && field != desarw && field != flex1) return false;
  close();
  return true;
}

// Down in either search box moves to the grid and is consumed here, so the line edit does not
// receive it. Other keys and events go on to the base form.
bool Art15::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == codarw || watched == desarw) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
    flex1->setFocus();
    return true;
  }
  return Form::eventFilter(watched, event);
}

}  // namespace orva
