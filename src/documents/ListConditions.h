#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>

#include "platform/types/Currency.h"

namespace orva::documents {

// A list's statement and the values bound to it.
struct ListQuery {
  QString sql;
  QVariantList params;
};

// The amount totals of a list (an empty amount adds nothing) and the
// documents counted.
struct ListAmounts {
  Currency taxable, vat, total;
  int documents = 0;
};

// The conditions a document list puts on its headers, in the order they are
// added, each with its bound value (never pasted into the SQL). `prefix`
// names the header table in a join ("t.").
class ListConditions {
 public:
  explicit ListConditions(QString prefix = {}) : prefix_(std::move(prefix)) {}

  // `condition` ("anno = ?") with its value.
  ListConditions& add(const char* condition, const QVariant& value);
  ListConditions& add(const QString& condition, const QVariant& value);
  // The condition that an invoice or credit note counts in a total (an
  // annulled one does not; countedInvoiceCondition of DocumentStates.h).
  ListConditions& countedInvoices();
  // The bounds a selection gives every list: the date `dataor` (ISO text),
  // or the date field `field` the list bounds instead, the number `numero`;
  // a null date or a 0 bounds nothing.
  ListConditions& dates(const QDate& from, const QDate& to, const QString& field = QStringLiteral("dataor"));
  ListConditions& numbers(int32_t from, int32_t to);
  // The customer code and the stored name compared whole, each when given.
  ListConditions& customer(int32_t code, const QString& name);

  // " WHERE ... AND ...".
  QString where() const;
  // `select` with the conditions, then `order`.
  ListQuery query(const QString& select, const QString& order) const;
  const QVariantList& params() const { return params_; }

 private:
  QString prefix_;
  QStringList conditions_;
  QVariantList params_;
};

}  // namespace orva::documents
