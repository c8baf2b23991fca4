#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

namespace orva::db {
class Database;
}

namespace orva::sales {

// Which delivery notes deferred invoicing takes: the notes still to invoice
// (`flagfa` "B") of a company, of one series or all, dated within a range,
// of one customer or all and one site or all, in the order of their numbers
// or by customer, site and number.
struct DeferredSelection {
  int company = 0;
  QString series;         // the one delivery-note series; empty: every type
  QDate from;             // first note date; a null date: no bound
  QDate to;               // last note date; a null date: no bound
  int32_t customer = 0;   // 0: every customer
  int site = 0;           // 0: every site
  bool byCustomer = false;  // by customer, site, year and number; else by year and number
};

// One selected note, with the fields an invoice takes from it. The fields
// copied as they are stored stay QVariants, so an empty one stays empty.
struct SelectedNote {
  int company = 0;
  int year = 0;
  int32_t number = 0;
  QString series;
  QDate date;
  int32_t customer = 0;
  QString customerName;
  int site = 0;
  QString siteName;
  QString documentType;   // `tipodoc`
  QVariant regis, commesso, codlis, agente, codpagamento;

  // "12/BA del 03/02/2012", as the refusals name a note.
  QString label() const;
};

// The selected notes, in the selection's order.
std::vector<SelectedNote> selectNotes(db::Database& data, const DeferredSelection& selection);

}  // namespace orva::sales
