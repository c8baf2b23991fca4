#include "print/ReturnPrintFigures.h"

#include "platform/types/Currency.h"
#include "print/DocumentVat.h"
#include "print/PrintedDocument.h"

namespace orva::print {

VatFigures returnVatFigures(db::Database& data, const PrintedDocument& doc, ReturnSlots vatSlots) {
  const StoredRow& h = doc.header;
  VatFigures vat;
  vat.rows = storedSaleVatRows(data, h);
  // The rows come in slot order, one for each slot with an amount: the
  // first slot's is the first row when it holds one.
  if (vatSlots == ReturnSlots::AfterFirst && !Currency::fromVariant(h.value(QStringLiteral("imp01"))).isZero() &&
      !vat.rows.isEmpty())
    vat.rows.removeFirst();
  vat.taxable = Currency::fromVariant(h.value(QStringLiteral("totimp")));
  vat.tax = Currency::fromVariant(h.value(QStringLiteral("totiva")));
  vat.total = Currency::fromVariant(h.value(QStringLiteral("totale")));
  vat.stampDuty = Currency::fromVariant(h.value(QStringLiteral("bolli")));
  return vat;
}

}  // namespace orva::print
