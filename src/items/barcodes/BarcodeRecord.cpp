/*
 * Reads and writes the barcodes of an item in `codean` and its label composition in `composi`.
 * Checking a typed code and working out an expiry date touch no table; the other operations take
 * the database from the caller and keep no state between calls. Every writer opens a transaction
 * first and reports success only after its commit. Deletion and blocking look up item and code
 * together, while adding looks up the code alone, to find out whether another item has it.
 */
#include "items/barcodes/BarcodeRecord.h"

#include "platform/db/RecordReferences.h"

#include <QList>

#include "app/procedures/Ean.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace barcode_record_detail {

const QString kCodes = QStringLiteral("codean");
const QString kCodeKey = QStringLiteral("keyean");
const QString kCompositions = QStringLiteral("composi");
const QString kFirstProposal = QStringLiteral("200000000001");

// Accepts only the ASCII digits, so that subtracting u'0' always gives 0 to 9; QChar::isDigit
// would let digits of other scripts through.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

db::Recordset itemCode(db::Database& db, const QString& item, const QString& code) {
  return db::Recordset::query(db, QStringLiteral("SELECT * FROM codean WHERE codare = ? AND eanare = ?"), {item, code});
}

}  // namespace barcode_record_detail

EanCheck checkTypedEan(const QString& typed) {
  using barcode_record_detail::isDigit;
  const QString t = typed.trimmed().left(13);
  EanCheck check;
  for (QChar c : t)
    if (!isDigit(c)) check.notDigits = true;
  // Each branch leaves exactly 13 characters, so position 12 can be read below. Empty text becomes
  // thirteen zeros; "123456789012" gets a blank in the last place, is reported wrong for want of a
  // check digit and is completed to "1234567890128".
  QString c;
  if (t.size() < 12) c = QString(13 - t.size(), u'0') + t;
  else if (t.size() == 12) c = t + u' ';
  else c = t;
  const QString k = ean13CheckDigit(c.left(12));
  check.wrong = t.size() == 12 || c.at(12) != k.at(0);
  check.completed = c.left(12) + k;
  return check;
}

QString barcodeProposalSeed(db::Database& db) {
  auto rs = db::Recordset::query(db, QStringLiteral("SELECT codare FROM codean ORDER BY eanare DESC LIMIT 1"));
  if (rs.eof()) return barcode_record_detail::kFirstProposal;
  const QString item = rs.text(QStringLiteral("codare"));
  qint64 number = 0;
  // Stops at the first character that is no digit, or once 15 significant digits are in, which
  // keeps the value within 64 bits: "1234X" gives the seed "1235", "ABC" gives "1".
  for (QChar c : item) {
    if (!barcode_record_detail::isDigit(c) || number > 99999999999999LL) break;
    number = number * 10 + (c.unicode() - u'0');
  }
  return QString::number(number + 1);
}

BarcodeWrite writeBarcode(db::Database& db, const BarcodeEntry& entry) {
  using namespace barcode_record_detail;
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, kCodes, kCodeKey);
  if (rs.seek(entry.code)) {
    // The owner is compared before anything is changed, without regard to case or outer blanks, so
    // a refused code leaves the record as it was.
    if (rs.text(QStringLiteral("codare")).trimmed().compare(entry.itemCode.trimmed(), Qt::CaseInsensitive) != 0)
      return BarcodeWrite::OtherItem;
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("eanare"), entry.code);
  }
  rs.setField(QStringLiteral("colare"), entry.colour);
  rs.setField(QStringLiteral("codare"), entry.itemCode);
  rs.setField(QStringLiteral("tagliare"), entry.variant);
  rs.setField(QStringLiteral("codlis"), entry.priceList);
  rs.setField(QStringLiteral("desart"), entry.description);
  rs.setField(QStringLiteral("desfor"), entry.supplier);
  rs.setField(QStringLiteral("codafo"), entry.supplierCode);
  rs.setField(QStringLiteral("stato"), QStringLiteral("B"));
  rs.setField(QStringLiteral("neti"), 1);
  if (!rs.update() || !tx.commit()) return BarcodeWrite::Failed;
  return BarcodeWrite::Written;
}

