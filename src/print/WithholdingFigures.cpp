/*
 * Works out a withholding tax, an enasarco share and the net left to pay from a document's VAT
 * figures, and adds them to its totals.
 */
#include "print/WithholdingFigures.h"

#include <iterator>

#include "platform/types/Decimal.h"
#include "print/PrintedDocument.h"

namespace orva::print {

std::optional<WithholdingFigures> withholdingFigures(const Currency& taxable, const Currency& total) {
  // For a taxable 1000.00 and a total 1220.00: base 500.00, tax 115.00, enasarco 67.50 (on the
  // full taxable, not the base), net 1037.50.
  const Decimal base = Decimal(taxable) * Decimal::fromUnits(5, 1);
  const Decimal tax = base.percent(23).rounded(2);
  const Decimal enasarco = Decimal(taxable).percent(Decimal::fromUnits(675, 2)).rounded(2);
  const Decimal net = Decimal(total) - tax - enasarco;
  // One figure too large for Currency drops all four, so no partial set is returned.
  for (const Decimal& d : {base, tax, enasarco, net})
    if (!d.fitsCurrency()) return std::nullopt;
  return WithholdingFigures{base.toCurrency(), tax.toCurrency(), enasarco.toCurrency(), net.toCurrency()};
}

// Reads doc.vat, which must be filled beforehand; on false doc.totals is left untouched.
bool addWithholdingFigures(PrintedDocument& doc) {
  const std::optional<WithholdingFigures> f = withholdingFigures(doc.vat.taxable, doc.vat.total);
  if (!f) return false;
  const Currency values[] = {f->base, f->tax, f->enasarco, f->net};
  static_assert(std::size(values) == std::size(kWithholdingFields));
  for (size_t k = 0; k < std::size(values); ++k)
    doc.totals.set(QLatin1String(kWithholdingFields[k]), values[k].toVariant());
  return true;
}

}  // namespace orva::print
