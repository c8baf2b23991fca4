#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

#include "items/barcodes/Gs1.h"

namespace orva::db {
class Database;
}

namespace orva::items {

// One row of `ean128`: the data a pallet label of an item needs. Fields
// that are Null in the row are empty here (no value for the numbers), so
// the card leaves their boxes as they are.
struct LogisticItem {
  QString code;                       // codart
  QString description;                // desart
  QString unit;                       // umart
  QString vat;                        // ivart
  std::optional<int64_t> perCase;     // imbart: pieces per case
  QDate bestBefore;                   // datsca; invalid when none
  QString batch;                      // lotto
  QString ean13;                      // ean13: the trade item's code
  std::optional<int64_t> count;       // ncollixp: cases on the pallet, GS1 (37)
  std::optional<int64_t> layers;      // strati
  std::optional<int64_t> pieces;      // pezzi
};

// The row of `code` (trailing blanks and letter case aside); nothing when
// there is none.
std::optional<LogisticItem> readLogisticItem(db::Database& db, const QString& code);

// Writes the item under its code: the row of that code is edited when there
// is one, otherwise a row is added. Numbers without a value are written as 0.
// One transaction. A VAT code `aliquote` lacks writes nothing.
enum class LogisticSave { Saved, UnknownVat, Failed };
LogisticSave saveLogisticItem(db::Database& db, const LogisticItem& item);

enum class LogisticDeletion { Deleted, NotFound, Moved, Failed };
// Deletes the row of `code` unless its stock counters (`qgia`, `qven`,
// `qacq`) show movements.
LogisticDeletion deleteLogisticItem(db::Database& db, const QString& code);

// A number typed in a box of the card: Italian entry ("1.200" is twelve
// hundred, "12,5" twelve and a half), else its leading number as the old
// runtime read it ("12 casse" is 12); empty text is 0. Whole numbers are
// rounded.
int64_t typedWholeNumber(const QString& text);

// The element strings of a pallet's content, from the card's boxes:
// (02) the indicator digit and the trade item's code, (15) the best-before
// date as YYMMDD, (10) the batch without surrounding blanks, (37) the count
// with at least four digits. A best-before text that is no date, or an empty
// batch, leaves its element out rather than encoding an empty field.
QList<Gs1Element> logisticContentElements(const QString& indicator, const QString& ean13, const QString& bestBefore,
                                          const QString& batch, const QString& count);

// What makes the elements unfit for a GS1-128 symbol, one problem a line;
// empty when they can be encoded.
QStringList gs1Problems(const QList<Gs1Element>& elements);

}  // namespace orva::items
