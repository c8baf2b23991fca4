#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

// The delivery note of the layout "9" on its continuous form of 210 x 305
// mm, a page of 520 x 280: the head of the layout's forms; the rows from Y
// 85 on every page, 22 to a page; the Art. 62 notice when asked for; the
// exemption rows of the note's own slots (codes from 50, with their short
// description), the taxable total of its sale lines in bold, and, when the
// type carries them, the transport data, the customer's open balance and
// the parcels.
const DocumentLayout& layout9NoteContinuousLayout() {
  static const TextBlock header("ms sans serif", 0, layout9ContinuousHead(207, 4));
  static const VatTable exemptions = VatTable(237, 7, 258, 10, {
      {VatColumn::Field::Code, 242, 262},
      {VatColumn::Field::Description, 262, 395},
  }).onlySalesFrom(50);
  static const TextBlock totals("ms sans serif", 0, QList<TextRow>{
      TextRow(RowY::at(265), {{Place::at(400), 10, Style::Bold, "{totals.imponibile:a}"}}),
  } + layout9ContinuousTransport());
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("DDT"),
        {&header},
        80,
        continuousField11Rows({10, 220, 272, 11, kAmountPattern, 402, 95, 55}),
        LegalNotice{art62Lines(), 65, 8, 22, 520, 5, 10},
        {&exemptions, &totals},
    };
    l.pageHeight = 280;
    l.paper = layout9Paper();
    return l;
  }();
  return layout;
}

}  // namespace orva::print
