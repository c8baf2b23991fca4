#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The notes the delivery-note list shows, as the selection chose them:
// one company, year and series, and the optional bounds (0, blank or a null
// date: no bound).
struct NoteListFilter {
  int company = 0;
  int year = 0;
  QString series;
  int32_t agent = 0;        // the carrier box: the note's `agente`
  QString state;            // "B" to invoice, "F" invoiced; blank every state
  QDate from, to;           // the note's date
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;
  QString customerName;     // the note's stored name, compared whole
  bool operator==(const NoteListFilter&) const = default;
};

// The selection the delivery-note front opens on: the company's notes of
// the year in the series of the plain delivery-note type, still to invoice.
NoteListFilter openingNoteSelection(db::Database* data, int company, int year);

using NoteListQuery = documents::ListQuery;

// The list by number, its columns headed as the list shows them: Data,
// Numero, Cliente, Sede, Colli, stato, Tipo, anno, codlis, codtipdoc. The
// bounds are bound values.
NoteListQuery noteListQuery(const NoteListFilter& filter);

// The list's totals: the notes and their packages.
struct NoteListTotals {
  int notes = 0;
  Currency parcels;
};
NoteListTotals noteListTotals(db::Database& data, const NoteListFilter& filter);
// The totals as the list's printout names them: the packages (`totcolli`)
// and the notes counted (`totbolle`).
QVariantMap noteListSums(const NoteListTotals& totals);

}  // namespace orva::sales
