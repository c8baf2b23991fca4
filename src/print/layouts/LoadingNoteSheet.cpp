#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

// The delivery note of the second print form on an A4 sheet, not valued:
// the frame and heads of the delivery-note sheet with the company's name at
// 20 points and no e-mail or site second name; rows of code, description,
// unit and quantity (no free-goods mark), 28 to a page; no notice; the
// transport data and the note at the foot, no carrier.
const DocumentLayout& loadingNoteSheetLayout() {
  static const PageFrame frame("TERMINAL", 4, noteSheetHeadBoxes() + noteSheetItemBoxes() + sheetFootBoxes());
  static const TextBlock letterhead = noteSheetLetterhead(20);
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&noteSheetTitles(), &frame, &letterhead, &noteSheetAddressees(), &noteSheetDataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(10), 28, {
          // Each text inside its column of the item table; a reference line
          // wraps within the description's column.
          Column(Place::at(5), Content::of("{line.articoli}"), 10, Bold::Off).within(100),
          Column(Place::at(105), Content::of("{line.descrizione}"), 10, Bold::Off).wrapping(400),
          Column(Place::at(405), Content::of("{line.unitam}"), 10, Bold::Off).within(430),
          Column(Place::at(455), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off,
                 "line.quantita").within(510),
      }},
      std::nullopt,
      {&noteSheetTransport()},
  };
  return layout;
}

}  // namespace orva::print
