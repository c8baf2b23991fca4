#pragma once

#include <optional>

#include "items/lookup15/PriceRowChoice.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class GridModel;

// "Gestione  Articolo": the items by code or by description as the user
// types, for the price-list row editors and the delivery-sheet column
// table. Enter on a row chooses it (choosePriceRowItem): an item the list
// being edited already holds is refused and the look-up stays open;
// otherwise it lands in the registered caller's boxes and the look-up
// closes. Opened on the starting code and the list being edited
// (ItemLookupOpening).
class Art15 : public Form, public ItemLookupTarget {
 public:
  explicit Art15(Context& ctx) : Art15(ctx, QStringLiteral("Art15"), items::PriceRowLookup::Art15) {}

  // Shown without an opening, the look-up starts from the item of the
  // working state and tests the working list.
  void openOn(const ItemLookupOpening& opening) override { opening_ = opening; }

  QTabWidget* SSTab1;
  QLineEdit* codarw;  // search by code
  QLineEdit* desarw;  // search by description
  QTableView* flex1;  // the items found; Enter chooses

  void codeChanged();
  void descriptionChanged();
  // Enter on a grid row. A grid without that row (an empty one) chooses
  // nothing, and the look-up stays open.
  void chooseRow(int row);
  // The grid's column widths.
  void vedo();

 protected:
  Art15(Context& ctx, const QString& name, items::PriceRowLookup kind);
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void search(const QString& head, const QString& column, const QString& text);
  Context& ctx_;
  items::PriceRowLookup kind_;
  std::optional<ItemLookupOpening> opening_;
  GridModel* items_;  // Data1
};

// The supplier-list sister of Art15: the same searches with the purchase
// columns first, the test on the rows of the supplier list being edited,
// and the hand-off to the supplier-list rows editor only. That editor opens
// it with F3 in its description box, the description it hands as the first
// search text.
class Art15f : public Art15 {
 public:
  explicit Art15f(Context& ctx) : Art15(ctx, QStringLiteral("Art15f"), items::PriceRowLookup::Art15f) {}
};

}  // namespace orva
