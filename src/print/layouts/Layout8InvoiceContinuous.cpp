#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

// The invoice (or credit note) of the layout "8" on its continuous form, a
// page of 520 x 280: the addressee from (300, 40) with the site's province
// after its own, the type's title, the series, number, date and page, the
// destination (or "I D E M"), who carries, the payment terms (printed,
// never stored) and the agent; the rows, 22 to a page; the Art. 62 notice
// 15 under the last row; every VAT slot with an amount from Y 225, the
// totals, and, when the type carries them, the transport data, the
// customer's open balance and the parcels.
const DocumentLayout& layout8InvoiceContinuousLayout() {
  static const TextBlock header("ms sans serif", 0, layout8ContinuousHead(220, 280));
  static const VatTable vatTable(225, 5, 265, 10, {
      {VatColumn::Field::Code, 240, 260},
      {VatColumn::Field::Taxable, 260, 305},
      {VatColumn::Field::Tax, 305, 355},
      {VatColumn::Field::Description, -1, 355},
  }, 50);
  static const TextBlock totals("ms sans serif", 0, {
      TextRow(RowY::at(227), {{Place::at(355), 12, Style::Plain, "{vat.totimp:a}"}}),
      TextRow(RowY::at(240), {{Place::at(355), 12, Style::Plain, "{vat.totiva:a}"}}),
      TextRow(RowY::at(260), {{Place::at(395), 12, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
      TextRow(RowY::at(225), {{Place::at(30), 10, Style::Plain, "{doc.dataus}"}}, "type.stafi=SI"),
      TextRow(RowY::at(245), {{Place::at(30), 10, Style::Plain, "{doc.causa}"}}, "type.stafi=SI"),
      TextRow(RowY::at(260), {{Place::at(30), 10, Style::Plain, "{doc.aspetto}"}}, "type.stafi=SI"),
      TextRow(RowY::at(263), {{Place::at(200), 10, Style::Plain, "{totals.totcolli:n}"}},
              "type.stafi=SI totals.totcolli"),
      TextRow(RowY::at(270), {{Place::at(125), 10, Style::Plain, "{totals.saldocli:a}"}},
              "type.stafi=SI totals.saldocli"),
  });
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("Fattura"),
        {&header},
        105,
        continuousField11Rows({8, 220, 266, 11, kQuantityPattern, 400, 85, 43}),
        // Two rows left blank, then the notice in two lines, every row
        // counted; only under an invoice that has lines.
        LegalNotice{{art62Lines().at(0) + art62Lines().at(1), art62Lines().at(2)}, 68, 10, 22, 520, 5, 0, 2, true},
        {&vatTable, &totals},
    };
    l.pageHeight = 280;
    return l;
  }();
  return layout;
}

}  // namespace orva::print
