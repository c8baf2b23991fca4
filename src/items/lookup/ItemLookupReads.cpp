/*
 * Reads the item, price and customer data that the hand-offs need, one query per function, and
 * turns the values into box text. A missing row comes back as an empty optional, except for the
 * last price, which falls back to zeros. Nullable columns travel as QVariant so that the tests and
 * text helpers at the end can tell Null from 0.
 */
#include "items/lookup/ItemLookupReads.h"

#include "master/codes/Banks.h"
#include "master/customers/CustomerRecord.h"
#include "platform/db/Database.h"
#include "platform/db/NullableFields.h"
#include "platform/db/Recordset.h"

namespace orva::items {

std::optional<EanVariant> readEanVariant(db::Database& db, const QString& ean) {
  // The query sets no order, so if an EAN code stood in several rows, which of them is taken would
  // be up to the database.
  auto rs = db::Recordset::query(db, QStringLiteral("SELECT codare, colare, tagliare FROM codean WHERE eanare = ?"),
                                 {ean});
  if (rs.eof()) return std::nullopt;
  return EanVariant{rs.text(QStringLiteral("codare")), rs.text(QStringLiteral("colare")),
                    rs.text(QStringLiteral("tagliare"))};
}

std::optional<PriceListRow> readPriceListRow(db::Database& db, const QString& handedCode, const QString& code,
                                             const QString& list) {
  // A blank list ends here without a query, and the caller goes on as for an item that is not in
  // the list.
  if (list.trimmed().isEmpty()) return std::nullopt;
  // The code is compared twice on purpose: opened on "A1" with an EAN code belonging to "A2", no
  // row can equal both, so the result is empty even if "A2" is in the list.
  auto rs = db::Recordset::query(
      db,
      QStringLiteral("SELECT desart, przart, scopro, ivart, umart FROM listi01 "
                     "WHERE codart = ? AND codart = ? AND codlis = ?"),
      {handedCode, code, list});
  if (rs.eof()) return std::nullopt;
  return PriceListRow{rs.field(QStringLiteral("desart")), rs.field(QStringLiteral("przart")),
                      rs.field(QStringLiteral("scopro")), rs.field(QStringLiteral("ivart")),
                      rs.field(QStringLiteral("umart"))};
}

std::optional<ItemMasterRow> readItemMasterRow(db::Database& db, const QString& code) {
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT desart, ivart, umart, qgia, cofart FROM articoli WHERE codart = ?"), {code});
  if (rs.eof()) return std::nullopt;
  return ItemMasterRow{rs.field(QStringLiteral("desart")), rs.field(QStringLiteral("ivart")),
                       rs.field(QStringLiteral("umart")), rs.field(QStringLiteral("qgia")),
                       rs.field(QStringLiteral("cofart"))};
}

LastPrice readLastPrice(db::Database& db, int company, int32_t customer, const QString& code) {
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT prezzo, sconto FROM ultprezzo WHERE codute = ? AND codcli = ? AND articoli = ?"),
      {company, customer, code});
  // No row gives price 0 and discount 0, whereas a row with Null fields keeps its Nulls; isZero()
  // is true for the first case and false for the second.
  if (rs.eof()) return {};
  return LastPrice{rs.field(QStringLiteral("prezzo")), rs.field(QStringLiteral("sconto"))};
}

std::optional<QVariant> readCustomerDiscount(db::Database& db, int32_t customer) {
  const std::optional<master::CustomerRecord> found = master::readCustomer(db, customer);
  // An unknown customer gives an empty optional; a known one gives a value that may itself be
  // Null, so callers have two things to test.
  if (!found) return std::nullopt;
  return db::nullable(found->sconto);
}

std::optional<QString> readFirstBarcode(db::Database& db, const QString& code) {
  // Ordering by rowid keeps the choice of the first barcode stable from call to call.
  auto rs = db::Recordset::query(db, QStringLiteral("SELECT eanare FROM codean WHERE codare = ? ORDER BY rowid"),
                                 {code});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("eanare"));
}

QString boxNumber(const QVariant& value) {
  return value.isNull() ? QStringLiteral("0") : master::plainAmountText(value.toDouble());
}

QString boxText(const QVariant& value) { return value.isNull() ? QString() : value.toString(); }

// Not the opposite of isZero(): for Null both are false, so neither may be replaced by negating
// the other.
bool isNonZero(const QVariant& value) { return !value.isNull() && value.toDouble() != 0; }

bool isZero(const QVariant& value) { return !value.isNull() && value.toDouble() == 0; }

}  // namespace orva::items
