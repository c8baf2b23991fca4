// A clerk at the program, for the tests of two programs on one archive: it
// opens the archive, waits until told to go (a line on its input), lets
// WAIT_MS pass (the moment the test drew), and presses one run's button: the
// run the dialog calls, with the request the fixtures build for it. It says
// on its output what the clerk is shown ("made FIRST LAST" or
// "refused SENTENCE"), then "at BEGAN ENDED": the steady clock's
// nanoseconds when the run began and ended.
//
//   orva_clerk_run ARCHIVE WAIT_MS order-invoice ORDER NUMBER
//   orva_clerk_run ARCHIVE WAIT_MS sale-invoice SALE NUMBER TOTAL_CENTS
//   orva_clerk_run ARCHIVE WAIT_MS order-notes ORDER
//   orva_clerk_run ARCHIVE WAIT_MS deferred

#include <QCoreApplication>
#include <QStringList>
#include <chrono>
#include <optional>
#include <iostream>
#include <string>
#include <thread>

#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "sales/deferred_fixture.h"
#include "sales/invoices/InvoiceFromCounterSale.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/orders_fixture.h"

namespace {

using namespace orva;

struct ClerkSaid {
  bool made = false;
  int32_t first = 0, last = 0;
  QString refusal;
};

ClerkSaid ofInvoiceRun(const sales::InvoiceRunResult& r) {
  if (r.outcome == sales::InvoiceRunOutcome::Made) return {true, r.firstNumber, r.lastNumber, {}};
  return {false, 0, 0, sales::invoiceRunMessage(r)};
}

// The run named on the command line, on `data`; nullopt when it names none.
std::optional<ClerkSaid> press(db::Database& data, const QStringList& run) {
  const QString kind = run.value(0);
  const auto number = [&run](int i) { return int32_t(run.value(i).toInt()); };
  if (kind == QLatin1String("order-invoice") && run.size() == 3) {
    const sales::InvoiceRunRequest request = test::OrdersFixture::invoiceRequest(number(2));
    const documents::DocumentKey order{request.company, request.year, number(1), {}};
    return ofInvoiceRun(sales::makeInvoiceFromOrder(data, request, order));
  }
  if (kind == QLatin1String("sale-invoice") && run.size() == 4) {
    const sales::InvoiceRunRequest request = test::OrdersFixture::invoiceRequest(number(2));
    const documents::CounterSale sale{true, request.company, request.year, number(1)};
    const Currency total = Currency::fromRaw(run.value(3).toLongLong() * (Currency::kScale / 100));
    return ofInvoiceRun(sales::makeInvoiceFromCounterSale(data, request, sale, {}, total));
  }
  if (kind == QLatin1String("order-notes") && run.size() == 2) {
    const sales::NotesFromOrderResult r = sales::makeNotesFromOrder(data, test::OrdersFixture::notesRequest(number(1)));
    if (r.outcome == sales::NotesFromOrderOutcome::Made) return ClerkSaid{true, r.firstNumber, r.lastNumber, {}};
    return ClerkSaid{false, 0, 0, sales::notesFromOrderMessage(r.outcome)};
  }
  if (kind == QLatin1String("deferred") && run.size() == 1) {
    const sales::DeferredRunResult r = sales::runDeferredInvoicing(data, test::DeferredFixture::request());
    if (r.written()) return ClerkSaid{true, r.firstNumber, r.lastNumber, {}};
    return ClerkSaid{false, 0, 0, sales::deferredRunRefusal(r)};
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 3) {
    std::cerr << "usage: orva_clerk_run ARCHIVE WAIT_MS RUN [ARGS...]\n";
    return 2;
  }
  QString error;
  const auto data = db::Database::open(args[0], data::dataSchema(), &error);
  if (!data) {
    std::cerr << "the archive does not open: " << error.toStdString() << '\n';
    return 2;
  }
  std::cout << "ready" << std::endl;
  std::string go;
  std::getline(std::cin, go);
  std::this_thread::sleep_for(std::chrono::milliseconds(args[1].toInt()));
  const auto began = std::chrono::steady_clock::now().time_since_epoch();
  const std::optional<ClerkSaid> said = press(*data, args.mid(2));
  const auto ended = std::chrono::steady_clock::now().time_since_epoch();
  if (!said) {
    std::cerr << "no such run: " << args.mid(2).join(u' ').toStdString() << '\n';
    return 2;
  }
  if (said->made)
    std::cout << "made " << said->first << ' ' << said->last << std::endl;
  else
    std::cout << "refused " << said->refusal.toStdString() << std::endl;
  // When the run began and ended, for the test to see whether the two clerks' runs overlapped.
  std::cout << "at " << std::chrono::nanoseconds(began).count() << ' ' << std::chrono::nanoseconds(ended).count()
            << std::endl;
  return 0;
}
