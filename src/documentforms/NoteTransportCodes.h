#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva {

// The code tables the delivery-note dialogs offer in their transport boxes.
enum class TransportTable {
  Aspect,     // `aspetto`: the external aspect of the goods
  Carriage,   // `porto`: the carriage terms
  CarriedBy,  // `acura`: who carries out the transport
  Reason,     // `causave`: the transport reason
};

struct TransportCode {
  int code = 0;
  QString description;  // as stored; the notes keep the first 25 characters
  QString mark;         // reasons only: the invoicing state (`gestio`) a note made with the reason takes
};

// The rows of a table as its box lists them: the first three by
// description, the reasons by code.
QList<TransportCode> transportCodes(db::Database& data, TransportTable table);

// The row the box proposes on a note that has none: aspect 1, carriage 1,
// carried by 2, reason 1. None when the table lacks it.
int defaultTransportCode(TransportTable table);
// The "who carries" row the dialogs that invoice a counter sale or a
// delivery sheet propose instead.
inline constexpr int kInvoiceDialogCarriedBy = 1;
std::optional<TransportCode> findTransportCode(const QList<TransportCode>& codes, int code);
std::optional<TransportCode> defaultTransportRow(const QList<TransportCode>& codes, TransportTable table);

// The invoicing state of the reason a note names by its description (the
// notes keep the description, not the code); none when no reason has it.
std::optional<QString> reasonMark(db::Database& data, const QString& description);

}  // namespace orva
