#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "documents/NumberingMessages.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The counter a document numbers from: the `numeri` row of a company, a
// series and a year. Document types that name the same series share one
// sequence of numbers.
struct CounterKey {
  int company = 0;   // numeri.codutente: the current company, `codsoc`
  QString series;    // numeri.tipo: the type's `tipodoc.numeratore`, held in `numsel`
  int year = 0;      // numeri.anno: the document's year
};

// Where a document form keeps its headers, so that the numbering can tell
// whether a number is already taken. The names are those of a declared table
// and its columns (the database's schema is checked, nothing typed goes into
// the SQL text); the values are bound.
struct HeaderTable {
  QString table;                                         // "bolte", "fatte", ...
  QString company = QStringLiteral("codutente");
  QString year = QStringLiteral("anno");
  QString number = QStringLiteral("numero");
  // The series the header stores; empty when the table holds one series
  // only and the number alone, per company and year, identifies a header.
  QString series = QStringLiteral("codtipdoc");
};

// Answers "is `number` already used for the counter `key`?" from the caller's
// own tables: true used, false free, no value when it cannot tell (the
// store failed), which refuses the number.
using UsedTest = std::function<std::optional<bool>(const CounterKey& key, int32_t number)>;

// The outcome of checking the number of a new document.
enum class NumberCheck { Accepted, ZeroYear, ZeroNumber, NumberUsed, Failed };

// What a save or a deletion did to the counter.
enum class CounterChange {
  Raised,     // ultnum moved up to the saved number
  Lowered,    // ultnum moved down by one
  Unchanged,  // the number leaves the counter as it was
  NoCounter,  // the year is not open for the series: there is no counter row
  Failed,     // the store refused the write
};

// The refusals, worded by each document form as it always was. The defaults
// suit a form that has no wording of its own.
struct NumberingTexts {
  QString zeroYear = kMsgYearZero;
  QString zeroNumber = kMsgNumberZero;
  QString numberUsed = kMsgNumberUsed;
  QString failed = kMsgNumberUnchecked;

  // The delivery-note entry's wording.
  static NumberingTexts deliveryNote();
  // The invoice entry's wording.
  static NumberingTexts invoice();

  // The text of a refusal; empty for Accepted.
  QString text(NumberCheck check) const;
};

// The numbering rule every document form applies. The forms own their
// document tables; this owns the counters.
//
//  - New document: show lastNumber() and propose proposeNext() (ultnum + 1);
//    the form holds it as new until its header is written. A form that writes a new header without a
//    number of its own takes takeNext(), which also writes it to the counter.
//  - Writing a new header numbered N: checkNew() first (zero year, zero
//    number, N already used in the same company, year and series); when it
//    is accepted, write the header and call afterSave(N), which raises
//    ultnum to N when N is greater and never lowers it.
//  - Deleting a header numbered N: delete it, then afterDelete(N), which
//    lowers ultnum by one when it equals N, so only the last number of a
//    series comes back; a deletion in the middle leaves a gap.
//
// Every call reads and writes through `db`: inside the caller's
// db::Transaction it is part of the caller's action, so a header that fails
// to write takes the counter's change back with it. Nothing is locked
// between proposing and saving (one user, one process).
//
// Counter rows are made only by the new year's run (YearCounters.h); a year
// without them is "not open": no last number, no proposal, and saves and
// deletions leave the counters alone (NoCounter).
class Numbering {
 public:
  explicit Numbering(db::Database& db) : db_(db) {}

  // ultnum of the counter; no value when there is no counter row.
  std::optional<int32_t> lastNumber(const CounterKey& key) const;
  // ultnum + 1; no value when there is no counter row, or the counter has
  // reached the largest number a document can take.
  std::optional<int32_t> proposeNext(const CounterKey& key) const;
  // proposeNext(), written to the counter at once (the form shows it and
  // writes its header under it). No value, and nothing written, when there is
  // no counter row or the write fails.
  std::optional<int32_t> takeNext(const CounterKey& key);

  // The number after the highest `headers` holds for `year`, whatever the
  // company and series: 1 for the year's first. For documents that number
  // without a counter (counter sales), so a number freed at the end of the
  // year's sequence is taken again. No value when the store cannot tell or
  // the highest is the largest number a document can take.
  std::optional<int32_t> nextAfterHighest(const HeaderTable& headers, int year) const;
  // The same among the headers of one company: for documents numbered per
  // company and year without a counter (customer orders).
  std::optional<int32_t> nextAfterHighest(const HeaderTable& headers, int company, int year) const;

  // May a new document be written under `number`? A year or a number below 1
  // is refused, then a number `isUsed` reports taken (or cannot tell about).
  NumberCheck checkNew(const CounterKey& key, int32_t number, const UsedTest& isUsed) const;
  // The same, the used numbers being those of `headers`.
  NumberCheck checkNew(const CounterKey& key, int32_t number, const HeaderTable& headers) const;
  // The "already used" test on a header table, for callers that want it alone.
  UsedTest usedIn(const HeaderTable& headers) const;

  // After a header numbered `number` was written: ultnum := number when
  // greater (Raised), else Unchanged.
  CounterChange afterSave(const CounterKey& key, int32_t number);
  // After the header numbered `number` was deleted: ultnum := ultnum - 1 when
  // it equals `number` (Lowered), else Unchanged.
  CounterChange afterDelete(const CounterKey& key, int32_t number);

 private:
  db::Database& db_;
};

}  // namespace orva::documents
