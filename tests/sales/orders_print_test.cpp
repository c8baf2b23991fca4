/*
 * Checks what the order printouts hold and where it stands, from single texts and coordinates up
 * to finished PDF files. The fixture stores a company, a delivery site and orders with round
 * figures. A test then either prints a layout straight into a recorder or drives the forms by
 * their buttons and reads the recorders back from the application's print requests. Orders must be
 * stored before a form opens or a document is read, since both work on the database. Expected
 * positions are worked out from the 20-unit row height and the 2-unit inset of texts in their
 * boxes.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>

#include "app/FormCatalog.h"
#include "app/forms/RangePrintOpening.h"
#include "documents/DocumentTypes.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PdfSurface.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/OrderDocument.h"
#include "print/layouts/OrderLayouts.h"
#include "print/prt08.h"
#include "print/vindo04.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "sales/orders/ven06.h"
#include "sales/orders_fixture.h"
#include "support/TempDir.h"
#include "support/UserKeys.h"

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the global
// one, where QString lives. Failed comparisons then show the text in quotes.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace orva::sales {
namespace {

class OrderPrintsTest : public test::OrdersFixture {
 protected:
  // The base fixture comes first, because it prepares the database these rows go into; the login
  // follows once the company row exists.
  void SetUp() override {
    OrdersFixture::SetUp();
    // The company name is longer than 25 characters on purpose: the order print has to cut it.
    addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORVA DEMO SRL DISTRIBUZIONE ALIMENTARE"},
                      {"indirizzo", "VIA ROMA 1"}, {"cap", "20121"}, {"località", "MILANO"}});
    // Every order from addPrintedOrder delivers to this site, so the address and telephone
    // expected in the headers come from here.
    addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}, {"indirizzo", "VIA PO 3"},
                    {"citta", "TORINO"}, {"telefono1", "011 123456"}});
    logIn();
  }
  // TearDown runs before the fixture's members are destroyed, so the forms close while the
  // application and its data still exist.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // An order of customer 5 at site 2, dated `date`, with `lines` lines of
  // item `item`: quantity 2 at price 10 with a 10% discount (18 each).
  void addPrintedOrder(int32_t number, int lines, const QString& item = QStringLiteral("A"),
                       const QDate& date = QDate(2012, 4, 2)) {
    addOrder(number, 1);
    // ASSERT needs a function returning void, and a failure leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(data.exec("UPDATE testa SET dataor = ?, codsede = 2 WHERE numero = ?", {date, number}));
    for (int bns = 1; bns <= lines; ++bns) addOrderLine(number, bns, item, "8000000000017", 2);
    // Reprices all lines the order has at this moment: 2 x 10 = 20, less 10% = 18. A line added
    // afterwards with addOrderLine keeps its own price and total.
    ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 10, sconto = 10, totrig = 18, colli = 1 WHERE bnumer = ?",
                          {number}));
  }
  // Reads the stored order afresh at each call, so changes made by SQL must come before it.
  print::PrintedDocument printedOrder(int32_t number) {
    return print::readPrintedOrder(data, order(number), app.clock().now());
  }
  // Bypasses the forms and the print requests: a document printed here does not show up in
  // printed(). A failed print is reported, yet the recorder is still returned.
  std::shared_ptr<PrintRecorder> print(const print::DocumentLayout& layout, const print::PrintedDocument& doc) {
    auto recorder = std::make_shared<PrintRecorder>();
    EXPECT_TRUE(print::printDocument(*recorder, layout, doc, print::PrintChoices{true, false, 1}));
    return recorder;
  }
  // Keeps the order of the requests, so jobs[0] is what was printed first. Requests on another
  // kind of surface are left out, and earlier ones stay in until app.prints().clear().
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    for (const auto& request : app.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << recorder;
    return out;
  }
  // A missing text gives (-1, -1), so the comparison fails with a readable point instead of
  // dereferencing null.
  static QPointF at(const PrintRecorder& r, const QString& text) {
    const PrintItem* item = r.find(text, true);
    return item ? item->at : QPointF(-1, -1);
  }
  ven02* openExisting(int32_t number) {
    return app.ctx().forms().show<ven02>(QStringLiteral("ven02"), DocumentOpening{order(number), documents::doccode::kOrdCli});
  }
  // The print form proposing `first`-`last` of the year, as the list hands it.
  print::vindo04* openOrderPrint(int32_t first, int32_t last) {
    // The range opens on a full document key for its first order, with an empty series, and a bare
    // number for its last.
    return app.ctx().forms().show<print::vindo04>(
        QStringLiteral("vindo04"), app::RangePrintOpening::range({kCompany, kYear, first, QString()}, last));
  }
};

TEST_F(OrderPrintsTest, TheOrderPrintPlacesItsHeaderRowsAndTotals) {
  addPrintedOrder(5, 2);
  const auto r = print(print::orderPrintLayout(), printedOrder(5));
  EXPECT_EQ(r->documents(), 1);
  EXPECT_EQ(r->pageCount(), 1);
  EXPECT_EQ(at(*r, "ORDINE Nr.   5  Del  02/04/2012"), QPointF(105, 30));
  EXPECT_EQ(at(*r, "ORVA DEMO SRL DISTRIBUZIO"), QPointF(305, 30));  // the company cut to 25
  EXPECT_NE(r->findContaining("Cliente      : ROSSI SNC"), nullptr);
  EXPECT_NE(r->findContaining("sede Consegna: MAGAZZINO NORD"), nullptr);
  EXPECT_NE(r->findContaining("Tel. 011 123456"), nullptr);
  EXPECT_NE(r->findContaining("Indirizzo    : VIA PO 3  TORINO"), nullptr);
  EXPECT_NE(r->find("Preparatore"), nullptr);
  // The rows: 20 below the headings, 20 apart, their texts 2 inside the boxes.
  const QPointF heading = at(*r, "Codice");
  const QList<PrintItem> codes = r->findAll(QStringLiteral("RIGA A"), true);
  ASSERT_EQ(codes.size(), 2);
  // 102 is the box's left edge at 100 plus the inset of 2. The heading has the same inset, so text
  // to text is exactly one row, 20.
  EXPECT_EQ(codes[0].at, QPointF(102, heading.y() + 20));
  EXPECT_EQ(codes[1].at, QPointF(102, heading.y() + 40));
  EXPECT_NE(r->find("10,00", true), nullptr);
  // The totals under the last row, with the order's own figures.
  const QPointF totals = at(*r, "Totali");
  // From the heading's text back 2 to its box, then 60 for the headings and two rows, a gap of 5,
  // and 2 again for the inset: 65 below the heading's text.
  EXPECT_EQ(totals.y(), heading.y() - 2 + 60 + 5 + 2);
  EXPECT_EQ(at(*r, "4,00").y(), totals.y());                  // quantities
  // Two lines of 2 at 10 make 40,00 gross; less 10% that is 36,00, its VAT is 36 x 0,04 = 1,44,
  // and the sum is 37,44.
  EXPECT_EQ(at(*r, "40,00"), QPointF(90, totals.y() + 20));    // gross
  EXPECT_EQ(at(*r, "36,00"), QPointF(230, totals.y() + 20));   // net
  EXPECT_EQ(at(*r, "1,44"), QPointF(300, totals.y() + 20));    // VAT at 4%
  EXPECT_EQ(at(*r, "37,44"), QPointF(380, totals.y() + 20));
  EXPECT_NE(r->find("Controllo", true), nullptr);
}

TEST_F(OrderPrintsTest, TheOrderPrintBreaksWhereARowReachesTheBottom) {
  addPrintedOrder(5, 30);
  const auto r = print(print::orderPrintLayout(), printedOrder(5));
  ASSERT_EQ(r->pageCount(), 2);
  const int first = int(r->texts(1).count(QStringLiteral("RIGA A")));
  EXPECT_GT(first, 20);
  // The two pages together must hold all 30 rows, so the break neither drops a row nor prints it
  // twice.
  EXPECT_EQ(first + int(r->texts(2).count(QStringLiteral("RIGA A"))), 30);
  // Taking off the inset gives the top of the row's box, and adding 20 its bottom, which has to
  // stay above 620 on both pages.
  for (const PrintItem& item : r->findAll(QStringLiteral("RIGA A"), true)) EXPECT_LT(item.y() - 2 + 20, 620);
  EXPECT_NE(r->findContaining("ORDINE Nr.   5"), nullptr);
  EXPECT_EQ(r->itemsOnPage(2).first().page, 2);
}

TEST_F(OrderPrintsTest, TheQuoteHolds27RowsAPageAndNoTotalsWithoutLines) {
  struct Case {
    int lines;
    int pages;
    // 27 lines already give two pages, though all 27 rows stand on the first: a full page breaks
    // even when no row follows. An order without lines still prints one page, but no signature
    // box.
    bool totals;
  } cases[] = {{27, 2, true}, {28, 2, true}, {3, 1, true}, {0, 1, false}};
  int32_t number = 10;
  for (const Case& c : cases) {
    // Each case gets its own order, 11 to 14, because the orders of the earlier cases are still
    // stored.
    addPrintedOrder(++number, c.lines);
    const auto r = print(print::quoteLayout(), printedOrder(number));
    EXPECT_EQ(r->pageCount(), c.pages) << c.lines;
    EXPECT_EQ(r->find("Firma per accettazione", true) != nullptr, c.totals) << c.lines;
    if (c.lines >= 27) EXPECT_EQ(r->texts(1).count(QStringLiteral("RIGA A")), 27) << c.lines;
    if (c.lines == 3) {
      EXPECT_NE(r->findContaining(QStringLiteral("PREVENTIVO Nr.   %1").arg(number)), nullptr);
      EXPECT_NE(r->find("20,00", true), nullptr);   // 2 x 10, the line at list price
      EXPECT_NE(r->find("10,000", true), nullptr);  // the price with three decimals
      EXPECT_NE(r->find("Note", true), nullptr);
    }
  }
}

TEST_F(OrderPrintsTest, BothPrintoutsOfASplitShowTheirOwnDateAndTotals) {
  addPrintedOrder(5, 2);
  // Added after addPrintedOrder has repriced its lines, so this one keeps the item's price of 2.
  addOrderLine(5, 3, "B", "8000000000031", 5);  // perishable milk: 5 x 2 = 10
  ven02* f = openExisting(5);
  // The answer has to be ready before elabora, which asks its question while it runs.
  app.msgs().answer(MsgAnswer::Yes);
  f->elabora();
  const auto jobs = printed();
  ASSERT_EQ(jobs.size(), 2);
  EXPECT_NE(jobs[0]->findContaining("ORDINE Nr.   5  Del  02/04/2012"), nullptr);
  EXPECT_NE(jobs[0]->find("36,00", true), nullptr);
  EXPECT_EQ(jobs[0]->find("RIGA B", true), nullptr);
  EXPECT_NE(jobs[1]->findContaining("ORDINE Nr.   6  Del  30/04/2012"), nullptr);  // dated the day of the split
  EXPECT_NE(jobs[1]->find("RIGA B", true), nullptr);
  EXPECT_NE(jobs[1]->find("10,40", true), nullptr);  // 10 and its VAT at 4%
  // Each printout carries only its own total: 36,00 belongs to the two lines left in order 5,
  // 10,40 to the line moved to order 6.
  EXPECT_EQ(jobs[1]->find("36,00", true), nullptr);
}

TEST_F(OrderPrintsTest, TheQuoteButtonPrintsTheOrderOnScreen) {
  addPrintedOrder(5, 1);
  test::click(openExisting(5)->Command11);
  const auto jobs = printed();
  ASSERT_EQ(jobs.size(), 1);
  EXPECT_EQ(app.prints().requests().first().target, "HP-Ufficio");
  EXPECT_NE(jobs[0]->findContaining("PREVENTIVO Nr.   5"), nullptr);
}

TEST_F(OrderPrintsTest, TheListingPrintsTheTypeAndTheSummedPackages) {
  // One order more than the 50 rows a page holds, so the last one falls on a second page.
  for (int32_t n = 1; n <= 51; ++n) addPrintedOrder(n, 1);
  // With one package per order both totals would be 51; the extra package makes the sum 52 and
  // tells it apart from the number of orders.
  ASSERT_TRUE(data.exec("UPDATE movimenti SET colli = 2 WHERE bnumer = 1"));
  auto* selection = dynamic_cast<ven05*>(app.ctx().forms().show(QStringLiteral("ven05")));
  // The orders are dated 02/04/2012, so this starting date takes in all of them.
  selection->data1w->setText(QStringLiteral("01/04/2012"));
  selection->gestione();
  auto* list = dynamic_cast<ven06*>(app.ctx().forms().find(QStringLiteral("ven06")));
  ASSERT_NE(list, nullptr);
  app.ws().docsel = "DDTVEN";  // another form's type: the list names the one it was handed
  ASSERT_TRUE(list->Command2->isEnabled());
  test::click(list->Command2);
  const auto jobs = printed();
  ASSERT_EQ(jobs.size(), 1);
  const PrintRecorder& r = *jobs[0];
  EXPECT_EQ(r.pageCount(), 2);
  EXPECT_EQ(r.texts(1).count(QStringLiteral("ORDCLI")), 50);
  EXPECT_EQ(r.texts(2).count(QStringLiteral("ORDCLI")), 1);
  EXPECT_NE(r.find("ELENCO ORDINI", true), nullptr);
  EXPECT_NE(r.findContaining("Dal          01/04/2012"), nullptr);
  EXPECT_NE(r.find("52", true), nullptr);  // packages: 2 + 50 x 1
  EXPECT_NE(r.find("51", true), nullptr);  // orders
  EXPECT_NE(r.find("Totale Colli =", true), nullptr);
  // The totals come once the rows are finished, hence on the last page.
  EXPECT_EQ(r.find("Totale Colli =", true)->page, 2);
}

TEST_F(OrderPrintsTest, ThePrintFormPrintsEachOrderOfItsRangeWithTheSaleSlotsTotals) {
  addPrintedOrder(5, 1);
  addPrintedOrder(7, 1);
  addOrderLine(7, 2, "A", QVariant(), 1);
  // The free line has a total of its own, 5, so counting it by mistake would show: 23,00 taxable
  // instead of 18,00.
  ASSERT_TRUE(data.exec("UPDATE movimenti SET bflag1 = 'O', totrig = 5 WHERE bnumer = 7 AND bns = 2"));
  auto* form = openOrderPrint(5, 7);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ninizw->text(), "5");
  EXPECT_EQ(form->Nfiniw->text(), "7");
  EXPECT_EQ(form->copiew->text(), "1");
  // There is no order 6: the range passes over the gap, and the result lists only the numbers
  // really printed.
  EXPECT_EQ(form->stampa(), (QList<int32_t>{5, 7}));
  const auto jobs = printed();
  ASSERT_EQ(jobs.size(), 2);
  EXPECT_NE(jobs[1]->findContaining("ORDINE CLIENTE Nr.   7  Del  02/04/2012"), nullptr);
  EXPECT_NE(jobs[1]->find("VIA ROMA 1", true), nullptr);  // the letterhead
  // The free goods stay out of the taxable amount and the total: 18 + 0,72.
  EXPECT_EQ(jobs[1]->findAll(QStringLiteral("18,00"), true).size(), 3);  // the line, taxable and net taxable
  EXPECT_NE(jobs[1]->find("18,72", true), nullptr);
}

// The company's letterhead picture beside its archive, else its letterhead
// written in the same corner.
TEST_F(OrderPrintsTest, ThePrintFormDrawsTheLetterheadPictureElseWritesTheLetterhead) {
  addPrintedOrder(5, 1);
  const QString logo = QFileInfo(app.ctx().dataDbPath()).dir().filePath(QStringLiteral("logo.png"));
  const auto printOnce = [this] {
    // Without clearing, printed() would also return the jobs of the earlier cases, and the count
    // of one would fail.
    app.prints().clear();
    auto* form = openOrderPrint(5, 5);
    EXPECT_EQ(form->stampa(), QList<int32_t>{5});
    const auto jobs = printed();
    EXPECT_EQ(jobs.size(), 1);
    return jobs.isEmpty() ? nullptr : jobs.first();
  };
  const auto picturesOf = [](const PrintRecorder& r) {
    QList<PrintItem> pictures;
    for (const PrintItem& item : r.itemsOnPage(1))
      if (item.kind == PrintItem::Kind::Picture) pictures << item;
    return pictures;
  };
  const struct {
    const char* what;
    const char* file;  // the content of logo.png; null: no file
    bool picture;
  } cases[] = {{"no picture", nullptr, false}, {"a picture", "png", true}, {"a file that is no picture", "x", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file of the case before must go first, or its picture would still be found.
    QFile::remove(logo);
    // The null check comes first, and QByteArray compares the characters where == on the bare
    // pointers would compare addresses.
    if (c.file && QByteArray(c.file) == "png") {
      QImage picture(67, 60, QImage::Format_RGB32);
      picture.fill(Qt::darkBlue);
      ASSERT_TRUE(picture.save(logo));
    } else if (c.file) {
      // The file is closed at the end of this block, so its content is on disk before the form
      // prints.
      QFile broken(logo);
      ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
      broken.write(c.file);
    }
    const auto r = printOnce();
    ASSERT_TRUE(r);
    const QList<PrintItem> pictures = picturesOf(*r);
    if (c.picture) {
      ASSERT_EQ(pictures.size(), 1);
      EXPECT_EQ(pictures.first().at, QPointF(10, 2));
      // The picture's box is 220 wide and 170 high, while pictureSize keeps the 67 by 60 pixels of
      // the source.
      EXPECT_EQ(pictures.first().to, QPointF(230, 172));
      EXPECT_EQ(pictures.first().pictureSize, QSize(67, 60));
      EXPECT_EQ(r->find("VIA ROMA 1", true), nullptr) << "the picture is the letterhead";
    } else {
      EXPECT_TRUE(pictures.isEmpty());
      ASSERT_NE(r->find("VIA ROMA 1", true), nullptr);
      // This point lies inside the box the picture would fill, from (10, 2) to (230, 172).
      EXPECT_EQ(r->find("VIA ROMA 1", true)->at, QPointF(15, 42));
    }
    // The order's own header stands under the letterhead either way.
    EXPECT_NE(r->findContaining("ORDINE CLIENTE Nr.   5  Del  02/04/2012"), nullptr);
  }
}

TEST_F(OrderPrintsTest, TheOrderListOpensThePrintFormOnTheChosenOrder) {
  addPrintedOrder(5, 1);
  auto* selection = dynamic_cast<ven05*>(app.ctx().forms().show(QStringLiteral("ven05")));
  selection->gestione();
  // A range another print left behind is not the chosen order's.
  app.ws().nrdal = 2;
  app.ws().nral = 9;
  auto* list = dynamic_cast<ven06*>(app.ctx().forms().find(QStringLiteral("ven06")));
  // The list holds a single order, which counts as chosen without a click on its row.
  ASSERT_TRUE(list->Command1->isEnabled());
  test::click(list->Command1);
  auto* form = dynamic_cast<print::vindo04*>(app.ctx().forms().find(QStringLiteral("vindo04")));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->ninizw->text(), "5");
  EXPECT_EQ(form->Nfiniw->text(), "5");
  EXPECT_EQ(form->annow->text(), "2012");
}

TEST_F(OrderPrintsTest, StampaBollaPrintsTheChosenOrderAsADeliveryNote) {
  addPrintedOrder(5, 2);
  auto* selection = dynamic_cast<ven05*>(app.ctx().forms().show(QStringLiteral("ven05")));
  selection->gestione();
  auto* list = dynamic_cast<ven06*>(app.ctx().forms().find(QStringLiteral("ven06")));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->Command7->isEnabled());
  EXPECT_EQ(list->Command7->text(), "Stampa Bolla");
  test::click(list->Command7);
  auto* form = dynamic_cast<print::prt08*>(app.ctx().forms().find(QStringLiteral("prt08")));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->order().number, 5);
  EXPECT_EQ(form->order().year, kYear);
  test::click(form->Command2);
  const auto jobs = printed();
  ASSERT_EQ(jobs.size(), 1);
  // Two lines of 2 at 10 less 10%: 40,00 gross, 4,00 off, 36,00 net.
  const PrintItem* net = jobs[0]->find("Netto =");
  ASSERT_NE(net, nullptr);
  EXPECT_NE(jobs[0]->find("40,00"), nullptr);
  EXPECT_NE(jobs[0]->find("4,00"), nullptr);
  EXPECT_NE(jobs[0]->find("36,00"), nullptr);
  // The same height as the label shows that this 36,00 is the net amount and not a figure from
  // elsewhere on the page.
  EXPECT_EQ(jobs[0]->find("36,00")->y(), net->y());
}

TEST_F(OrderPrintsTest, EveryOrderLayoutWritesARealPdf) {
  addPrintedOrder(5, 30);
  test::TempDir dir;
  const print::PrintedDocument doc = printedOrder(5);
  struct Case {
    const char* name;
    const print::DocumentLayout& layout;
    int pages;
  } cases[] = {{"ordine", print::orderPrintLayout(), 2},
               {"preventivo", print::quoteLayout(), 2},
               {"stampa-ordine", print::orderFormLayout(), 2}};
  for (const Case& c : cases) {
    const QString path = dir.file(QString::fromLatin1(c.name) + ".pdf");
    // The surface is still alive when the file is read below, so the PDF has to be complete once
    // printDocument returns.
    PdfSurface pdf(path);
    ASSERT_TRUE(print::printDocument(pdf, c.layout, doc, {true, false, 1})) << c.name << pdf.errorString().toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-")) << c.name;
    // Latin-1 turns each byte into one character, so binary parts do not disturb the search. The
    // [^s] keeps the page tree's "/Type /Pages" out of the count.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), c.pages)
        << c.name;
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The tool is optional: where it is not installed, only the signature and the page count are
    // checked.
    if (pdftotext.isEmpty()) continue;
    QProcess read;
    // The last argument, "-", sends the text to standard output, where it is read once the process
    // ends or 30 seconds have passed.
    read.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    read.waitForFinished(30000);
    const QString text = QString::fromUtf8(read.readAllStandardOutput());
    EXPECT_TRUE(text.contains("ROSSI SNC")) << c.name;
    EXPECT_TRUE(text.contains("RIGA A")) << c.name;
  }
}

}  // namespace
}  // namespace orva::sales
