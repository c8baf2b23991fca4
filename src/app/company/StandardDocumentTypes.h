#pragma once

#include <QList>
#include <QString>

namespace orva::db {
class Database;
}

namespace orva::app {

// A document type as a new installation starts with it.
struct StandardDocumentType {
  QString code;         // coddoc
  QString description;  // dscdoc
  QString series;       // numeratore
  QString family;       // posi
  QString party;        // archi
  QString transport;    // stafi
  QString stock;        // maga
  QString title;        // testos
  int savesPrices = 0;  // salvaprezzo
  QString stampDuty = {};  // bolli: "S" on the invoices that propose the customer's stamp duty, else Null
};

struct StandardSeries {
  QString code;         // numtipo.tipo
  QString description;  // numtipo.descrizione
};

// Every type the forms fix by code, with the series, family and switches a
// trading firm starts from; the installation may change them in the
// document-types grid. Types that name the same series share its numbers
// (immediate, deferred and counter-sale invoices are one sequence).
const QList<StandardDocumentType>& standardDocumentTypes();
// The series those types name.
const QList<StandardSeries>& standardSeries();

// Adds the standard types and series that are missing; rows already there
// are kept as they are. Every series a type of the table names then has its
// `numtipo` row (described by the first type naming it when it is not a
// standard one), so a new year's run opens a counter for it. One
// transaction; false when the store failed (nothing is then added).
bool seedStandardDocumentTypes(db::Database& db);

}  // namespace orva::app
