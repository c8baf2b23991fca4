/*
 * Prints invoices, returns, delivery notes and orders through a real CUPS queue that writes PDFs,
 * then checks the text pdftotext reads back. Each test stores its rows, fills a DocumentRun with
 * tables, a range, a layout and the callbacks that read or value the document, and runs it on the
 * queue's printer. The folder is listed before printing; the new file that holds the expected
 * marks is the result and is deleted once read. Where the queue or pdftotext is missing, the tests
 * skip.
 */
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrinterService.h"
#include "print/DocumentRun.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/layouts/InvoicePrintLayouts.h"
#include "print/layouts/OrderLayouts.h"
#include "print/InvoiceNoteReferences.h"
#include "print/OrderDocument.h"
#include "documents/CustomerOrders.h"
#include "print/layouts/Layout89Layouts.h"
#include "print/DocumentVat.h"
#include "print/ReturnPrintFigures.h"
#include "print/layouts/ReturnLayouts.h"
#include "print/layouts/SupplierOrderLayouts.h"
#include "cups_queue.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// Holds the print and read-back steps most of the tests share. A test leaves the run's surface
// alone, since printThroughQueue sets it, and fills in the rest.
class CupsPrintTest : public PrintFixture {
 protected:
  // Prints the run to the PDF queue and reads back the file the queue wrote
  // for it: the new file whose text holds `mark`.
  QString printThroughQueue(print::DocumentRun run, const QString& mark) {
    SystemPrinters printers;
    // Taken before the run starts: readBackFromQueue passes over every name in this list, so a
    // later listing could already contain the new file and hide it.
    const QStringList before = cupsPdfFiles();
    SystemDestinations destinations(printers);
    // The closure refers to the local destinations, so the run has to finish inside this function.
    // The run is a copy, and the caller's own keeps its surface as it was.
    run.surface = [&destinations](const print::PrintedDocument&, QString*) {
      return destinations.printer(kCupsPdfQueue);
    };
    const print::DocumentRunOutcome outcome = print::runDocuments(data, run);
    // A failure here does not end the function: a run that printed nothing still waits up to a
    // minute for its file, and the read-back then adds a failure of its own.
    EXPECT_EQ(outcome.printed.size(), 1) << outcome.failure.toStdString();
    return readBackFromQueue(before, {mark});
  }
  static bool queueReady() { return cupsQueueReady(); }
};

