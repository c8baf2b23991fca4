/*
 * Words an amount for a refusal and runs the per-document loop, which ends at the first refusal or
 * user stop.
 */
#include "exchange/ExportResult.h"

#include "exchange/ExchangeMessages.h"
#include "platform/format/ItalianNumber.h"

namespace orva::exchange {

QString exportAmountText(Currency amount) {
  const QString pattern = QString::fromLatin1(kAmountPattern);
  if (amount.inRange()) return formatNumber(amount, pattern);
  // The end with every decimal: to the cent it would read as a twelfth digit.
  const Currency end = Currency::fromRaw(amount < Currency() ? -Currency::kMaxRaw : Currency::kMaxRaw);
  return kTextAmountBeyondRange.arg(formatNumber(end, QStringLiteral("###,##0.0000")));
}

bool buildEach(int count, const std::function<QString(int)>& build, const RunStepReport& progress,
               ExportResult& result) {
  for (int i = 0; i < count; ++i) {
    const QString refusal = build(i);
    if (!refusal.isEmpty()) {
      result.outcome = ExportOutcome::Refused;
      result.refusal = refusal;
      return false;
    }
    // Told after building, so the first of 3 documents reports 1 of 3; a stop answered at the last
    // one still yields Stopped.
    if (progress && !progress(i + 1, count, {})) {
      result.outcome = ExportOutcome::Stopped;
      return false;
    }
  }
  // A count of zero also ends here, with result untouched.
  return true;
}

}  // namespace orva::exchange
