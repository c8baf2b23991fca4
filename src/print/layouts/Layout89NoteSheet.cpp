#include "print/DocumentLayout.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/layouts/SheetParts.h"

namespace orva::print {

// The delivery note of the layouts "8" and "9" on an A4 sheet: the sheet
// of their invoices (frame, letterhead, parties, document data, rows and
// closing block), its figures worked out from the note's lines; no till
// receipt (a note keeps none); the Art. 62 notice, when asked for, whole
// under the last row, each of its lines counted as a row.
const DocumentLayout& layout89NoteSheetLayout() {
  static const DocumentLayout layout = [] {
    DocumentLayout l = layout89InvoiceSheetLayout();
    l.name = QStringLiteral("DDT");
    l.pageHeader.removeAll(&sheetTillReceipt());
    l.notice = LegalNotice{art62Lines(), 72, 8, 23, 490};
    return l;
  }();
  return layout;
}

}  // namespace orva::print
