#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// The barcodes of an item (`codean`) and its label composition (`composi`),
// as the barcode form keeps them.

// The EAN-13 check of a typed code. A code shorter than 12 characters is
// tested with zeros in front (an EAN-8 code is tested as the EAN-13 code of
// five zeros and its eight digits, which has the same check digit); a
// 12-character code has no check digit and is always completed.
struct EanCheck {
  bool wrong = false;       // the check digit is wrong or missing
  bool notDigits = false;   // the code holds something other than digits
  QString completed;        // the 13 characters with the right check digit
};
EanCheck checkTypedEan(const QString& typed);

// The seed of the code proposed for an item without barcodes: the item code
// of the last barcode in code order, as a number, plus one; "200000000001"
// when there are no barcodes yet. caleanCode turns it into the code.
QString barcodeProposalSeed(db::Database& db);

// A barcode as the form writes it: the code, the item's working data and
// the supplier chosen.
struct BarcodeEntry {
  QString code;          // eanare, as typed
  QString itemCode;      // codare (15)
  QString colour;        // colare (15)
  QString variant;       // tagliare
  QString priceList;     // codlis (2)
  QString description;   // desart (35)
  QString supplier;      // desfor
  QString supplierCode;  // codafo (10)
};

enum class BarcodeWrite { Written, OtherItem, Failed };
// Adds the code, or rewrites it when the item already has it (its counters
// stay, its state goes back to "B" and its label count to 1); a code of
// another item is refused. One transaction.
BarcodeWrite writeBarcode(db::Database& db, const BarcodeEntry& entry);

enum class BarcodeDeletion { Deleted, NotFound, Moved, Failed };
// Deletes the item's code unless it has stock on hand, sales or receipts
// (inventory and returns do not count).
BarcodeDeletion deleteBarcode(db::Database& db, const QString& itemCode, const QString& code);

// Blocks or frees the item's code: a blank state becomes "A", any other
// blank. The new state; nothing when the item has no such code or the store
// refused.
std::optional<QString> toggleBarcodeState(db::Database& db, const QString& itemCode, const QString& code);

// The label composition of an item.
struct LabelComposition {
  std::array<QString, 6> lines;
  QString lot;
  QDate expiry;               // invalid when none
  std::optional<int> days;    // days after today that give the expiry date
};
std::optional<LabelComposition> readComposition(db::Database& db, const QString& itemCode);
// Adds or rewrites the item's composition. One transaction.
bool writeComposition(db::Database& db, const QString& itemCode, const LabelComposition& composition);

// The leading digits of a typed count as a number (0 when there are none,
// or too many to be one).
int leadingNumber(const QString& text);
// Today plus the days typed; an invalid date when it leaves the calendar.
QDate expiryAfterDays(const QDate& today, const QString& typedDays);

// The barcodes of an item that a label run passes over, in code order.
struct LabelRunCode {
  QString code;
  int count = 0;  // neti
};
QList<LabelRunCode> labelRunCodes(db::Database& db, const QString& itemCode);
// Marks the codes as passed over by a label run (`flagean` "S"). One
// transaction.
bool markLabelled(db::Database& db, const QList<QString>& codes);

}  // namespace orva::items
