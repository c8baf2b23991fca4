/*
 * Prints the delivery sheet and the sheet list, mostly onto a recorder, and checks the texts,
 * fonts, colours, boxes and places recorded. Each test starts from one sheet in the database,
 * changes the tables first and only then reads the printable document, which holds what the tables
 * held at that moment. A print is reached in two ways: a layout is drawn straight onto a recorder,
 * or a form's button is clicked and the application's print requests are inspected. The last test
 * writes real PDF files instead. The sheet's coordinates are units of a page 450 wide and 655
 * high.
 */
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>

#include "app/SharedMessages.h"
#include "app/FormCatalog.h"
#include "platform/print/PdfSurface.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/SheetLayouts.h"
#include "print/print_fixture.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/SheetPrint.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02.h"
#include "sales/sheets/ddc03.h"
#include "sheets/sheet_print_probes.h"
#include "sheets/sheets_fixture.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

using test::boxAt;
using test::textAt;
using test::textOf;

// Holds one sheet of customer 5 whose figures can be told apart in print: column 1 has 12 on day 1
// and 1234 on day 2, column 9 has 6 on day 31, and the others have none. Only day 1 carries a lot.
// Site 2 is stored too, but the sheet does not refer to it until a test sets codsede.
class SheetPrintTest : public test::SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "AZIENDA AGRICOLA LE GALLINE SRL";
    ws.annolav = kYear;
    ws.prgfat = "1";
    // The entries used run from 1 to 50; index 0 is left as it is.
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    // The sheet's heading takes its firm texts from this row. Changing marchio or attività here,
    // or in a test, changes the expected brand and the line at 50, 10.
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "AZIENDA AGRICOLA LE GALLINE SRL"},
                      {"attività", "Produzione uova"}, {"marchio", "LE GALLINE"}, {"indirizzo", "VIA DEI CAMPI 3"},
                      {"cap", "27100"}, {"località", "PAVIA"}, {"telefono1", "0382 123"},
                      {"email", "uova@galline.example"}, {"piva", "01234567897"}, {"codfis", "01234567897"},
                      {"tracciab", "0IT001PV 1IT002PV"}, {"targhe", "AB123CD - EF456GH"}});
    // Customer 5 must already be there from the base set-up, because an UPDATE that matches no row
    // still succeeds: the assertion would pass and only the printed texts would show the loss.
    ASSERT_TRUE(data.exec("UPDATE clienti SET indirizzo = 'VIA ROMA 9', cap = '27100', citta = 'PAVIA', "
                          "provincia = 'PV', telefono1 = '0382 999', note = 'CONSEGNARE ENTRO LE 7', sgiro = 4 "
                          "WHERE codcliente = 5"));
    // The site's route 8 and stop 12 differ from the customer's 2 and 4, so a value taken from the
    // wrong one of the two shows up in print.
    addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "BAR CENTRALE"}, {"indirizzo", "PIAZZA VITTORIA 1"},
                    {"citta", "VIGEVANO"}, {"telefono1", "0381 555"}, {"agente", 8}, {"sgiros", "12"}});
    // The number given here is needed by the setDay calls that follow and by every later read of
    // the sheet.
    sheet = newSheet();
    setDay(sheet, 1, 1, 12, "L0301");
    setDay(sheet, 2, 1, 1234);
    setDay(sheet, 31, 9, 6);
    registerForms(app.ctx());
  }
  // Closes whatever forms a test left open while the application object that shows them still
  // exists.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Reads the tables anew at each call, so a test's own UPDATE or DELETE has to come before it.
  // The sheet must exist, as the result is dereferenced directly.
  print::PrintedDocument printed() { return *readPrintedSheet(data, kCompany, kYear, sheet); }
  // Draws the document on a fresh recorder at each call, so two prints in one test never mix. Keep
  // the returned pointer for as long as the items found in it are in use.
  std::shared_ptr<PrintRecorder> record(const print::DocumentLayout& layout, const print::PrintedDocument& doc,
                                        int copies = 1) {
    auto recorder = std::make_shared<PrintRecorder>();
    print::PrintChoices choices;
    choices.drawnCopies = copies;
    EXPECT_TRUE(print::printDocument(*recorder, layout, doc, choices));
    return recorder;
  }
  // The sheet entry opened on the fixture's sheet, as its list opens it.
  ddc02* openEntry() {
    // The cast gives null if another kind of form comes back, which is why callers assert on the
    // result before they touch its buttons.
    return dynamic_cast<ddc02*>(
        app.ctx().forms().show<SheetEntryBase>(QStringLiteral("ddc02"), storedSheet(sheet)));
  }
  int32_t sheet = 0;
};

