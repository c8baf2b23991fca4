#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace orva {

class FormRegistry;
struct CallerMarks;

// The forms served by the carrier look-up: each has the carrier code box
// `codtraw` and the name box `destraw`, and registers its `chiama` entry
// when it loads. A form built later plugs in by naming its boxes so.
struct CarrierLookupCaller {
  int entry = 0;
  QString form;
};
const QList<CarrierLookupCaller>& carrierLookupCallers();

// Hands the chosen carrier to every caller marked in `callers` (two
// entries may be set at once: both forms receive). Forms that are not open
// receive nothing.
void handCarrierToCallers(const CallerMarks& callers, FormRegistry& forms, int32_t code, const QString& name);

}  // namespace orva
