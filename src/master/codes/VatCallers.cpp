#include "master/codes/VatCallers.h"

#include "master/lookup/CallerRegister.h"

namespace orva {

const QList<VatLookupCaller>& vatLookupCallers() {
  namespace e = callerEntry;
  static const QList<VatLookupCaller> callers{
      {e::ven02, QStringLiteral("ven02")},  // customer order
      {e::bol04, QStringLiteral("bol04")},  // delivery note
      {e::fat02, QStringLiteral("fat02")},  // invoice
      {e::fat04, QStringLiteral("fat04")},  // credit note
      {e::art12, QStringLiteral("art12")},  // sale price-list row
      {e::Ord13, QStringLiteral("Ord13")},  // counter-invoice line
      // The supplier price-list row and the two inventory forms open the
      // look-up from their VAT box as well: the code lands where F3 was
      // pressed, which their own Enter handling then checks.
      {e::ord12, QStringLiteral("ord12")},
      {e::inv02, QStringLiteral("inv02")},
      {e::inv02, QStringLiteral("inv02a")},
  };
  return callers;
}

}  // namespace orva
