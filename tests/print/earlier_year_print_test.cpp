#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <functional>

#include "cups_queue.h"
#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/RangePrintForm.h"
#include "print/prt10.h"
#include "print/prt10a.h"
#include "purchase/lists/SupplierDocumentLists.h"
#include "purchase/lists/ord05.h"
#include "purchase/returns/bol02b.h"
#include "purchase/returns/fat06.h"
#include "purchase/returns/fat07.h"
#include "sales/creditnotes/fat04.h"
#include "sales/deliverynotes/NoteList.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/deliverynotes/bol10.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/fat01.h"
#include "sales/orders/ven06.h"
#include "stock/InventoryList.h"
#include "stock/InventoryListForm.h"
#include "support/DemoMenuTest.h"
#include "support/DocumentCopy.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The demo's documents of its working year (2012) beside a document of the
// same number of the year before, another party's: whatever opens that
// earlier document and hands it to its print form, the form shows its year
// and prints it, not the working year's document of that number.
class EarlierYearPrintFixture : public DemoMenuTest {
 public:
  using DemoMenuTest::fx;
  static constexpr int kEarlier = 2011;
  // The working year's documents name these; their earlier copies another.
  static inline const QString kCustomerNow = QStringLiteral("BAR CENTRALE DI BIANCHI PAOLO");
  static inline const QString kCustomerThen = QStringLiteral("ALIMENTARI VERDI ANNA");  // customer 3

  db::Database& data() { return *fx.ctx().dataDb(); }
  int company() { return fx.ws().codsoc; }

  // Copies document `number` of `tables` (of `series`, where its kind has
  // one) of the working year, header and lines, into kEarlier, with the
  // header's fields `header` and every line's `lines` set in the copy.
  void copyToEarlierYear(const documents::DocumentTables& t, int32_t number, const QString& series,
                         const QVariantMap& header, const QVariantMap& lines = {}) {
    copyDocumentToYear(data(), t, company(), fx.ws().annolav, number, series, kEarlier, header, lines);
  }
  // An invoice or credit note of the working year copied as customer 3's.
  void copyInvoice(int32_t number, const QString& series) {
    copyToEarlierYear(documents::kInvoices, number, series,
                      {{"cliente", 3}, {"dsccliente", kCustomerThen}, {"codsede", 0}, {"dataor", QDate(2011, 2, 9)}});
  }

