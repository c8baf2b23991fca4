#include "print/VatFigures.h"

namespace orva::print {

StoredRow VatFigures::totals() const {
  StoredRow row;
  row.set(QStringLiteral("totimp"), taxable.toVariant());
  row.set(QStringLiteral("totiva"), tax.toVariant());
  row.set(QStringLiteral("totale"), total.toVariant());
  row.set(QStringLiteral("bolli"), stampDuty.toVariant());
  return row;
}

}  // namespace orva::print
