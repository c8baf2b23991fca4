#include <QFile>
#include <QProcess>
#include <iostream>
#include <algorithm>
#include <map>
#include <random>

#include "data/Schemas.h"
#include "platform/db/Recordset.h"
#include "sales/deferred_fixture.h"
#include "support/TableRows.h"
#include "support/TempDir.h"

namespace orva::sales {
namespace {

// Two clerks on one installation, each at a program of their own, pressing
// their run's button at a random moment within a fifth of a second of the
// other, round after round on a fresh copy of one archive. Whatever the
// moments, the archive each round leaves is what the two clerks leave one
// after the other (in either order), or what one leaves alone with the
// other told why not: no number given twice, no document written over.

// Rounds per case: a few for the suite, many when ORVA_CLERK_ROUNDS asks.
int clerkRounds() {
  const int asked = qEnvironmentVariableIntValue("ORVA_CLERK_ROUNDS");
  return asked > 0 ? asked : 8;
}

// The moments the two clerks press at, in ms after both are let go, each
// within a fifth of a second. A run takes a few ms, so moments drawn apart
// seldom meet: every other round the second clerk presses within 10 ms of
// the first, where the two runs overlap.
class PressMoments {
 public:
  explicit PressMoments(unsigned seed) : random_(seed) {}
  std::pair<int, int> next(int round) {
    const int first = std::uniform_int_distribution<int>(0, 200)(random_);
    if (round % 2 == 0) return {first, std::uniform_int_distribution<int>(0, 200)(random_)};
    return {first, std::clamp(first + std::uniform_int_distribution<int>(-10, 10)(random_), 0, 200)};
  }

 private:
  std::mt19937 random_;
};

// The seed of the moments: ORVA_CLERK_SEED repeats a run's, which it prints.
unsigned clerkSeed() {
  bool given = false;
  const unsigned asked = qEnvironmentVariable("ORVA_CLERK_SEED").toUInt(&given);
  return given ? asked : std::random_device{}();
}

// What a clerk's program said: "made FIRST LAST" or "refused SENTENCE",
// and when its run began and ended (the system's steady clock, which every
// program on the machine shares).
struct ClerkReport {
  QString said;
  qint64 began = 0, ended = 0;
  bool made() const { return said.startsWith(QLatin1String("made ")); }
};

// The first and last number a clerk was given.
std::pair<int, int> numbersOf(const ClerkReport& r) {
  const QStringList words = r.said.split(u' ');
  return {words.value(1).toInt(), words.value(2).toInt()};
}

// The program of a clerk, started on `archive`: it opens it and waits for go().
class ClerkProgram {
 public:
  // It presses `waitMs` after go().
  ClerkProgram(const QString& archive, int waitMs, const QStringList& run) {
    process_.setProgram(QStringLiteral(ORVA_CLERK_RUN));
    process_.setArguments(QStringList{archive, QString::number(waitMs)} + run);
    process_.start();
  }
  ~ClerkProgram() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  ClerkProgram(const ClerkProgram&) = delete;
  ClerkProgram& operator=(const ClerkProgram&) = delete;

