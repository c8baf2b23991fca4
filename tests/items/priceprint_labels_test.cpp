#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "items/barcodes/EanBars.h"
#include "items/pricelists/printing/EanFontText.h"
#include "app/SharedMessages.h"
#include "items/pricelists/printing/ShelfLabels.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PdfSurface.h"
#include "priceprint_fixture.h"

namespace orva::items {
namespace {

using test::addLabelBarcode;
using test::addListRow;

// Where the sheet puts things, in units of its 450 x 800 page.
const double kRowTop[] = {0, 77, 160, 245, 327, 410, 490, 570, 650, 730};
const double kBarcodeLeft[] = {5, 120, 240, 350};
const double kTextLeft[] = {15, 130, 245, 360};

// A label as it came out: its barcode-font string and where it went.
struct PrintedLabel {
  int page;
  double x, y;
  QString barcode;
};

class ShelfLabelsTest : public test::ItemFormsTest {
 protected:
  // Marks a new row of `list` for item `code` with a public price.
  void markedRow(const QString& list, const QString& code, double price, const QString& description = {}) {
    addListRow(*data, list, code,
               {{"sel", "X"}, {"przpub", price}, {"desart", description.isEmpty() ? "ARTICOLO " + code : description}});
  }

  ShelfLabelRun run(MsgAnswer clearMarks = MsgAnswer::No, ShelfLabelOrder order = ShelfLabelOrder::Code) {
    fx.msgs().answer(clearMarks);
    return printShelfLabels(fx.ctx(), sheet, order);
  }

  // The barcode-font texts, in the order drawn.
  QList<PrintedLabel> labels() const {
    QList<PrintedLabel> found;
    for (const PrintItem& i : sheet.items())
      if (i.kind == PrintItem::Kind::Text && i.font.name == "code ean13") found.append({i.page, i.x(), i.y(), i.text});
    return found;
  }

  QList<PrintItem> textsInFont(const QString& font, double size) const {
    QList<PrintItem> found;
    for (const PrintItem& i : sheet.items())
      if (i.kind == PrintItem::Kind::Text && i.font.name == font && i.font.size == size) found.append(i);
    return found;
  }

  int marks() { return test::value(*data, "SELECT COUNT(*) FROM listi01 WHERE sel = 'X'").toInt(); }

  PrintRecorder sheet;
};

TEST_F(ShelfLabelsTest, OneRowOfFourLabels) {
  // Three marked items with one barcode each: 0, 2 and 1 labels make four.
  markedRow("01", "A1", 1.5, "PASTA DI SEMOLA DI GRANO DURO TRAFILATA AL BRONZO");
  markedRow("01", "A2", 12.345);
  markedRow("01", "A3", 1234.5);
  addLabelBarcode(*data, "A1", "4006381333931", 0);
  addLabelBarcode(*data, "A2", "8001234567897", 2);
  addLabelBarcode(*data, "A3", "96385074", 1);

  const ShelfLabelRun done = run();
  EXPECT_EQ(done.markedRows, 3);
  EXPECT_EQ(done.labels, 4);
  EXPECT_TRUE(done.printed);
  EXPECT_EQ(sheet.documents(), 1);
  EXPECT_EQ(sheet.pageCount(), 1);

  const QList<PrintedLabel> printed = labels();
  ASSERT_EQ(printed.size(), 4);
  const QString codes[] = {ean13("400638133393"), ean13("800123456789"), ean13("800123456789"), EAN8("9638507")};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(printed[i].x, kBarcodeLeft[i]) << i;
    EXPECT_DOUBLE_EQ(printed[i].y, 0) << i;
    EXPECT_EQ(printed[i].barcode, codes[i]) << i;
  }
  const PrintItem* font = sheet.find(codes[0]);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->font.size, 30);
  EXPECT_FALSE(font->font.bold);

  // Descriptions: 30 characters, cut or blank-filled, 38 units down.
  const QList<PrintItem> descriptions = textsInFont("times new roman", 6);
  ASSERT_EQ(descriptions.size(), 4);
  const QString texts[] = {"PASTA DI SEMOLA DI GRANO DURO ", "ARTICOLO A2", "ARTICOLO A2", "ARTICOLO A3"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(descriptions[i].text, texts[i].leftJustified(30)) << i;
    EXPECT_DOUBLE_EQ(descriptions[i].x(), kTextLeft[i]) << i;
    EXPECT_DOUBLE_EQ(descriptions[i].y(), 38) << i;
  }
  // Prices with VAT, euro sign, two decimals rounded half away from zero.
  const QList<PrintItem> prices = textsInFont("times new roman", 14);
  ASSERT_EQ(prices.size(), 4);
  const QString amounts[] = {" €  1,50", " €  12,35", " €  12,35", " €  1.234,50"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(prices[i].text, amounts[i]) << i;
    EXPECT_DOUBLE_EQ(prices[i].x(), kTextLeft[i]) << i;
    EXPECT_DOUBLE_EQ(prices[i].y(), 50) << i;
    EXPECT_TRUE(prices[i].font.bold);
  }

