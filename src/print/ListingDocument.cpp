/*
 * Turns the rows of a list into a document a layout can print and sends it to the current printer.
 * Rows read by listingRows become the lines of listingDocument, and printListing takes the
 * finished document.
 */
#include "print/ListingDocument.h"

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "print/CurrentPrinter.h"

namespace orva::print {

PrintedDocument listingDocument(db::Database& data, int company, const QList<StoredRow>& rows, const QDate& from,
                                const QDate& to, const QVariantMap& figures, const QDateTime& now) {
  PrintedDocument doc;
  doc.key = {company, 0, 0, QString()};
  doc.lines = rows;
  // Without a company row the company scope stays empty and the listing is built all the same.
  if (const std::optional<StoredRow> row = readCompanyRow(data, company)) doc.company = *row;
  StoredRow& h = doc.header;
  if (from.isValid()) h.set(QLatin1String(kListingPeriodFields[0]), formatDate(from));
  if (to.isValid()) h.set(QLatin1String(kListingPeriodFields[1]), formatDate(to));
  for (auto it = figures.cbegin(); it != figures.cend(); ++it) h.set(it.key(), it.value());
  // Runs after the figures, so the print's date and time replace a figure that bears the same
  // name.
  setPrintTime(h, now);
  return doc;
}

void setPrintTime(StoredRow& header, const QDateTime& now) {
  header.set(QLatin1String(kPrintTimeFields[0]), formatDate(now.date()));
  header.set(QLatin1String(kPrintTimeFields[1]), now.time().toString(QStringLiteral("HH:mm")));
}

QList<StoredRow> listingRows(db::Database& data, const QString& sql, const QVariantList& params,
                             const QStringList& dates) {
  QList<StoredRow> rows;
  for (auto rs = db::Recordset::query(data, sql, params); !rs.eof(); rs.moveNext()) {
    StoredRow row = StoredRow::fromRecordset(rs);
    // A null date is left as the query returned it, so it stays null and prints as nothing.
    for (const QString& field : dates)
      if (!rs.isNull(field)) row.set(field, rs.date(field));
    rows << row;
  }
  return rows;
}

bool printListing(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc) {
  if (doc.lines.isEmpty()) {
    ctx.messages().info(kMsgEmptyListing);
    return false;
  }
  return printOnCurrentPrinter(ctx, layout, doc);
}

}  // namespace orva::print