  template <class F>
  F* form(const char* name) {
    return fx.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  template <class F>
  F* open(const char* name, const DocumentOpening& opening) {
    return fx.ctx().forms().show<F>(QString::fromLatin1(name), opening);
  }
  // A list's first row chosen, as a click on it chooses it.
  static void chooseFirstRow(QTableView* grid) {
    ASSERT_GT(grid->model()->rowCount(), 0);
    grid->setCurrentIndex(grid->model()->index(0, 0));
  }
  // A range print form's A4 run on "HP-Ufficio", company 1's question answered Yes.
  void printOnSheets(print::RangePrintForm* print) {
    if (print->DBCombo1) print->printerChosen(print->DBCombo1->findText(QStringLiteral("HP-Ufficio")));
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(print->Command1);
  }
  // Whether some job printed `text`.
  bool printed(const QString& text) {
    for (const auto& request : fx.prints().requests())
      if (auto r = std::dynamic_pointer_cast<PrintRecorder>(request.surface); r && r->findContaining(text)) return true;
    return false;
  }
};

// One opener of a print form on an earlier year's document.
struct EarlierYearCase {
  const char* name;                                           // the test's
  std::function<void(EarlierYearPrintFixture&)> prepare;      // the earlier year's document
  std::function<void(EarlierYearPrintFixture&)> askForPrint;  // the opener, as the clerk uses it
  const char* printForm;
  std::function<void(EarlierYearPrintFixture&, Form*)> print;  // the print form's run
  QString then, now;  // what the earlier document prints, what the working year's
};

void PrintTo(const EarlierYearCase& c, std::ostream* os) { *os << c.name; }

class EarlierYearPrintTest : public EarlierYearPrintFixture, public ::testing::WithParamInterface<EarlierYearCase> {};

using F = EarlierYearPrintFixture;
constexpr int kEarlier = F::kEarlier;

void onSheets(F& t, Form* f) { t.printOnSheets(dynamic_cast<print::RangePrintForm*>(f)); }
// A print form's button clicked, the office printer chosen first where the
// form offers a choice.
std::function<void(F&, Form*)> click(const char* button) {
  return [button](F&, Form* f) {
    if (auto* range = dynamic_cast<print::RangePrintForm*>(f); range && range->DBCombo1)
      range->printerChosen(range->DBCombo1->findText(QStringLiteral("HP-Ufficio")));
    test::click(f->findChild<QPushButton*>(QString::fromLatin1(button)));
  };
}
void copyInvoiceFA(F& t) { t.copyInvoice(1, "FA"); }
void copyNote(F& t) {
  t.copyToEarlierYear(documents::kDeliveryNotes, 2, "BA", {{"cliente", 3}, {"dsccliente", F::kCustomerThen}});
}
void copyOrder(F& t) {
  t.copyToEarlierYear(documents::kCustomerOrders, 1, {}, {{"cliente", 3}, {"dsccliente", F::kCustomerThen}});
}
void copyReturn(F& t) {
  t.copyToEarlierYear(documents::kSupplierReturns, 1, {},
                      {{"cliente", 3}, {"dsccliente", QStringLiteral("DISTILLERIA DEL GARDA S.N.C.")}});
}
sales::InvoiceListFilter earlierInvoices(F& t) {
  sales::InvoiceListFilter filter;
  filter.company = t.company();
  filter.year = kEarlier;
  filter.series = "FA";
  filter.type = "FATTIMM";
  return filter;
}
purchase::SupplierListFilter earlierSupplierDocuments(F& t) {
  purchase::SupplierListFilter filter;
  filter.company = t.company();
  filter.year = kEarlier;
  return filter;
}

// List `name` shown on `filter`, its first row chosen.
template <class List, class Filter>
List* onItsFirstRow(F& t, const char* name, const Filter& filter) {
  auto* list = t.fx.ctx().forms().show<List>(QString::fromLatin1(name), filter);
  F::chooseFirstRow(list->flex1);
  return list;
}

const EarlierYearCase kCases[] = {
    {"InvoiceEntryFinishingDialog", copyInvoiceFA,
     [](F& t) {
       test::click(t.open<sales::fat02>("fat02", {{t.company(), kEarlier, 1, "FA"}, "FATTIMM"})->Command9);
       test::click(t.form<sales::bol02a>("bol02a")->Command2);
     },
     "prt10", onSheets, F::kCustomerThen, F::kCustomerNow},
    {"InvoiceEntryWithholdingPrint", copyInvoiceFA,
     [](F& t) {
       test::click(t.open<sales::fat02>("fat02", {{t.company(), kEarlier, 1, "FA"}, "FATTIMM"})->Command5);
     },
     "prt10r", onSheets, F::kCustomerThen, F::kCustomerNow},
    {"CreditNote", [](F& t) { t.copyInvoice(1, "NC"); },
     [](F& t) {
       test::click(t.open<sales::fat04>("fat04", {{t.company(), kEarlier, 1, "NC"}, "NCREDCLI"})->Command4);
     },
     "prt10", onSheets, F::kCustomerThen, F::kCustomerNow},
    {"InvoiceListReprint", copyInvoiceFA,
     [](F& t) { test::click(onItsFirstRow<sales::fat01>(t, "fat01", earlierInvoices(t))->Command1); }, "prt10a",
     click("Command2"), F::kCustomerThen, F::kCustomerNow},
    {"InvoiceListRangePrint", copyInvoiceFA,
     [](F& t) { test::click(onItsFirstRow<sales::fat01>(t, "fat01", earlierInvoices(t))->Command7); }, "prt09",
     click("Command2"), F::kCustomerThen, F::kCustomerNow},
    {"NoteEntryFinishingDialog", copyNote,
     [](F& t) {
       test::click(t.open<sales::bol04>("bol04", {{t.company(), kEarlier, 2, "BA"}, "DDTVEN"})->Command4);
       test::click(t.form<sales::bol01a>("bol01a")->Command2);
     },
     "prt11", onSheets, F::kCustomerThen, F::kCustomerNow},
    {"NoteList", copyNote,
     [](F& t) {
       sales::NoteListFilter filter;
       filter.company = t.company();
       filter.year = kEarlier;
       filter.series = "BA";
       test::click(onItsFirstRow<sales::bol10>(t, "bol10", filter)->Command1);
     },
     "prt11", onSheets, F::kCustomerThen, F::kCustomerNow},
    // The earlier year's first note, beside the working year's note 1.
    {"NoteMadeFromAnOrder", copyOrder,
     [](F& t) {
       t.fx.ctx().forms().show<sales::bol01>(
           QStringLiteral("bol01"),
           sales::NoteFromOrderOpening{{t.company(), kEarlier, 1, {}}, "DDTVEN", 3, F::kCustomerThen});
       t.fx.msgs().answer(MsgAnswer::Yes);
       test::click(t.form<sales::bol01>("bol01")->Command2);
     },
     "prt11", onSheets, F::kCustomerThen, QStringLiteral("SUPERMERCATO ROSSI")},
    // The earlier year's first invoice, beside the working year's invoice 1.
    {"InvoiceMadeFromAnOrder", copyOrder,
     [](F& t) {
       t.fx.ctx().forms().show<sales::bol02>(
           QStringLiteral("bol02"),
           sales::InvoiceFromOrderOpening{{t.company(), kEarlier, 1, {}}, "FATTIMM", 3, F::kCustomerThen});
       t.fx.msgs().answer(MsgAnswer::Yes);
       // Dated in the year it is numbered in.
       t.form<sales::bol02>("bol02")->data1w->setText(QStringLiteral("30/12/2011"));
       test::click(t.form<sales::bol02>("bol02")->Command2);
     },
     "prt10", onSheets, F::kCustomerThen, F::kCustomerNow},
    {"ReturnsList", copyReturn,
     [](F& t) { test::click(onItsFirstRow<purchase::fat06>(t, "fat06", earlierSupplierDocuments(t))->Command1); }, "prt13",
     click("Command1"), QStringLiteral("DISTILLERIA DEL GARDA"), QStringLiteral("MOLINO BERGAMASCO")},
    {"ReturnEntry", copyReturn,
     [](F& t) {
       t.open<purchase::fat07>("fat07", {{t.company(), kEarlier, 1, {}}, "DDTRESFOR"})->stampa();
       // A type that travels asks for its transport first.
       if (auto* transport = t.form<purchase::bol02b>("bol02b")) {
         for (QLineEdit* box : {transport->colliw, transport->pesow, transport->spesew}) box->setText("0");
         test::click(transport->Command2);
       }
     },
     "prt13", click("Command1"), QStringLiteral("DISTILLERIA DEL GARDA"), QStringLiteral("MOLINO BERGAMASCO")},
    {"OrderListOrderPrint", copyOrder,
     [](F& t) {
       test::click(onItsFirstRow<sales::ven06>(t, "ven06", sales::openingOrderSelection(t.company(), kEarlier))->Command1);
     },
     "vindo04", click("Command2"), F::kCustomerThen, F::kCustomerNow},
    {"OrderListNotePrint", copyOrder,
     [](F& t) {
       test::click(onItsFirstRow<sales::ven06>(t, "ven06", sales::openingOrderSelection(t.company(), kEarlier))->Command7);
     },
     "prt08", click("Command2"), F::kCustomerThen, F::kCustomerNow},
    {"SupplierOrderList",
     [](F& t) {
       t.copyToEarlierYear(documents::kSupplierOrders, 1, {},
                           {{"codfor", 3}, {"dscfornitore", QStringLiteral("DISTILLERIA DEL GARDA S.N.C.")}});
     },
     [](F& t) { test::click(onItsFirstRow<purchase::ord05>(t, "ord05", earlierSupplierDocuments(t))->Command1); }, "prt15",
     click("Command2"), QStringLiteral("DISTILLERIA DEL GARDA"), QStringLiteral("MOLINO BERGAMASCO")},
    {"InventoryList",
     [](F& t) {
       t.copyToEarlierYear(documents::kInventories, 1, {}, {}, {{"descrizione", QStringLiteral("CONTATO NEL 2011")}});
     },
     [](F& t) {
       stock::InventoryListFilter filter;
       filter.company = t.company();
       filter.year = kEarlier;
       test::click(onItsFirstRow<stock::inv01>(t, "inv01", filter)->Command1);
     },
     "prt14", click("Command1"), QStringLiteral("CONTATO NEL 2011"), QStringLiteral("PASTA DI SEMOLA")},
};

TEST_P(EarlierYearPrintTest, TheOpenerPrintsTheEarlierYearsDocumentItHands) {
  const EarlierYearCase& c = GetParam();
  ASSERT_EQ(fx.ws().annolav, 2012);
  c.prepare(*this);
  fx.prints().clear();
  fx.msgs().clear();
  c.askForPrint(*this);
  auto* print = form<Form>(c.printForm);
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  // The year shown, where the form shows one (the order's note print has none).
  if (auto* shownYear = print->findChild<QLineEdit*>(QStringLiteral("annow")))
    EXPECT_EQ(shownYear->text(), QString::number(kEarlier));
  EXPECT_EQ(fx.ws().annolav, 2012) << "the opener leaves the working year alone";
  c.print(*this, print);
  EXPECT_TRUE(printed(c.then)) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_FALSE(printed(c.now));
  EXPECT_EQ(fx.ws().annolav, 2012) << "the print leaves the working year alone";
}

INSTANTIATE_TEST_SUITE_P(EachOpener, EarlierYearPrintTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EarlierYearCase>& info) {
                           return std::string(info.param.name);
                         });

