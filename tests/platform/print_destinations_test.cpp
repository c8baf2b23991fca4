#include <gtest/gtest.h>

#include <QFile>

#include "platform/print/PdfSurface.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "platform/print/PrinterService.h"
#include "support/TempDir.h"

namespace orva {
namespace {

TEST(PrintDestinationsTest, APrinterTheSystemDoesNotListIsRefusedNotReplaced) {
  ListedPrinters printers({"HP-Ufficio", "Epson-Magazzino"}, "HP-Ufficio");
  SystemDestinations system(printers);
  EXPECT_EQ(system.printer("Canon-Sala"), nullptr);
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

}  // namespace
}  // namespace orva
