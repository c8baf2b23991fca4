#include "items/card/NewItemCode.h"

#include <limits>

#include "app/WorkingState.h"
#include "app/company/DocumentTypes.h"

namespace orva::items {

QString newItemCode(std::optional<int32_t> lastNumber, bool zeroFill, int length) {
  // A counter at the largest number has no next one to offer.
  if (lastNumber && *lastNumber == std::numeric_limits<int32_t>::max()) return {};
  const int64_t next = lastNumber ? int64_t(*lastNumber) + 1 : 1;
  const QString digits = QString::number(next);
  if (!zeroFill) return digits;
  if (length >= 2 && length <= 7) return digits.rightJustified(length, u'0');
  return lastNumber ? QString() : QStringLiteral("1");
}

app::CounterKey itemCounterKey(db::Database& data, WorkingState& ws) {
  ws.tipnum = app::doccode::kNumArt;
  if (const auto type = app::readDocumentType(data, app::doccode::kNumArt)) {
    ws.sernum = type->series.isNull() ? QString() : type->series.toString();
  }
  return {ws.codsoc, ws.sernum.trimmed(), ws.annolav};
}

QString proposeNewItem(db::Database* data, WorkingState& ws) {
  ws.modart = "N";
  ws.artsel = "";
  ws.dartsel = "";
  ws.tipnum = app::doccode::kNumArt;
  std::optional<int32_t> last;
  if (data) last = app::Numbering(*data).lastNumber(itemCounterKey(*data, ws));
  const QString code = newItemCode(last, ws.zerisx == "S", ws.lungcod);
  ws.artsel = code;
  return code;
}

std::optional<int32_t> counterNumberOfCode(const QString& code) {
  const QString digits = code.trimmed();
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
  }
  bool ok = false;
  const qlonglong n = digits.toLongLong(&ok);
  if (!ok || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(n);
}

}  // namespace orva::items
