/*
 * Checks which surface a print is handed and which printer name is settled on beforehand, using
 * printer lists made up in the tests. The system and recording destinations are built on the same
 * list and held to the same answers: null for an unlisted printer, a real file for a PDF path. The
 * later tests run the choice itself, with a scripted chooser in the clerk's place. A choice can
 * change the list's current printer, so each case builds a fresh list and chooser.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/print/PdfSurface.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "platform/print/PrinterChoice.h"
#include "platform/print/PrinterService.h"
#include "support/TempDir.h"

namespace orva {
namespace {

TEST(PrintDestinationsTest, APrinterTheSystemDoesNotListIsRefusedNotReplaced) {
  ListedPrinters printers({"HP-Ufficio", "Epson-Magazzino"}, "HP-Ufficio");
  SystemDestinations system(printers);
  EXPECT_EQ(system.printer("Canon-Sala"), nullptr);
  // An empty name is refused even with HP-Ufficio in use: destinations do not fall back to the
  // current printer.
  EXPECT_EQ(system.printer(QString()), nullptr);
  RecordingDestinations recording(printers);
  EXPECT_EQ(recording.printer("Canon-Sala"), nullptr);
  EXPECT_TRUE(recording.requests().isEmpty());
}

TEST(PrintDestinationsTest, TheRecorderIsNamedAfterThePrinterAndEveryRequestIsKept) {
  ListedPrinters printers({"HP-Ufficio", "Epson-Magazzino"}, "HP-Ufficio");
  RecordingDestinations recording(printers);
  const auto surface = recording.printer("Epson-Magazzino");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->deviceName(), "Epson-Magazzino");
  surface->print("DDT");
  ASSERT_TRUE(surface->endDoc());
  ASSERT_EQ(recording.requests().size(), 1);
  EXPECT_EQ(recording.requests().first().kind, RecordingDestinations::Kind::Printer);
  ASSERT_NE(recording.lastRecorder(), nullptr);
  EXPECT_NE(recording.lastRecorder()->find("DDT"), nullptr);
}

TEST(PrintDestinationsTest, APdfFileIsWrittenWhereAsked) {
  test::TempDir dir;
  ListedPrinters printers({}, {});
  SystemDestinations system(printers);
  RecordingDestinations recording(printers);
  int n = 0;
  for (PrintDestinations* destinations : std::initializer_list<PrintDestinations*>{&system, &recording}) {
    // Each destination gets its own file, "fattura 1.pdf" then "fattura 2.pdf", so the second
    // cannot pass on what the first left behind.
    const QString path = dir.file(QStringLiteral("fattura %1.pdf").arg(++n));
    const auto pdf = destinations->pdfFile(path);
    ASSERT_NE(pdf, nullptr);
    pdf->print("FATTURA");
    ASSERT_TRUE(pdf->endDoc()) << pdf->errorString().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF-"));
  }
}

// Where a print goes: the printer the form names, the one in use, the one
// the main menu last found in use, or the one the clerk chooses when there
// is none of them; the choice stays the printer in use, so a run asks once.
TEST(PrinterForPrintTest, AskedOnlyWhenNothingIsInUseAndTheChoiceStays) {
  struct Case {
    const char* what;
    QString inUse;
    QString wanted;
    QString lastInUse;
    QString answer;  // the clerk's choice when asked
    QString printsOn;
    int asked;
    // Differs from printsOn when the form names a printer: the first row prints on Epson-Magazzino
    // while HP-Ufficio stays in use.
    QString inUseAfter;
  };
  // In the last row Canon-Sala is not listed, so it is returned as chosen but cannot become
  // current, and inUseAfter stays empty.
  const QList<Case> cases{
      {"the form names a printer", "HP-Ufficio", "Epson-Magazzino", {}, {}, "Epson-Magazzino", 0, "HP-Ufficio"},
      {"the printer in use", "HP-Ufficio", {}, {}, {}, "HP-Ufficio", 0, "HP-Ufficio"},
      {"the one the menu found in use", {}, {}, "Epson-Magazzino", {}, "Epson-Magazzino", 0, {}},
      {"the one the menu found, since taken away", {}, {}, "Canon-Sala", "HP-Ufficio", "HP-Ufficio", 1,
       "HP-Ufficio"},
      {"no default: the clerk chooses", {}, {}, {}, "Epson-Magazzino", "Epson-Magazzino", 1, "Epson-Magazzino"},
      {"no default: the clerk chooses none", {}, {}, {}, {}, {}, 1, {}},
      {"a choice since taken away is named as chosen", {}, {}, {}, "Canon-Sala", "Canon-Sala", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ListedPrinters printers({"HP-Ufficio", "Epson-Magazzino"}, c.inUse);
    ScriptedPrinterChooser chooser;
    // Left without an answer, the chooser plays a clerk who picks none; the question still counts
    // as asked.
    if (!c.answer.isEmpty()) chooser.answer(c.answer);
    EXPECT_EQ(printerForPrint(printers, chooser, c.wanted, c.lastInUse), c.printsOn);
    EXPECT_EQ(chooser.asked(), c.asked);
    EXPECT_EQ(printers.current(), c.inUseAfter);
    // Asked again, the run goes where it went without a further question.
    if (!c.inUseAfter.isEmpty() && c.wanted.isEmpty()) {
      // The chooser's count is cumulative, so an unchanged c.asked proves that this second call
      // put no question.
      EXPECT_EQ(printerForPrint(printers, chooser, {}, c.lastInUse), c.inUseAfter);
      EXPECT_EQ(chooser.asked(), c.asked);
    }
  }
}

TEST(PrinterForPrintTest, ASystemWithoutPrintersAsksNothing) {
  ListedPrinters printers({}, {});
  ScriptedPrinterChooser chooser;
  EXPECT_EQ(printerForPrint(printers, chooser, {}, {}), QString());
  // The empty result alone would look like a clerk choosing none; the zero count tells the two
  // apart.
  EXPECT_EQ(chooser.asked(), 0);
  EXPECT_EQ(proposedPrinter(printers, {}), QString());
}

TEST(PrinterForPrintTest, TheProposedPrinterIsTheOneInUseElseTheFirstListed) {
  ListedPrinters printers({"ORVA-PDF", "HP-Ufficio"}, {});
  EXPECT_EQ(proposedPrinter(printers, {}), "ORVA-PDF");
  EXPECT_EQ(proposedPrinter(printers, "HP-Ufficio"), "HP-Ufficio");
  EXPECT_EQ(proposedPrinter(printers, "Canon-Sala"), "ORVA-PDF");
  // Positions start at zero, so 1 selects HP-Ufficio, which now wins over ORVA-PDF, the first
  // listed.
  printers.select(1);
  EXPECT_EQ(proposedPrinter(printers, {}), "HP-Ufficio");
}

}  // namespace
}  // namespace orva