TEST_F(SheetPrintTest, StampaPrintsTheSheetTwiceOneCopyOnEachPageOfOneJob) {
  ddc02* entry = openEntry();
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command4);
  ASSERT_EQ(app.prints().requests().size(), 1);
  auto recorder = app.prints().lastRecorder();
  ASSERT_TRUE(recorder);
  EXPECT_EQ(recorder->documents(), 1);
  EXPECT_EQ(recorder->pageCount(), 2);
  // Equal texts on both pages show that the second page is a copy and not the overflow of the
  // first.
  EXPECT_EQ(recorder->texts(1), recorder->texts(2));
  EXPECT_TRUE(recorder->find("SCHEDA TENTATA VENDITA - DOCUMENTO DI CONSEGNA"));
}

// With printers but no default and none chosen yet, "Stampa" asks for the
// printer once: the sheet prints there, and the next print too, without a
// question; closed without a choice, nothing prints and it is said.
TEST_F(SheetPrintTest, WithNoPrinterInUseStampaAsksForThePrinterOnce) {
  // Both sources of a printer have to be emptied; with either one left, the click could print
  // without a question.
  app.installedPrinters().useNone();
  app.ws().stpdef.clear();
  ddc02* entry = openEntry();
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command4);
  EXPECT_EQ(app.printerChooser().asked(), 1);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoPrinterChosen);
  EXPECT_TRUE(app.prints().requests().isEmpty());

  app.printerChooser().answer("Epson-Magazzino");
  test::click(entry->Command4);
  test::click(entry->Command4);
  // The counter runs over the whole test: one question for the click closed without a choice, one
  // for the click that was answered, none for the last. The two requests below come from the last
  // two clicks alone.
  EXPECT_EQ(app.printerChooser().asked(), 2);
  ASSERT_EQ(app.prints().requests().size(), 2);
  for (const auto& request : app.prints().requests()) EXPECT_EQ(request.target, "Epson-Magazzino");
  ASSERT_TRUE(app.prints().lastRecorder());
  EXPECT_TRUE(app.prints().lastRecorder()->find("SCHEDA TENTATA VENDITA - DOCUMENTO DI CONSEGNA"));
}

TEST_F(SheetPrintTest, TheFrameIsDrawnInItsColoursAndWidths) {
  auto r = record(print::deliverySheetLayout(), printed());
  // Boxes are given as left, top, right, bottom, colour and line width. Day d starts at 165 + 15 *
  // (d - 1) and egg column c at 35 + 35 * (c - 1), so day 31 is at 165 + 450 = 615 and column 9 at
  // 35 + 280 = 315. The totals row follows one step below, at 630.
  test::expectBoxes(*r, {
      {200, 15, 450, 55, Qt::black, 3},    // title block
      {200, 55, 450, 75, Qt::blue, 3},     // number, month, year
      {200, 75, 450, 95, Qt::black, 3},    // vehicles
      {10, 95, 250, 135, Qt::black, 3},    // customer
      {250, 95, 430, 135, Qt::black, 3},   // site
      {430, 95, 450, 135, Qt::black, 3},   // route
      {10, 135, 35, 165, Qt::black, 3},    // the day's heading
      {35, 135, 70, 165, Qt::blue, 3},     // the first column's heading
      {395, 135, 445, 165, Qt::blue, 3},   // the signature's heading
      {10, 165, 35, 180, Qt::black, 1},    // day 1
      {315, 615, 350, 630, Qt::black, 1},  // day 31, column 9
      {395, 630, 445, 645, Qt::black, 1},  // the totals' signature cell
  });
}

