// Recordset against plain SQLite
// ==============================
//
// Times the record access the program's batch runs lean on, each way in the
// same run on the same file:
//   - seek_edit: seek an item by its (blank-padded) code, read two fields,
//     edit, set two fields, update; 10,000 items per batch, one transaction;
//   - append: add 10,000 document lines with every field set, one
//     transaction (the commit is part of the work);
//   - walk: read every item along its code index (for information).
// "plain" is the fastest straightforward version with prepared sqlite3
// statements on the same connection; "recordset" goes through db::Recordset;
// "qtsql" (for information) uses prepared QSqlQuery objects.
// The summary at the end of the program gives recordset/plain for each
// piece of work; the target is at most 1.5.
//
// Build and run (Release-like flags come from the default RelWithDebInfo):
//   cmake -S /work/main -B build -G Ninja -DORVA_BUILD_BENCH=ON
//   cmake --build build --target orva_bench
//   ./build/bench/orva_bench
// Options: ORVA_BENCH_ITEMS=<n> sets the number of items (default 100000);
// the usual Google Benchmark flags work too (--benchmark_filter=seek_edit,
// --benchmark_repetitions=5, ...). The database lives in a temporary folder
// and is removed at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

namespace {

using orva::Currency;
using namespace orva::db;

// Sets both the number of keys sought and the number of lines appended, and the item counts
// reported by those benchmarks are computed from it.
constexpr int kBatch = 10000;
// Equal to the width of codart in benchSchema; the two must change together.
constexpr int kCodeWidth = 15;

// The item table has indexes on code, description and supplier. The seek and edit runs change only
// qgia and valgia, which none of these indexes holds, so they measure the row update alone. An
// appended line, by contrast, has to be entered in both indexes of righe.
orva::db::Schema benchSchema() {
  Schema s;
  s.add({QStringLiteral("articoli"),
         {textCol(QStringLiteral("codart"), 15), textCol(QStringLiteral("desart"), 40),
          textCol(QStringLiteral("codfor"), 6), textCol(QStringLiteral("um"), 2), textCol(QStringLiteral("codiva"), 2),
          textCol(QStringLiteral("tipges"), 1, QStringLiteral("N")), longCol(QStringLiteral("cat")),
          doubleCol(QStringLiteral("qgia")), doubleCol(QStringLiteral("qimp")), doubleCol(QStringLiteral("qord")),
          currencyCol(QStringLiteral("cosmp")), currencyCol(QStringLiteral("cofart")),
          currencyCol(QStringLiteral("valgia")), currencyCol(QStringLiteral("prezzo1")),
          currencyCol(QStringLiteral("prezzo2")), currencyCol(QStringLiteral("prezzo3")),
          doubleCol(QStringLiteral("sconto")), doubleCol(QStringLiteral("peso")), dateCol(QStringLiteral("datins")),
          dateCol(QStringLiteral("datvar")), boolCol(QStringLiteral("attivo"), true),
          textCol(QStringLiteral("ubica"), 10), longCol(QStringLiteral("scorta")), textCol(QStringLiteral("note"), 60)},
         {{QStringLiteral("primary"), {QStringLiteral("codart")}, true},
          {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
          {QStringLiteral("codfor"), {QStringLiteral("codfor")}, false}}});
  s.add({QStringLiteral("righe"),
         {longCol(QStringLiteral("numdoc")), longCol(QStringLiteral("riga")), textCol(QStringLiteral("codart"), 15),
          textCol(QStringLiteral("desart"), 40), textCol(QStringLiteral("um"), 2), doubleCol(QStringLiteral("qta")),
          currencyCol(QStringLiteral("prezzo")), doubleCol(QStringLiteral("sconto")),
          currencyCol(QStringLiteral("importo")), textCol(QStringLiteral("codiva"), 2),
          dateCol(QStringLiteral("datdoc")), textCol(QStringLiteral("tiporig"), 1), longCol(QStringLiteral("codcliente")),
          boolCol(QStringLiteral("evaso"), false)},
         {{QStringLiteral("primary"), {QStringLiteral("numdoc"), QStringLiteral("riga")}, true},
          {QStringLiteral("codart"), {QStringLiteral("codart")}, false}}});
  return s;
}

// A small deterministic generator, so both ways get the same data.
struct Lcg {
  uint64_t state;
  uint32_t next() {
    // The product wraps round at 64 bits. For unsigned numbers that is defined behaviour, and the
    // generator counts on it.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the upper 31 bits, because the low bits of such a generator repeat after short
    // periods. The result stays below 2^31, so the casts to int elsewhere cannot turn negative.
    return uint32_t(state >> 33);
  }
};

// Pads the number with zeros to seven digits: 42 gives A0000042. With a fixed width, the order of
// the codes as text is the order of the numbers.
QString itemCode(int i) { return QStringLiteral("A%1").arg(i, 7, 10, QChar(u'0')); }

// One document line, ready in both forms the two ways take it.
struct Line {
  // The Qt types feed the recordset and the UTF-8 strings feed plain SQLite. Both are made during
  // set-up, so no conversion made by the benchmark itself is timed.
  qint64 numdoc, riga, codcliente;
  QString codart, desart, um, codiva, tiporig;
  std::string codart8, desart8, um8, codiva8, tiporig8;
  double qta, prezzo, sconto, importo;
  QDate datdoc;
  std::string datdoc8;
  bool evaso;
};

// Declared with the folder first, so that the database is closed before the folder is deleted.
struct Bench {
  QTemporaryDir dir;
  std::unique_ptr<Database> db;
  int items = 100000;
  std::vector<QString> keys;      // blank-padded codes, as a FixedText<15> holds them
  std::vector<std::string> keys8;
  std::vector<Line> lines;

  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    // A value that is not a number reads as 0 and, like any value under 1000, is raised to 1000.
    if (const QByteArray n = qgetenv("ORVA_BENCH_ITEMS"); !n.isEmpty()) items = std::max(1000, n.toInt());
    QString error;
    db = Database::open(dir.filePath(QStringLiteral("bench.db")), benchSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    fillItems();
    Lcg rng{42};
    for (int i = 0; i < kBatch; ++i) {
      // The key is in lower case and then padded to 15 characters, while the stored code is in
      // upper case without padding. A seek finds it only if the column's comparison ignores case
      // and trailing blanks; the found counter shows whether it did. The same item can be drawn
      // twice and is then edited twice in a batch.
      QString key = itemCode(int(rng.next() % uint32_t(items))).toLower();
      key = key.leftJustified(kCodeWidth, u' ');
      // The UTF-8 copy must be made before the next line moves the key away.
      keys8.push_back(key.toStdString());
      keys.push_back(std::move(key));
    }
    for (int i = 0; i < kBatch; ++i) {
      Line l;
      l.numdoc = 1 + i / 20;
      l.riga = 1 + i % 20;
      l.codcliente = 1 + int(rng.next() % 500);
      l.codart = itemCode(int(rng.next() % uint32_t(items)));
      l.desart = QStringLiteral("Articolo di prova numero %1").arg(i);
      l.um = QStringLiteral("PZ");
      l.codiva = QStringLiteral("22");
      l.tiporig = QStringLiteral("N");
      l.qta = 1 + rng.next() % 50;
      // The amounts pass through Currency before they are stored in the Line, so both ways are
      // handed the very same number and their rows can be compared.
      l.prezzo = Currency::fromDouble((rng.next() % 100000) / 100.0).toDouble();
      l.sconto = double(rng.next() % 20);
      l.importo = Currency::fromDouble(l.qta * l.prezzo * (100 - l.sconto) / 100).toDouble();
      // A hundred lines share a date, which is five whole documents, so no document is split over
      // two days. The dates run from 1 January to 9 April 2024.
      l.datdoc = QDate(2024, 1, 1).addDays(i / 100);
      l.evaso = (i % 3) == 0;
      l.codart8 = l.codart.toStdString();
      l.desart8 = l.desart.toStdString();
      l.um8 = "PZ";
      l.codiva8 = "22";
      l.tiporig8 = "N";
      // Plain SQLite binds the date as ISO text, while the recordset is given the QDate. Both must
      // end up stored alike for the comparison of the appended rows.
      l.datdoc8 = l.datdoc.toString(Qt::ISODate).toStdString();
      lines.push_back(std::move(l));
    }
    return true;
  }

  void exec(const char* sql) { sqlite3_exec(h(), sql, nullptr, nullptr, nullptr); }

  void fillItems() {
    // One transaction for all the items; a commit for each of 100,000 inserts would make the
    // set-up very slow.
    exec("BEGIN");
    sqlite3_stmt* s = nullptr;
    // ?6 is used for both costs, and the three prices are the cost times 1.3, 1.5 and 1.8.
    sqlite3_prepare_v2(h(),
                       "INSERT INTO articoli (codart, desart, codfor, um, codiva, tipges, cat, qgia, qimp, qord, cosmp, "
                       "cofart, valgia, prezzo1, prezzo2, prezzo3, sconto, peso, datins, datvar, attivo, ubica, scorta, note) "
                       "VALUES (?1, ?2, ?3, 'PZ', '22', 'N', ?4, ?5, 0, 0, ?6, ?6, ?7, ?8, ?9, ?10, 0, 1.5, '2020-01-01', "
                       "'2023-06-30', 1, 'A-01-02', 5, 'nessuna nota')",
                       -1, &s, nullptr);
    Lcg rng{7};
    // Items go in by ascending code, so rowids rise with the codes. A walk along the code index
    // therefore also meets the table's rows in their stored order, which is the cheapest case for
    // both ways.
    for (int i = 0; i < items; ++i) {
      const std::string code = itemCode(i).toStdString();
      const std::string desc = "Articolo " + std::to_string(rng.next() % 100000) + " misura " + std::to_string(i % 97);
      const std::string supplier = "F" + std::to_string(rng.next() % 300);
      const double qty = rng.next() % 1000;
      const double cost = Currency::fromDouble((rng.next() % 100000) / 100.0).toDouble();
      sqlite3_bind_text(s, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, desc.data(), int(desc.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, supplier.data(), int(supplier.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 4, int(rng.next() % 40));
      sqlite3_bind_double(s, 5, qty);
      sqlite3_bind_double(s, 6, cost);
      // The same formula as newValue, so the stored stock value agrees with quantity times cost
      // before the first edit.
      sqlite3_bind_double(s, 7, Currency::fromDouble(qty * cost).toDouble());
      sqlite3_bind_double(s, 8, cost * 1.3);
      sqlite3_bind_double(s, 9, cost * 1.5);
      sqlite3_bind_double(s, 10, cost * 1.8);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    // The commit has to come before the checkpoint, which cannot run while the transaction is
    // open. The benchmarks then start with an empty log.
    exec("COMMIT");
    exec("PRAGMA wal_checkpoint(TRUNCATE)");
  }

  // The stock movement both ways make: one more piece in stock, and the
  // stock value recomputed at the average cost.
  static double newValue(double qty, double cost) { return Currency::fromDouble(qty * cost).toDouble(); }
};

// ---- seek + edit + update --------------------------------------------------

void seekEditPlain(benchmark::State& state, Bench* b) {
  sqlite3_stmt* sel = nullptr;
  sqlite3_stmt* upd = nullptr;
  // The rowid is read along with the fields so that the UPDATE can go straight to the row without
  // a second search by code.
  sqlite3_prepare_v3(b->h(), "SELECT rowid, qgia, cosmp FROM articoli WHERE codart = ?1", -1,
                     SQLITE_PREPARE_PERSISTENT, &sel, nullptr);
  sqlite3_prepare_v3(b->h(), "UPDATE articoli SET qgia = ?1, valgia = ?2 WHERE rowid = ?3", -1,
                     SQLITE_PREPARE_PERSISTENT, &upd, nullptr);
  int64_t found = 0;
  for (auto _ : state) {
    b->exec("BEGIN IMMEDIATE");
    for (const std::string& key : b->keys8) {
      // No copy is needed: keys8 is not changed after set-up and outlives the statement.
      sqlite3_bind_text(sel, 1, key.data(), int(key.size()), SQLITE_STATIC);
      if (sqlite3_step(sel) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(sel, 0);
        // The added piece stays in the archive. Quantities grow from one iteration and one
        // benchmark to the next, but the work per item remains the same.
        const double qty = sqlite3_column_double(sel, 1) + 1;
        const double cost = sqlite3_column_double(sel, 2);
        // The column values belong to the current row and are gone after the reset, so all three
        // are read into variables first.
        sqlite3_reset(sel);
        sqlite3_bind_double(upd, 1, qty);
        sqlite3_bind_double(upd, 2, Bench::newValue(qty, cost));
        sqlite3_bind_int64(upd, 3, rowid);
        sqlite3_step(upd);
        sqlite3_reset(upd);
        ++found;
      } else {
        // A key that is not found needs the reset as well, otherwise the next key could not be
        // bound.
        sqlite3_reset(sel);
      }
    }
    b->exec("COMMIT");
  }
  sqlite3_finalize(sel);
  sqlite3_finalize(upd);
  // The average per iteration: 10,000 when all keys are found. A lower number means that part of
  // the edits were skipped and the time is not that of a full batch.
  state.counters["found"] = double(found) / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void seekEditRecordset(benchmark::State& state, Bench* b) {
  // The field names are made once, before the timed loop, so the measure holds their lookup by the
  // recordset and not their construction.
  const QString qgia = QStringLiteral("qgia");
  const QString cosmp = QStringLiteral("cosmp");
  const QString valgia = QStringLiteral("valgia");
  int64_t found = 0;
  for (auto _ : state) {
    Transaction tx(*b->db);
    // Opened anew in each iteration and so part of the time, while the plain version prepares its
    // statements once, before the loop.
    auto rs = Recordset::table(*b->db, QStringLiteral("articoli"), QStringLiteral("primary"));
    for (const QString& key : b->keys) {
      // A key that is not found is passed over without an edit, as in the plain version, and shows
      // up as a lower found count.
      if (!rs.seek(key)) continue;
      const double qty = rs.real(qgia) + 1;
      const double cost = rs.real(cosmp);
      rs.edit();
      rs.setField(qgia, qty);
      rs.setField(valgia, Bench::newValue(qty, cost));
      rs.update();
      ++found;
    }
    tx.commit();
  }
  state.counters["found"] = double(found) / double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void seekEditQtSql(benchmark::State& state, Bench* b) {
  QSqlQuery sel(b->db->connection());
  QSqlQuery upd(b->db->connection());
  // Has to be set before the query is prepared. A forward-only query need not cache the rows it
  // has passed.
  sel.setForwardOnly(true);
  sel.prepare(QStringLiteral("SELECT rowid, qgia, cosmp FROM articoli WHERE codart = ?"));
  upd.prepare(QStringLiteral("UPDATE articoli SET qgia = ?, valgia = ? WHERE rowid = ?"));
  for (auto _ : state) {
    Transaction tx(*b->db);
    for (const QString& key : b->keys) {
      sel.bindValue(0, key);
      sel.exec();
      if (!sel.next()) continue;
      const qlonglong rowid = sel.value(0).toLongLong();
      const double qty = sel.value(1).toDouble() + 1;
      const double cost = sel.value(2).toDouble();
      // Ends the SELECT before the UPDATE runs; the three values have been copied out by then.
      sel.finish();
      upd.bindValue(0, qty);
      upd.bindValue(1, Bench::newValue(qty, cost));
      upd.bindValue(2, rowid);
      upd.exec();
    }
    tx.commit();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// ---- append ----------------------------------------------------------------

void emptyLines(benchmark::State& state, Bench* b) {
  // The delete is kept out of the measure. It runs before the append opens its transaction and so
  // commits on its own. Without it the second iteration would add the same numdoc and riga pairs
  // again.
  state.PauseTiming();
  b->exec("DELETE FROM righe");
  state.ResumeTiming();
}

void appendPlain(benchmark::State& state, Bench* b) {
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v3(b->h(),
                     "INSERT INTO righe (numdoc, riga, codart, desart, um, qta, prezzo, sconto, importo, codiva, datdoc, "
                     "tiporig, codcliente, evaso) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)",
                     -1, SQLITE_PREPARE_PERSISTENT, &ins, nullptr);
  // Binds without a copy, which holds because the strings live in b->lines and stay unchanged
  // until the statement has been stepped.
  const auto text = [&](int i, const std::string& s) { sqlite3_bind_text(ins, i, s.data(), int(s.size()), SQLITE_STATIC); };
  for (auto _ : state) {
    emptyLines(state, b);
    b->exec("BEGIN IMMEDIATE");
    for (const Line& l : b->lines) {
      sqlite3_bind_int64(ins, 1, l.numdoc);
      sqlite3_bind_int64(ins, 2, l.riga);
      text(3, l.codart8);
      text(4, l.desart8);
      text(5, l.um8);
      sqlite3_bind_double(ins, 6, l.qta);
      sqlite3_bind_double(ins, 7, l.prezzo);
      sqlite3_bind_double(ins, 8, l.sconto);
      sqlite3_bind_double(ins, 9, l.importo);
      text(10, l.codiva8);
      text(11, l.datdoc8);
      text(12, l.tiporig8);
      sqlite3_bind_int64(ins, 13, l.codcliente);
      sqlite3_bind_int(ins, 14, l.evaso ? 1 : 0);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    // Inside the timed loop, so writing the batch to the log counts as part of the append.
    b->exec("COMMIT");
  }
  sqlite3_finalize(ins);
  // Taken after the loop. Lines are deleted at the start of an iteration and not at its end, so
  // the 10,000 of the last one are still there to be compared with those of append/recordset.
  bench_summary::left("append/plain", search_bench::rowsFingerprint(b->h(), "SELECT * FROM righe"));
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void appendRecordset(benchmark::State& state, Bench* b) {
  // In the order of the plain INSERT's columns. The setField calls below go by position in this
  // array, so a field inserted in the middle would shift all those after it.
  const QString f[] = {QStringLiteral("numdoc"), QStringLiteral("riga"),    QStringLiteral("codart"),
                       QStringLiteral("desart"), QStringLiteral("um"),      QStringLiteral("qta"),
                       QStringLiteral("prezzo"), QStringLiteral("sconto"),  QStringLiteral("importo"),
                       QStringLiteral("codiva"), QStringLiteral("datdoc"),  QStringLiteral("tiporig"),
                       QStringLiteral("codcliente"), QStringLiteral("evaso")};
  for (auto _ : state) {
    emptyLines(state, b);
    Transaction tx(*b->db);
    auto rs = Recordset::table(*b->db, QStringLiteral("righe"), QStringLiteral("primary"));
    for (const Line& l : b->lines) {
      // Each line is one addNew, fourteen fields and one update, the counterpart of the plain
      // version's bind, step and reset.
      rs.addNew();
      rs.setField(f[0], l.numdoc);
      rs.setField(f[1], l.riga);
      rs.setField(f[2], l.codart);
      rs.setField(f[3], l.desart);
      rs.setField(f[4], l.um);
      rs.setField(f[5], l.qta);
      rs.setField(f[6], l.prezzo);
      rs.setField(f[7], l.sconto);
      rs.setField(f[8], l.importo);
      rs.setField(f[9], l.codiva);
      rs.setField(f[10], l.datdoc);
      rs.setField(f[11], l.tiporig);
      rs.setField(f[12], l.codcliente);
      rs.setField(f[13], l.evaso);
      rs.update();
    }
    tx.commit();
  }
  bench_summary::left("append/recordset", search_bench::rowsFingerprint(b->h(), "SELECT * FROM righe"));
  state.SetItemsProcessed(state.iterations() * kBatch);
}

// ---- walk --------------------------------------------------------------------

void walkPlain(benchmark::State& state, Bench* b) {
  sqlite3_stmt* s = nullptr;
  // The code index gives the order, and rowid settles ties. The quantity is not in that index, so
  // each step also has to read the table row.
  sqlite3_prepare_v2(b->h(), "SELECT rowid, codart, qgia FROM articoli ORDER BY codart, rowid", -1, &s, nullptr);
  double sum = 0;
  for (auto _ : state) {
    while (sqlite3_step(s) == SQLITE_ROW) {
      sum += sqlite3_column_double(s, 2);
      // The text is not used for anything, and this keeps the compiler from dropping the read. The
      // sum has the same protection after the loop.
      benchmark::DoNotOptimize(sqlite3_column_text(s, 1));
    }
    // Takes the statement back to its start, so the next iteration reads the table from the first
    // item again.
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * b->items);
}

void walkRecordset(benchmark::State& state, Bench* b) {
  const QString codart = QStringLiteral("codart");
  const QString qgia = QStringLiteral("qgia");
  double sum = 0;
  for (auto _ : state) {
    auto rs = Recordset::table(*b->db, QStringLiteral("articoli"), QStringLiteral("primary"));
    // There is no move to the first record: the loop reads straight after opening and moves on
    // afterwards, so it counts on the recordset standing on its first record.
    for (; !rs.eof(); rs.moveNext()) {
      sum += rs.real(qgia);
      benchmark::DoNotOptimize(rs.text(codart));
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * b->items);
}

// The bench archive, filled at first use; null when it could not be made.
Bench* bench() {
  static std::unique_ptr<Bench> b;
  static bool ready = false;
  // The attempt is made once. If set-up fails, b stays filled and ready stays false, so later
  // calls return null without trying again.
  if (!b) {
    b = std::make_unique<Bench>();
    ready = b->setUp();
    // Frees the archive when the summary asks for it, rather than leaving it to the destruction of
    // static objects. Clearing ready keeps the two variables in step. Both are static, so the
    // lambda needs no capture.
    bench_summary::releaseAtEnd([] {
      b.reset();
      ready = false;
    });
  }
  return ready ? b.get() : nullptr;
}

// Registered with the program's other benchmarks; each plain run comes
// before the runs it is compared with. The target is on elapsed time (what
// the user waits for, the commit's writes included).
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&, Bench*), int iterations) {
    // fn is captured by value because the registered function runs long after add has returned.
    benchmark::RegisterBenchmark(name, [fn](benchmark::State& state) {
      // The archive is asked for when a benchmark runs, not when it is registered, so a filter
      // that leaves these out does not pay for the fill. The call comes before the timed loop, so
      // the fill is not measured either.
      Bench* b = bench();
      if (!b) return state.SkipWithError("no bench database");
      fn(state, b);
    })->Iterations(iterations)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  // Five iterations in each of three repetitions. As the edits are not undone, the whole set adds
  // up to 15 pieces for each time a key occurs in the batch.
  add("seek_edit/plain", seekEditPlain, 5);
  add("seek_edit/recordset", seekEditRecordset, 5);
  add("seek_edit/qtsql", seekEditQtSql, 5);
  add("append/plain", appendPlain, 5);
  add("append/recordset", appendRecordset, 5);
  add("walk/plain", walkPlain, 5);
  add("walk/recordset", walkRecordset, 5);
  // The names must match those registered above. The qtsql run has no ratio here; it only appears
  // among the times.
  bench_summary::ratio("recordset_seek_edit", "seek_edit/recordset", "seek_edit/plain", 1.5,
                       "seek, edit and update 10,000 items");
  bench_summary::ratio("recordset_append", "append/recordset", "append/plain", 1.5, "add 10,000 document lines");
  bench_summary::ratio("recordset_walk", "walk/recordset", "walk/plain", 1.5,
                       "move first/next over 100,000 items, reading fields");
  return true;
}();

}  // namespace