  // Each barcode is drawn as bars: the EAN-13 and EAN-8 symbols of the
  // codes, within the label's column and above its description.
  const QList<PrintItem> bars = sheet.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 8);  // data bars and longer guards, per symbol
  const QString digits[] = {"4006381333931", "8001234567897", "8001234567897", "96385074"};
  for (int i = 0; i < 4; ++i) {
    const PrintItem& symbol = bars[2 * i];
    const std::optional<EanSymbol> expected = eanSymbol(digits[i]);
    ASSERT_TRUE(expected.has_value());
    QList<bool> withQuiet(expected->quietLeft, false);
    withQuiet += expected->modules;
    withQuiet += QList<bool>(expected->quietRight, false);
    EXPECT_EQ(symbol.modules, withQuiet) << i;
    EXPECT_GE(symbol.x(), kBarcodeLeft[i] - 0.5) << i;
    EXPECT_LT(symbol.to.x(), i < 3 ? kBarcodeLeft[i + 1] : 450.0) << i;
    EXPECT_LT(bars[2 * i + 1].to.y(), 38) << i;
  }
}

// On a system with printers but no default, and none chosen yet, the clerk
// chooses the printer the first time; the labels print there, and a later
// run goes there without asking again. Closed without a choice, nothing
// prints and the marks stay.
TEST_F(ShelfLabelsTest, WithNoPrinterInUseTheClerkChoosesOnce) {
  markedRow("01", "A2", 12.345);
  addLabelBarcode(*data, "A2", "8001234567897", 1);
  fx.installedPrinters().useNone();
  fx.ws().stpdef.clear();
  fx.msgs().answer(MsgAnswer::No);
  ShelfLabelRun done = printShelfLabels(fx.ctx(), ShelfLabelOrder::Code);
  EXPECT_FALSE(done.printed);
  EXPECT_EQ(fx.printerChooser().asked(), 1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoPrinterChosen);
  EXPECT_TRUE(fx.prints().requests().isEmpty());
  EXPECT_EQ(marks(), 1);

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run == 0) fx.printerChooser().answer("Epson-Magazzino");
    fx.msgs().answer(MsgAnswer::No);
    done = printShelfLabels(fx.ctx(), ShelfLabelOrder::Code);
    EXPECT_TRUE(done.printed) << done.error.toStdString();
    EXPECT_EQ(fx.printerChooser().asked(), 2);
    ASSERT_EQ(fx.prints().requests().size(), run + 1);
    EXPECT_EQ(fx.prints().requests().last().target, "Epson-Magazzino");
    ASSERT_TRUE(fx.prints().lastRecorder());
    EXPECT_NE(fx.prints().lastRecorder()->findContaining("ARTICOLO A2"), nullptr);
  }
}

TEST_F(ShelfLabelsTest, FifthLabelStartsASecondRow) {
  markedRow("01", "A1", 2);
  addLabelBarcode(*data, "A1", "4006381333931", 5);
  EXPECT_EQ(run().labels, 5);

  const QList<PrintedLabel> printed = labels();
  ASSERT_EQ(printed.size(), 5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(printed[i].x, kBarcodeLeft[i]);
    EXPECT_DOUBLE_EQ(printed[i].y, kRowTop[0]);
  }
  EXPECT_DOUBLE_EQ(printed[4].x, kBarcodeLeft[0]);
  EXPECT_DOUBLE_EQ(printed[4].y, kRowTop[1]);
  // The partial row prints only its filled position.
  EXPECT_EQ(textsInFont("times new roman", 6).size(), 5);
  EXPECT_EQ(textsInFont("times new roman", 14).size(), 5);
}

TEST_F(ShelfLabelsTest, TenRowsToASheet) {
  markedRow("01", "A1", 2);
  addLabelBarcode(*data, "A1", "4006381333931", 41);
  run();

  ASSERT_EQ(sheet.pageCount(), 2);
  const QList<PrintedLabel> printed = labels();
  ASSERT_EQ(printed.size(), 41);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(printed[i].page, 1) << i;
    EXPECT_DOUBLE_EQ(printed[i].x, kBarcodeLeft[i % 4]) << i;
    EXPECT_DOUBLE_EQ(printed[i].y, kRowTop[i / 4]) << i;
  }
  EXPECT_EQ(printed[40].page, 2);
  EXPECT_DOUBLE_EQ(printed[40].x, kBarcodeLeft[0]);
  EXPECT_DOUBLE_EQ(printed[40].y, kRowTop[0]);
  const PrintItem description = test::textOnPage(sheet, 2, QString("ARTICOLO A1").leftJustified(30));
  EXPECT_DOUBLE_EQ(description.y(), 38);
}