TEST_F(SheetPrintTest, TheHeaderCarriesTheFirmTheSheetAndTheSite) {
  // Moves the sheet to site 2 before it is read. Without this the site's cell would print the
  // customer's own phone under "I D E M".
  ASSERT_TRUE(data.exec("UPDATE ddctes SET codsede = 2, dscsede = 'BAR CENTRALE'"));
  auto r = record(print::deliverySheetLayout(), printed());
  const PrintItem* brand = r->find("LE GALLINE");
  ASSERT_TRUE(brand);
  EXPECT_EQ(brand->at, QPointF(20, 20));
  EXPECT_EQ(brand->font.size, 26);
  EXPECT_EQ(brand->color, QColor(0, 192, 0));
  EXPECT_TRUE(r->find("0IT001PV 1IT002PV"));
  EXPECT_TRUE(r->find("AB123CD - EF456GH"));
  EXPECT_EQ(r->find("E-mail: uova@galline.example")->color, QColor(Qt::blue));
  const PrintItem* number = r->find(QString::number(sheet));
  ASSERT_TRUE(number);
  // The number shares its line with the blue labels of that box, and is told from them by being
  // bold and black.
  EXPECT_EQ(number->y(), 60);
  EXPECT_TRUE(number->font.bold);
  EXPECT_EQ(number->color, QColor(Qt::black));
  EXPECT_TRUE(r->find("Marzo", true));
  EXPECT_TRUE(r->find("2012"));
  EXPECT_EQ(r->find("AUTOMEZZI PREPOSTI ALLA CONSEGNA:")->font.name, "TERMINAL");
  EXPECT_EQ(r->find("ROSSI SNC", true)->at, QPointF(15, 110));
  EXPECT_TRUE(r->find("BAR CENTRALE  Tel. 0381 555"));
  EXPECT_TRUE(r->find("PIAZZA VITTORIA 1  VIGEVANO"));
  EXPECT_TRUE(r->find("VIA ROMA 9  27100  PAVIA  PV"));
  // The route and the stop's place are the site's.
  EXPECT_EQ(r->find("8")->at, QPointF(434, 108));
  EXPECT_EQ(r->find("12")->at, QPointF(434, 118));
}

// The large brand, or the company's name standing for it, stays left of
// the title block: a long one is set smaller, whole, at its place.
TEST_F(SheetPrintTest, TheBrandStaysLeftOfTheTitleBlock) {
  const struct {
    const char* brand;  // null: none, the company's name stands for it
    const char* printed;
    bool smaller;
  } cases[] = {
      {"LE GALLINE", "LE GALLINE", false},
      {nullptr, "AZIENDA AGRICOLA LE GALLINE SRL", true},
      {"UOVA FRESCHE DELLE COLLINE PAVESI", "UOVA FRESCHE DELLE COLLINE PAVESI", true},
  };
  // The brand starts at 20 and the title block at 200, so the words have less than 180 units. Size
  // 26 is the full one, kept by the short brand, and 10 is the smallest accepted for the long
  // ones.
  for (const auto& c : cases) {
    for (const print::SheetPrinter printer : {print::SheetPrinter::Entry, print::SheetPrinter::Batch}) {
      SCOPED_TRACE(std::string(c.printed) + (printer == print::SheetPrinter::Batch ? " batch" : " entry"));
      // An empty QVariant binds NULL, which is how the case without a brand is stored.
      ASSERT_TRUE(data.exec("UPDATE utenti SET marchio = ?", {c.brand ? QVariant(c.brand) : QVariant()}));
      auto r = record(print::deliverySheetLayout(printer), printed());
      const PrintItem* brand = r->find(QString::fromLatin1(c.printed));
      ASSERT_TRUE(brand);
      EXPECT_EQ(brand->at, QPointF(20, 20));
      EXPECT_TRUE(brand->font.bold);
      EXPECT_EQ(brand->color, QColor(0, 192, 0));
      EXPECT_EQ(brand->font.size < 26, c.smaller);
      EXPECT_GE(brand->font.size, 10);
      // The width is measured in the font last set on the recorder, so the brand's own, possibly
      // reduced, font has to be set first. The text is trimmed because only its visible part must
      // stay clear of the block.
      r->setFont(brand->font);
      EXPECT_LT(brand->x() + r->textWidth(brand->text.trimmed()), 200);
    }
  }
}

