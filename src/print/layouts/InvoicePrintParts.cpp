/*
 * Builds the parts an invoice print layout starts from: the head rows with company, destination
 * and addressee, and the column that prints a delivery note's reference row. A layout appends its
 * own rows to the head and places the column among its item columns.
 */
#include "print/layouts/InvoicePrintParts.h"

#include <string_view>

#include "print/InvoiceNoteReferences.h"

// The conditions spell this field name inside strings, which the compiler cannot check; a renamed
// field stops the build here.
static_assert(std::string_view(orva::print::kNoteReferenceFields[0]) == "rifddt");

namespace orva::print {

QList<TextRow> invoicePrintHeadRows() {
  // Only the first row has a fixed Y; the others follow the row before, so a change in one shifts
  // those after it. The "site" condition sits on the left texts alone, so the addressee still
  // prints when there is no site.
  return {
      TextRow(RowY::at(27), {{Place::at(15), 10, Style::Plain, "{company.dscutente}", End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "{company.indirizzo}", End::LineEnd}}),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{company.cap}     {company.località}  {company.pr}"},
          PlacedText(Place::at(245), 10, Style::Plain, "X", End::LineEnd).fitting(249),
      }),
      // The firm's own numbers, never a literal of one firm.
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "Tel./Fax {company.telefono1} / {company.fax}",
                                End::LineEnd}}),
      TextRow(RowY::below(2), {{Place::at(15), 10, Style::Plain, "P.Iva :     {company.piva}", End::LineEnd}}),
      TextRow(RowY::below(32), {
          {Place::at(15), 10, Style::Plain, "{site.desede}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.dsccliente}", End::LineEnd, nullptr, -2},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.cap}     {party.citta}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(280), 10, Style::Plain, "{party.provincia}", End::LineEnd},
      }),
  };
}

// The dy comes on top of the layout's own row distance: 8 with rows 2 apart puts the reference 10
// below. Item columns carry the opposite condition, "!line.rifddt", so a row shows either a
// reference or an item.
Column invoiceNoteReferenceColumn(double x, double dy, double size) {
  // kNoteReferenceFields marks the row.
  return Column(Place::at(x), Content::of("Rif.DDT N° {line.numbo} Del {line.databo}"), size, Bold::Off, "line.rifddt",
                End::LineEnd)
      .below(dy);
}

}  // namespace orva::print
