#pragma once

#include <QByteArray>
#include <QString>

#include "app/WorkingState.h"

namespace orva {

class Context;

// The start-up file ovdati.txt: one record of 292 bytes (data path 128,
// reserved 2, company name 30, company code 2, two one-character codes,
// texts folder 128), Windows-1252, blank-padded, no separators or line ends.
constexpr int kStartupRecordSize = 292;

QByteArray encodeStartupRecord(const RecAvvio& rec);
RecAvvio decodeStartupRecord(const QByteArray& bytes);

// Reads record 1 of the file at `pathavv` into `recavvio` (the file is
// created empty when missing). False when it cannot be read.
bool readStartupFile(Context& ctx);
// Writes `recavvio` as record 1 of the file at `pathavv`.
bool writeStartupFile(Context& ctx);

}  // namespace orva