// The text pdftotext reads back from the PDF file at `path`.
QString pdfText(const QString& path) {
  QProcess read;
  read.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
             {QStringLiteral("-layout"), path, QStringLiteral("-")});
  read.waitForFinished(30000);
  return QString::fromUtf8(read.readAllStandardOutput());
}

// The earlier year's invoice opened in its entry and finished: "Crea file
// PDF" writes that invoice's file, named after its customer, number and
// date, and the A4 run through the system's PDF queue prints it too.
TEST_F(EarlierYearPrintFixture, AnEarlierYearsInvoiceFromItsEntryReadsBackFromItsPdf) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  copyInvoice(1, "FA");
  test::click(open<sales::fat02>("fat02", {{company(), kEarlier, 1, "FA"}, "FATTIMM"})->Command9);
  test::click(form<sales::bol02a>("bol02a")->Command2);
  auto* print = form<print::prt10>("prt10");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->annow->text(), "2011");
  test::click(print->Command3);
  const QDir folder(fx.root() + "/DATI/PDF");
  const QStringList files = folder.entryList({"*.pdf"});
  ASSERT_EQ(files.size(), 1) << print->txtStatus->toPlainText().toStdString();
  EXPECT_EQ(files.first(), "000003_ALIMENTARI VERDI ANN_000001_09-02-2011.pdf");  // the name's first 20 characters
  const QString file = pdfText(folder.filePath(files.first()));
  EXPECT_TRUE(file.contains(kCustomerThen)) << file.toStdString();
  EXPECT_TRUE(file.contains("FA/1")) << file.toStdString();
  EXPECT_TRUE(file.contains("09/02/2011")) << file.toStdString();
  EXPECT_FALSE(file.contains("BAR CENTRALE")) << file.toStdString();

  if (!cupsQueueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  SystemPrinters printers;
  SystemDestinations system(printers);
  fx.prints().make = [&system](RecordingDestinations::Kind, const QString&) { return system.printer(kCupsPdfQueue); };
  const QStringList before = cupsPdfFiles();
  printOnSheets(print);
  const QString queued = readBackFromQueue(before, {kCustomerThen, QStringLiteral("09/02/2011")});
  EXPECT_TRUE(queued.contains("FA/1")) << queued.toStdString();
  EXPECT_FALSE(queued.contains("BAR CENTRALE")) << queued.toStdString();
}

