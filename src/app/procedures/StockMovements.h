#pragma once

namespace orva {

class Context;

// The stock movements of document lines, read from the working state; the
// core's movements (documents/StockMoves.h) take the same values from their
// caller. Each moves the item row of `articoli` and, when the line's EAN
// code is in `codean`, that barcode row, both in one transaction. They show
// nothing and refuse silently, writing nothing, when the document type does
// not move stock (`magatt` not "SI"), the item code is blank, the item is
// missing or is a "D" (never stocked) item. A movement is undone by the same
// call with the quantity negated.

// Sale: `artsel`, `eansel`, `qtamov`. The sold quantity grows, the stock
// falls; the stock value follows the average cost, and when the stock runs
// out the value drops to zero and the average cost falls back to the
// finished cost.
void movven(Context& ctx);

// Receipt: `artsel`, `eansel`, `qtamov`, `costmov`, `aggcos`. The stock and
// the received quantities grow, and the weighted average cost is kept: with
// `aggcos` "S" the receipt adds its value at `costmov`, otherwise it adds
// quantity without value. A positive receipt dates the item's last receipt.
void movacq(Context& ctx);

// Cost update after a receipt, only for suppliers with `aggcos` "S": copies
// the line's costs (`costmov`, `cobmov`, `sc1mov`..`sc3mov`, `conmov`,
// `scomov`) into the item and revalues `qtamov` pieces of stock from
// `costprec` to `costmov`. The barcode row is not touched.
void aggcmp(Context& ctx);

}  // namespace orva