TEST_F(SheetPrintTest, ASheetOnTheCustomersOwnAddressSaysIdemWithTheCustomersRoute) {
  // The fixture's sheet names no site, so route and stop are the customer's: 2 from the base data
  // and 4 from the sgiro set in SetUp.
  auto r = record(print::deliverySheetLayout(), printed());
  EXPECT_TRUE(r->find(" I D E M  Tel. 0382 999"));
  EXPECT_EQ(r->find("2")->at, QPointF(434, 108));
  EXPECT_EQ(r->find("4")->at, QPointF(434, 118));
}

TEST_F(SheetPrintTest, DayRowsTotalsAndTheNoteStandInTheirCells) {
  auto r = record(print::deliverySheetLayout(), printed());
  // Day numbers bold, two units into their row; quantities plain.
  const PrintItem* first = textAt(*r, 1, 20, 167);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text.trimmed(), "1");
  EXPECT_TRUE(first->font.bold);
  const PrintItem* last = textAt(*r, 1, 20, 617);
  ASSERT_TRUE(last);
  EXPECT_EQ(last->text.trimmed(), "31");
  // Texts stand two units inside their cell: column 1 starts at 35 and day 1 at 165, which gives
  // 37, 167. The next day is 15 lower, at 182, and column 2 is 35 further right, at 72.
  const PrintItem* twelve = textAt(*r, 1, 37, 167);
  ASSERT_TRUE(twelve);
  EXPECT_EQ(twelve->text, "12");
  EXPECT_FALSE(twelve->font.bold);
  EXPECT_EQ(textOf(*r, 1, 37, 182), "1.234");
  // A day without a quantity leaves its cell empty.
  EXPECT_TRUE(textOf(*r, 1, 72, 167).isEmpty() || textOf(*r, 1, 72, 167) == "<none>");
  EXPECT_EQ(textOf(*r, 1, 352, 167), "L0301");
  EXPECT_EQ(textOf(*r, 1, 352, 182), "<none>");
  EXPECT_EQ(textOf(*r, 1, 317, 617), "6");
  // The totals under day 31, bold; a column without quantities shows 0.
  const PrintItem* tot = textAt(*r, 1, 12, 632);
  ASSERT_TRUE(tot);
  EXPECT_EQ(tot->text, "Tot.");
  EXPECT_TRUE(tot->font.bold);
  // The sum of days 1 and 2, 12 + 1234 = 1246, printed with the Italian thousands point.
  EXPECT_EQ(textOf(*r, 1, 37, 632), "1.246");
  ASSERT_TRUE(textAt(*r, 1, 37, 632));
  EXPECT_TRUE(textAt(*r, 1, 37, 632)->font.bold);
  EXPECT_EQ(textOf(*r, 1, 72, 632), "0");
  EXPECT_EQ(textOf(*r, 1, 317, 632), "6");
  const PrintItem* note = textAt(*r, 1, 10, 645);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->text, "CONSEGNARE ENTRO LE 7");
  EXPECT_TRUE(note->font.bold);
  EXPECT_EQ(r->pageCount(), 1);
}

TEST_F(SheetPrintTest, ASheetWithoutDayRowsPutsItsTotalsUnderTheHeadings) {
  // With no days to draw, the totals row moves up to where day 1 would stand: its box starts at
  // 165 instead of 630 and its text at 167 instead of 632.
  ASSERT_TRUE(data.exec("DELETE FROM ddcmov"));
  auto r = record(print::deliverySheetLayout(), printed());
  EXPECT_EQ(textOf(*r, 1, 12, 167), "Tot.");
  EXPECT_TRUE(boxAt(*r, 10, 165, 35, 180));
}

