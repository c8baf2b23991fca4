#pragma once

#include <QDateTime>
#include <QString>

#include "documents/ListConditions.h"
#include "print/PrintedDocument.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::stock {

// The stock lists' printout as a document: the rows of `query` in its
// order, less those the stock choice passes over; in its header the
// selection's words (`selezione`) and the exact sums of the rows printed
// with their decimals (`totinv` ... `totgia`; `totval` as an amount).
print::PrintedDocument stockListDocument(db::Database& data, int company, const documents::ListQuery& query,
                                         const QString& stockChoice, const QString& position, const QDateTime& now);
inline constexpr const char* kStockListFigures[] = {"selezione", "totinv", "totacq", "totres",
                                                    "totven",    "totgia", "totval"};

// Prints it on the current printer; an empty list starts no job and says so.
bool printStockList(Context& ctx, db::Database& data, int company, const documents::ListQuery& query,
                    const QString& stockChoice, const QString& position);

}  // namespace orva::stock
