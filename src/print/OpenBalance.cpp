/*
 * Works out two figures for the foot of a document, the customer's unpaid balance from the due
 * dates and the parcels from the document's own lines. The two sums are checked apart, so one that
 * leaves the range does not keep the other from printing.
 */
#include "print/OpenBalance.h"

#include "platform/db/Recordset.h"
#include "print/PrintedDocument.h"

namespace orva::print {

std::optional<Currency> customerOpenBalance(db::Database& data, int company, int32_t customer) {
  CheckedMoney money;
  Currency balance;
  for (auto rs = db::Recordset::query(data,
                                      QStringLiteral("SELECT saldare FROM scadenze WHERE codutente = ? AND tipmov = 'C' "
                                                     "AND codclifor = ? AND pagato = 'No'"),
                                      {company, customer});
       !rs.eof(); rs.moveNext())
    money.add(balance, rs.money(QStringLiteral("saldare")));
  if (!money.inRange()) return std::nullopt;
  return balance;
}

void addOpenBalance(db::Database& data, PrintedDocument& doc) {
  if (!doc.supplier) {
    const auto customer = int32_t(doc.header.number(QStringLiteral("cliente")));
    if (const std::optional<Currency> balance = customerOpenBalance(data, doc.key.company, customer))
      doc.totals.set(QLatin1String(kOpenBalanceFields[0]), balance->toVariant());
  }
  CheckedMoney money;
  // Stays empty until a line has a value, which keeps no parcels at all (nothing set) apart from
  // lines that add up to 0 (a 0 is set).
  std::optional<Currency> parcels;
  for (const StoredRow& line : doc.lines) {
    const QVariant colli = line.value(QStringLiteral("colli"));
    if (!colli.isValid() || colli.isNull()) continue;
    Currency sum = parcels.value_or(Currency());
    money.add(sum, Currency::fromVariant(colli));
    parcels = sum;
  }
  if (parcels && money.inRange()) {
    // Whole parcels print as a whole number.
    const Currency p = *parcels;
    // Three parcels are a raw value of 3 x kScale, which leaves no remainder and prints as 3; 2.5
    // leaves half of kScale and stays an amount.
    doc.totals.set(QLatin1String(kOpenBalanceFields[1]),
                   p.raw() % Currency::kScale == 0 ? QVariant(qint64(p.raw() / Currency::kScale)) : p.toVariant());
  }
}

}  // namespace orva::print
