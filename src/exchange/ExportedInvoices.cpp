/*
 * Turns a company and two day numbers into a SQL condition with its bound values, the dates passed
 * as ISO text.
 */
#include "exchange/ExportedInvoices.h"

#include "documents/DocumentStates.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

// The annulled mark is bound last because its placeholder stands in the appended condition.
ExportedInvoices exportedInvoices(int company, int32_t from, int32_t to) {
  return {QStringLiteral(" WHERE codutente = ? AND dataor >= ? AND dataor <= ? AND ") +
              documents::countedInvoiceCondition(),
          {company, dateOfDayNumber(from).toString(Qt::ISODate), dateOfDayNumber(to).toString(Qt::ISODate),
           documents::invoice_mark::kAnnulled}};
}

}  // namespace orva::exchange