BarcodeDeletion deleteBarcode(db::Database& db, const QString& itemCode, const QString& code) {
  db::Transaction tx(db);
  auto rs = barcode_record_detail::itemCode(db, itemCode, code);
  if (rs.eof()) return BarcodeDeletion::NotFound;
  // Any counter other than zero, a negative one included, keeps the code.
  for (const char* counter : {"egia", "even", "eacq"})
    if (!rs.money(QString::fromLatin1(counter)).isZero()) return BarcodeDeletion::Moved;
  // A code counted in an inventory stays with it.
  switch (db::recordUse(db, QStringLiteral("codean"), {rs.field(QStringLiteral("eanare"))})) {
    case db::RecordUse::Used: return BarcodeDeletion::Moved;
    // When it cannot be told whether the code is in use, it is kept and the deletion counts as
    // failed.
    case db::RecordUse::Unknown: return BarcodeDeletion::Failed;
    case db::RecordUse::Unused: break;
  }
  if (!rs.remove() || !tx.commit()) return BarcodeDeletion::Failed;
  return BarcodeDeletion::Deleted;
}

std::optional<QString> toggleBarcodeState(db::Database& db, const QString& itemCode, const QString& code) {
  db::Transaction tx(db);
  auto rs = barcode_record_detail::itemCode(db, itemCode, code);
  if (rs.eof()) return std::nullopt;
  // "B", as writeBarcode leaves it, is not blank, so it goes to a blank first and to "A" on the
  // next call. The blank is one space, not an empty string.
  const QString state = rs.text(QStringLiteral("stato")).trimmed().isEmpty() ? QStringLiteral("A") : QStringLiteral(" ");
  rs.edit();
  rs.setField(QStringLiteral("stato"), state);
  if (!rs.update() || !tx.commit()) return std::nullopt;
  return state;
}

std::optional<LabelComposition> readComposition(db::Database& db, const QString& itemCode) {
  auto rs = db::Recordset::table(db, barcode_record_detail::kCompositions, QStringLiteral("codare"));
  if (!rs.seek(itemCode)) return std::nullopt;
  LabelComposition c;
  for (int i = 0; i < 6; ++i) c.lines[i] = rs.text(QStringLiteral("riga%1").arg(i + 1));
  c.lot = rs.text(QStringLiteral("lotto"));
  c.expiry = rs.date(QStringLiteral("datasca"));
  if (!rs.isNull(QStringLiteral("nagg"))) c.days = int(rs.number(QStringLiteral("nagg")));
  return c;
}

bool writeComposition(db::Database& db, const QString& itemCode, const LabelComposition& composition) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, barcode_record_detail::kCompositions, QStringLiteral("codare"));
  if (rs.seek(itemCode)) {
    rs.edit();
  } else {
    rs.addNew();
    rs.setField(QStringLiteral("codare"), itemCode);
  }
  for (int i = 0; i < 6; ++i) rs.setField(QStringLiteral("riga%1").arg(i + 1), composition.lines[i]);
  // No date and no day count are stored as null, so readComposition can still tell a missing count
  // from 0 days.
  rs.setField(QStringLiteral("datasca"), composition.expiry.isValid() ? QVariant(composition.expiry) : QVariant());
  rs.setField(QStringLiteral("nagg"), composition.days ? QVariant(*composition.days) : QVariant());
  rs.setField(QStringLiteral("lotto"), composition.lot);
  return rs.update() && tx.commit();
}

int leadingNumber(const QString& text) {
  qint64 number = 0;
  for (QChar c : text.trimmed()) {
    if (!barcode_record_detail::isDigit(c)) break;
    number = number * 10 + (c.unicode() - u'0');
    // Tested after each digit, so the number never outgrows its type: "30 gg" gives 30,
    // "1234567890" gives 0 rather than a cut value.
    if (number > 999999999) return 0;
  }
  return int(number);
}

QDate expiryAfterDays(const QDate& today, const QString& typedDays) { return today.addDays(leadingNumber(typedDays)); }

QList<LabelRunCode> labelRunCodes(db::Database& db, const QString& itemCode) {
  QList<LabelRunCode> codes;
  for (auto rs = db::Recordset::query(db, QStringLiteral("SELECT eanare, neti FROM codean WHERE codare = ? ORDER BY eanare"),
                                      {itemCode});
       !rs.eof(); rs.moveNext()) {
    codes.append({rs.text(QStringLiteral("eanare")), int(rs.number(QStringLiteral("neti")))});
  }
  return codes;
}

bool markLabelled(db::Database& db, const QList<QString>& codes) {
  db::Transaction tx(db);
  // The first failed update returns before the commit, so a run is never confirmed for part of its
  // codes.
  for (const QString& code : codes)
    if (!db.exec(QStringLiteral("UPDATE codean SET flagean = 'S' WHERE eanare = ?"), {code})) return false;
  return tx.commit();
}

}  // namespace orva::items
