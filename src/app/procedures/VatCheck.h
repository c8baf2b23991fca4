#pragma once

#include <QString>
#include <optional>

namespace orva {

namespace db {
class Database;
}

// One row of the VAT-code table `aliquote`, as the shared procedures read it.
struct VatCode {
  double rate = 0;       // `perce`, in percent
  QString description;   // `dscaliquo`
};

// Looks the code up in `aliquote` of the data database through its index
// "codali". No value when the code is absent: there is no rate to apply.
std::optional<VatCode> findVatCode(db::Database& data, const QString& code);

}  // namespace orva
