#pragma once

namespace orva::print {

struct DocumentLayout;

// "CONTROLLO GIACENZE ", the stock lists' printout (450 x 650, 50 rows to a
// page): code, description, supplier (20 characters), unit, the five
// counters and the stock value of each item as stored; under the title the
// selection (`selezione`) and the page; six totals rows (`totinv`,
// `totacq`, `totres`, `totven`, `totgia`, `totval`), on a new page when the
// last one has no room for them.
const DocumentLayout& stockListLayout();

}  // namespace orva::print

namespace orva::print {

// "CONTROLLO GIACENZE " of the inventory control (450 x 650): under the
// title the count type's words (`conteggio`, with the page when `pagine`
// is set); one boxed row 10 high per item (lines of `tipo` "A": code,
// description, unit, packaging, picking, count, stock, difference as
// stored, its lowest barcode `ean`), each followed, when asked, by its
// reserve lines (`tipo` "R", the text `riserve`, unboxed); 50 lines to a
// page, reserve lines counted; the totals row (`referenze`, `totinv`,
// `totgia`, `totdif`) on a new page when the last one has no room for it.
const DocumentLayout& inventoryControlLayout();

// "LISTA ARTICOLI PER INVENTARIO", the count sheet (450 x 650): one row 15
// high per item (`tipo` "A": code, description, unit, packaging, and its
// first barcode's supplier, stock and code with an empty box for the
// count; an item without barcodes one empty box) and one row under it for
// each further barcode (`tipo` "E"); 35 printed rows to a page, an item
// kept with its barcodes; the totals (`articoli`, `quantita`) on a new
// page when the last one has no room for them.
const DocumentLayout& countSheetLayout();

}  // namespace orva::print
