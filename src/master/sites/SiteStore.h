#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/blocks/PartyFields.h"
#include "platform/db/Recordset.h"

namespace orva {

namespace db {
class Database;
}

// The delivery sites of one customer, without the window: the site card and
// the site list read and write them through these.
struct SiteRecord : master::AddressFields {
  QString desede, desede2;     // the two name lines
  QString note;
  int32_t agente = 0;          // the agent whose route serves the site; 0 = none
  QString sgiros;              // position on that route, in digits
  int64_t codclicli = 0;       // the customer's own code for the site; 0 = none
};

// The number a new site of `customer` gets: 1 for the first, otherwise the
// highest number the customer has + 1.
int nextSiteNumber(db::Database& db, int32_t customer);

// The site, or nothing when the customer has no site of that number. Null
// fields read as empty texts and 0.
std::optional<SiteRecord> readSite(db::Database& db, int32_t customer, int site);

// The site's stored row itself, standing on it, for readers that take every
// column as stored with its Null (the prints, a note's site); nothing when
// the customer has no site of that number. The record above is read from it.
std::optional<db::Recordset> siteRow(db::Database& db, int32_t customer, int site);

// Adds the site when the customer has none of that number (with the
// customer's name as it is now), otherwise rewrites its fields; the
// customer, number and customer's name of an existing site stay as they
// are. One transaction; false when the archive refused.
bool saveSite(db::Database& db, int32_t customer, int site, const QString& customerName, const SiteRecord& fields);

// Deletes the site; false when there is no such site or the archive refused.
bool deleteSite(db::Database& db, int32_t customer, int site);

}  // namespace orva
