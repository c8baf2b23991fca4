#include "exchange/ExportResult.h"

namespace orva::exchange {

bool buildEach(int count, const std::function<QString(int)>& build, const RunStepReport& progress,
               ExportResult& result) {
  for (int i = 0; i < count; ++i) {
    const QString refusal = build(i);
    if (!refusal.isEmpty()) {
      result.outcome = ExportOutcome::Refused;
      result.refusal = refusal;
      return false;
    }
    if (progress && !progress(i + 1, count, {})) {
      result.outcome = ExportOutcome::Stopped;
      return false;
    }
  }
  return true;
}

}  // namespace orva::exchange
