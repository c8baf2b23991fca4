#pragma once

#include <QList>
#include <QString>

namespace orva {

class Context;
struct WorkingState;

// The forms served by the chart-of-accounts look-up `pco07`, through their
// own caller register `chiamap`, with the four boxes each receives: group,
// account, sub-account and description. A form built later plugs in by
// naming its boxes as below and registering its entry; nothing here
// changes.
namespace accountCallerEntry {
inline constexpr int cli05 = 3;          // customer card: counter-account
inline constexpr int for01 = 12;         // supplier card: counter-account
inline constexpr int ute07Bank = 16;     // company settings: bank account
inline constexpr int ute07Cash = 17;     // cash account
inline constexpr int ute07Rounding = 18; // rounding account
}  // namespace accountCallerEntry

struct AccountLookupCaller {
  int entry = 0;
  QString form;
  QString group, account, subAccount, description;  // the boxes
};

// Every caller whose entry holds "S" is served.
const QList<AccountLookupCaller>& accountLookupCallers();

// What a caller does when it loads or opens the look-up: entries 1 to 50 of
// `chiamap` blanked, its own set to "S".
void registerAccountCaller(WorkingState& ws, int entry);
bool accountCallerMarked(const WorkingState& ws, int entry);

// The hand-off (`anagr`) of a chosen sub-account: every registered caller
// that is open gets the four values as text in its boxes; no focus moves.
void handAccountToCallers(Context& ctx, int group, int account, double subAccount, const QString& description);

// An account number as the boxes show it: digits only, no decimals for a
// whole number.
QString accountNumberText(double value);

}  // namespace orva
