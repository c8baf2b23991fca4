/*
 * Turns the item counter into a code to offer for a new item, and a saved code back into a counter
 * number. proposeNewItem() finds the counter through itemCounterKey(), formats its next number
 * with newItemCode() and leaves the result in the working state.
 */
#include "items/card/NewItemCode.h"

#include <limits>

#include "app/WorkingState.h"
#include "app/company/DocumentTypes.h"
#include "app/company/WorkingYearCounter.h"
#include "platform/db/Recordset.h"

namespace orva::items {

// After 41 the code is "42", or "00042" with zero filling and a length of 5.
QString newItemCode(std::optional<int32_t> lastNumber, bool zeroFill, int length) {
  // A counter at the largest number has no next one to offer.
  if (lastNumber && *lastNumber == std::numeric_limits<int32_t>::max()) return {};
  const int64_t next = lastNumber ? int64_t(*lastNumber) + 1 : 1;
  const QString digits = QString::number(next);
  if (!zeroFill) return digits;
  if (length >= 2 && length <= 7) return digits.rightJustified(length, u'0');
  return lastNumber ? QString() : QStringLiteral("1");
}

documents::CounterKey itemCounterKey(db::Database& data, WorkingState& ws) {
  if (const auto type = app::readDocumentType(data, app::doccode::kNumArt)) {
    ws.sernum = type->series.isNull() ? QString() : type->series.toString();
  }
  return app::workingYearCounter(ws, ws.sernum.trimmed());
}

QString proposeNewItem(db::Database* data, WorkingState& ws) {
  ws.modart = "N";
  ws.artsel = "";
  ws.dartsel = "";
  std::optional<int32_t> last;
  if (data) last = documents::Numbering(*data).lastNumber(itemCounterKey(*data, ws));
  const bool zeroFill = ws.zerisx == "S";
  QString code = newItemCode(last, zeroFill, ws.lungcod);
  // The counter may lag behind the items (items imported or typed with
  // their own codes, another year's counter): go on past codes in use.
  if (data) {
    auto items = db::Recordset::table(*data, QStringLiteral("articoli"), QStringLiteral("primary"));
    int32_t number = last.value_or(0);
    // `number` is the last number used, not the one offered: from 41, with 42 and 43 taken, it
    // ends at 43 and offers 44. An empty code ends the search.
    while (!code.isEmpty() && items.seek(code) && number < std::numeric_limits<int32_t>::max()) {
      ++number;
      code = newItemCode(number, zeroFill, ws.lungcod);
    }
  }
  ws.artsel = code;
  return code;
}

std::optional<int32_t> counterNumberOfCode(const QString& code) {
  const QString digits = code.trimmed();
  if (digits.isEmpty()) return std::nullopt;
  // Checked by hand because toLongLong() would also accept a sign, as in "-5".
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  bool ok = false;
  const qlonglong n = digits.toLongLong(&ok);
  // "3000000000" converts but exceeds a 32-bit counter, so it gives no number.
  if (!ok || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(n);
}

}  // namespace orva::items
