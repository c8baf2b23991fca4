#include "platform/format/ItalianNumber.h"
#include "print/DocumentLayout.h"
#include "print/blocks/TextBlock.h"
#include "print/blocks/VatTable.h"
#include "print/layouts/ContinuousParts.h"
#include "print/layouts/Layout89Layouts.h"

namespace orva::print {

QPageSize layout9Paper() {
  return QPageSize(QSizeF(210, 305), QPageSize::Millimeter, QStringLiteral("210X305"), QPageSize::ExactMatch);
}

// The invoice (or credit note) of the layout "9" on its continuous form of
// 210 x 305 mm, a page of 520 x 280: the addressee from (320, 25) with its
// second name, the site's province after its own, VAT number and tax code;
// the type's title, the series, the number in four digits, date and page,
// the destination (or "I D E M") with its address on the row under it, who
// carries, the payment terms (printed, never stored), the agent, the bank
// and IBAN; the rows from Y 85 on the first page and 110 on the others, 22
// to a page; the Art. 62 notice when asked for; every VAT slot with an
// amount from Y 237, the totals, and, when the type carries them, the
// transport data, the customer's open balance and the parcels.
const DocumentLayout& layout9InvoiceContinuousLayout() {
  static const TextBlock header("ms sans serif", 0, layout9ContinuousHead(210, 5) + QList<TextRow>{
      TextRow(RowY::next(7), {{Place::at(80), 10, Style::Plain, "{company.banca} IBAN: {company.iban}"}}),
  });
  static const VatTable vatTable(237, 7, 272, 10, {
      {VatColumn::Field::Code, 242, 262},
      {VatColumn::Field::Taxable, 262, 307},
      {VatColumn::Field::Tax, 307, 355},
      {VatColumn::Field::Description, -1, 355},
  }, 50);
  static const TextBlock totals("ms sans serif", 0, QList<TextRow>{
      TextRow(RowY::at(237), {{Place::at(355), 10, Style::Plain, "{vat.totimp:a}"}}),
      TextRow(RowY::at(248), {{Place::at(355), 10, Style::Plain, "{vat.totiva:a}"}}),
      TextRow(RowY::at(265), {{Place::at(400), 10, Style::Bold, "{vat.totale:a}", End::LineEnd}}),
  } + layout9ContinuousTransport());
  static const DocumentLayout layout = [] {
    DocumentLayout l{
        QStringLiteral("Fattura"),
        {&header},
        105,
        continuousField11Rows({10, 220, 272, 11, kAmountPattern, 402, 95, 55}),
        // Each line counted as a row, the first 10 under the last row.
        LegalNotice{art62Lines(), 65, 8, 22, 520, 5, 10},
        {&vatTable, &totals},
    };
    l.firstRowsTop = 80;
    l.pageHeight = 280;
    l.paper = layout9Paper();
    return l;
  }();
  return layout;
}

}  // namespace orva::print