  // Once it has the archive open.
  bool ready() {
    while (!process_.canReadLine())
      if (!process_.waitForReadyRead(20000)) return false;
    return process_.readLine().trimmed() == "ready";
  }
  // Lets it go now: the line is on its way before this returns.
  void go() {
    process_.write("go\n");
    process_.waitForBytesWritten(5000);
  }
  // What it said once done, or "failed: " and its errors when it did not end well.
  ClerkReport report() {
    ClerkReport r;
    if (!process_.waitForFinished(60000) || process_.exitCode() != 0) {
      r.said = QStringLiteral("failed: ") + QString::fromUtf8(process_.readAllStandardError());
      return r;
    }
    const QStringList lines = QString::fromUtf8(process_.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    r.said = lines.value(0);
    const QStringList times = lines.value(1).split(u' ');
    r.began = times.value(1).toLongLong();
    r.ended = times.value(2).toLongLong();
    return r;
  }

 private:
  QProcess process_;
};

// What an archive holds after the clerks, and what they were told.
struct Ending {
  QStringList rows;
  ClerkReport first, second;
};

struct ClerksCase {
  const char* name;
  QStringList first, second;
};

void PrintTo(const ClerksCase& c, std::ostream* os) { *os << c.name; }

// The rows only one of two archives holds, each marked with the one that
// holds it ("+" the round's, "-" the reference's).
QStringList rowsApart(const QStringList& round, const QStringList& reference) {
  QStringList apart;
  for (const QString& row : round)
    if (!reference.contains(row)) apart << u'+' + row;
  for (const QString& row : reference)
    if (!round.contains(row)) apart << u'-' + row;
  return apart;
}

const ClerksCase kClerksCases[] = {
    {"InvoicesFromOrders3And4", {"order-invoice", "3", "42"}, {"order-invoice", "4", "42"}},
    {"InvoicesFromCounterSales1And2", {"sale-invoice", "1", "42", "3660"}, {"sale-invoice", "2", "42", "1040"}},
    {"AnOrdersInvoiceAndASalesInvoice", {"order-invoice", "4", "42"}, {"sale-invoice", "1", "42", "3660"}},
    {"NotesFromOrders3And4", {"order-notes", "3"}, {"order-notes", "4"}},
    {"DeferredInvoicingAndAnOrdersInvoice", {"deferred"}, {"order-invoice", "3", "42"}},
    {"NotesFromOneOrderByBoth", {"order-notes", "3"}, {"order-notes", "3"}},
};

class TwoClerkProgramsTest : public test::DeferredFixture, public ::testing::WithParamInterface<ClerksCase> {
 protected:
  void SetUp() override {
    DeferredFixture::SetUp();
    setLastNumber(57);
    addRow("tabsca", {{"tcod", 4}, {"tdsc", "BO 60"}, {"tnrate", 1}, {"tprima", 60}, {"tiporata", "BO"}});
    addRow("trasportatori", {{"codtra", 1}, {"dsctraspo", "TRASPORTI VELOCI"}});
    addOrdersOfTwoCustomers();
    // Counter sale 1 of ROSSI: three detergents; sale 2 of VERDI: two pastas.
    addSale(1, 5, "ROSSI SNC", 3, "C", "8000000000048", 12.2, "22");
    addSale(2, 6, "VERDI SPA", 2, "A", "8000000000024", 5.2, "04");
    // Note 50 of VERDI, still to invoice.
    addNote(50, 6, QDate(2012, 3, 10));
    addLine(50, 1, "A", 2, 1.5);
    addLine(50, 2, "C", 1, 3.0, QStringLiteral("22"));
  }

  void addSale(int32_t number, int32_t customer, const char* name, int lines, const char* item, const char* ean,
               double price, const char* vat) {
    addRow("ventet", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"cliente", customer},
                      {"dsccliente", name}, {"codpagamento", 4}, {"flagfa", ""}, {"regis", "R"}});
    for (int bns = 1; bns <= lines; ++bns)
      addRow("venmot", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns}, {"articoli", item},
                        {"eanrig", ean}, {"przsco", price}, {"prezzo", price}, {"quantita", 1.0}, {"totrig", price},
                        {"iva", vat}, {"bflag1", "V"}, {"tipmov", "AR"}, {"descrizione", "RIGA"}});
  }

  // A copy of the archive as the fixture left it, opened once (its journal
  // set up) and closed again, as an installation the clerks start on.
  QString freshArchive(const QString& name) {
    const QString path = dir_.file(name);
    EXPECT_TRUE(data.exec(QStringLiteral("VACUUM INTO ?"), {path})) << data.lastError().toStdString();
    EXPECT_NE(db::Database::open(path, data::dataSchema()), nullptr);
    return path;
  }
  // Every row of every table of the archive at `path`.
  static QStringList rowsOf(const QString& path) {
    const auto archive = db::Database::open(path, data::dataSchema());
    if (!archive) return {QStringLiteral("the archive does not open")};
    QStringList tables;
    auto rs = db::Recordset::query(
        *archive, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                 "ORDER BY name"));
    for (; !rs.eof(); rs.moveNext()) tables << rs.text(QStringLiteral("name"));
    return test::tableRows(*archive, tables);
  }
  // The clerks one after the other, each run once the one before is over.
  Ending oneAfterTheOther(const QString& name, const std::vector<QStringList>& runs) {
    const QString path = freshArchive(name);
    std::vector<ClerkReport> reports;
    for (const QStringList& run : runs) {
      ClerkProgram clerk(path, 0, run);
      EXPECT_TRUE(clerk.ready()) << run.join(u' ').toStdString();
      clerk.go();
      reports.push_back(clerk.report());
    }
    reports.resize(2);
    return {rowsOf(path), reports[0], reports[1]};
  }
  // The two clerks at once: both programs started and the archive open,
  // then both let go, pressing `waits` ms later.
  Ending atOnce(const QString& name, const QStringList& first, const QStringList& second, std::pair<int, int> waits) {
    const QString path = freshArchive(name);
    ClerkProgram a(path, waits.first, first);
    ClerkProgram b(path, waits.second, second);
    EXPECT_TRUE(a.ready());
    EXPECT_TRUE(b.ready());
    a.go();
    b.go();
    const ClerkReport ra = a.report();
    return {{}, ra, b.report()};
  }

  test::TempDir dir_;
};

