#include "items/lookup15/PriceRowCallers.h"

#include "master/lookup/CallerRegister.h"

namespace orva::items {

const QList<PriceRowLookupCaller>& priceRowLookupCallers() {
  namespace e = callerEntry;
  using V = PriceRowValue;
  static const QList<PriceRowLookupCaller> callers{
      // The delivery-sheet column table: the item of the current row of its
      // grid (column 1) and its description (column 2); the grid is then
      // refreshed by the form.
      {e::ddc04, QStringLiteral("ddc04"),
       {{V::StoredCode, QStringLiteral("articolo")}, {V::Description, QStringLiteral("desart")}}, QString(), true},
      // A customer's own columns take the item alone (their lines are
      // headings, not the item's description); the form registers the same
      // entry, and the look-up serves whichever of the two is open.
      {e::ddc04, QStringLiteral("ddc04a"), {{V::StoredCode, QStringLiteral("articolo")}}, QString(), true},
      // The sale price-list rows: the cost to mark up, the sale unit, and
      // the row valid from today; then the markup.
      {e::art12, QStringLiteral("art12"),
       {{V::PaddedCode, QStringLiteral("codarw")},
        {V::Description, QStringLiteral("desartw")},
        {V::FinalCost, QStringLiteral("costow")},
        {V::SaleUnit, QStringLiteral("umw")},
        {V::Vat, QStringLiteral("ivaw")},
        {V::Today, QStringLiteral("datavw")}},
       QStringLiteral("ricaw")},
      // The supplier price-list rows: the item's purchase data, the row
      // valid from the list's date.
      {e::ord12, QStringLiteral("ord12"),
       {{V::PaddedCode, QStringLiteral("codarw")},
        {V::Description, QStringLiteral("desartw")},
        {V::PurchaseUnit, QStringLiteral("umw")},
        {V::BaseCost, QStringLiteral("costobw")},
        {V::Discount1, QStringLiteral("sco1w")},
        {V::Discount2, QStringLiteral("sco2w")},
        {V::Discount3, QStringLiteral("sco3w")},
        {V::GoodsDiscount, QStringLiteral("smw")},
        {V::Levy, QStringLiteral("conaiw")},
        {V::FinalCost, QStringLiteral("costofw")},
        {V::Vat, QStringLiteral("ivaw")},
        {V::ListDate, QStringLiteral("datavw")}},
       QString()},
  };
  return callers;
}

}  // namespace orva::items
