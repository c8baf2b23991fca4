#pragma once

#include <QString>
#include <optional>

namespace orva {

class Context;
namespace db {
class Database;
}

// One row of the VAT-code table `aliquote`, as the shared procedures read it.
struct VatCode {
  double rate = 0;       // `perce`, in percent
  QString description;   // `dscaliquo`
};

// Looks the code up in `aliquote` of the data database through its index
// "codali". No value when the code is absent or the data database cannot be
// opened: either way there is no rate to apply.
std::optional<VatCode> findVatCode(Context& ctx, const QString& code);
std::optional<VatCode> findVatCode(db::Database& data, const QString& code);

// The VAT check of the line editors: `ivasel` in, `ivaerr` set to "S" when
// the code is missing. A code that exists leaves `ivaerr` as the caller left
// it, so the caller blanks it before the call.
void ctriva(Context& ctx);

}  // namespace orva
