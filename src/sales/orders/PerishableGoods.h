#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::sales {

// Perishable goods sold on a payment term longer than one instalment at 30
// days go onto a document of their own with the 30-day term of the same
// kind: the order print, the delivery note made from an order and the
// invoice made from one apply the same rule.

// A payment term (`tabsca`) as the rule reads it; a field left empty is none.
struct PaymentTerms {
  std::optional<int> instalments;  // `tnrate`
  std::optional<int> firstDays;    // `tprima`
  QString kind;                    // `tiporata`
};

// The term of `code`; none when the code is empty or not in `tabsca`.
std::optional<PaymentTerms> readPaymentTerms(db::Database& data, const QVariant& code);

// One instalment within 30 days: the goods stay together. A term that is
// missing counts as within; a found term with no instalment count or no
// first-instalment days does not.
bool withinThirtyDays(const std::optional<PaymentTerms>& terms);

// The term of `kind` with one instalment at 30 days (the last by code when
// several qualify); an invalid QVariant when the kind has none.
QVariant thirtyDayTerm(db::Database& data, const QString& kind);

// The numbers a run that sets the perishable goods apart answers with
// (`mainNumber`, `perishableNumber`: 0 for a document not made; the print
// range `firstNumber` to `lastNumber`), from the documents it made.
template <typename RunResult>
void setMadeNumbers(RunResult& result, int32_t mainNumber, int32_t perishableNumber) {
  result.mainNumber = mainNumber;
  result.perishableNumber = perishableNumber;
  result.firstNumber = mainNumber ? mainNumber : perishableNumber;
  result.lastNumber = perishableNumber ? perishableNumber : mainNumber;
}

// Is the item perishable (`articoli.dep` "S")? False for an unknown item.
bool isPerishableItem(db::Database& data, const QString& item);

// The item's unit (`umart`); `fallback` when the item is unknown.
QString itemUnit(db::Database& data, const QString& item, const QString& fallback);

}  // namespace orva::sales
