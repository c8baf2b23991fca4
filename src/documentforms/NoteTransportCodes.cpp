/*
 * Reads the code tables behind the transport boxes and looks rows up in them. transportCodes loads
 * a whole table into a list, and findTransportCode and defaultTransportRow search that list
 * without going back to the database. reasonMark instead queries the reasons directly for one
 * description.
 */
#include "documentforms/NoteTransportCodes.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva {

namespace transport_codes {

// The list query of a table; names fixed here, nothing typed goes into it.
const char* listSql(TransportTable table) {
  // Each query names its columns code, description and mark, so one loop in transportCodes reads
  // all four tables; the tables without a mark select an empty one.
  switch (table) {
    case TransportTable::Aspect:
      return "SELECT codasp AS code, dscaspetto AS description, '' AS mark FROM aspetto ORDER BY dscaspetto, codasp";
    case TransportTable::Carriage:
      return "SELECT codpor AS code, dscporto AS description, '' AS mark FROM porto ORDER BY dscporto, codpor";
    case TransportTable::CarriedBy:
      return "SELECT codcur AS code, dsccura AS description, '' AS mark FROM acura ORDER BY dsccura, codcur";
    case TransportTable::Reason:
      return "SELECT codcau AS code, dsccausale AS description, gestio AS mark FROM causave ORDER BY codcau";
  }
  return "";
}

}  // namespace transport_codes

QList<TransportCode> transportCodes(db::Database& data, TransportTable table) {
  QList<TransportCode> out;
  auto rs = db::Recordset::query(data, QString::fromLatin1(transport_codes::listSql(table)));
  for (; !rs.eof(); rs.moveNext())
    out.append({static_cast<int>(rs.number(QStringLiteral("code"))), rs.text(QStringLiteral("description")),
                rs.text(QStringLiteral("mark"))});
  return out;
}

int defaultTransportCode(TransportTable table) { return table == TransportTable::CarriedBy ? 2 : 1; }

// The first match in list order wins if a code occurs twice.
std::optional<TransportCode> findTransportCode(const QList<TransportCode>& codes, int code) {
  for (const TransportCode& c : codes)
    if (c.code == code) return c;
  return std::nullopt;
}

std::optional<TransportCode> defaultTransportRow(const QList<TransportCode>& codes, TransportTable table) {
  return findTransportCode(codes, defaultTransportCode(table));
}

std::optional<QString> reasonMark(db::Database& data, const QString& description) {
  if (description.trimmed().isEmpty()) return std::nullopt;
  // The description is compared as passed, not trimmed; when several reasons share it, the one
  // with the lowest `codcau` gives the mark.
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT gestio FROM causave WHERE dsccausale = ? ORDER BY codcau"), {description});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("gestio"));
}

}  // namespace orva