// The batch prints the sheets it has just made with texts of its own.
TEST_F(SheetPrintTest, TheBatchCopyKeepsItsOwnSiteRouteAndHeadingTexts) {
  struct Case {
    const char* what;
    bool onSite;
    const char* siteLine;
    const char* siteAddress;  // at 252, 118
    const char* siteTown;     // at 255, 126
    const char* route;
    const char* stop;
  };
  // The blanks within the expected texts count: the batch writes "I D E M" with three before and
  // after it, the entry form's copy with one before and two after.
  const Case cases[] = {
      {"the customer's own address", false, "   I D E M   Tel. 0382 999", "<none>", "<none>", "2", "4"},
      {"a site of the customer", true, "BAR CENTRALE  Tel. 0381 555", "PIAZZA VITTORIA 1", "VIGEVANO", "8", "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both statements write both columns, so a case never depends on what the case before it left
    // in the row.
    ASSERT_TRUE(data.exec(c.onSite ? "UPDATE ddctes SET codsede = 2, dscsede = 'BAR CENTRALE'"
                                   : "UPDATE ddctes SET codsede = 0, dscsede = NULL"));
    auto r = record(print::deliverySheetLayout(print::SheetPrinter::Batch), printed());
    EXPECT_EQ(textOf(*r, 1, 252, 110), c.siteLine);
    // The batch sets street and town as two texts, one below the other, where the entry form's
    // copy joins them in a single line.
    EXPECT_EQ(textOf(*r, 1, 252, 118), c.siteAddress);
    EXPECT_EQ(textOf(*r, 1, 255, 126), c.siteTown);
    EXPECT_EQ(textOf(*r, 1, 434, 108), c.route);
    // The dashes between route and stop belong to the batch alone. They push the stop down to 121,
    // while the entry form's copy has it at 118.
    EXPECT_EQ(textOf(*r, 1, 434, 115), "---");
    EXPECT_EQ(textOf(*r, 1, 434, 121), c.stop);
    EXPECT_EQ(textOf(*r, 1, 15, 118), "VIA ROMA 9  27100  PAVIA  PV");
    EXPECT_EQ(textOf(*r, 1, 352, 137), " LOTTO ");
    EXPECT_EQ(textOf(*r, 1, 397, 137), " FIRMA ");
    EXPECT_EQ(textOf(*r, 1, 397, 145), " COND.TE ");
    // The lot is left to be written by hand, though the day holds one.
    EXPECT_EQ(textOf(*r, 1, 352, 167), "<none>");
    EXPECT_EQ(textOf(*r, 1, 37, 167), "12");
  }
  // The entry form's copy keeps its own.
  auto entry = record(print::deliverySheetLayout(), printed());
  EXPECT_EQ(textOf(*entry, 1, 352, 137), "LOTTO ");
  EXPECT_EQ(textOf(*entry, 1, 352, 167), "L0301");
  EXPECT_EQ(textOf(*entry, 1, 434, 115), "<none>");
}

// The eighth egg column's heading keeps its blanks and stays inside its
// box, on the batch's copy and on the entry form's alike.
TEST_F(SheetPrintTest, TheEighthColumnHeadingKeepsItsBlanksInsideItsBox) {
  for (const print::SheetPrinter printer : {print::SheetPrinter::Batch, print::SheetPrinter::Entry}) {
    auto r = record(print::deliverySheetLayout(printer), printed());
    const PrintItem* heading = textAt(*r, 1, 282, 153);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, " CNFX10 ");
    PrintRecorder measure;
    // A recorder of its own does the measuring. It needs the page's 450 by 655 scale, or its
    // widths would not be in the same units as the heading's x.
    measure.scale(450, 655);
    measure.setFont(heading->font);
    // Column 8 runs from 280 to 315, so a text starting at 282 has 33 units. The closing blank is
    // left out of the measure, as it leaves no ink and may pass the edge.
    EXPECT_LE(heading->x() + measure.textWidth(" CNFX10"), 315);
  }
}

