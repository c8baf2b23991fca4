#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "print/PrintMessages.h"
#include "print/PrintedDocument.h"

namespace orva {
class Context;
namespace db {
class Database;
}
}  // namespace orva

namespace orva::print {

struct DocumentLayout;

// A list as its printout reads it: the rows as lines, in the list's order;
// in the header the selection's date bounds (`dal`, `al`: none when not
// chosen), the figures of the totals line by name, and the print's date
// and time (`stampadata`, `stampaora`); the company row of `company`.
PrintedDocument listingDocument(db::Database& data, int company, const QList<StoredRow>& rows, const QDate& from,
                                const QDate& to, const QVariantMap& figures, const QDateTime& now);
// The selection's date bounds a listing's header holds.
inline constexpr const char* kListingPeriodFields[] = {"dal", "al"};

// The print's date and time in a header: `stampadata` (dd/mm/yyyy) and
// `stampaora` (hh:mm).
void setPrintTime(StoredRow& header, const QDateTime& now);
inline constexpr const char* kPrintTimeFields[] = {"stampadata", "stampaora"};

// The rows of a list's query, each field under its name in the query (its
// alias), the fields named in `dates` read as dates.
QList<StoredRow> listingRows(db::Database& data, const QString& sql, const QVariantList& params,
                             const QStringList& dates = {QStringLiteral("Data")});

// Prints a listing on the program's current printer. A listing without
// rows starts no print job: the user is told there is nothing to print.
// True when it printed.
bool printListing(Context& ctx, const DocumentLayout& layout, const PrintedDocument& doc);

}  // namespace orva::print
