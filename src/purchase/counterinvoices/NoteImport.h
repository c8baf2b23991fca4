#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>

#include "documents/DocumentTables.h"
#include "platform/RunStepReport.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The supplier's delivery notes a counter-invoice can take: recorded
// ("DDTACQ", `fl2ts` "B") for the company and supplier, by note date and
// number, with their import mark; the grid's columns Sel, NumBol, DataBo,
// Fornitore, NumOrd, DataOrd, tipodoc, anno, codutente.
struct ListedNotesQuery {
  QString sql;
  QVariantList params;
};
ListedNotesQuery listedNotesQuery(int company, int32_t supplier);

// A click on a listed note: its mark "X" on or off, stored at once (one
// transaction). False when the store refused or the note is no longer
// listed for the supplier.
bool toggleNoteMark(db::Database& data, int company, int32_t supplier, int year, int32_t number);

struct NoteImportRequest {
  documents::DocumentKey invoice;  // the counter-invoice
  int32_t supplier = 0;
  QDate date;                      // the counter-invoice's date: its lines' `bdator`, the notes' `datafa`
};

enum class NoteImportOutcome {
  Imported,
  NoSupplier,  // the counter-invoice has no supplier: nothing is taken
  NoHeader,    // the counter-invoice is not on file
  Locked,      // handed to accounting
  Stopped,     // the user stopped it: nothing changed
  Failed,      // the store refused: nothing changed
};

struct NoteImportResult {
  NoteImportOutcome outcome = NoteImportOutcome::Failed;
  int notes = 0;  // the notes taken
  int lines = 0;  // the lines added, reference lines included
};

// "Conferma" of the import, in one transaction through the core's batch
// writer: every marked note still listed for the company and supplier, by
// note date and number, is marked taken ("F" in `fl2ts` and `fl3ts`, its
// mark cleared, the counter-invoice's year, date and number as its
// invoice); its lines are copied after the counter-invoice's last line,
// preceded by one reference line naming the note (or its order when the
// note has no date) and carrying its year and number, by which a deletion
// of the counter-invoice reopens it. Item lines carry the note's keys too:
// their goods came in with the note, so they move no stock here; text
// lines stay text lines. A note without lines is taken and adds none.
NoteImportResult importSupplierNotes(db::Database& data, const NoteImportRequest& request,
                                     const RunStepReport& progress = {});

}  // namespace orva::purchase
