#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "platform/print/PrintDestinations.h"
#include "platform/print/PrinterService.h"
#include "print/DocumentRun.h"
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"

namespace orva::test {
namespace {

// The CUPS queue scripts/cups-queue.sh adds and where it writes its PDFs.
const QString kCupsPdfQueue = QStringLiteral("ORVA-PDF");
QString cupsPdfFolder() {
  const QString set = qEnvironmentVariable("ORVA_CUPS_PDF_DIR");
  return set.isEmpty() ? QStringLiteral("/var/spool/cups-pdf-orva") : set;
}

QStringList pdfFilesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

class CupsPrintTest : public PrintFixture {};

// A valued delivery note printed through the system's PDF queue, by its
// name, and read back from the file the queue wrote.
TEST_F(CupsPrintTest, ANotePrintedThroughTheCupsPdfQueueReadsBack) {
  SystemPrinters printers;
  if (!printers.printers().contains(kCupsPdfQueue))
    GTEST_SKIP() << "no CUPS daemon with the PDF queue " << kCupsPdfQueue.toStdString()
                 << " (scripts/cups-queue.sh starts one where it can)";
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const QString folder = cupsPdfFolder();
  const QStringList before = pdfFilesIn(folder);

  addNote(45, {{"codtra", 7}});
  addLine(45, 1, {{"quantita", 1.0}, {"prezzo", 10.05}, {"totrig", 10.05}, {"iva", "22"}});
  addLine(45, 2, {{"quantita", 1.0}, {"prezzo", 10.05}, {"totrig", 10.05}, {"iva", "22"}});
  addLine(45, 3, {{"quantita", 1.0}, {"prezzo", 7.0}, {"totrig", 7.0}, {"iva", "10"}});
  addLine(45, 4, {{"quantita", 1.0}, {"prezzo", 5.0}, {"totrig", 5.0}, {"iva", "10"}, {"bflag1", "O"}});
  SystemDestinations destinations(printers);
  print::DocumentRun run;
  run.tables = &documents::kDeliveryNotes;
  run.noun = QStringLiteral("DDT");
  run.first = noteKey(45);
  run.last = 45;
  run.layout = &print::valuedNoteSheetLayout();
  run.choices = {true, true, 1};
  run.figures = [this](print::PrintedDocument& doc) {
    doc.vat = print::noteVatFigures(app.ctx(), doc, print::kValuedSheetNoteVat);
  };
  run.surface = [&destinations](const print::PrintedDocument&, QString*) {
    return destinations.printer(kCupsPdfQueue);
  };
  const print::DocumentRunOutcome outcome = print::runDocuments(data, run);
  ASSERT_EQ(outcome.printed, QList<int32_t>{45}) << outcome.failure.toStdString();

  // The queue writes its file a moment later.
  const auto complete = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith("%%EOF");
  };
  QString written;
  QElapsedTimer waited;
  waited.start();
  while (written.isEmpty() && waited.elapsed() < 60000) {
    for (const QString& file : pdfFilesIn(folder))
      if (!before.contains(file) && complete(QDir(folder).filePath(file))) written = QDir(folder).filePath(file);
    if (written.isEmpty()) QThread::msleep(100);
  }
  ASSERT_FALSE(written.isEmpty()) << "the queue wrote no PDF into " << folder.toStdString();
  QProcess read;
  read.start(pdftotext, {QStringLiteral("-layout"), written, QStringLiteral("-")});
  ASSERT_TRUE(read.waitForFinished(30000));
  const QString text = QString::fromUtf8(read.readAllStandardOutput());
  QFile::remove(written);
  EXPECT_TRUE(text.contains(QStringLiteral("BAR SPORT"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("DOCUMENTO DI TRASPORTO"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b45\\b")))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("32,72"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("TRASPORTI VELOCI SRL"))) << text.toStdString();
}

}  // namespace
}  // namespace orva::test