// Every heading of the band stays inside its box, set smaller where it
// would pass it, in both copies.
TEST_F(SheetPrintTest, TheHeadingsStayInsideTheirBoxes) {
  for (const print::SheetPrinter printer : {print::SheetPrinter::Batch, print::SheetPrinter::Entry}) {
    auto r = record(print::deliverySheetLayout(printer), printed());
    QStringList out;
    // The helper reports every text of the page that passes its box. Only those whose place ends
    // in y 137, 145 or 153, the three lines of the heading band, are judged here.
    for (const QString& found : test::textsOutOfTheirBoxes(*r, 1, 450, 655))
      if (found.contains(QStringLiteral(", 137)")) || found.contains(QStringLiteral(", 145)")) ||
          found.contains(QStringLiteral(", 153)")))
        out << found;
    EXPECT_EQ(out, QStringList()) << int(printer);
    // The reduced size must not cost the heading its blanks, so the text is compared with them.
    const PrintItem* grandi = textAt(*r, 1, 37, 153);
    ASSERT_TRUE(grandi);
    EXPECT_EQ(grandi->text, " GRANDI ");
  }
}

// The batch copy's number line keeps its blank counts: the labels in one
// run, the values from the same X in another; a value its blanks would
// start over its label's word (the values are bold, wider) stands a blank
// after it instead, never against it ("Anno2012").
TEST_F(SheetPrintTest, TheBatchCopySpacesItsNumberLineWithBlanks) {
  auto r = record(print::deliverySheetLayout(print::SheetPrinter::Batch), printed());
  QList<PrintItem> labels, values;
  // Takes the texts of the number line only, y 60 from x 205 on, and parts them by weight: bold
  // ones are values, plain ones are labels.
  for (const PrintItem& item : r->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Text && item.y() == 60 && item.x() >= 205)
      (item.font.bold ? values : labels) << item;
  // The checks further down pair label and value by index, so exactly three of each, in drawing
  // order, have to be there before any is used.
  ASSERT_EQ(labels.size(), 3);
  ASSERT_EQ(values.size(), 3);
  QString labelLine, valueLine;
  for (const PrintItem& l : labels) {
    labelLine += l.text;
    EXPECT_EQ(l.color, QColor(Qt::blue));
  }
  for (const PrintItem& v : values) {
    valueLine += v.text;
    EXPECT_EQ(v.color, QColor(Qt::black));
  }
  EXPECT_EQ(labels[0].at, QPointF(205, 60));
  // The texts are joined before comparing, so the test fixes the blanks of the whole line and not
  // how they are shared out among the three pieces.
  EXPECT_EQ(labelLine, "D.d.C." + QString(15, ' ') + "Mese " + QString(25, ' ') + "Anno  ");
  // The number and the year as plain numbers, the month in its twelve
  // characters.
  EXPECT_EQ(valueLine, QString(10, ' ') + " " + QString::number(sheet) + " " + QString(20, ' ') + "Marzo       " +
                           QString(12, ' ') + " 2012 ");
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(labels[k].text.trimmed().toStdString());
    // Each text carries its blanks with it, so its starting x says little about where the word
    // stands. The inked areas are compared instead, with at least one unit between a label and its
    // value.
    const QRectF label = test::inkOf(labels[k], 450, 655);
    const QRectF value = test::inkOf(values[k], 450, 655);
    EXPECT_GE(value.left(), label.right() + 1);
    // In the gap after its label, before the next one.
    if (k < 2) EXPECT_LT(value.right(), test::inkOf(labels[k + 1], 450, 655).left());
  }
}

TEST_F(SheetPrintTest, TheBatchCopyNamesTheFirmsKindAgriculturalWhenTheCompanyStatesNone) {
  // Printed once with the kind stated, so that the fallback below is known to come from the NULL
  // and not from a fixed text.
  auto stated = record(print::deliverySheetLayout(print::SheetPrinter::Batch), printed());
  EXPECT_EQ(textOf(*stated, 1, 50, 10), "Produzione uova");
  ASSERT_TRUE(data.exec("UPDATE utenti SET \"attività\" = NULL"));
  auto none = record(print::deliverySheetLayout(print::SheetPrinter::Batch), printed());
  const PrintItem* kind = textAt(*none, 1, 50, 10);
  ASSERT_TRUE(kind);
  EXPECT_EQ(kind->text, "AZIENDA AGRICOLA");
  EXPECT_EQ(kind->color, QColor(0, 192, 0));
  EXPECT_TRUE(kind->font.bold);
}

