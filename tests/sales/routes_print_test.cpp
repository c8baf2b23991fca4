/*
 * Checks what the route sheet and the truck load put on paper by reading back the recorded print
 * items: texts, pages and positions. The tests run on route 1, seeded once per test with two
 * printers, two customers and one item row each. Most go through the forms: the route form asks a
 * question, Yes opens the sheet, and its button sends a print request whose target and recording
 * are then examined. Others build the document straight from the database and hand it to the
 * listing function or to a PDF. Workspace values such as the default printer must be set before
 * the form that reads them opens.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "app/FormCatalog.h"
#include "platform/print/PdfSurface.h"
#include "print/layouts/RouteLayouts.h"
#include "platform/forms/FormRegistry.h"
#include "sales/routes/RoutePrints.h"
#include "support/TempDir.h"
#include "platform/format/ItalianDate.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentRun.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/TruckLoad.h"
#include "sales/routes/creacar.h"
#include "sales/routes/creaord.h"
#include "sales/routes/prt16.h"
#include "sales/routes_fixture.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

// The route sheet and the truck load as they print, on route 1.
class RoutePrintTest : public test::RoutesFixture {
 protected:
  // The order matters: customers must exist before build() turns them into stop rows, and the item
  // rows are then hung on those stops. The printer codes 0 and 1 are relied on later, where a test
  // selects or expects code 1 for Epson-Magazzino.
  void SetUp() override {
    RoutesFixture::SetUp();
    logIn("ORTOFRUTTA BIANCHI E FIGLI SRL");
    app.ws().stpdef = QStringLiteral("HP-Ufficio");
    db::Database& client = app.withClientDb();
    ASSERT_TRUE(client.exec("INSERT INTO stampanti (codice, descrizione) VALUES (0, 'HP-Ufficio')"));
    ASSERT_TRUE(client.exec("INSERT INTO stampanti (codice, descrizione) VALUES (1, 'Epson-Magazzino')"));
    addCustomer(10, "DIECI", kRoute, 1, "F");
    addCustomer(11, "SUPERMERCATO CON UN NOME MOLTO LUNGO", kRoute, 2, "B");
    build();
    addItemRow(kRoute, 10, 0, "A", 2, 1.5);
    addItemRow(kRoute, 11, 0, "C", 1, 1234.5);
  }
  // The answer is queued before the click because the click itself raises the question. The result
  // is null when the sheet did not open, so callers assert it before use. A second call in one
  // test needs the route form closed first.
  prt16* openSheet() {
    creaord* form = openRouteForm();
    app.msgs().answer(MsgAnswer::Yes);
    test::click(form->Command10);
    return app.ctx().forms().findAs<prt16>("prt16");
  }
  std::shared_ptr<PrintRecorder> lastPrint() { return app.prints().lastRecorder(); }
  // The texts of `page` on the row of the text `anchor`.
  QStringList rowOf(const PrintRecorder& r, int page, const QString& anchor) {
    // Rows are told apart by height alone, and heights repeat from page to page, so `page` has to
    // be the page the anchor stands on.
    const PrintItem* at = r.find(anchor, true);
    // A missing anchor comes back as a one-entry list, so the caller's comparison fails with the
    // anchor's name in the message instead of dereferencing null.
    if (!at) return {QStringLiteral("no ") + anchor};
    QStringList out;
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.kind == PrintItem::Kind::Text && item.y() == at->y()) out << item.text.trimmed();
    return out;
  }
};

// Follows one print from the question to the paper. The workspace agent is changed to 2 between
// opening and printing, and the heading must still read route 1 and AGENTE 1.
TEST_F(RoutePrintTest, TheRouteSheetPrintsEveryRowInVisitOrderOnThePrinterChosen) {
  prt16* sheet = openSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(app.msgs().shown().last().text, kAskPrintRoute);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::Yes);
  EXPECT_EQ(sheet->windowTitle(), "Gestione Giro");
  EXPECT_EQ(sheet->DBCombo1->currentText(), "HP-Ufficio");
  EXPECT_TRUE(sheet->nof->isChecked());
  EXPECT_FALSE(sheet->Frame3->isEnabled());
  EXPECT_FALSE(sheet->Seq->isChecked() || sheet->Option2->isChecked() || sheet->gimp->isChecked());

  // Choosing in the combo has to reach the workspace as well: nstpsel becomes 1, the codice
  // Epson-Magazzino has in stampanti, replacing the preselected HP-Ufficio.
  sheet->printerChosen(sheet->DBCombo1->findText("Epson-Magazzino"));
  EXPECT_EQ(app.ws().nstpsel, 1);
  // Another form's agent: the sheet prints the route it was handed.
  app.ws().agesel = 2;
  // Printing closes the sheet, so `sheet` must not be used after this click; the later checks look
  // the form up by name.
  test::click(sheet->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_EQ(app.prints().requests().last().target, "Epson-Magazzino");
  EXPECT_EQ(app.ctx().printers().current(), "Epson-Magazzino");
  EXPECT_FALSE(app.ctx().forms().isOpen("prt16"));

  const auto r = lastPrint();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pageCount(), 1);
  const PrintItem* title = r->find("STAMPA GIRO", true);
  ASSERT_TRUE(title);
  EXPECT_EQ(title->at, QPointF(125, 30));
  EXPECT_TRUE(title->font.bold);
  EXPECT_EQ(r->find("30/04/2012Pag.  1")->x(), 25);
  // The company name is cut to 25 characters: "ORTOFRUTTA BIANCHI E FIGLI SRL" ends after FIGL.
  EXPECT_TRUE(r->find("ORTOFRUTTA BIANCHI E FIGL", true));
  EXPECT_TRUE(r->findContaining("GIRO :  1  AGENTE 1"));
  EXPECT_EQ(rowOf(*r, 1, "Codice"),
            (QStringList{"Codice", "Ragione sociale", "Seq", "Sede Consegna", "Telefono", "Cod_art", "Prezzo"}));
  // Stop rows and item rows in visit order; names and addresses cut to 25.
  const QList<PrintItem> codes = r->findAll("11", true);
  // Customer 11's code stands on the stop row and again on its item row, hence two matches.
  ASSERT_EQ(codes.size(), 2);
  EXPECT_EQ(codes[0].x(), 12);
  // The first 25 characters of the long name end in the blank after NOME, which rowOf trims,
  // leaving 24.
  EXPECT_EQ(rowOf(*r, 1, "SUPERMERCATO CON UN NOME"), (QStringList{"11", "SUPERMERCATO CON UN NOME", "2", "VIA 11",
                                                                  "TEL 11"}));
  EXPECT_EQ(r->find("1.234,50")->x(), 412);
  const PrintItem* first = r->find("DIECI", true);
  const PrintItem* last = r->find("1.234,50");
  ASSERT_TRUE(first && last);
  // From the stop row of DIECI the steps are its item A, the stop row of customer 11 and that
  // stop's item C, which carries the price: 3 x 12 = 36.
  EXPECT_EQ(last->y() - first->y(), 36);  // three rows further, 12 apart
}

// With the 48 added rows the route has 52: two stop rows and 50 item rows, enough for a second
// page. The second run would show a page counter carried over from the first, since its pages must
// again read 1 and 2.
TEST_F(RoutePrintTest, ALongRouteBreaksItsPagesUnderARepeatedHeaderNumberedFromOneEachTime) {
  for (int k = 0; k < 48; ++k) addItemRow(kRoute, 10, 0, QStringLiteral("A"), 1, 1);
  for (int run = 0; run < 2; ++run) {
    prt16* sheet = openSheet();
    ASSERT_TRUE(sheet);
    test::click(sheet->Command2);
    const auto r = lastPrint();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->pageCount(), 2) << run;
    EXPECT_TRUE(r->texts(2).contains("30/04/2012Pag.  2"));
    EXPECT_TRUE(r->texts(1).contains("30/04/2012Pag.  1"));
    EXPECT_TRUE(r->texts(2).contains("Ragione sociale"));
    // Closing the route form lets the next openSheet() start from a fresh one.
    app.ctx().forms().close("creaord");
  }
}

// No system default: the sheet shows the printer the clerk chose earlier in
// the run and prints there; with none chosen yet "Stampa" asks, once.
TEST_F(RoutePrintTest, WithoutADefaultPrinterTheSheetUsesThePrinterChosenOnce) {
  app.ws().stpdef = QStringLiteral("");
  // Both sources of a default are taken away before the sheet opens, because it picks its printer
  // while opening.
  app.installedPrinters().useNone();
  prt16* sheet = openSheet();
  ASSERT_TRUE(sheet);
  // Index -1 is Qt's value for no selection. The button stays enabled all the same, since clicking
  // it is what brings up the chooser.
  EXPECT_EQ(sheet->DBCombo1->currentIndex(), -1);
  EXPECT_TRUE(sheet->Command2->isEnabled());
  // The reply has to be waiting before the click, as the chooser runs inside it.
  app.printerChooser().answer("Epson-Magazzino");
  test::click(sheet->Command2);
  EXPECT_EQ(app.printerChooser().asked(), 1);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_EQ(app.prints().requests().last().target, "Epson-Magazzino");
  EXPECT_FALSE(app.ctx().forms().isOpen("prt16"));
  app.ctx().forms().close("creaord");

  sheet = openSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->DBCombo1->currentText(), "Epson-Magazzino");
  test::click(sheet->Command2);
  // The counter runs over the whole test, so a value still at 1 shows that the second print reused
  // the first choice without asking.
  EXPECT_EQ(app.printerChooser().asked(), 1);
  ASSERT_EQ(app.prints().requests().size(), 2);
  EXPECT_EQ(app.prints().requests().last().target, "Epson-Magazzino");
}

// The clerk declines the choice: nothing prints and the sheet stays open.
TEST_F(RoutePrintTest, ASheetWithNoPrinterChosenPrintsNothing) {
  app.ws().stpdef = QStringLiteral("");
  app.installedPrinters().useNone();
  prt16* sheet = openSheet();
  ASSERT_TRUE(sheet);
  // No reply was queued for the chooser, which counts as closing it without a choice.
  test::click(sheet->Command2);
  EXPECT_EQ(app.printerChooser().asked(), 1);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoPrinterChosen);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_TRUE(app.ctx().forms().isOpen("prt16"));
}

// The rows are removed by another clerk once the sheet is already open, so the sheet has to look
// at the route when the button is clicked and not rely on what it found on opening.
TEST_F(RoutePrintTest, AnEmptyRouteSaysSoAndPrintsNothing) {
  prt16* sheet = openSheet();
  ASSERT_TRUE(sheet);
  ASSERT_TRUE(removeRoute(app.otherClerk(), kRoute));
  test::click(sheet->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgRouteNothingToPrint);
  EXPECT_TRUE(app.prints().requests().isEmpty());
}

// The route's listings named no printer (the truck load prints on the one
// in use): with none in use the clerk chooses it, once.
TEST_F(RoutePrintTest, AListingWithNoPrinterInUseAsksTheClerkOnce) {
  app.installedPrinters().useNone();
  app.ws().stpdef.clear();
  const RouteListingHeader header{kRoute, QStringLiteral("AGENTE 1"), QStringLiteral("ORTOFRUTTA"),
                                  QDate(2012, 4, 30)};
  const std::optional<print::PrintedDocument> sheet = routeSheetDocument(data, header);
  ASSERT_TRUE(sheet);
  // A declined choice makes the function return false before any print request is made; the
  // document itself stays usable for the next attempts.
  EXPECT_FALSE(printRouteListing(app.ctx(), print::routeSheetLayout(), *sheet, {}));  // closed without a choice
  EXPECT_EQ(app.printerChooser().asked(), 1);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoPrinterChosen);
  EXPECT_TRUE(app.prints().requests().isEmpty());

  app.printerChooser().answer("Epson-Magazzino");
  EXPECT_TRUE(printRouteListing(app.ctx(), print::routeSheetLayout(), *sheet, {}));
  EXPECT_TRUE(printRouteListing(app.ctx(), print::routeSheetLayout(), *sheet, {}));
  // Two in all: the declined choice and the answered one. The last call does not ask, because the
  // answered choice became the current printer.
  EXPECT_EQ(app.printerChooser().asked(), 2);
  ASSERT_EQ(app.prints().requests().size(), 2);
  EXPECT_EQ(app.prints().requests().last().target, "Epson-Magazzino");
  EXPECT_EQ(app.ctx().printers().current(), "Epson-Magazzino");
}

// The stops at a delivery site print the site's address under "Sede
// Consegna", where the driver goes; a stop at the customer's own address
// prints the customer's; the item rows print none.
TEST_F(RoutePrintTest, AStopAtADeliverySitePrintsTheSitesAddress) {
  // This customer's stops come from its sites, so its own sequence 3 yields no stop; the sites
  // bring 4, 5 and 6.
  addCustomer(12, "SUPERMERCATO ROSSI", kRoute, 3, "B");
  addRow("sedi", {{"codcliente", 12}, {"codsed", 1}, {"agente", kRoute}, {"sgiros", "4"},
                  {"desede", "PUNTO VENDITA MONZA CENTRO"}, {"indirizzo", "Via Italia 40"}});
  addRow("sedi", {{"codcliente", 12}, {"codsed", 2}, {"agente", kRoute}, {"sgiros", "5"},
                  {"desede", "PUNTO VENDITA LISSONE"}, {"indirizzo", "Via Matteotti 9"}});
  addRow("sedi", {{"codcliente", 12}, {"codsed", 3}, {"agente", kRoute}, {"sgiros", "6"},
                  {"desede", "MAGAZZINO SENZA INDIRIZZO"}});
  // SetUp has already built the route; this second build adds the new sites' stops. It has to run
  // before the item row, which belongs to the stop of site 1.
  build();
  addItemRow(kRoute, 12, 1, "A", 2, 1.5);
  const RouteListingHeader header{kRoute, QStringLiteral("AGENTE 1"), QStringLiteral("ORTOFRUTTA"),
                                  QDate(2012, 4, 30)};
  const std::optional<print::PrintedDocument> sheet = routeSheetDocument(data, header);
  ASSERT_TRUE(sheet);
  QStringList addresses;
  for (const print::StoredRow& row : sheet->lines)
    if (row.number(QStringLiteral("codcliente")) == 12) addresses << row.str(QStringLiteral("indirizzo")).trimmed();
  // Its three sites in visit order, the first with its item row; the
  // site without an address keeps the customer's.
  EXPECT_EQ(addresses, (QStringList{"Via Italia 40", "", "Via Matteotti 9", "VIA 12"}));

  prt16* form = openSheet();
  ASSERT_TRUE(form);
  test::click(form->Command2);
  const auto r = lastPrint();
  ASSERT_TRUE(r);
  const PrintItem* heading = r->find("Sede Consegna", true);
  const PrintItem* site = r->find("Via Italia 40", true);
  ASSERT_TRUE(heading && site);
  // Equal x means the address starts exactly under its heading.
  EXPECT_EQ(site->x(), heading->x());
  EXPECT_TRUE(r->find("Via Matteotti 9", true));
  // One match only: the site without an address falls back to the customer's, while the other two
  // sites must not print it as well.
  EXPECT_EQ(r->findAll("VIA 12", true).size(), 1);
}

TEST_F(RoutePrintTest, APrinterNoLongerInstalledIsSaidAndNoOtherIsUsed) {
  prt16* sheet = openSheet();
  // The printer gets a row in stampanti but is not installed, which is the case of a printer
  // removed from the machine after it was registered.
  ASSERT_TRUE(app.withClientDb().exec("INSERT INTO stampanti (codice, descrizione) VALUES (2, 'Vecchia')"));
  // The sheet filled its combo before the row was inserted, so the entry is added by hand, with
  // the codice 2 as its data.
  sheet->DBCombo1->addItem("Vecchia", 2);
  sheet->printerChosen(sheet->DBCombo1->findText("Vecchia"));
  test::click(sheet->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgPrinterNotInstalled);
  EXPECT_TRUE(app.ctx().forms().isOpen("prt16"));
}

// Sets up a load with computed rows and one added by hand, then prints it twice from the same
// form. Unlike the route sheet, this form is still there after printing.
TEST_F(RoutePrintTest, TheTruckLoadPrintsWhatRemainsOnTheVanWithItsCartonTotals) {
  addItem("U", "UOVA", "04", 1, 1, "S");
  // The unit CT is what brings the item into the carton totals.
  ASSERT_TRUE(data.exec("UPDATE articoli SET umart = 'CT' WHERE codart = 'U'"));
  addItemRow(kRoute, 10, 0, "U", 6, 4.8, 4.0);
  addItemRow(kRoute, 11, 0, "B", 3, 1, 3.0);  // all sold: nothing remains
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  ASSERT_TRUE(addLoadItem(data, kRoute, {"U2", "UOVA GRANDI", "CT", Currency::fromInt(5)}) == LoadItemAdd::Added);
  // Runs after U2 was added, so that the remaining amounts cover the hand-added row too.
  ASSERT_TRUE(recomputeRemaining(data, kRoute));
  // The load form offers no choice here: it prints on the printer in use, so code 1 is selected
  // beforehand.
  ASSERT_TRUE(app.ctx().printers().select(1));
  auto* load = app.ctx().forms().show<creacar>(QStringLiteral("creacar"), RouteOpening{kRoute, QStringLiteral("AGENTE 1")});
  ASSERT_TRUE(load);
  ASSERT_TRUE(load->Command2->isEnabled());
  test::click(load->Command2);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_EQ(app.prints().requests().last().target, "Epson-Magazzino");
  const auto r = lastPrint();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->find("STAMPA CARICO", true)->at, QPointF(125, 30));
  EXPECT_FALSE(r->findContaining("Dal "));
  EXPECT_EQ(rowOf(*r, 1, "UOVA GRANDI"), (QStringList{"U2", "UOVA GRANDI", "5", "0", "0", "0", "5,00"}));
  // Of the 6 on the route 4 were sold, which leaves 2,00.
  EXPECT_EQ(rowOf(*r, 1, "UOVA"), (QStringList{"U", "UOVA", "0", "6", "6", "4", "2,00"}));
  EXPECT_FALSE(r->find("LATTE", true));  // nothing remains of it
  // Each total adds UOVA and UOVA GRANDI: 0 + 5, 6 + 0, 6 + 0, 4 + 0 and 2 + 5 = 7,00. The route's
  // quantities of A, B and C are not in the 6,00, as they are not counted in cartons.
  EXPECT_EQ(rowOf(*r, 1, "Totali Cartoni Uova"),
            (QStringList{"Totali Cartoni Uova", "5,00", "6,00", "6,00", "4,00", "7,00"}));
  EXPECT_EQ(r->find("7,00")->x(), 394);
  // The totals a row's step under the last row.
  EXPECT_NEAR(r->find("Totali Cartoni Uova", true)->y() - r->find("UOVA GRANDI", true)->y(), 20, 3);

  // A period another window chose is not the load's.
  app.ws().datini = dayNumber(QDate(2012, 3, 1));
  app.ws().datfin = dayNumber(QDate(2012, 3, 31));
  test::click(load->Command2);
  EXPECT_FALSE(lastPrint()->findContaining("Dal "));
  EXPECT_FALSE(lastPrint()->findContaining("01/03/2012"));
  EXPECT_TRUE(lastPrint()->findContaining("AGENTE 1"));
  EXPECT_FALSE(lastPrint()->findContaining("ALTRO"));
}

// Sends both layouts through the PDF surface instead of the recorder, with enough item rows to run
// the route sheet over one page.
TEST_F(RoutePrintTest, BothListingsWriteARealPdf) {
  for (int k = 0; k < 60; ++k) addItemRow(kRoute, 10, 0, QStringLiteral("A"), 1, 1);
  // The load rows must be computed before truckLoadDocument reads them.
  ASSERT_TRUE(computeTruckLoad(data, kRoute));
  RouteListingHeader header{kRoute, QStringLiteral("AGENTE 1"), QStringLiteral("ORTOFRUTTA"), QDate(2012, 4, 30)};
  const std::optional<print::PrintedDocument> sheet = routeSheetDocument(data, header);
  const std::optional<print::PrintedDocument> load = truckLoadDocument(data, header);
  ASSERT_TRUE(sheet && load);
  test::TempDir dir;
  // The layout and document are held by reference, so `sheet` and `load` have to outlive the
  // array.
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    const print::PrintedDocument& doc;
    const char* reads;
  } cases[] = {{"giro", print::routeSheetLayout(), *sheet, "STAMPA GIRO"},
               {"carico", print::truckLoadLayout(), *load, "Totali Cartoni Uova"}};
  for (const Case& c : cases) {
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, c.doc, {false, false, 1})) << c.name;
    // The file is read while `pdf` is still in scope, so printDocument has to have finished
    // writing it by the time it returns.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    EXPECT_TRUE(file.readAll().startsWith("%PDF-")) << c.name;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text checks need the external pdftotext; on a machine without it the test settles for
    // the PDF signature.
    if (pdftotext.isEmpty()) continue;
    QProcess read;
    // The final "-" sends the text to standard output, and -layout keeps words of one printed line
    // together.
    read.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    read.waitForFinished(30000);
    const QString text = QString::fromUtf8(read.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.reads))) << c.name;
    EXPECT_TRUE(text.contains(QStringLiteral("AGENTE 1"))) << c.name;
  }
}

}  // namespace
}  // namespace orva::sales
