#pragma once

#include <QDate>
#include <QString>

#include "app/Passwords.h"
#include "app/admin/Outcome.h"

namespace orva::admin {

// A ready-to-try installation at `root`, built only when root/client.mdb does
// not exist (an existing installation is left as it is), as of `today`
// (its year is the current year):
//  - client.mdb: operator 1 "ADMIN" with `password`, company 1
//    "ORVA DEMO S.R.L." on "C:\DATI\dati.mdb", years currentYear-2 to
//    currentYear+1;
//  - the data database: the company's `utenti` row with a full letterhead,
//    the document types the program fixes by code, and, when those tables are
//    part of the data schema, the VAT codes 04, 05, 10, 22, the numbering
//    series and their counters for the demo years.
// Rows already in an existing data database are kept; only missing ones are
// added. client.mdb is written last, so a build that fails leaves no
// installation behind and can simply be run again.
Outcome createDemo(const QString& root, const QString& password, const QDate& today,
                   PasswordCost cost = PasswordCost::interactive());

}  // namespace orva::admin
