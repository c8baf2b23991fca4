#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/layouts/NoteLayouts.h"
#include "print/layouts/NoteSheetParts.h"

namespace orva::print {

// The delivery note on an A4 sheet without prices: the legal title, the
// frame with a four-column item table, the letterhead, the addressees,
// codes, payment and bank; rows of code, description, unit with the
// free-goods mark and quantity, 28 to a page; the Art. 62 notice (its page
// break at a count of 23); the transport data and the carrier at the foot.
const DocumentLayout& noteSheetLayout() {
  static const PageFrame frame("TERMINAL", 4, noteSheetHeadBoxes() + noteSheetItemBoxes() + sheetFootBoxes());
  static const TextBlock letterhead = noteSheetLetterhead(15);
  static const TextBlock carrier = noteSheetCarrier(Style::Bold);
  static const DocumentLayout layout{
      QStringLiteral("DDT"),
      {&noteSheetTitles(), &frame, &letterhead, &noteSheetEmail(), &noteSheetAddressees(), &noteSheetSiteSecondName(),
       &noteSheetDataRows()},
      std::nullopt,
      LineRows{"times new roman", RowY::below(10), 28, {
          // Each text inside its column of the item table; a description
          // wraps within its column. The free-goods mark follows the unit,
          // a blank apart, inside the unit's column.
          Column(Place::at(5), Content::of("{line.articoli}"), 10, Bold::Off).within(100),
          Column(Place::at(105), Content::of("{line.descrizione}"), 10, Bold::Off).wrapping(400),
          Column(Place::at(405), Content::of("{line.unitam}"), 10, Bold::Off).within(430),
          Column(Place::cursor(), Content::of(" OM"), 10, Bold::Off, "line.bflag1=O", End::LineEnd).shrinking(430),
          Column(Place::cursor(), Content::of(" SM"), 10, Bold::Off, "line.bflag1=S", End::LineEnd).shrinking(430),
          Column(Place::at(465), Content::number("line.quantita", kAmountPattern, Align::Pad, 7), 10, Bold::Off,
                 "line.quantita").within(510),
      }},
      LegalNotice{art62Lines(), 75, 8, 23, 400},
      {&noteSheetTransport(), &carrier},
  };
  return layout;
}

}  // namespace orva::print
