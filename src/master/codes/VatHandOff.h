#pragma once

#include <QString>

namespace orva {

class Context;
struct CallerMarks;

// The VAT-code look-up's hand-off (`anagr`): `ivasel` takes `code`
// (blank-padded to 2); when `aliquote` has that code, every caller of
// vatLookupCallers() marked in `callers` and open gets the code as stored in
// its `ivaw` box. False when no row has the code: then nobody is served.
bool handVatCodeToCallers(Context& ctx, const CallerMarks& callers, const QString& code);

}  // namespace orva
