/*
 * Takes the item chosen in a price-list look-up, checks it against the list being edited and fills
 * the boxes of the forms that asked for it. choosePriceRowItem() runs the steps in order: working
 * state, item master, column tables, duplicate test, row editors. What each form receives comes
 * from the table of priceRowLookupCallers(); serve() walks its fields and valueFor() turns each
 * into text. The code in `artsel` is shared by these steps, so it must be set before them.
 */
#include "items/lookup15/PriceRowChoice.h"

#include <optional>

#include "app/Context.h"
#include "items/card/ItemRecord.h"
#include "items/lookup15/PriceRowCallers.h"
#include "items/supplierrows/ItemBoxTexts.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"

namespace orva::items {

namespace price_row_choice {

// The text a caller's box takes; nothing when the box keeps its own.
std::optional<QString> valueFor(PriceRowValue value, const ItemRecord& item, const Context& ctx) {
  const WorkingState& ws = ctx.ws();
  switch (value) {
    // Read from the working state, not from the record, so it is right only after
    // choosePriceRowItem() has stored the chosen code in `artsel`.
    case PriceRowValue::PaddedCode: return ws.artsel.str();
    case PriceRowValue::StoredCode: return item.codart;
    case PriceRowValue::Description: return textBoxText(item.desart);
    case PriceRowValue::BaseCost: return numberBoxText(item.cobart);
    case PriceRowValue::Discount1: return numberBoxText(item.sc1art);
    case PriceRowValue::Discount2: return numberBoxText(item.sc2art);
    case PriceRowValue::Discount3: return numberBoxText(item.sc3art);
    case PriceRowValue::GoodsDiscount: return item.scomag;
    case PriceRowValue::Levy: return numberBoxText(item.conai);
    case PriceRowValue::FinalCost: return numberBoxText(item.cofart);
    case PriceRowValue::PurchaseUnit: return textBoxText(item.umart);
    case PriceRowValue::SaleUnit: return textBoxText(item.umvrt);
    case PriceRowValue::Vat: return textBoxText(item.ivart);
    case PriceRowValue::Today: return formatDate(ctx.clock().today());
    case PriceRowValue::ListDate: return formatDate(ws.datvsel);
  }
  // The switch names every value of the enum and has no default, so a value added to PriceRowValue
  // without a case here would leave its box untouched.
  return std::nullopt;
}

void serve(Context& ctx, const PriceRowLookupCaller& caller, const ItemRecord& item) {
  FormRegistry& forms = ctx.forms();
  for (const PriceRowField& f : caller.fields) {
    if (const std::optional<QString> text = valueFor(f.value, item, ctx)) handToCaller(forms, caller.form, f.box, *text);
  }
  // The focus moves last, once the boxes are filled.
  if (!caller.focus.isEmpty()) focusCallerField(forms, caller.form, caller.focus);
}

bool listHoldsItem(db::Database& db, bool supplierList, const QString& list, const QString& item) {
  const QString sql = supplierList
                          ? QStringLiteral("SELECT COUNT(*) FROM listi02 WHERE codlis = ? AND codart = ?")
                          : QStringLiteral("SELECT COUNT(*) FROM listi01 WHERE codlis = ? AND codart = ?");
  // One row is enough, whatever its validity date: an item with two dated rows counts 2 and is
  // refused just like one with a single row.
  return db.scalar(sql, {list, item}).toInt() > 0;
}

}  // namespace price_row_choice

PriceRowChoice choosePriceRowItem(Context& ctx, PriceRowLookup lookup, const QString& code,
                                  const QString& description) {
  return choosePriceRowItem(ctx, lookup, code, description, ctx.ws().lisatt.trimmed(), answeredCallers(ctx.ws(), {}));
}

PriceRowChoice choosePriceRowItem(Context& ctx, PriceRowLookup lookup, const QString& code,
                                  const QString& description, const QString& editedList, const CallerMarks& callers) {
  using namespace price_row_choice;
  WorkingState& ws = ctx.ws();
  // Stored before the item is read, since readItem() and the duplicate test both take the code
  // back from `artsel`. The new code and description therefore stay in the working state even when
  // the item is not located or is refused.
  ws.artsel = code;
  ws.dartsel = description;
  db::Database* db = ctx.dataDb();
  const std::optional<ItemRecord> item = db ? readItem(*db, ws.artsel.str()) : std::nullopt;
  if (!item) return PriceRowChoice::NotLocated;

  const bool art15 = lookup == PriceRowLookup::Art15;
  if (art15) {
    bool marked = false;
    // Two column tables share the entry `ddc04`, so a mark alone does not tell which is meant.
    // With `ddc04` closed and `ddc04a` open, the first pass only sets `marked` and the second
    // serves `ddc04a`. If neither is open, the choice still ends as Chosen, without the duplicate
    // test and without reaching the row editors.
    for (const PriceRowLookupCaller& caller : priceRowLookupCallers()) {
      if (!caller.anyItem || !callerMarked(callers, caller.entry)) continue;
      marked = true;
      if (!ctx.forms().isOpen(caller.form)) continue;
      serve(ctx, caller, *item);
      return PriceRowChoice::Chosen;
    }
    if (marked) return PriceRowChoice::Chosen;
  }
  const bool supplierList = !art15 || callerMarked(callers, callerEntry::ord12);
  if (listHoldsItem(*db, supplierList, editedList, ws.artsel.str())) {
    ctx.messages().info(kMsgItemAlreadyInList);
    return PriceRowChoice::Refused;
  }
  for (const PriceRowLookupCaller& caller : priceRowLookupCallers()) {
    if (caller.anyItem || !callerMarked(callers, caller.entry)) continue;
    if (!art15 && caller.entry != callerEntry::ord12) continue;
    serve(ctx, caller, *item);
  }
  return PriceRowChoice::Chosen;
}

}  // namespace orva::items
