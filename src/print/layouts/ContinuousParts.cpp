#include "print/layouts/ContinuousParts.h"

namespace orva::print {

QList<TextRow> continuousAddresseeRows() {
  return {
      TextRow(RowY::at(110), {
          {Place::at(15), 10, Style::Plain, "{site.desede}", End::KeepLine, "site"},
          {Place::at(15), 10, Style::Plain, "I D E M", End::KeepLine, "!site"},
          PlacedText(Place::at(275), 10, Style::Bold, "{party.dsccliente} {doc.cliente:n}", End::LineEnd, nullptr, 2)
              .fitting(518),
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.indirizzo}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "{party.indirizzo}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.cap}     {site.citta}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "{party.cap}     {party.citta}  {party.provincia}", End::LineEnd},
      }),
      TextRow(RowY::below(2), {
          {Place::at(15), 10, Style::Plain, "{site.provincia}", End::KeepLine, "site"},
          {Place::at(275), 10, Style::Plain, "P.Iva  {party.piva}", End::LineEnd, nullptr, 2},
      }),
  };
}

TextRow continuousBankRow(double bankX, double pageX) {
  return TextRow(RowY::below(10), {
      {Place::at(bankX), 10, Style::Plain,
       "{company.banca} Cin: {company.cin} C/C: {company.ccbanca}                                   "
       "{company.abi}          {company.cab}"},
      {Place::at(pageX), 10, Style::Plain, "{page.npag:n}", End::LineEnd},
  });
}

VatTable continuousVatTable(int describeSaleFrom) {
  return VatTable(550, 10, 640, 10, {
      {VatColumn::Field::Code, 150, 200},
      {VatColumn::Field::Taxable, 200, 260},
      {VatColumn::Field::Code, 260, 290},
      {VatColumn::Field::Tax, 290, 400},
      {VatColumn::Field::Description, -1, 400},
  }, describeSaleFrom, "opt.valued");
}

TextBlock continuousTotals(double top) {
  return TextBlock("times new roman", 0, {
      TextRow(RowY::at(top), {{Place::at(400), 12, Style::Plain, "{vat.totimp:a}"}}, "opt.valued"),
      TextRow(RowY::at(top + 25), {{Place::at(400), 12, Style::Plain, "{vat.totiva:a}"}}, "opt.valued"),
      TextRow(RowY::at(top + 45), {{Place::at(400), 12, Style::Bold, "{vat.totale:a}", End::LineEnd}}, "opt.valued"),
  });
}

}  // namespace orva::print