TEST_F(ShelfLabelsTest, AFullSheetIsNotFollowedByAnEmptyOne) {
  markedRow("01", "A1", 2);
  addLabelBarcode(*data, "A1", "4006381333931", 40);
  run();
  EXPECT_EQ(labels().size(), 40);
  EXPECT_EQ(sheet.pageCount(), 1);
}

TEST_F(ShelfLabelsTest, LabelsPerBarcodeAndItemsWithout) {
  markedRow("01", "A1", 1);  // two barcodes: 2 labels and none
  markedRow("01", "A2", 2);  // no barcode: no label
  markedRow("01", "A3", 3);  // a barcode whose count holds no value: one label
  markedRow("01", "A4", 4);  // a code that is no EAN: a label without bars
  addLabelBarcode(*data, "A1", "4006381333931", 2);
  addLabelBarcode(*data, "A1", "8001234567897", -1);
  addLabelBarcode(*data, "A3", "2000000000015", QVariant());
  addLabelBarcode(*data, "A4", "ABC123", 1);

  const ShelfLabelRun done = run();
  EXPECT_EQ(done.markedRows, 4);
  EXPECT_EQ(done.labels, 4);
  const QList<PrintedLabel> printed = labels();
  ASSERT_EQ(printed.size(), 3);  // the fourth label has nothing for the barcode font
  EXPECT_EQ(printed[0].barcode, ean13("400638133393"));
  EXPECT_EQ(printed[1].barcode, ean13("400638133393"));
  EXPECT_EQ(printed[2].barcode, ean13("200000000001"));
  EXPECT_EQ(sheet.itemsOfKind(PrintItem::Kind::Bars).size(), 6);
  const QList<PrintItem> prices = textsInFont("times new roman", 14);
  ASSERT_EQ(prices.size(), 4);
  EXPECT_EQ(prices[3].text, " €  4,00");
  EXPECT_DOUBLE_EQ(prices[3].x(), kTextLeft[3]);
}

TEST_F(ShelfLabelsTest, MarkedRowsOfEveryListInTheEditorsOrder) {
  markedRow("01", "B2", 5, "ZUCCHERO");
  markedRow("02", "B2", 6, "ZUCCHERO");
  markedRow("01", "B1", 7, "ACQUA");
  addListRow(*data, "01", "B3", {{"przpub", 9}});  // not marked
  addLabelBarcode(*data, "B1", "4006381333931", 1);
  addLabelBarcode(*data, "B2", "8001234567897", 1);
  addLabelBarcode(*data, "B3", "2000000000015", 1);

  const ShelfLabelRun done = run(MsgAnswer::No, ShelfLabelOrder::Description);
  EXPECT_EQ(done.markedRows, 3);
  const QList<PrintItem> prices = textsInFont("times new roman", 14);
  ASSERT_EQ(prices.size(), 3);
  // ACQUA first; the item marked in two lists gets a label with each price.
  EXPECT_EQ(prices[0].text, " €  7,00");
  QStringList zucchero = {prices[1].text, prices[2].text};
  zucchero.sort();
  EXPECT_EQ(zucchero, QStringList({" €  5,00", " €  6,00"}));
  // The last marked row's item stays in `artsel`.
  EXPECT_EQ(fx.ws().artsel, QString("B2").leftJustified(15));
}

TEST_F(ShelfLabelsTest, YesTakesEveryMarkOff) {
  markedRow("01", "A1", 1);
  markedRow("02", "A1", 1);
  markedRow("01", "A2", 1);  // no barcode, no label: its mark goes too
  addListRow(*data, "01", "A3", {{"sel", "S"}});
  addLabelBarcode(*data, "A1", "4006381333931", 1);

  const ShelfLabelRun done = run(MsgAnswer::Yes);
  EXPECT_TRUE(done.marksCleared);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  const MessageRequest& asked = fx.msgs().shown()[0];
  EXPECT_EQ(asked.text, "Vuoi togliere la X a tutti gli articoli selezionati ? ...");
  EXPECT_EQ(asked.icon, MsgIcon::None);
  EXPECT_EQ(asked.buttons, MsgButtons::YesNo);
  EXPECT_EQ(asked.defaultAnswer, MsgAnswer::Yes);
  EXPECT_EQ(marks(), 0);
  EXPECT_EQ(test::value(*data, "SELECT COUNT(*) FROM listi01 WHERE sel = ' '").toInt(), 3);
  // A value other than the mark is left alone.
  EXPECT_EQ(test::value(*data, "SELECT sel FROM listi01 WHERE codart = 'A3'").toString(), "S");
}