// The earlier year's invoice chosen in the invoice list of its year and
// reprinted through the system's PDF queue.
TEST_F(EarlierYearPrintFixture, AnEarlierYearsInvoiceReprintedFromItsListReadsBackFromTheCupsQueue) {
  if (!cupsQueueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  copyInvoice(1, "FA");
  auto* list = fx.ctx().forms().show<sales::fat01>(QStringLiteral("fat01"), earlierInvoices(*this));
  chooseFirstRow(list->flex1);
  test::click(list->Command1);
  auto* reprint = form<print::prt10a>("prt10a");
  ASSERT_NE(reprint, nullptr);
  EXPECT_EQ(reprint->annow->text(), "2011");
  SystemPrinters printers;
  SystemDestinations system(printers);
  fx.prints().make = [&system](RecordingDestinations::Kind, const QString&) { return system.printer(kCupsPdfQueue); };
  const QStringList before = cupsPdfFiles();
  reprint->printerChosen(reprint->DBCombo1->findText(QStringLiteral("HP-Ufficio")));
  test::click(reprint->Command1);
  const QString queued = readBackFromQueue(before, {kCustomerThen, QStringLiteral("09/02/2011")});
  EXPECT_FALSE(queued.contains("BAR CENTRALE")) << queued.toStdString();
}

}  // namespace
}  // namespace orva::test
