/*
 * Selects customers by a range of names and lays them out three to a row for labels. The database
 * sorts them, and labelRows keeps that order, filling a row from slot 1 to slot 3 before it opens
 * the next.
 */
#include "print/listings/AddressLabelRows.h"

#include "print/ListingDocument.h"

namespace orva::print {

QList<StoredRow> labelCustomers(db::Database& data, const QString& from, const QString& to) {
  // An empty upper bound can't go into the SQL: every non-empty name sorts after '', so none would
  // match.
  if (to.isEmpty())
    return listingRows(data,
                       QStringLiteral("SELECT * FROM clienti WHERE dsccliente >= ? COLLATE NOCASE "
                                      "ORDER BY dsccliente COLLATE NOCASE"),
                       {from}, {});
  return listingRows(data,
                     QStringLiteral("SELECT * FROM clienti WHERE dsccliente >= ? COLLATE NOCASE "
                                    "AND dsccliente <= ? COLLATE NOCASE ORDER BY dsccliente COLLATE NOCASE"),
                     {from, to}, {});
}

QList<StoredRow> labelRows(const QList<StoredRow>& customers) {
  static const char* const kFrom[] = {"dsccliente", "indirizzo", "cap", "citta", "provincia"};
  QList<StoredRow> rows;
  for (qsizetype i = 0; i < customers.size(); ++i) {
    if (i % 3 == 0) rows << StoredRow();
    const int slot = int(i % 3);
    rows.last().set(QLatin1String(kLabelSlotCustomerFields[slot]), customers.at(i).value(QStringLiteral("codcliente")));
    // The order of kFrom must match each group of five in kLabelSlotFields: i = 4 goes to the
    // second row with slot = 1, and f = 2 writes index 7, `cap2`.
    for (int f = 0; f < 5; ++f)
      rows.last().set(QLatin1String(kLabelSlotFields[slot * 5 + f]),
                      customers.at(i).value(QLatin1String(kFrom[f])));
  }
  return rows;
}

}  // namespace orva::print
