#pragma once

#include <QList>
#include <QString>

#include "platform/types/Currency.h"
#include "print/PrintValues.h"

namespace orva::print {

// One row of a printed VAT table.
struct VatRow {
  enum class Kind { Sale, FreeGoods, StampDuty, Expenses };
  Kind kind = Kind::Sale;
  QString code;         // the VAT code, as stored
  QString description;  // the code's short description, or what the row stands for
  Currency taxable;
  Currency tax;
  int slot = 0;  // a stored sale slot's number, 1 to 7; 0: a row of no stored slot
};

// What a printed document shows of its VAT: every slot that holds an
// amount, in order, and the totals.
struct VatFigures {
  QList<VatRow> rows;
  Currency taxable;    // `totimp`
  Currency tax;        // `totiva`
  Currency total;      // `totale`
  Currency stampDuty;  // `bolli`

  // The totals as the scope "vat": kVatTotalsFields.
  StoredRow totals() const;
};

// The names of the scope "vat" (VatFigures::totals): the taxable amount,
// the VAT, the total and the stamp duty.
inline constexpr const char* kVatTotalsFields[] = {"totimp", "totiva", "totale", "bolli"};

}  // namespace orva::print
