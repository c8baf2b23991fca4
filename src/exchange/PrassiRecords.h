#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include "platform/files/FixedRecord.h"

namespace orva::exchange {

// The records of the transfer file for the Prassi accounting package: 256
// characters of Windows-1252 each. Field names are those the layouts below
// declare; a number that does not fit its field makes the setter answer false.
inline constexpr int kPrassiRecordLength = 256;

// Head: the run's date, the kinds of record and the counts.
const RecordLayout& prassiHeadLayout();    // fields: yy, mm, dd, kinds, parties, z1, u1
// A1: a customer ("1") or supplier ("2").
const RecordLayout& prassiPartyLayout();   // kind, code, name, name2, piva, codfis, address, cap, city, prov, phone
// U1: a registration's VAT code.
const RecordLayout& prassiVatLayout();     // protocol, sequence, party, taxable, code, vat, kind
// Z1: an accounting line. The collections' Z1 has its "0" one place later.
const RecordLayout& prassiLineLayout(bool collections);
// fields: protocol, line, ryy, rmm, rdd, dyy, dmm, ddd, number, register, protocol5, causal, text,
// account, side, counter, amount

// A head record of `today` with the number of parties; "  AZU      " kinds,
// or "  Z        " for a file of accounting lines only.
FixedRecord prassiHead(const QDate& today, int parties, bool linesOnly);

// The transfer file holds the records one after the other, without line
// ends, its head given the number of Z1 and U1 records that follow it: this
// head. The work file holds each record then CR LF, the head as made.
QByteArray prassiTransferHead(const QByteArray& head, int z1, int u1);

}  // namespace orva::exchange
