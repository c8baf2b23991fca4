/*
 * Hands the chosen item to the marked and open callers of the range look-up. The EAN step comes
 * first and may change the item; the values then come from the working price list or, failing
 * that, from the item master. A last pass serves callers whose code box is still blank. False is
 * returned only when the EAN step fails, before any item data is written.
 */
#include "items/lookup/RangeItemHandOff.h"

#include "app/Context.h"
#include "items/lookup/ItemCallers.h"
#include "items/lookup/ItemHandOff.h"
#include "items/lookup/ItemLookupReads.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"

namespace orva::items {

void RangeItemHandOff::put(const ItemLookupCaller& caller, const QString& box, const QString& value) {
  // An empty box name means the caller has no such box, and the value is dropped.
  if (!box.isEmpty()) handToCaller(ctx_.forms(), caller.form, box, value);
}

bool RangeItemHandOff::dear(const QString& description) {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (!db) return true;
  // Must be read before takeChosenEan(), which may replace `artsel`. Opened on "A1" with an EAN
  // code of "A2", the price list is asked for both codes, finds nothing, and "A2" is served from
  // the master.
  const QString handed = ws.artsel.str();
  if (!takeChosenEan(ctx_, callers_, rangeItemLookupCallers())) return false;

  const auto served = [this](const ItemLookupCaller& caller) {
    return itemCallerMarked(callers_, caller) && ctx_.forms().isOpen(caller.form);
  };
  const auto fromMaster = [this](const ItemLookupCaller& caller, const ItemMasterRow& item, const QString& code,
                                 const QString& shownDescription) {
    put(caller, caller.boxes.code, code);
    put(caller, caller.boxes.description, shownDescription);
    put(caller, caller.boxes.price, QStringLiteral("0"));
    put(caller, caller.boxes.vat, boxText(item.vat));
    put(caller, caller.boxes.unit, boxText(item.unit));
  };

  const QString code = ws.artsel.str();
  if (!ws.artsel.isBlank()) {
    if (const std::optional<PriceListRow> row = readPriceListRow(*db, handed, code, ws.lisatt.str())) {
      for (const ItemLookupCaller& caller : rangeItemLookupCallers()) {
        if (!served(caller)) continue;
        put(caller, caller.boxes.code, code);
        put(caller, caller.boxes.description, boxText(row->description));
        put(caller, caller.boxes.price, boxNumber(row->price));
        put(caller, caller.boxes.vat, boxText(row->vat));
        put(caller, caller.boxes.unit, boxText(row->unit));
      }
      // Only the working state changes here: an EAN box filled by takeChosenEan() keeps the code
      // the user chose.
      if (const std::optional<QString> first = readFirstBarcode(*db, code)) ws.eansel = *first;
    } else if (const std::optional<ItemMasterRow> item = readItemMasterRow(*db, code)) {
      // Callers with gridDescription get the description passed in by the look-up, the others that
      // of the master.
      for (const ItemLookupCaller& caller : rangeItemLookupCallers()) {
        if (served(caller))
          fromMaster(caller, *item, code, caller.gridDescription ? description : boxText(item->description));
      }
    }
  }

  // A caller whose code box is blank takes the item from the master.
  for (const ItemLookupCaller& caller : rangeItemLookupCallers()) {
    // The box is read after the passes above, so a code they wrote rules this step out. Only
    // exactly fifteen blanks match; an empty box does not.
    if (!served(caller) || callerFieldText(ctx_.forms(), caller.form, caller.boxes.code) != kBlankCodeBox) continue;
    if (const std::optional<ItemMasterRow> item = readItemMasterRow(*db, ws.artsel.str()))
      fromMaster(caller, *item, ws.artsel.str(), boxText(item->description));
  }
  return true;
}

}  // namespace orva::items
