/*
 * Runs one fixed SELECT on the customers table with a different WHERE and ORDER BY for each
 * search, always into the same grid model. Rows are read back by the column names that SELECT
 * assigns, so renaming an alias there also means changing rowKey. The full customer is not taken
 * from the grid: readCustomerRow fetches it again from the database by code.
 */
#include "master/lookup/CustomerSearch.h"


#include "master/customers/CustomerRecord.h"
#include "platform/forms/QueryGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/WordIndex.h"

namespace orva {

namespace customer_search {

// The twelve columns, under the names the grid's header shows.
const QString kSelect = QStringLiteral(
    "SELECT codcliente AS Codice, dsccliente AS Descrizione, indirizzo AS Indirizzo, cap, citta, provincia, "
    "codlis AS Listino, sconto, unica, stato, bofa, telefono1 FROM clienti");

}  // namespace customer_search

CustomerSearch::CustomerSearch(db::Database* db, QObject* modelParent)
    : db_(db), model_(new GridModel(modelParent)) {
  model_->setObjectName(QStringLiteral("Data1"));
}

// The tail is joined directly to the SELECT, so it must start with a blank; typed text travels in
// the parameters, in the order of the question marks.
void CustomerSearch::load(const QString& whereAndOrder, const QVariantList& params) {
  reloadGrid(*model_, db_, customer_search::kSelect + whereAndOrder, params);
}

void CustomerSearch::fromCode(qint64 code) {
  load(QStringLiteral(" WHERE codcliente >= ? ORDER BY codcliente"), {code});
}

void CustomerSearch::fromName(const QString& text) {
  load(QStringLiteral(" WHERE dsccliente >= ? ORDER BY dsccliente"), {text});
}

void CustomerSearch::containing(const QString& word) {
  const db::WordCondition holds = db::containsWord(QStringLiteral("clienti"), QStringLiteral("dsccliente"), word);
  load(QStringLiteral(" WHERE ") + holds.sql + QStringLiteral(" ORDER BY dsccliente"), holds.params);
}

void CustomerSearch::all() { load(QStringLiteral(" ORDER BY dsccliente"), {}); }

// The condition is false for every row, so the query yields the columns without any customer.
void CustomerSearch::clear() { load(QStringLiteral(" WHERE 0"), {}); }

int CustomerSearch::rowCount() const { return model_->rowCount(); }

std::optional<CustomerSearch::Key> CustomerSearch::rowKey(int row) const {
  const QVariant code = gridValue(*model_, row, QStringLiteral("Codice"));
  // An invalid code is taken as no such row, which covers the -1 a view gives when it has no
  // current index.
  if (!code.isValid()) return std::nullopt;
  return Key{int32_t(code.toLongLong()), gridValue(*model_, row, QStringLiteral("Descrizione")).toString()};
}

QString customerSearchWord(const QString& box) {
  // "ROSSI MARIO" gives "ROSSI"; a first blank at position 35 lies outside the 30 characters
  // searched, so the whole text is kept; a leading blank gives an empty word.
  const int blank = box.left(30).indexOf(u' ');
  return blank < 0 ? box : box.left(blank);
}

std::optional<CustomerRow> readCustomerRow(db::Database& db, int32_t code) {
  // The row as stored: the hand-off keeps a Null apart from an empty text.
  const std::optional<db::Recordset> found = master::customerRow(db, code);
  // The customer may be gone since the grid was filled, so callers must handle an empty result.
  if (!found) return std::nullopt;
  const db::Recordset& rs = *found;
  CustomerRow row;
  row.code = int32_t(rs.number(QStringLiteral("codcliente")));
  row.name = rs.field(QStringLiteral("dsccliente"));
  row.address = rs.field(QStringLiteral("indirizzo"));
  row.postCode = rs.field(QStringLiteral("cap"));
  row.town = rs.field(QStringLiteral("citta"));
  row.province = rs.field(QStringLiteral("provincia"));
  row.priceList = rs.field(QStringLiteral("codlis"));
  row.discount = rs.field(QStringLiteral("sconto"));
  row.unica = rs.field(QStringLiteral("unica"));
  row.state = rs.field(QStringLiteral("stato"));
  row.bofa = rs.field(QStringLiteral("bofa"));
  row.phone = rs.field(QStringLiteral("telefono1"));
  return row;
}

}  // namespace orva
