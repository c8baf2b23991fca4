#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::sales {

// The sheets the sheet list `ddc01` shows, as the selection `ddc03` chose
// them: one company, year, series and document type, and the optional
// bounds (0, blank or a null date: no bound).
struct SheetListFilter {
  int company = 0;
  int year = 0;
  QString series;           // `codtipdoc`
  QString documentType;     // `tipodoc`
  QDate from, to;           // the sheet's date, both days included
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;     // by code; when 0, by the stored name
  QString customerName;
  QString state;            // `flagfa`: "L", "B", "F"; blank every state
  QString monthName;        // `desmese`; blank every month
  int32_t route = 0;        // `agente`
  bool operator==(const SheetListFilter&) const = default;
};

struct SheetListQuery {
  QString sql;
  QVariantList params;
};

// The list by number, its columns headed as the list shows them: Data,
// numero, Cliente, Sede, mese, desmese, Giro, Tipo, anno, codlis, Num. The
// bounds are bound values.
SheetListQuery sheetListQuery(const SheetListFilter& filter);

// The sheets the list holds.
int sheetListCount(db::Database& data, const SheetListFilter& filter);

}  // namespace orva::sales
