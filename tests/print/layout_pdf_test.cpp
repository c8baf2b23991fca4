/*
 * Prints one delivery note and one invoice through a list of layouts, writing a PDF for each, then
 * checks the raw bytes for the page count and the extracted text for known words. Each test first
 * fills the fixture's data, reads it back as a printed document, adds the computed figures and
 * only then loops over the layouts. The page count always runs, while the text checks depend on an
 * external tool being installed.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/print/PdfSurface.h"
#include "print/WithholdingFigures.h"
#include "print/layouts/InvoiceLayouts.h"
#include "print/CompanyLogo.h"
#include "print/LetterheadPicture.h"
#include <QImage>
#include "print/layouts/NoteLayouts.h"
#include "print_fixture.h"
#include "support/TempDir.h"

namespace orva::test {
namespace {

// Every layout writes a real PDF file: pages as counted, text that reads back.
class LayoutPdfTest : public PrintFixture {
 protected:
  // Googletest builds a new fixture for each test, so the two tests don't share this directory.
  TempDir dir;

  // Runs pdftotext with "-" as output, so the text arrives on standard output with no second file.
  // An empty result stands for "could not read", and callers then skip their text checks instead
  // of failing.
  QString text(const QString& pdf) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) return {};
    QProcess read;
    read.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    read.waitForFinished(30000);
    return QString::fromUtf8(read.readAllStandardOutput());
  }
};

TEST_F(LayoutPdfTest, EveryDeliveryNoteLayout) {
  addNote(45, {{"codtra", 7}, {"codsede", 2}});
  for (int i = 1; i <= 30; ++i) addLine(45, i);
  const print::PrintedDocument plain = readNote(45);
  // A copy, so that the VAT figures set below stay out of the plain document, which other cases
  // print.
  print::PrintedDocument valued = plain;
  valued.vat = print::noteVatFigures(app.ctx(), plain, print::kValuedSheetNoteVat);
  // Holds references, so both documents must outlive the table.
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    const print::PrintedDocument& doc;
    int pages;
  };
  const Case cases[] = {
      {"foglio", print::noteSheetLayout(), plain, 2},
      {"foglio-valorizzato", print::valuedNoteSheetLayout(), valued, 2},
      {"continuo", print::noteContinuousLayout(), valued, 2},
      {"foglio-carico", print::loadingNoteSheetLayout(), plain, 2},
      {"continuo-carico", print::loadingNoteContinuousLayout(), valued, 2},
  };
  for (const Case& c : cases) {
    // The case name keeps the output files apart within the shared directory.
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, c.doc, {true, true, 1})) << c.name << pdf.errorString().toStdString();
    // The surface is still in scope here, so the file has to be complete once printDocument
    // returns, not when the surface is destroyed.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << c.name;
    // The trailing [^s] leaves out the /Type /Pages tree node: a two-page file with one such node
    // counts 2, not 3. The match works on raw bytes, so page dictionaries must be stored
    // uncompressed.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), c.pages)
        << c.name;
    const QString read = text(path);
    if (!read.isEmpty()) {
      EXPECT_TRUE(read.contains("BAR SPORT")) << c.name;
      // Number 30 is the last line added, so finding it shows that printing reached the end of the
      // list.
      EXPECT_TRUE(read.contains("ARTICOLO 30")) << c.name;
    }
  }
}

TEST_F(LayoutPdfTest, EveryInvoiceLayout) {
  addInvoice(45, {{"codtra", 7}, {"codsede", 2}});
  for (int i = 1; i <= 25; ++i) addInvoiceLine(45, i);
  const auto company = print::readCompanyRow(data, kCompany);
  print::PrintedDocument doc =
      *print::readPrintedDocument(data, documents::kInvoices, invoiceKey(45), *company).document;
  doc.vat = print::invoiceVatFigures(data, doc);
  print::addWithholdingFigures(doc);
  // The layouts' pictures, drawn into the files.
  QImage picture(60, 40, QImage::Format_RGB32);
  picture.fill(Qt::darkBlue);
  const QString picturePath = dir.file("picture.png");
  // The document receives only a path, so the picture must be on disk before any layout prints.
  // QImage picks the format from the .png suffix.
  ASSERT_TRUE(picture.save(picturePath));
  doc.company.set(QLatin1String(print::kLetterheadFields[0]), picturePath);
  doc.company.set(QLatin1String(print::kLetterheadFields[1]), picturePath);
  doc.header.set(QLatin1String(print::kLogoFields[0]), picturePath);
  // The first entry spells out the pair type because the list's element type is deduced from it;
  // the bare braces after it convert to that type.
  for (auto [name, layout] : {std::pair<const char*, const print::DocumentLayout*>{"fattura", &print::invoiceSheetLayout()},
                              {"fattura-continuo", &print::invoiceContinuousLayout()},
                              {"ristampa", &print::invoiceReprintSheetLayout()},
                              {"ristampa-continuo", &print::invoiceReprintContinuousLayout()},
                              {"fattura-3", &print::layout3SheetLayout()},
                              {"fattura-3-continuo", &print::layout3ContinuousLayout()},
                              {"fattura-7", &print::layout7SheetLayout()},
                              {"fattura-4", &print::layout4SheetLayout()},
                              {"fattura-6", &print::layout6SheetLayout()},
                              {"fattura-2", &print::layout2SheetLayout()},
                              {"fattura-2-continuo", &print::layout2ContinuousLayout()},
                              {"fattura-A", &print::layoutASheetLayout()},
                              {"fattura-ritenuta", &print::withholdingInvoiceLayout()}}) {
    const QString path = dir.file(QString::fromLatin1(name) + ".pdf");
    PdfSurface pdf(path);
    // A failed ASSERT ends the whole test, so later layouts go unprinted; a failed EXPECT lets the
    // loop carry on.
    ASSERT_TRUE(print::printDocument(pdf, *layout, doc, {true, true, 1})) << name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2)
        << name;
    const QString read = text(path);
    if (!read.isEmpty()) {
      EXPECT_TRUE(read.contains("BAR SPORT")) << name;
      EXPECT_TRUE(read.contains("122,00")) << name;
    }
  }
}

}  // namespace
}  // namespace orva::test