TEST_F(ShelfLabelsTest, NoKeepsTheMarks) {
  markedRow("01", "A1", 1);
  markedRow("01", "A2", 1);
  addLabelBarcode(*data, "A1", "4006381333931", 1);
  const ShelfLabelRun done = run(MsgAnswer::No);
  EXPECT_FALSE(done.marksCleared);
  EXPECT_EQ(marks(), 2);
}

TEST_F(ShelfLabelsTest, MarkedRowsWithoutBarcodesSendNothingButStillAsk) {
  markedRow("01", "A1", 1);
  const ShelfLabelRun done = run(MsgAnswer::No);
  EXPECT_EQ(done.labels, 0);
  EXPECT_FALSE(done.printed);
  EXPECT_EQ(sheet.documents(), 0);
  EXPECT_EQ(fx.msgs().texts(), QStringList({kAskClearMarks}));
}

TEST_F(ShelfLabelsTest, NoMarkedRowSaysSoAndStartsNothing) {
  addListRow(*data, "01", "A1", {{"przpub", 1}});
  addLabelBarcode(*data, "A1", "4006381333931", 1);
  const ShelfLabelRun done = run();
  EXPECT_EQ(done.markedRows, 0);
  EXPECT_TRUE(sheet.items().isEmpty());
  EXPECT_EQ(sheet.documents(), 0);
  EXPECT_EQ(sheet.page(), 0);
  EXPECT_EQ(fx.msgs().texts(), QStringList({kMsgNoMarkedRows}));
}

TEST_F(ShelfLabelsTest, WrittenToAPdfFile) {
  markedRow("01", "A1", 1.5);
  addLabelBarcode(*data, "A1", "4006381333931", 6);
  test::TempDir dir;
  const QString path = dir.file("etichette.pdf");
  PdfSurface pdf(path);
  const ShelfLabelRun done = printShelfLabels(fx.ctx(), pdf, ShelfLabelOrder::Code);
  ASSERT_TRUE(done.printed) << done.error.toStdString();
  EXPECT_EQ(test::pdfPageCount(path), 1);
  EXPECT_GT(QFile(path).size(), 2000);
}

// The sheet read back by a scanner: zbarimg (zbar-tools) decodes each label
// of the page image at 300 dpi. Skipped where it is not installed.
TEST_F(ShelfLabelsTest, BarsScanAsTheItemsCodes) {
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  markedRow("01", "A1", 1);
  markedRow("01", "A2", 1);
  markedRow("01", "A3", 1);
  markedRow("01", "A4", 1);
  markedRow("01", "A5", 1);
  // The check digit printed is worked out again: a stored code with a wrong
  // one scans as the right code.
  addLabelBarcode(*data, "A1", "4006381333930", 1);
  addLabelBarcode(*data, "A2", "8001234567897", 1);
  addLabelBarcode(*data, "A3", "96385074", 1);
  addLabelBarcode(*data, "A4", "0000000000000", 1);
  addLabelBarcode(*data, "A5", "12345670", 1);
  const QStringList expected = {"4006381333931", "8001234567897", "96385074", "0000000000000", "12345670"};

  PaperSetup paper;
  paper.dpi = 300;
  ImageSurface page(paper);
  fx.msgs().answer(MsgAnswer::No);
  ASSERT_TRUE(printShelfLabels(fx.ctx(), page, ShelfLabelOrder::Code).printed);
  ASSERT_EQ(page.pages().size(), 1);

  test::TempDir dir;
  for (int i = 0; i < expected.size(); ++i) {
    // The label's barcode area, from its left edge to the next column.
    const double top = kRowTop[i / 4];
    const double left = kBarcodeLeft[i % 4] - 4;
    const QPointF from = page.toDevice(QPointF(left, top)) + page.printableOrigin();
    const QPointF to = page.toDevice(QPointF(left + 112, top + 37)) + page.printableOrigin();
    const QString file = dir.file(QStringLiteral("label%1.png").arg(i));
    ASSERT_TRUE(page.pages()[0].copy(QRectF(from, to).toRect()).save(file));
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    ASSERT_TRUE(zbar.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(zbar.readAllStandardOutput()).trimmed(), expected[i]) << i;
  }
}

}  // namespace
}  // namespace orva::items