// Adds the sheet list to the same fixture. The one sheet made in SetUp is always part of the list,
// so a test that adds n sheets expects n + 1.
class SheetListPrintTest : public SheetPrintTest {
 protected:
  // No dates or numbers are set, so the list takes in all the sheets of this company, year, series
  // and type. Tests narrow the copy they get.
  SheetListFilter filter() const {
    SheetListFilter f;
    f.company = kCompany;
    f.year = kYear;
    f.series = kSheetSeries;
    f.documentType = QStringLiteral("DDC");
    return f;
  }
  // The name has 45 characters, well over the 30 its cell shows, so each added row also exercises
  // the cut.
  void addSheets(int n) {
    for (int i = 0; i < n; ++i) newSheet(header(6, QStringLiteral("VERDI SPA CON UN NOME MOLTO LUNGO DA TAGLIARE")));
  }
  // The print date is passed in rather than taken from the clock, which keeps the expected
  // "30/04/2012" stable.
  print::PrintedDocument list(const SheetListFilter& f) {
    return readPrintedSheetList(data, f, QStringLiteral("AZIENDA AGRICOLA LE GALLINE SRL"), QDate(2012, 4, 30));
  }
  // Counts the texts of the name column, at x 82, one for each sheet. The small tolerance allows
  // for fractional positions, and y above 80 leaves out the headings. The count line has its texts
  // at 4 and 390 and so is not taken for a sheet.
  static int sheetRows(const PrintRecorder& r, int page) {
    int rows = 0;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && qAbs(item.x() - 82) < 0.01 && item.y() > 80) ++rows;
    return rows;
  }
};

TEST_F(SheetListPrintTest, FiftySheetsAPageUnderTheirHeaderAndTheCountAfterTheLast) {
  addSheets(119);  // with the fixture's: 120
  auto r = record(print::sheetListLayout(), list(filter()));
  ASSERT_EQ(r->pageCount(), 3);
  EXPECT_EQ(sheetRows(*r, 1), 50);
  EXPECT_EQ(sheetRows(*r, 2), 50);
  EXPECT_EQ(sheetRows(*r, 3), 20);
  for (int page : {1, 2, 3}) EXPECT_TRUE(r->texts(page).contains(" ELENCO DDC ")) << page;
  // The first sheet of a page five units under the headings, the next ten lower.
  EXPECT_EQ(textOf(*r, 1, 4, 87), " 1 ");
  // Row n of a page stands at 87 + 10 * (n - 1). Sheet 101 is the first of page 3, the 20th row
  // there is at 277, and the count takes the next place, 287.
  EXPECT_EQ(textOf(*r, 1, 4, 97), " 2 ");
  EXPECT_EQ(textOf(*r, 3, 4, 87), " 101 ");
  // The names cut to their cells; the count right under the 20th row of page 3.
  EXPECT_EQ(textOf(*r, 1, 82, 97), QStringLiteral("VERDI SPA CON UN NOME MOLTO LU"));
  EXPECT_EQ(textOf(*r, 3, 4, 287), "Totali DdC ");
  EXPECT_EQ(textOf(*r, 3, 390, 287), "120");
  // The company's name is cut as well, to 25 characters.
  EXPECT_EQ(textOf(*r, 1, 305, 30), "AZIENDA AGRICOLA LE GALLI");
  EXPECT_EQ(textOf(*r, 1, 27, 30), "30/04/2012");
}

TEST_F(SheetListPrintTest, FiftySheetsPutTheCountAloneOnASecondPage) {
  // With the fixture's sheet this makes exactly 50, a full page. The count then stands at 87 on
  // page 2, where a first row would be.
  addSheets(49);
  auto r = record(print::sheetListLayout(), list(filter()));
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(sheetRows(*r, 2), 0);
  EXPECT_EQ(textOf(*r, 2, 390, 87), "50");
}

