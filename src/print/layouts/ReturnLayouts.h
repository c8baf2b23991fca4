#pragma once

namespace orva::print {

struct DocumentLayout;

// A return's unit price as its entry shows it: the decimals it holds, up to
// four, and at least two (18,765; 18,50).
inline constexpr const char* kReturnPricePattern = "###,##0.00##";

// A return to a supplier (or any document of the returns tables) on an A4
// sheet: the whole captioned frame, the letterhead, the destination and the
// addressee, the document data, payment and bank on every page; 23 rows to
// a page; on the last page every VAT slot holding an amount, the stored
// totals, the transport data when the type carries them, and the note.
const DocumentLayout& returnSheetLayout();

// The same document on continuous pre-printed stationery: values only, at
// the places the form leaves them; 19 rows to a page from Y 260; on the last
// page the totals, every VAT slot holding an amount (the first at its own
// place beside the carriage terms, the others under it) and, when the type
// carries them, the transport data and the note. Its VAT figures leave the
// first slot out of the table (ReturnSlots::AfterFirst).
const DocumentLayout& returnContinuousLayout();

}  // namespace orva::print
