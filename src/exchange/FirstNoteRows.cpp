/*
 * Reads first-note rows from `pnota` into memory and cuts them into registrations. A caller may
 * extend its condition with date bounds, runs the query, then groups the rows by index. Grouping
 * compares neighbours only, so the requested order must keep a registration's rows together.
 */
#include "exchange/FirstNoteRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

bool isSalesDocumentNumber(const QString& number) {
  return number.startsWith(u"FA") || number.startsWith(u"F1") || number.startsWith(u"NC");
}

// Positions count from 0: "FA 00012" gives "00012", still padded; a text of three characters or
// fewer gives an empty one.
QString salesNumberPart(const QString& number) { return number.mid(3, 5); }

std::vector<FirstNoteRow> readFirstNoteRows(db::Database& data, const QString& where, const QVariantList& params,
                                            const QString& orderBy, FirstNoteFields fields) {
  // numdocumento and the protocol fields are read as the text other programs
  // wrote, whatever the column's declared type.
  const bool all = fields == FirstNoteFields::All;
  // `where` and `orderBy` enter the SQL as they stand; only `params` are bound.
  const QString sql = QStringLiteral("SELECT codpnota, nriga, ") + (all ? QStringLiteral("registro, ") : QString()) +
                      QStringLiteral("datare, datadocumento, CAST(numdocumento AS TEXT) AS numdoc, gruppo, conto, "
                                     "sottoco, importod, importoa, da, iva, fiva") +
                      (all ? QStringLiteral(", CAST(numpa AS TEXT) AS numpa, CAST(annopa AS TEXT) AS annopa")
                           : QString()) +
                      QStringLiteral(" FROM pnota WHERE ") + where + QStringLiteral(" ORDER BY ") + orderBy;
  std::vector<FirstNoteRow> rows;
  auto rs = db::Recordset::query(data, sql, params);
  // Each field's place found once for all the rows.
  const auto at = [&rs](const char* name) { return rs.fieldIndex(QLatin1String(name)); };
  // Without the book and protocol, three of these names are not in the query, so their places may
  // be used only under `all`.
  const int registration = at("codpnota"), line = at("nriga"), book = at("registro"), date = at("datare"),
            documentDate = at("datadocumento"), documentNumber = at("numdoc"), group = at("gruppo"),
            account = at("conto"), subAccount = at("sottoco"), debit = at("importod"), credit = at("importoa"),
            side = at("da"), vatCode = at("iva"), vatRole = at("fiva"), protocol = at("numpa"),
            protocolYear = at("annopa");
  for (; !rs.eof(); rs.moveNext()) {
    FirstNoteRow row;
    row.registration = int32_t(rs.number(registration));
    row.line = int(rs.number(line));
    if (all) row.book = rs.text(book);
    row.date = rs.date(date);
    row.documentDate = rs.date(documentDate);
    row.documentNumber = rs.text(documentNumber);
    row.group = int(rs.number(group));
    row.account = int(rs.number(account));
    row.subAccount = rs.number(subAccount);
    row.debit = rs.money(debit);
    row.credit = rs.money(credit);
    row.side = rs.text(side);
    // A null code stays empty rather than becoming 0: the Prassi export refuses an empty code on a
    // VAT row but passes over 0.
    if (!rs.isNull(vatCode)) row.vatCode = int(rs.number(vatCode));
    row.vatRole = rs.text(vatRole);
    if (all) {
      if (!rs.isNull(protocol)) row.protocol = rs.text(protocol);
      row.protocolYear = rs.text(protocolYear);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<RegistrationSpan> registrationsOf(const std::vector<FirstNoteRow>& rows) {
  std::vector<RegistrationSpan> spans;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Codes 7, 7, 9 give the spans {0, 2} and {2, 3}. A code that comes back after another one
    // opens a second span.
    if (spans.empty() || rows[i].registration != rows[spans.back().first].registration) spans.push_back({i, i});
    spans.back().end = i + 1;
  }
  return spans;
}

// Each clause is appended together with its value, so placeholders and values stay in step,
// provided `params` already matches `where` on entry.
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
