#include "exchange/FirstNoteRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

std::vector<FirstNoteRow> readFirstNoteRows(db::Database& data, const QString& where, const QVariantList& params,
                                            const QString& orderBy) {
  // numdocumento and the protocol fields are read as the text other programs
  // wrote, whatever the column's declared type.
  const QString sql = QStringLiteral(
                          "SELECT codpnota, nriga, registro, datare, datadocumento, "
                          "CAST(numdocumento AS TEXT) AS numdoc, gruppo, conto, sottoco, importod, importoa, da, "
                          "iva, fiva, CAST(numpa AS TEXT) AS numpa, CAST(annopa AS TEXT) AS annopa "
                          "FROM pnota WHERE ") +
                      where + QStringLiteral(" ORDER BY ") + orderBy;
  std::vector<FirstNoteRow> rows;
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext()) {
    FirstNoteRow row;
    row.registration = int32_t(rs.number(QStringLiteral("codpnota")));
    row.line = int(rs.number(QStringLiteral("nriga")));
    row.book = rs.text(QStringLiteral("registro"));
    row.date = rs.date(QStringLiteral("datare"));
    row.documentDate = rs.date(QStringLiteral("datadocumento"));
    row.documentNumber = rs.text(QStringLiteral("numdoc"));
    row.group = int(rs.number(QStringLiteral("gruppo")));
    row.account = int(rs.number(QStringLiteral("conto")));
    row.subAccount = rs.number(QStringLiteral("sottoco"));
    row.debit = rs.money(QStringLiteral("importod"));
    row.credit = rs.money(QStringLiteral("importoa"));
    row.side = rs.text(QStringLiteral("da"));
    if (!rs.isNull(QStringLiteral("iva"))) row.vatCode = int(rs.number(QStringLiteral("iva")));
    row.vatRole = rs.text(QStringLiteral("fiva"));
    if (!rs.isNull(QStringLiteral("numpa"))) row.protocol = rs.text(QStringLiteral("numpa"));
    row.protocolYear = rs.text(QStringLiteral("annopa"));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<RegistrationSpan> registrationsOf(const std::vector<FirstNoteRow>& rows) {
  std::vector<RegistrationSpan> spans;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (spans.empty() || rows[i].registration != rows[spans.back().first].registration) spans.push_back({i, i});
    spans.back().end = i + 1;
  }
  return spans;
}

void addDateBounds(const DateBounds& bounds, QString& where, QVariantList& params) {
  if (bounds.from) {
    where += QStringLiteral(" AND datare >= ?");
    params << *bounds.from;
  }
  if (bounds.to) {
    where += QStringLiteral(" AND datare <= ?");
    params << *bounds.to;
  }
}

}  // namespace orva::exchange
