/*
 * Keeps the supplier price-list headers in fistini: it proposes a code, checks an entry, and
 * reads, creates and modifies headers. checkListEntry only looks at the typed texts; whether a
 * code is taken is decided by the two writes, within their transactions. A change of code is also
 * carried to the other tables that name the list, in the same transaction as the header.
 */
#include "master/supplieragents/SupplierPriceLists.h"

#include "app/company/ArchiveTables.h"
#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "platform/types/Val.h"

namespace orva {

namespace supplier_price_lists {

const QString kKey = QStringLiteral("codlis");

// Used for both creating and modifying, so perce is set to 0 on every save. The recordset must
// already be in addNew or edit.
void writeHeader(db::Recordset& rs, const SupplierListHeader& h) {
  writeListHeader(rs, h);
  rs.setField(QStringLiteral("perce"), 0);
}

// The tables that name a supplier list by its code, outside the header.
constexpr CodeReference kReferences[] = {
    {"listi02", "codlis"},
    {"provvigionif", "codlis"},
    {"provviartf", "codlis"},
    {"fornitori", "codlif"},
};

}  // namespace supplier_price_lists

const ListTables& supplierListTables() {
  // Built at the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const ListTables tables{QStringLiteral("fistini"), QStringLiteral("listi02")};
  return tables;
}

// Keeps the first character and counts up the second: "A1" gives "A2", and "AB" gives "A1" because
// a letter counts as 0. "A9" gives "A10", cut to "A1"; createSupplierList refuses a code that
// exists. An empty or NUL start gives " 1", which checkListEntry rejects for its blank until the
// user types over it.
QString proposeSupplierListCode(const QString& last) {
  // A working list never set holds NULs: it reads as blank.
  QString first = last.isEmpty() || last.at(0) == QChar(u'\0') ? QStringLiteral(" ") : last.left(1);
  const QString second = last.mid(1, 1);
  // The value of a single character: a digit, or 0 for anything else.
  const int next = int(val(second)) + 1;
  return (first + QString::number(next)).left(2);
}

std::optional<QString> lastSupplierListCode(db::Database& db) {
  // Highest in text order, not the latest created: of "A9" and "B1" it is "B1".
  const QVariant last = db.scalar(QStringLiteral("SELECT codlis FROM fistini ORDER BY codlis DESC LIMIT 1"));
  if (!last.isValid() || last.isNull()) return std::nullopt;
  return last.toString();
}

std::optional<SupplierListHeader> readSupplierList(db::Database& db, const QString& code) {
  const auto rs = findListHeader(db, supplierListTables(), code);
  if (!rs) return std::nullopt;
  SupplierListHeader h;
  readListHeader(*rs, h);
  return h;
}

// The order decides which refusal is reported: with all three texts empty the answer is NoDate,
// and a missing description is reported only once date and code are good.
SupplierListRefusal checkListEntry(const QString& code, const QString& description, const QString& dateText) {
  if (dateText.trimmed().isEmpty()) return SupplierListRefusal::NoDate;
  if (!parseDate(dateText)) return SupplierListRefusal::BadDate;
  // Two letters or digits: a blank in the code counts as missing.
  if (code.size() < 2 || code.contains(u' ')) return SupplierListRefusal::ShortCode;
  if (description.trimmed().isEmpty()) return SupplierListRefusal::NoDescription;
  return SupplierListRefusal::None;
}

SupplierListWrite createSupplierList(db::Database& db, const SupplierListHeader& header) {
  db::Transaction tx(db);
  auto rs = db::Recordset::table(db, supplierListTables().headers, supplier_price_lists::kKey);
  // Looked up before addNew, so a code already in use leaves the table unchanged.
  if (rs.seek(header.codlis)) return SupplierListWrite::Duplicate;
  rs.addNew();
  supplier_price_lists::writeHeader(rs, header);
  // Set only at creation; modifySupplierList does not write it.
  rs.setField(QStringLiteral("sel"), QStringLiteral("Si"));
  if (!rs.update() || !tx.commit()) return SupplierListWrite::Refused;
  return SupplierListWrite::Written;
}

SupplierListWrite modifySupplierList(db::Database& db, const QString& code, const SupplierListHeader& header) {
  db::Transaction tx(db);
  // Codes that orvaCompare holds equal are no renaming. The duplicate check must then be skipped,
  // as it would find the very header being modified.
  const bool renamed = db::orvaCompare(code, header.codlis) != 0;
  if (renamed && listHeaderExists(db, supplierListTables(), header.codlis)) return SupplierListWrite::Duplicate;
  auto rs = db::Recordset::table(db, supplierListTables().headers, supplier_price_lists::kKey);
  if (!rs.seek(code)) return SupplierListWrite::NoSuchList;
  rs.edit();
  supplier_price_lists::writeHeader(rs, header);
  if (!rs.update()) return SupplierListWrite::Refused;
  // Runs before the commit, so a failure here leaves the header change uncommitted too. Going from
  // "A1" to "B1", the price rows, both commission tables and the suppliers' codlif follow the
  // header.
  if (renamed && !moveCodeReferences(db, supplier_price_lists::kReferences, code, header.codlis)) return SupplierListWrite::Refused;
  return tx.commit() ? SupplierListWrite::Written : SupplierListWrite::Refused;
}

}  // namespace orva