// An invoice printed through the system's PDF queue, by its name, and read
// back from the file the queue wrote.
TEST_F(CupsPrintTest, AnInvoicePrintedThroughTheCupsPdfQueueReadsBack) {
  // Stands ahead of the printing because without the queue the read-back would wait its full
  // minute and fail. GTEST_SKIP returns only from the function it is written in, so it belongs in
  // the test body.
  if (!queueReady())
    GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString()
                 << " and pdftotext (scripts/cups-queue.sh starts one where it can)";
  addInvoice(45, {{"codtra", 7}});
  addInvoiceLine(45, 1, {{"quantita", 10.0}, {"prezzo", 10.0}, {"totrig", 100.0}});
  print::DocumentRun run;
  run.tables = &documents::kInvoices;
  run.noun = QStringLiteral("Fattura");
  // The range begins with a whole key and ends with a bare number; the same number in both keeps
  // the run to one document.
  run.first = invoiceKey(45);
  run.last = 45;
  run.layout = &print::invoiceSheetLayout();
  run.choices = {true, true, 1};
  run.figures = [this](print::PrintedDocument& doc) { doc.vat = print::invoiceVatFigures(data, doc); };
  const QString text = printThroughQueue(run, QStringLiteral("FA/45"));
  EXPECT_TRUE(text.contains(QStringLiteral("BAR SPORT"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("FATTURA"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("FA/45"))) << text.toStdString();
  // No row added here holds this amount, so it has to be calculated: 10 x 10,00 gives 100,00, and
  // 22,00 of VAT goes on top.
  EXPECT_TRUE(text.contains(QStringLiteral("122,00"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("TRASPORTI VELOCI SRL"))) << text.toStdString();
}

// A return to a supplier through the same queue, on A4 in two copies and
// on the continuous form, each read back from its own file.
TEST_F(CupsPrintTest, AReturnPrintsThroughTheCupsPdfQueueInBothLayouts) {
  if (!queueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  addRow("fornitori", {{"codfornitore", 12}, {"dscfornitore", "GRANAI RIUNITI SPA"}, {"indirizzo", "VIA MULINO 4"}});
  // The header's figures agree with each other: 14.88 + 10.00 = 24.88 taxable, 0.60 + 2.20 = 2.80
  // VAT, 27.68 in all. The type is padded with blanks to 13 characters.
  addRow("reste", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 4501}, {"dataor", QDate(2012, 3, 15)},
                   {"cliente", 12}, {"codsede", 0}, {"tipodoc", QStringLiteral("DDTRESFOR").leftJustified(13)},
                   {"imp01", 14.88}, {"iva01", "04"}, {"ims01", 0.6}, {"imp02", 10.0}, {"iva02", "22"},
                   {"ims02", 2.2}, {"totimp", 24.88}, {"totiva", 2.8}, {"totale", 27.68}, {"porto", "FRANCO"}});
  // The only line, 24 x 0.62 = 14.88, accounts for the first VAT slot alone. The second slot's
  // 10.00 has no line behind it, so finding it in print shows that the header's slots were used.
  addRow("resmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 4501}, {"bns", 1}, {"articoli", "A1"},
                   {"descrizione", "SEMOLA RESA 4501"}, {"unitam", "PZ"}, {"quantita", 24.0}, {"prezzo", 0.62},
                   {"totrig", 14.88}, {"iva", "04"}, {"bflag1", "V"}});
  // A layout goes with its own choice of VAT slots and number of copies. The copies serve twice:
  // as the setting given to the run and as the number of times the line's description must occur
  // in the file.
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    print::ReturnSlots vatSlots;
    int copies;
  } cases[] = {{"A4", print::returnSheetLayout(), print::ReturnSlots::All, 2},
               {"continuous", print::returnContinuousLayout(), print::ReturnSlots::AfterFirst, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    print::DocumentRun run;
    run.tables = &documents::kSupplierReturns;
    run.noun = QStringLiteral("Documento");
    run.first = {kCompany, kYear, 4501, QString()};
    run.last = 4501;
    run.layout = &c.layout;
    run.choices = {true, false, 1};
    run.choices.drawnCopies = c.copies;
    // A lambda cannot capture a member such as c.vatSlots by its name, so the value is copied to a
    // local first.
    const print::ReturnSlots vatSlots = c.vatSlots;
    run.figures = [this, vatSlots](print::PrintedDocument& doc) {
      doc.vat = print::returnVatFigures(data, doc, vatSlots);
    };
    const QString text = printThroughQueue(run, QStringLiteral("SEMOLA RESA 4501"));
    EXPECT_TRUE(text.contains(QStringLiteral("GRANAI RIUNITI SPA"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("27,68"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("10,00"))) << "the second VAT slot" << text.toStdString();
    // Both A4 copies are in the one file read back, so the description is counted twice there and
    // once on the continuous form.
    EXPECT_EQ(text.count(QStringLiteral("SEMOLA RESA 4501")), c.copies) << text.toStdString();
  }
}

// The layouts "8" and "9" through the same queue: an invoice on A4 and a
// delivery note on the layout 9 continuous form.
TEST_F(CupsPrintTest, TheLayouts8And9PrintThroughTheCupsPdfQueue) {
  if (!queueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  addInvoice(145);
  addInvoiceLine(145, 1, {{"quantita", 10.0}, {"prezzo", 10.0}, {"totrig", 100.0}});
  addNote(146);
  addLine(146, 1, {{"quantita", 10.0}, {"prezzo", 10.0}, {"totrig", 100.0}});
  print::DocumentRun invoice;
  invoice.tables = &documents::kInvoices;
  invoice.noun = QStringLiteral("Fattura");
  invoice.first = invoiceKey(145);
  invoice.last = 145;
  invoice.layout = &print::layout89InvoiceSheetLayout();
  invoice.figures = [this](print::PrintedDocument& doc) { doc.vat = print::invoiceVatFigures(data, doc); };
  const QString sheet = printThroughQueue(invoice, QStringLiteral("145"));
  EXPECT_TRUE(sheet.contains(QStringLiteral("BAR SPORT"))) << sheet.toStdString();
  EXPECT_TRUE(sheet.contains(QStringLiteral("122,00"))) << sheet.toStdString();
  // Starts as a copy of the invoice's run, so whatever differs has to be set again. With figures
  // left out, the note would be valued by invoiceVatFigures.
  print::DocumentRun note = invoice;
  note.tables = &documents::kDeliveryNotes;
  note.noun = QStringLiteral("DDT");
  note.first = noteKey(146);
  note.last = 146;
  note.layout = &print::layout9NoteContinuousLayout();
  note.figures = [this](print::PrintedDocument& doc) {
    doc.vat = print::noteVatFigures(data, doc, print::kContinuousNoteVat);
  };
  // The layout prints number 146 with a leading zero, and the mark that picks out the file has to
  // be written the same way.
  const QString form = printThroughQueue(note, QStringLiteral("0146"));
  EXPECT_TRUE(form.contains(QStringLiteral("BAR SPORT"))) << form.toStdString();
  EXPECT_TRUE(form.contains(QStringLiteral("0146"))) << form.toStdString();
}

// The invoice print by range in both its layouts, and an order as a
// delivery note, each through the PDF queue and read back.
TEST_F(CupsPrintTest, TheRangeInvoiceAndTheOrderNotePrintThroughTheCupsPdfQueue) {
  if (!queueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  // The line names delivery note 4508 of 14 March 2012, which is a different number from the
  // invoice's 4509, so the two cannot be confused in the text.
  addInvoice(4509);
  addInvoiceLine(4509, 1, {{"quantita", 10.0}, {"prezzo", 10.0}, {"totrig", 100.0}, {"numbo", 4508},
                           {"databo", QDate(2012, 3, 14)}});
  for (const print::DocumentLayout* layout : {&print::invoicePrintContinuousLayout(), &print::invoicePrintSheetLayout()}) {
    print::DocumentRun run;
    run.tables = &documents::kInvoices;
    run.noun = QStringLiteral("Fattura");
    run.first = invoiceKey(4509);
    run.last = 4509;
    run.layout = layout;
    // Replaces the run's reading step to add the note references to the lines before they are laid
    // out. When no document could be read, the result is passed on untouched, with whatever it
    // reports.
    run.read = [](db::Database& db, const documents::DocumentKey& key, const print::StoredRow& company) {
      print::DocumentRead read = print::readPrintedDocument(db, documents::kInvoices, key, company);
      if (read.document) read.document->lines = print::withNoteReferences(read.document->lines);
      return read;
    };
    run.figures = [this](print::PrintedDocument& doc) { doc.vat = print::invoiceVatFigures(data, doc); };
    // The mark is the referenced note's number, not the invoice's: without the printed reference
    // no file would match, and the read-back would fail after its minute.
    const QString text = printThroughQueue(run, QStringLiteral("4508"));
    EXPECT_TRUE(text.contains(QStringLiteral("Rif.DDT N"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("14/03/2012"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("BAR SPORT"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("122,00"))) << text.toStdString();
  }
  addRow("testa", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 4510}, {"cliente", 123},
                   {"codsede", 0}, {"dataor", QDate(2012, 4, 20)}});
  addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 4510}, {"bns", 1}, {"articoli", "MELE"},
                       {"descrizione", "MELE GOLDEN 4510"}, {"unitam", "KG"}, {"quantita", 4.0}, {"prezzo", 2.5},
                       {"totrig", 10.0}, {"iva", "04"}});
  print::DocumentRun order;
  order.tables = &documents::kCustomerOrders;
  order.noun = QStringLiteral("Ordine");
  order.first = documents::orderKey(kCompany, kYear, 4510, QString());
  order.last = 4510;
  order.layout = &print::orderNoteLayout();
  // The date and time are fixed, a day after the order's own date, so the result does not depend
  // on when the test runs. The company row is not needed and stays unnamed.
  order.read = [](db::Database& db, const documents::DocumentKey& key, const print::StoredRow&) {
    return print::readCheckedOrder(db, key, QDateTime(QDate(2012, 4, 21), QTime(9, 0)));
  };
  const QString note = printThroughQueue(order, QStringLiteral("MELE GOLDEN 4510"));
  EXPECT_TRUE(note.contains(QStringLiteral("Netto ="))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("10,00"))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("BAR SPORT"))) << note.toStdString();
}

// A supplier order printed through the PDF queue in each of its layouts,
// each read back from the file the queue wrote for it.
TEST_F(CupsPrintTest, ASupplierOrderPrintsThroughTheCupsPdfQueueInEachLayout) {
  if (!queueReady()) GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString();
  SystemPrinters printers;

  addRow("fornitori", {{"codfornitore", 12}, {"dscfornitore", "GRANAI RIUNITI SPA"}});
  addRow("testao", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 4711}, {"codfor", 12}, {"cliente", 123}});
  addRow("ordini", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", 4711}, {"bns", 1}, {"articoli", "FAR00"},
                    {"descrizione", "FARINA TIPO 00"}, {"quantita", 10.0}, {"costof", 2.1234}, {"iva", "04"}});
  // Printers and destinations are made once for all three layouts. The steps of printThroughQueue
  // are written out below because the file is recognised by two marks, and that helper takes one.
  SystemDestinations destinations(printers);
  // The title is text expected from that layout alone, and it tells its file from those of the
  // other two, which print the same order.
  struct Case {
    const print::DocumentLayout& layout;
    print::SupplierOrderValuing valuing;
    const char* title;
  } cases[] = {{print::supplierOrderLayout(), print::kSupplierOrderValuing, "ORDINE Nr."},
               {print::supplierOrderLetterheadLayout(), print::kLetterheadValuing, "CONSEGNA IL"},
               {print::commissionProposalLayout(), print::kCommissionValuing, "PROPOSTA DI COMMISSIONE"}};
  for (const Case& c : cases) {
    const QStringList before = cupsPdfFiles();
    print::DocumentRun run;
    run.tables = &documents::kSupplierOrders;
    run.noun = QStringLiteral("Ordine");
    run.first = {kCompany, kYear, 4711, QString()};
    run.last = 4711;
    run.layout = &c.layout;
    // Capturing c by reference is enough, as the run is carried out within the same pass of the
    // loop.
    run.read = [&c](db::Database& db, const documents::DocumentKey& key, const print::StoredRow& company) {
      return print::readPrintedSupplierOrder(db, key, company, c.valuing, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    };
    run.surface = [&destinations](const print::PrintedDocument&, QString*) {
      return destinations.printer(kCupsPdfQueue);
    };
    const print::DocumentRunOutcome outcome = print::runDocuments(data, run);
    // Stops the test at once, unlike the check in printThroughQueue, so a failed run does not wait
    // a minute for a file that will not come.
    ASSERT_EQ(outcome.printed, QList<int32_t>{4711}) << c.title << outcome.failure.toStdString();
    // The file is the one that holds this order's title.
    const QString text =
        readBackFromQueue(before, {QStringLiteral("GRANAI RIUNITI SPA"), QString::fromLatin1(c.title)});
    ASSERT_FALSE(text.isEmpty()) << c.title;
    EXPECT_TRUE(text.contains(QStringLiteral("FARINA TIPO 00"))) << text.toStdString();
    // The cost has four decimals and the amount two: 10 x 2.1234 = 21.234, printed as 21,23 in
    // each layout.
    EXPECT_TRUE(text.contains(QStringLiteral("21,23"))) << text.toStdString();
  }
}

}  // namespace
}  // namespace orva::test
