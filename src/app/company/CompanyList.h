#pragma once

#include <QList>
#include <QString>

#include "app/company/CompanyMessages.h"

namespace orva {

namespace db {
class Database;
}

// The companies of the data database as the company list shows, creates
// and deletes them.

// Which search box filters the list; one at a time, they do not combine.
enum class CompanySearch {
  All,      // every company by name
  Name,     // names from the typed text on, by name
  Vat,      // VAT numbers from the typed text on, by VAT number
  Address,  // addresses from the typed text on, by address
  Code,     // codes from the typed text's leading number on (0 when none), by code
};

struct CompanyListRow {
  int code = 0;
  QString name;
  QString address;
  QString vat;
  int stockYear = 0;    // annoc
  int accountYear = 0;  // annok
};

QList<CompanyListRow> listCompanies(db::Database& data, CompanySearch search, const QString& typed = {});

// The code a new company gets: the highest code plus one, 1 when there is
// no company.
int nextCompanyCode(db::Database& data);

enum class CompanyDeletion {
  Deleted,
  HasInvoices,  // invoices or credit notes of the company exist: refused
  Missing,      // no such company
  Failed,       // the store refused
};

// Deletes the `utenti` row of company `code`, unless the company has
// invoices. Only that row goes: numbering, other documents and the chart
// of accounts stay, and so do the log-in entries. One transaction.
CompanyDeletion deleteCompany(db::Database& data, int code);

}  // namespace orva