TEST_P(TwoClerkProgramsTest, EveryRoundEndsAsTheClerksOneAfterTheOtherOrOneAloneAndTheOtherToldWhy) {
  const ClerksCase& c = GetParam();
  const Ending firstThenSecond = oneAfterTheOther(QStringLiteral("ab.mdb"), {c.first, c.second});
  const Ending secondThenFirst = oneAfterTheOther(QStringLiteral("ba.mdb"), {c.second, c.first});
  const Ending firstAlone = oneAfterTheOther(QStringLiteral("a.mdb"), {c.first});
  const Ending secondAlone = oneAfterTheOther(QStringLiteral("b.mdb"), {c.second});
  // Each clerk alone makes their document, which changes the archive.
  ASSERT_TRUE(firstAlone.first.made()) << firstAlone.first.said.toStdString();
  ASSERT_TRUE(secondAlone.first.made()) << secondAlone.first.said.toStdString();
  ASSERT_NE(firstAlone.rows, rowsOf(freshArchive(QStringLiteral("untouched.mdb"))));

  std::map<std::string, int> endings;
  int overlapping = 0;
  const int rounds = clerkRounds();
  const unsigned seed = clerkSeed();
  SCOPED_TRACE("ORVA_CLERK_SEED=" + std::to_string(seed));
  PressMoments moments(seed);
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(round);
    const QString name = QStringLiteral("round%1.mdb").arg(round);
    Ending e = atOnce(name, c.first, c.second, moments.next(round));
    e.rows = rowsOf(dir_.file(name));
    const std::string said = e.first.said.toStdString() + " / " + e.second.said.toStdString();
    if (e.first.began < e.second.ended && e.second.began < e.first.ended) ++overlapping;

    // No number is given twice.
    if (e.first.made() && e.second.made()) {
      const auto [a1, a2] = numbersOf(e.first);
      const auto [b1, b2] = numbersOf(e.second);
      EXPECT_TRUE(a2 < b1 || b2 < a1) << said;
    }
    // A clerk refused is told why.
    for (const ClerkReport* r : {&e.first, &e.second})
      if (!r->made()) {
        EXPECT_TRUE(r->said.startsWith(QLatin1String("refused ")) && r->said.size() > 9) << said;
      }
    const auto same = [&e](const Ending& reference, const ClerkReport& first, const ClerkReport& second) {
      return e.rows == reference.rows && first.said == reference.first.said && second.said == reference.second.said;
    };
    if (same(firstThenSecond, e.first, e.second))
      ++endings["as the first clerk then the second: " + said];
    else if (same(secondThenFirst, e.second, e.first))
      ++endings["as the second clerk then the first: " + said];
    else if (e.rows == firstAlone.rows && e.first.said == firstAlone.first.said && !e.second.made())
      ++endings["as the first clerk alone: " + said];
    else if (e.rows == secondAlone.rows && e.second.said == secondAlone.first.said && !e.first.made())
      ++endings["as the second clerk alone: " + said];
    else
      ADD_FAILURE() << "round " << round << " ends as no clerks one after the other would: " << said
                    << "\n  against the first clerk then the second:\n  "
                    << rowsApart(e.rows, firstThenSecond.rows).join(QStringLiteral("\n  ")).toStdString();
    QFile::remove(dir_.file(name));
  }
  std::cout << c.name << ": " << rounds << " rounds (seed " << seed << "), " << overlapping
            << " with the two runs overlapping\n";
  for (const auto& [ending, times] : endings) std::cout << "  " << times << " " << ending << '\n';
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoClerkProgramsTest, ::testing::ValuesIn(kClerksCases),
                         [](const ::testing::TestParamInfo<ClerksCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva::sales
