/*
 * Reads and writes the headers of the sale price lists and works out the code for a new one. The
 * generic header functions do the finding and the common fields, told by saleListTables which
 * tables to use; the code here adds the fields only sale lists have. Writing a header under a
 * changed code also moves the tables that refer to it, inside the same transaction.
 */
#include "items/pricelists/SaleLists.h"

#include "app/company/ArchiveTables.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace sale_lists_detail {

// The tables that name a sale list by its code, outside the header.
constexpr CodeReference kSaleListReferences[] = {
    {"listi01", "codlis"},     {"clienti", "codlis"},   {"provvigioni", "codlis"},
    {"provviart", "codlis"},   {"utenti", "codlis"},
};

// Shared by new and rewritten headers; `rs` must already be in addNew or edit. The flags are
// stored as "S" or "N", the form readSaleList compares against.
void writeHeaderFields(db::Recordset& rs, const SaleListHeader& h) {
  writeListHeader(rs, h);
  rs.setField(QStringLiteral("perce"), h.perce);
  rs.setField(QStringLiteral("sel"), QStringLiteral("Si"));
  rs.setField(QStringLiteral("przmanu"), h.przmanu);
  rs.setField(QStringLiteral("agcos"), h.agcos ? QStringLiteral("S") : QStringLiteral("N"));
  rs.setField(QStringLiteral("lisref"), h.lisref ? QStringLiteral("S") : QStringLiteral("N"));
}

}  // namespace sale_lists_detail

const ListTables& saleListTables() {
  static const ListTables tables{QStringLiteral("listini"), QStringLiteral("listi01")};
  return tables;
}

// Works on exactly two characters: longer text is cut, shorter text is padded with spaces. "A"
// becomes "A " and, as a space counts 0, gives "A1".
QString deriveSaleListCode(const QString& last) {
  QString code = last.left(2);
  code.replace(QChar(u'\0'), QChar(u' '));
  while (code.size() < 2) code += u' ';
  QChar first = code.at(0);
  const QChar second = code.at(1);
  int digit = (second >= u'0' && second <= u'9' ? second.unicode() - u'0' : 0) + 1;
  if (digit >= 10) {
    first = QChar(first.unicode() + 1);
    digit = 1;
  }
  return QString(first) + QString::number(digit);
}

QString proposeSaleListCode(db::Database& data) {
  // The greatest code is the greatest as text, so "AB" comes after "99" and the proposal then
  // starts from "AB".
  const QVariant last = data.scalar(QStringLiteral("SELECT codlis FROM listini ORDER BY codlis DESC LIMIT 1"));
  if (!last.isValid() || last.isNull()) return QStringLiteral("01");
  QString code = deriveSaleListCode(last.toString());
  // Derived from the greatest code, the proposal can still name a list
  // ("AB" gives "A1"): go on until it names none. Each step moves the code
  // forward, and there are far fewer lists than codes.
  for (int guard = 0; guard < 70000 && listHeaderExists(data, saleListTables(), code); ++guard)
    code = deriveSaleListCode(code);
  return code;
}

// Nothing when no header has the code. `sel` is not read back, since each write sets it to "Si".
std::optional<SaleListHeader> readSaleList(db::Database& data, const QString& code) {
  const auto rs = findListHeader(data, saleListTables(), code);
  if (!rs) return std::nullopt;
  SaleListHeader h;
  readListHeader(*rs, h);
  h.perce = rs->decimal(QStringLiteral("perce"));
  h.przmanu = static_cast<int>(rs->number(QStringLiteral("przmanu")));
  h.agcos = rs->text(QStringLiteral("agcos")) == u"S";
  h.lisref = rs->text(QStringLiteral("lisref")) == u"S";
  return h;
}

SaleListWrite writeSaleList(db::Database& data, const QString& openedCode, const SaleListHeader& header) {
  namespace d = sale_lists_detail;
  db::Transaction tx(data);
  auto rs = db::Recordset::table(data, saleListTables().headers, QStringLiteral("codlis"));
  const bool existing = rs.seek(openedCode);
  // Taken now because after the update the row carries the new code, while the references still
  // have to be found under the old one.
  const QString previous = existing ? rs.text(QStringLiteral("codlis")) : QString();
  // Spaces at the ends and letter case do not count as a change: "a1" retyped as "A1" rewrites the
  // header without the duplicate check, which would find the list itself, and without moving
  // references.
  const bool codeChanges = !existing || previous.trimmed().compare(header.codlis.trimmed(), Qt::CaseInsensitive) != 0;
  if (codeChanges && listHeaderExists(data, saleListTables(), header.codlis)) return SaleListWrite::Duplicate;
  if (existing) {
    rs.seek(openedCode);
    rs.edit();
  } else {
    rs.addNew();
  }
  d::writeHeaderFields(rs, header);
  if (!rs.update()) return SaleListWrite::Refused;
  // Runs after the header is written and before the commit, so a failure here also gives up the
  // header's new code.
  if (existing && codeChanges && !moveCodeReferences(data, d::kSaleListReferences, previous, header.codlis))
    return SaleListWrite::Refused;
  return tx.commit() ? SaleListWrite::Written : SaleListWrite::Refused;
}

}  // namespace orva::items
