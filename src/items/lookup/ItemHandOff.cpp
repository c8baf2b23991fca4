/*
 * Hands the item chosen in the look-up to the marked callers that are open. dear() first turns an
 * EAN into its item, then reads the item master and the price list, serves the callers with or
 * without a list row, and last fills code boxes still blank. The steps share the working state:
 * `artsel` may be replaced by the EAN step and is read again by the later ones, so their order
 * matters. Each caller's take decides which values it gets, and its box names decide where they
 * go.
 */
#include "items/lookup/ItemHandOff.h"

#include "app/Context.h"
#include "items/logistic/e128b.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "app/SharedMessages.h"

namespace orva::items {

// A blank EAN returns true and changes nothing, so the row's own code stands. An EAN that finds no
// variant gives a message and false before a box or the selection is touched.
bool takeChosenEan(Context& ctx, const CallerMarks& marks, const QList<ItemLookupCaller>& callers) {
  WorkingState& ws = ctx.ws();
  if (ws.eansel.trimmed().isEmpty()) return true;
  db::Database* db = ctx.dataDb();
  const std::optional<EanVariant> variant = db ? readEanVariant(*db, ws.eansel.str()) : std::nullopt;
  if (!variant) {
    ctx.messages().critical(kMsgUnknownItem);
    return false;
  }
  for (const ItemLookupCaller& caller : callers) {
    if (!caller.boxes.ean.isEmpty() && itemCallerMarked(marks, caller))
      handToCaller(ctx.forms(), caller.form, caller.boxes.ean, ws.eansel.str());
  }
  // From here on `artsel` is the item the EAN belongs to, which can differ from the code the
  // look-up stored.
  ws.artsel = variant->item;
  ws.colsel = variant->colour;
  ws.tagsel = variant->size;
  return true;
}

// Does not stop at the first match: each marked entry gets its call, in table order.
void focusAfterItemChoice(Context& ctx, const CallerMarks& marks, const QList<ItemLookupFocus>& focus) {
  for (const ItemLookupFocus& f : focus) {
    if (callerMarked(marks, f.entry)) focusCallerField(ctx.forms(), f.form, f.field);
  }
}

// False means only that the EAN was not found. Without a database nothing is handed over and the
// result is still true.
bool ItemHandOff::dear() {
  WorkingState& ws = ctx_.ws();
  db::Database* db = ctx_.dataDb();
  if (!db) return true;
  // Kept before takeChosenEan can overwrite `artsel`, because the price list is read with both the
  // handed and the resolved code.
  const QString handed = ws.artsel.str();
  if (!takeChosenEan(ctx_, callers_, itemLookupCallers())) return false;

  const QString code = ws.artsel.str();
  if (code.at(0) != u' ') {
    const std::optional<ItemMasterRow> item = readItemMasterRow(*db, code);
    // The list is tried even when the master has no such item. The list row then serves the
    // callers that take list data, while inventory and card callers receive nothing.
    if (const std::optional<PriceListRow> row = readPriceListRow(*db, handed, code, list()))
      serveWithListRow(*row, item);
    else
      serveWithoutListRow(item);
  }
  // Has to come last, as it judges by what the boxes hold after the passes above.
  serveBlankCodeBoxes();
  return true;
}

bool ItemHandOff::isOpen(const ItemLookupCaller& caller) const {
  return itemCallerMarked(callers_, caller) && ctx_.forms().isOpen(caller.form);
}

// An empty box name is skipped here, so the serving code can put every value without knowing which
// boxes a caller has.
void ItemHandOff::put(const ItemLookupCaller& caller, const QString& box, const QString& value) {
  if (!box.isEmpty()) handToCaller(ctx_.forms(), caller.form, box, value);
}

// Reads the item from `artsel`, so it must run after the EAN step.
LastPrice ItemHandOff::lastPrice() {
  const WorkingState& ws = ctx_.ws();
  return readLastPrice(*ctx_.dataDb(), ws.codsoc, customer(), ws.artsel.str());
}

// Customer, list and the keeping of last prices follow one rule: the opened document's value if
// there is one, otherwise the working state's.
int32_t ItemHandOff::customer() const { return document_ ? document_->customer : ctx_.ws().clisel; }

QString ItemHandOff::list() const { return document_ ? document_->list : ctx_.ws().lisatt.str(); }

bool ItemHandOff::keepsLastPrices() const { return document_ ? document_->keepsLastPrices : ctx_.ws().salvatt == 1; }

void ItemHandOff::serveWithoutListRow(const std::optional<ItemMasterRow>& item) {
  for (const ItemLookupCaller& caller : itemLookupCallers())
    if (isOpen(caller)) fromItemMaster(caller, item, false);
}

// `blankBox` marks the fallback pass, which leaves out stock and line kind. Without an item only
// an invoice can still receive something.
void ItemHandOff::fromItemMaster(const ItemLookupCaller& caller, const std::optional<ItemMasterRow>& item,
                                 bool blankBox) {
  WorkingState& ws = ctx_.ws();
  const ItemBoxes& b = caller.boxes;
  const QString code = ws.artsel.str();
  if (caller.take == ItemTake::InvoiceLine) {
    // An invoice of a type that keeps last prices proposes the customer's
    // last price and discount, also for an item missing from the master
    // (not in the fallback, which needs the item).
    const bool keepsLastPrices = this->keepsLastPrices() && (item || !blankBox);
    const LastPrice last = keepsLastPrices ? lastPrice() : LastPrice{};
    const QString price = keepsLastPrices ? boxNumber(last.price) : QStringLiteral("0");
    if (item) {
      put(caller, b.code, code);
      put(caller, b.description, boxText(item->description));
    }
    // With an item but no kept last prices the price becomes "0" and the discount box stays as it
    // is; with neither, no box is written.
    if (item || keepsLastPrices) put(caller, b.price, price);
    if (keepsLastPrices) put(caller, b.discount, boxNumber(last.discount));
    if (!item) return;
    put(caller, b.vat, boxText(item->vat));
    put(caller, b.unit, boxText(item->unit));
    if (!blankBox) put(caller, b.lineKind, QStringLiteral("V"));
    return;
  }
  if (!item) return;
  switch (caller.take) {
    case ItemTake::CounterSale:
      put(caller, b.description, boxText(item->description));
      return;
    case ItemTake::RangeBound:
      put(caller, b.code, code);
      put(caller, b.description, boxText(item->description));
      return;
    case ItemTake::LogisticCard:
      put(caller, b.code, code);
      put(caller, b.description, boxText(item->description));
      // The unit and VAT code go to the card object itself, which holds them as its own and shows
      // them in its combos.
      if (auto* card = ctx_.forms().findAs<e128b>(caller.form))
        card->takeItemCodes(boxText(item->unit), boxText(item->vat));
      return;
    default:
      break;
  }
  // The document and inventory lines.
  put(caller, b.code, code);
  put(caller, b.description, boxText(item->description));
  // No list price is known on this path, so document lines start at "0"; only the inventory has a
  // value to take, the final cost.
  put(caller, b.price, caller.take == ItemTake::InventoryLine ? boxNumber(item->finalCost) : QStringLiteral("0"));
  put(caller, b.vat, boxText(item->vat));
  put(caller, b.unit, boxText(item->unit));
  if (!blankBox && !item->onHand.isNull()) put(caller, b.stock, boxNumber(item->onHand));
}

void ItemHandOff::serveWithListRow(const PriceListRow& row, const std::optional<ItemMasterRow>& item) {
  const QString code = ctx_.ws().artsel.str();
  const LastPrice last = lastPrice();
  for (const ItemLookupCaller& caller : itemLookupCallers()) {
    if (!isOpen(caller)) continue;
    const ItemBoxes& b = caller.boxes;
    // `continue` goes on to the next caller; only the takes that reach `default` run the document
    // line code below the switch.
    switch (caller.take) {
      case ItemTake::InventoryLine:
      case ItemTake::LogisticCard:
        // These take the item master's data whatever the list says.
        fromItemMaster(caller, item, false);
        continue;
      case ItemTake::CounterSale:
        put(caller, b.description, boxText(row.description));
        continue;
      case ItemTake::RangeBound:
        put(caller, b.code, code);
        put(caller, b.description, boxText(row.description));
        continue;
      case ItemTake::OrderLine:
        // Stock comes from the master, not the list. If it is missing there, the box keeps its
        // content.
        if (item && !item->onHand.isNull()) put(caller, b.stock, boxNumber(item->onHand));
        orderLineFromList(caller, row, last);
        continue;
      default:
        break;
    }
    const bool lastPriceFirst = caller.take == ItemTake::DeliveryLine || caller.take == ItemTake::InvoiceLine;
    put(caller, b.code, code);
    put(caller, b.description, boxText(row.description));
    put(caller, b.price, boxNumber(lastPriceFirst && isNonZero(last.price) ? last.price : row.price));
    if (caller.take == ItemTake::InvoiceLine && isNonZero(last.discount))
      put(caller, b.discount, boxNumber(last.discount));
    put(caller, b.vat, boxText(row.vat));
    put(caller, b.unit, boxText(row.unit));
    if (caller.take == ItemTake::InvoiceLine) put(caller, b.lineKind, QStringLiteral("V"));
  }
}

// The customer order: the last price when there is one, with the list's
// promotion discount; else the list price, the promotion discount going only
// into an empty discount box. A last discount then wins, and without one
// (a last discount of 0) the customer's own discount does.
void ItemHandOff::orderLineFromList(const ItemLookupCaller& caller, const PriceListRow& row, const LastPrice& last) {
  const WorkingState& ws = ctx_.ws();
  const ItemBoxes& b = caller.boxes;
  QString price;
  // Left unset, it means the discount box is not written, which differs from writing a 0.
  std::optional<QString> discount;
  if (isNonZero(last.price)) {
    price = boxNumber(last.price);
    discount = boxNumber(row.promotionDiscount);
  } else {
    price = boxNumber(row.price);
    const std::optional<QString> typed = callerFieldText(ctx_.forms(), caller.form, b.discount);
    if (typed && typed->trimmed().isEmpty()) discount = boxNumber(row.promotionDiscount);
  }
  // Example with a last price present and a promotion discount of 5: a last discount of 10 gives
  // 10; a last discount of 0 gives the customer's own 3, or 5 if the customer has none.
  if (isNonZero(last.discount)) discount = boxNumber(last.discount);
  // The customer is read for every choice, with or without an EAN code.
  if (isZero(last.discount)) {
    const std::optional<QVariant> own = readCustomerDiscount(*ctx_.dataDb(), customer());
    if (own && isNonZero(*own)) discount = boxNumber(*own);
  }
  put(caller, b.code, ws.artsel.str());
  put(caller, b.description, boxText(row.description));
  put(caller, b.price, price);
  if (discount) put(caller, b.discount, *discount);
  put(caller, b.vat, boxText(row.vat));
  put(caller, b.unit, boxText(row.unit));
}

// Serves callers whose code box still holds the blank value, using master data only. Callers
// already filled no longer match and keep what they received.
void ItemHandOff::serveBlankCodeBoxes() {
  for (const ItemLookupCaller& caller : itemLookupCallers()) {
    if (caller.boxes.code.isEmpty() || !isOpen(caller)) continue;
    if (callerFieldText(ctx_.forms(), caller.form, caller.boxes.code) != kBlankCodeBox) continue;
    const std::optional<ItemMasterRow> item = readItemMasterRow(*ctx_.dataDb(), ctx_.ws().artsel.str());
    if (item) fromItemMaster(caller, item, true);
  }
}

}  // namespace orva::items
