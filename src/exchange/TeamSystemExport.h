#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "exchange/ExportResult.h"
#include "exchange/FirstNoteRows.h"

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The line of one registration: 6,999 characters of Windows-1252, without
// the line end. Holds at most 80 account rows and 8 VAT codes.
inline constexpr int kTeamSystemLineLength = 6999;
inline constexpr int kTeamSystemMaxRows = 80;
inline constexpr int kTeamSystemMaxVatSlots = 8;

// The party of a registration's head, read from the customers or suppliers.
struct TeamSystemParty {
  enum class Kind { None, Customer, Supplier };
  Kind kind = Kind::None;
  QVariant code, name, address, postCode, city, province, taxCode, vatNumber, phone, fax, subAccount, payment;
};

// The party a head row names: customer on 10/10, supplier on 25/30 (first
// match of the sub-account), none otherwise or when not found.
TeamSystemParty teamSystemParty(db::Database& data, const FirstNoteRow& head);

// The line of one registration, its head from its own first row; the rows
// of one VAT code add up in that code's VAT slot. Check it with
// teamSystemRefusal() first: rows and VAT codes beyond the line's room are
// left out.
QByteArray teamSystemLine(const FirstNoteRow* rows, size_t count, const TeamSystemParty& party);

// Why a registration cannot go into a line, or empty.
QString teamSystemRefusal(const FirstNoteRow* rows, size_t count);

// The zero masks ("00000"): a number is written whole with zeros on the
// left, any other text as it stands, nothing as zeros; cut to the width.
QString zeroMasked(const QVariant& value, int width);

// Amounts as the Italian masks write them, rounded to cents halves away from
// zero, a comma before two decimals, no thousands separator, '-' first:
// "#######0.00" (1234.5 -> "1234,50", 0 -> "0,00") and, with
// `zeroWhole` false, "#######.00" (0 -> ",00", 0.5 -> ",50").
QString maskedAmount(Currency amount, bool zeroWhole = true);

// The run: the company's VAT first-note rows within the bounds, in register,
// date, registration and row order, one line each registration (CR LF
// after each), written whole into `path` at the end, or nothing written.
struct TeamSystemRequest {
  int company = 0;
  DateBounds bounds;
  QString path;  // the local path of "c:\orva\traf2000.txt"
};
ExportResult exportTeamSystem(db::Database& data, const TeamSystemRequest& request,
                              const RunStepReport& progress = {});

}  // namespace orva::exchange