TEST_F(SheetListPrintTest, ThePeriodShowsTheBoundsGiven) {
  struct Case {
    QDate from, to;
    QStringList shown;
  } cases[] = {
      {QDate(2012, 3, 1), QDate(2012, 3, 31), {"Dal          01/03/2012", "Al          31/03/2012"}},
      {QDate(2012, 3, 1), QDate(), {"Dal          01/03/2012"}},
      {QDate(), QDate(2012, 3, 31), {"Al          31/03/2012"}},
      {QDate(), QDate(), {}},
  };
  // An invalid QDate stands for a bound not given, and its label then disappears together with the
  // date.
  for (const Case& c : cases) {
    SheetListFilter f = filter();
    f.from = c.from;
    f.to = c.to;
    auto r = record(print::sheetListLayout(), list(f));
    QStringList shown;
    // The bounds are printed at y 50. Empty texts on that line are skipped, so a missing bound may
    // be drawn as an empty string or not at all.
    for (const PrintItem& item : r->itemsOnPage(1))
      if (item.kind == PrintItem::Kind::Text && item.y() == 50 && !item.text.isEmpty()) shown << item.text;
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(SheetListPrintTest, AnEmptyListPrintsNothingAndSaysSo) {
  auto* selection = dynamic_cast<ddc03*>(app.ctx().forms().show("ddc03"));
  selection->numer1w->setText("500");
  // No sheet matches the 500 entered, yet the list form still opens. It is therefore the print
  // button that has to notice that there is nothing to print.
  selection->gestione();
  auto* sheets = app.ctx().forms().findAs<ddc01>("ddc01");
  ASSERT_NE(sheets, nullptr);
  test::click(sheets->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetListEmpty);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  // The list of the sheets there prints on the current printer.
  sheets->close();
  selection = dynamic_cast<ddc03*>(app.ctx().forms().show("ddc03"));
  selection->gestione();
  sheets = app.ctx().forms().findAs<ddc01>("ddc01");
  test::click(sheets->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_TRUE(app.prints().lastRecorder()->find("ROSSI SNC", true));
}

TEST_F(SheetListPrintTest, EachLayoutWritesARealPdf) {
  test::TempDir dir;
  // Together with the fixture's sheet that is 61: 50 on the first page, 11 and the count on the
  // second, hence the two pages expected of "elenco".
  addSheets(60);
  const struct {
    const char* name;
    const print::DocumentLayout& layout;
    print::PrintedDocument doc;
    int copies, pages;
    const char* text;
  } cases[] = {
      {"ddc", print::deliverySheetLayout(), printed(), 2, 2, "CONSEGNARE ENTRO LE 7"},
      // The batch copy's year a blank after its label on paper too.
      {"ddc-batch", print::deliverySheetLayout(print::SheetPrinter::Batch), printed(), 1, 1, "Anno 2012"},
      {"elenco", print::sheetListLayout(), list(filter()), 1, 2, "VERDI SPA"},
  };
  for (const auto& c : cases) {
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    PdfSurface pdf(path);
    print::PrintChoices choices;
    choices.drawnCopies = c.copies;
    // The file is read below while the surface still exists, so the PDF has to be complete on disk
    // once this call returns.
    ASSERT_TRUE(print::printDocument(pdf, c.layout, c.doc, choices)) << c.name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    // Counts the page objects; [^s] keeps the "/Pages" tree node out. Latin-1 maps each byte to
    // one character, so binary content does not disturb the search.
    EXPECT_EQ(QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))),
              c.pages)
        << c.name;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The check of the words needs an external tool. Where it is not installed the page count
    // above is all that is tested, and the test still passes.
    if (pdftotext.isEmpty()) continue;
    QProcess read;
    // The last "-" sends the text to standard output, and -layout keeps what stands on one printed
    // line together, which "Anno 2012" relies on.
    read.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    read.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(read.readAllStandardOutput()).contains(QString::fromLatin1(c.text))) << c.name;
  }
}

}  // namespace
}  // namespace orva::sales
