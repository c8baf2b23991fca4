// A note line typed with the note list open on a year of notes
// ============================================================
//
// Times one line typed into the delivery-note entry as the clerk types it:
// the item code and Enter, the quantity, Enter on the price; the line
// written with its stock and barcode counters, the grid and the totals
// shown, and the event loop turned, so that the open windows hear the
// write. The archive holds a year of 20,000 notes still to invoice. Once
// with the note list closed, once with it open on the year's notes behind
// the entry: the list hears every line of its kind. Target: the line with
// the list open within 1.5 times the same line with the list closed.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=note_line
// ORVA_BENCH_NOTES=<n> sets the notes of the year (default 20000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "sales/deliverynotes/NoteList.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol05.h"
#include "sales/deliverynotes/bol10.h"

namespace note_line_bench {

constexpr int kCompany = 1;
constexpr int kYear = 2012;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int notes = 20000;

  sqlite3* h() const { return ctx->dataDb()->handle(); }

  bool setUp() {
    if (const QByteArray n = qgetenv("ORVA_BENCH_NOTES"); !n.isEmpty()) notes = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    orva::db::Database* data = ctx->dataDb();
    if (!orva::app::seedStandardDocumentTypes(*data) || !orva::app::createYearCounters(*data, kCompany, kYear))
      return false;
    orva::registerForms(*ctx);
    fill();
    orva::WorkingState& ws = ctx->ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.dessoc = "ORVA BENCH";
    ws.statosel = " ";
    ws.selbol = " ";
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    // What the set-up wrote is told before the forms open.
    QApplication::processEvents();
    return true;
  }

  void fill() {
    sqlite3_exec(h(),
                 "BEGIN;"
                 "UPDATE tipodoc SET salvaprezzo = 0 WHERE coddoc = 'DDTVEN';"
                 "INSERT INTO aliquote (codali, perce, dscaliquo) VALUES ('04', 4, 'IVA 4%');"
                 "INSERT INTO clienti (codcliente, dsccliente, codlis, stato) VALUES (5, 'ROSSI SNC', '01', 'A');"
                 "INSERT INTO listini (codlis, dsclistino) VALUES ('01', 'LISTINO BASE');"
                 "INSERT INTO articoli (codart, desart, ivart, umart, cofart, cosmp, qgia, qven, valgia, tipges) "
                 "VALUES ('A', 'PASTA', '04', 'PZ', 0.6, 0.55, 1000000, 0, 550000, 'M');"
                 "INSERT INTO codean (eanare, codare, egia, even) VALUES ('8000000000017', 'A', 1000000, 0);"
                 "INSERT INTO listi01 (codlis, codart, desart, przart, ivart, umart) "
                 "VALUES ('01', 'A', 'PASTA DI SEMOLA', 1.1, '04', 'PZ');",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* header = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO bolte (codutente, anno, numero, codtipdoc, dataor, cliente, dsccliente, codsede, "
                       "tipodoc, codlis, flagfa, colli) VALUES (1, 2012, ?1, 'BA', ?2, 5, 'ROSSI SNC', 0, "
                       "'DDTVEN       ', '01', 'B', 1)",
                       -1, &header, nullptr);
    sqlite3_prepare_v2(h(),
                       "INSERT INTO bolmo (codute, bannoc, bnumer, codtipdoc, bns, bflag1, articoli, eanrig, "
                       "descrizione, unitam, quantita, prezzo, totrig, iva, tipmov) VALUES (1, 2012, ?1, 'BA', 1, "
                       "'V', 'A', '8000000000017', 'PASTA', 'PZ', 1, 1.1, 1.1, '04', 'AR')",
                       -1, &line, nullptr);
    for (int n = 1; n <= notes; ++n) {
      const std::string day = QDate(kYear, 1, 1).addDays(n * 365 / (notes + 1)).toString(Qt::ISODate).toStdString();
      sqlite3_bind_int(header, 1, n);
      sqlite3_bind_text(header, 2, day.data(), int(day.size()), SQLITE_TRANSIENT);
      sqlite3_step(header);
      sqlite3_reset(header);
      sqlite3_bind_int(line, 1, n);
      sqlite3_step(line);
      sqlite3_reset(line);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    const std::string last = "UPDATE numeri SET ultnum = " + std::to_string(notes) +
                             " WHERE codutente = 1 AND tipo = 'BA' AND anno = 2012";
    sqlite3_exec(h(), last.c_str(), nullptr, nullptr, nullptr);
    search_bench::sealFill(h());
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Notes are kept at 30 lines: a new note starts when one is full.
constexpr int kLinesPerNote = 30;

// A new note of the year, its customer confirmed, as the selection's
// "Nuovo" starts it and the clerk types the customer.
orva::sales::bol04* newNote(orva::Context& ctx) {
  auto* selection = dynamic_cast<orva::sales::bol05*>(ctx.forms().show(QStringLiteral("bol05")));
  if (!selection) return nullptr;
  selection->nuovo();
  auto* entry = ctx.forms().findAs<orva::sales::bol04>(QStringLiteral("bol04"));
  if (!entry) return nullptr;
  entry->codcliw->setText(QStringLiteral("5"));
  entry->pressKey(entry->codcliw, Qt::Key_Return);
  QApplication::processEvents();
  return entry;
}

void typeLines(benchmark::State& state, bool listOpen) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  orva::Context& ctx = *f->ctx;
  orva::sales::bol10* list = nullptr;
  if (listOpen) {
    list = ctx.forms().show<orva::sales::bol10>(
        QStringLiteral("bol10"), orva::sales::NoteListFilter{kCompany, kYear, QStringLiteral("BA"), 0, "B"});
    if (!list || list->rows().rowCount() == 0) return state.SkipWithError("the note list did not open");
  }
  orva::sales::bol04* entry = newNote(ctx);
  if (!entry) return state.SkipWithError("the note entry did not open");
  const auto lines = [&ctx] { return ctx.dataDb()->scalar(QStringLiteral("SELECT COUNT(*) FROM bolmo")).toLongLong(); };
  const qint64 before = lines();
  int k = 0;
  for (auto _ : state) {
    entry->codarw->setText(QStringLiteral("A"));
    entry->pressKey(entry->codarw, Qt::Key_Return);
    entry->quanw->setText(QStringLiteral("1"));
    entry->pressKey(entry->prezzow, Qt::Key_Return);
    QApplication::processEvents();
    if (++k % kLinesPerNote == 0) {
      state.PauseTiming();
      entry->close();
      entry = newNote(ctx);
      state.ResumeTiming();
      if (!entry) return state.SkipWithError("the note entry did not open");
    }
  }
  const qint64 typed = lines() - before;
  ctx.forms().closeAll();
  QApplication::processEvents();
  // A line refused is no line typed: the measure would time the refusal.
  if (typed != k) return state.SkipWithError("a typed line was not written");
  state.counters["lines"] = double(typed);
}

void listClosed(benchmark::State& state) { typeLines(state, false); }
void listOpen(benchmark::State& state) { typeLines(state, true); }

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("note_line/list_closed", listClosed);
  add("note_line/list_open", listOpen);
  bench_summary::ratio("note_line_list_open", "note_line/list_open", "note_line/list_closed", 1.5,
                       "a typed note line with the note list open on a year of 20,000 notes, against it closed");
  return true;
}();

}  // namespace note_line_bench
