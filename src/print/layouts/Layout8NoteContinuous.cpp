#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

// The delivery note of the layout "8" on its continuous form, a page of
// 520 x 280: the head of the layout's forms; rows of code, description,
// lot, unit, parcels, quantity, price and discounts (no amount, no VAT
// code), 22 to a page; the Art. 62 notice 15 under the last row, also
// under a note without lines; the transport data when the type carries
// them.
const DocumentLayout& layout8NoteContinuousLayout() {
  static const TextBlock header("ms sans serif", 0, layout8ContinuousHead(210, 300));
  static const TextBlock transport("ms sans serif", 0, {
      TextRow(RowY::at(225), {{Place::at(30), 10, Style::Plain, "{doc.dataus}"}}, "type.stafi=SI"),
      TextRow(RowY::at(240), {{Place::at(30), 10, Style::Plain, "{doc.causa}"}}, "type.stafi=SI"),
      TextRow(RowY::at(255), {
          {Place::at(30), 10, Style::Plain, "{doc.aspetto}"},
          {Place::at(200), 10, Style::Plain, "{doc.colli}"},
      }, "type.stafi=SI"),
  });
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("DDT"),
        {&header},
        105,
        continuousField11Rows({8, 250, 267, 3, kQuantityPattern, 400, 90, 0}),
        LegalNotice{{art62Lines().at(0) + art62Lines().at(1), art62Lines().at(2)}, 68, 10, 22, 520, 5, 0, 2},
        {&transport},
    };
    l.pageHeight = 280;
    return l;
  }();
  return layout;
}

}  // namespace orva::print
